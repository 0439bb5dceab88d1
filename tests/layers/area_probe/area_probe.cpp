// A source of an area that includes a header of a subfolder of the area, by a path that stays in
// the area: the header is no source of any target.
#include "parts/up.h"
