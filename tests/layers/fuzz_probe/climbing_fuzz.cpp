// A fuzz target that includes a header kept in a subfolder of its folder, beside its corpora, by
// a path that stays in the folder: the header is no source of any target.
#include "corpus/up.h"
