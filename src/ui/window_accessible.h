// SPDX-License-Identifier: GPL-3.0-or-later
// What an assistive tool sees of the program's window: a frame, as any application's main
// window, not the plain client area (a "filler") that Qt makes of a top-level QWidget.
#pragma once

class QWidget;

// Presents `window` to assistive tools with the role of a window (a frame on the desktop's bus).
void PresentAsFrame(QWidget* window);
