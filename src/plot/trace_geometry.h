// SPDX-License-Identifier: GPL-3.0-or-later
// The trace's fixed geometry: the positions of the Trace scroll bar, the clamp of the traced
// point and the size of the cross. The scroll bar is built with these, and the trace's
// arithmetic maps positions with them.
#pragma once

inline constexpr int TraceLastPosition = 720;  // positions 0..720 of the Trace scroll bar
inline constexpr int TraceMiddlePosition = TraceLastPosition / 2;  // where it starts
inline constexpr double TraceClamp = 20000;  // graph units: the traced point is held inside
inline constexpr int TraceArm = 8;           // half the length of a cross arm, in pixels
