#pragma once

#include <QString>

#include <cstddef>

// How many files a rename that stopped, at the user's request or at a failed move, gave their new
// names, and that Ctrl+Z gives them their old ones back.
QString RenamedCountText(std::size_t moved);
