/*
 * Asks the kernel, in one madvise call, to fault in writable memory for every whole page of a
 * stretch about to be written, instead of taking one fault per page.
 */
#include "platform/basic/memory_pages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace rt {

void takeAllPages(void *start, qsizetype size)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    if (!start || page == 0 || page > 1024 * 1024 || size <= 0)
        return;
    const quintptr first = (quintptr(start) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(start) + quintptr(size)) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(start);
    Q_UNUSED(size);
#endif
}

} // namespace rt
