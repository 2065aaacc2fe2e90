#pragma once

// Makes the memory of large blocks (a listing's buffers, its sort keys) go back to the system
// when they are freed, so that each reading of a large directory leaves the process no larger
// than it found it. Called once at start-up, before the first window.
void ReturnLargeBlocksToTheSystem();
