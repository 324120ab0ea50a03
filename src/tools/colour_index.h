// The colour index: a panel that shows which colour belongs to which equation. Its procedure is
// the GraphWindow member ShowColourIndex, defined in colour_index.cpp.
#pragma once

inline constexpr int ColourIndexRowPitch = 13;    // pixels from one sample line to the next
inline constexpr int ColourIndexBaseHeight = 81;  // panel height with one row
