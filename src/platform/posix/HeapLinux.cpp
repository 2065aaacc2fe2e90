#include "platform/Heap.h"

#include <malloc.h>

// glibc serves a block above a threshold from its own mapping and unmaps it when it is freed,
// but raises the threshold to the size of each such block freed, up to 32 MiB: after the first
// large listing has gone, the buffers of the next ones (a few MiB up to tens of MiB each) come
// from the heap, where freed blocks stay and fragment, and every refresh of a directory of a
// million names left the process tens of MiB larger. A fixed threshold keeps it where it is.
void ReturnLargeBlocksToTheSystem()
{
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}
