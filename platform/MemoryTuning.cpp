#include "MemoryTuning.h"

#include <cstdlib> // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    // A fixed threshold: blocks of 64 KB and more (every block of a table's
    // rows among them) get memory of their own, returned when freed. The C
    // library would otherwise raise its threshold after the first large free,
    // and the memory of a table loaded before stays with the program.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

} // namespace platform
