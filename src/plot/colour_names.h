// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the curve colours, for those who cannot see them: an assistive tool reads the
// colour index by these names.
#pragma once

#include <string>

#include "plot/canvas.h"

// The plain English name of one of the twenty curve colours ("aquamarine", "magenta", ...); any
// other colour is named by its components, "RGB(12, 34, 56)".
std::string ColourName(Rgb colour);
