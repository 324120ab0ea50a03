#include "common/number_text.h"
// Placeholder until the number texts land.
std::string NumberText(double) { return {}; }
std::string SignedNumberText(double) { return {}; }
double LeadingNumber(std::string_view) { return 0; }
bool IsNumberText(std::string_view) { return false; }
