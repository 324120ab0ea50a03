// The 33 function names of the expression language, shared by the character scan and the
// tree builder. A name counts only as a whole name.
#pragma once

#include <string_view>

// True when `name` is exactly one of the function names ("sin", "sqrt", "cosec", ...).
bool IsFunctionName(std::string_view name);
