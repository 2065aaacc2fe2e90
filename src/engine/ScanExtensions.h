#pragma once

#include "engine/NameList.h"

// The distinct extensions of the names, in order of first occurrence, each in the letter case
// of the first name that brought it. Two extensions are the same when they are equal without
// regard to case: ASCII letters always, other letters by simple case folding where the text is
// valid UTF-8; bytes that are not valid UTF-8 compare exactly. Linear in the number of names.
NameList ScanExtensions(const NameList& names);
