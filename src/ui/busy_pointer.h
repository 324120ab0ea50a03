// SPDX-License-Identifier: GPL-3.0-or-later
// The busy pointer over the window for the length of one piece of work (a plot), restored on
// every way out of it.
//
// Nothing is drawn on the screen while the work runs, so a test cannot look at the pointer in
// the middle of it; it sets a hook instead, which is called right after the pointer turned busy
// (true) and right before it is restored (false), and looks at the program there.
#pragma once

#include <functional>

class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

using BusyPointerHook = std::function<void(bool busy)>;

// Sets the hook and returns the one set before; an empty hook watches nothing.
BusyPointerHook SetBusyPointerHook(BusyPointerHook hook);
