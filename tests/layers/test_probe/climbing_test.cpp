// A test source that includes a header of another activity than the one its test drives, by a
// path climbing out of its folder: the header is there, so only the build's check can refuse it.
#include "../../../activities/words/hangman_words.h"
