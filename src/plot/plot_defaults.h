// SPDX-License-Identifier: GPL-3.0-or-later
// The default plot settings as the number fields hold them: the texts of text(0)..text(9) that
// the window starts with and that the Default actions of the plot settings and the zoom panel
// put back. PlotSettings{} holds the same values as numbers (checked by a test).
#pragma once

#include <array>

inline constexpr std::array<const char*, 10> DefaultFieldTexts = {
    "-9",                // text(0): lowest x
    "9",                 // text(1): highest x
    "-6",                // text(2): lowest y
    "6",                 // text(3): highest y
    "1",                 // text(4): level of detail
    "4",                 // text(5): zoom factor
    "-12",               // text(6): lowest t, parametric
    "12",                // text(7): highest t, parametric
    "0",                 // text(8): lowest t, polar
    "12.5663706143592",  // text(9): highest t, polar (4 pi to 15 digits)
};
inline constexpr bool DefaultAxes = true;
