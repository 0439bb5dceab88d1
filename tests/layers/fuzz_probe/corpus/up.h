// A header in a subfolder of the fuzz targets' folder that includes a header of another activity
// than the one whose file the target tries, by a path climbing out of its folder: the header is
// there, so only the build's check can refuse it.
#pragma once
#include "../../../../activities/thoughts/thought_store.h"
