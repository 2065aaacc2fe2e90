#include "app/Console.h"

// A POSIX program keeps the terminal it was started from.
void AttachParentConsole() {}
