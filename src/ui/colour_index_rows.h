// The rows of the colour index panel: one sample line and one text line per plotted curve, a
// fixed pitch apart. The panel is built with these, and the colour index sizes it with them.
#pragma once

inline constexpr int ColourIndexRowPitch = 13;    // pixels from one sample line to the next
inline constexpr int ColourIndexBaseHeight = 81;  // panel height with one row
// The first sample line's y in the panel: 460 twips, the next ones a pitch apart.
inline constexpr double ColourIndexFirstLineY = 30.0 + 2.0 / 3.0;
