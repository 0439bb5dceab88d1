// Fuzz target for the help file: any bytes give a document whose topics can all be found by
// their numbers.
#include "fuzz/fuzz_check.h"
#include "platform/services/help_window.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const svc::HelpDocument doc = svc::HelpDocument::parse(bytes);
    FUZZ_CHECK(doc.topics().size() <= svc::HelpDocument::MaxTopics);
    for (const svc::HelpTopic &topic : doc.topics()) {
        FUZZ_CHECK(doc.topic(topic.context) != nullptr);
        FUZZ_CHECK(topic.title.size() <= svc::HelpDocument::MaxTitleLength);
    }
    return 0;
}
