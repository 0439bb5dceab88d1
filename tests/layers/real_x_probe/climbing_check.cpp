// A real-X check that includes a header of an activity, which it drives only from outside, by a
// path climbing out of its folder: the header is there, so only the build's check can refuse it.
#include "../../../activities/words/hangman_words.h"
