// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window can open: Qt aborts when its platform finds no display, or finds one named
// that does not answer, so the program asks first and says in one line what to use instead.
#pragma once

#include <functional>
#include <optional>
#include <string>

enum class DisplaySystem { X, Wayland };

// Whether a display server answers at `name` (the value of DISPLAY or WAYLAND_DISPLAY): its
// socket takes a connection. `environment` gives XDG_RUNTIME_DIR, where a Wayland name lies.
// An X display on another host is taken as answering: reaching it is Qt's to try.
bool DisplayAnswers(DisplaySystem system, const std::string& name,
                    const std::function<std::string(const char*)>& environment);
using DisplayProbe = std::function<bool(DisplaySystem, const std::string&)>;

// The one line to print (and exit 2 with) when the window is asked for and no display can be
// opened: no X display (DISPLAY) and no Wayland display (WAYLAND_DISPLAY) that `answers` for
// the platforms Qt would try, those named by -platform (or --platform) on the command line or
// else by QT_QPA_PLATFORM, Qt's default taking either. A platform that needs no display
// (offscreen, minimal, vnc, ...) opens. `environment` reads a variable, empty when unset.
std::optional<std::string> MissingDisplayMessage(
    int argc, const char* const argv[], const std::function<std::string(const char*)>& environment,
    const DisplayProbe& answers);
