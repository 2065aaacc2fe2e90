#include "platform/Heap.h"

// The system heap takes blocks this large directly from virtual memory and gives them back when
// they are freed: nothing to set.
void ReturnLargeBlocksToTheSystem() {}
