// The trace: a grey cross that walks along one plotted curve, with its coordinates in the
// read-out. Its procedures are GraphWindow members (HideTrace, UpdateTrace), defined in
// trace.cpp; the constants of its geometry are here.
#pragma once

inline constexpr int TraceLastPosition = 720;  // positions 0..720 of the Trace scroll bar
inline constexpr double TraceClamp = 20000;    // graph units: the traced point is held inside
inline constexpr int TraceArm = 8;             // half the length of a cross arm, in pixels
