// A header in a subfolder of an area that includes a header of another activity by a path
// climbing out of its folder.
#pragma once
#include "../../../../activities/arrange/ordering_round.h"
