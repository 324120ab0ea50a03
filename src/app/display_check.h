// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window can open: Qt aborts when its platform finds no display, so without one the
// program says what to use instead before it tries.
#pragma once

#include <functional>
#include <optional>
#include <string>

// The one line to print (and exit 2 with) when the window is asked for and no display is there:
// no X display (DISPLAY) and no Wayland display (WAYLAND_DISPLAY) for the platform Qt would
// choose, the one named by -platform (or --platform) on the command line or else by
// QT_QPA_PLATFORM. A platform that needs no display (offscreen, minimal, vnc, ...) opens.
// `environment` reads a variable, empty when unset.
std::optional<std::string> MissingDisplayMessage(
    int argc, const char* const argv[], const std::function<std::string(const char*)>& environment);
