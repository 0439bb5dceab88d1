/*
 * Keeps one run-wide parse count shared by every KeptReading instance.
 */
#include "platform/files/kept_reading.h"

namespace files {

namespace {
int &parses()
{
    static int n = 0;
    return n;
}
} // namespace

int keptReadingsParsed() { return parses(); }

void countKeptReadingParsed() { ++parses(); }

} // namespace files
