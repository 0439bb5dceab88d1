// Memory about to be written whole, asked of the system in one request.
#pragma once

#include <QtGlobal>

namespace rt {

// Each page of fresh memory first written costs a trap into the system of its own, many times
// what the same page costs when the whole stretch is asked for at once. A system without the
// request leaves the pages to come one by one, as before. Only whole pages inside the stretch are
// asked for.
void takeAllPages(void *start, qsizetype size);

} // namespace rt
