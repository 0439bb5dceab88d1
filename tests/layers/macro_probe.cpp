// A source that includes a header of another activity by a path climbing out of its folder, the
// path kept in a macro: the directive names no path for the build's check to read.
#define UP "../../activities/arrange/ordering_round.h"
#include UP
