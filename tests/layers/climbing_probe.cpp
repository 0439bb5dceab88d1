// A source two folders down, as an area's are, that includes a header of the app layer by a path
// climbing out of its folder: the header is there, so only the build's check can refuse it.
#include "../../app/settings_records.h"
