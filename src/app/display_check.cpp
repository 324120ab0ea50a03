// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window can open; see display_check.h.
#include "app/display_check.h"

#include <string_view>

namespace {

// The platform Qt will try first: a command line's -platform beats QT_QPA_PLATFORM, and of a
// list ("wayland;xcb") the first is tried first. Empty for Qt's default.
std::string ChosenPlatform(int argc, const char* const argv[],
                           const std::function<std::string(const char*)>& environment) {
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "-platform" || option == "--platform") return argv[i + 1];
  }
  return environment("QT_QPA_PLATFORM");
}

// Qt's default platforms on this system, and the names their lists start with (with options
// after a colon, as in "xcb:..." ).
bool NeedsADisplay(std::string_view platform) {
  platform = platform.substr(0, platform.find_first_of(";:"));
  return platform.empty() || platform == "xcb" || platform.starts_with("wayland");
}

}  // namespace

std::optional<std::string> MissingDisplayMessage(
    int argc, const char* const argv[],
    const std::function<std::string(const char*)>& environment) {
  if (!NeedsADisplay(ChosenPlatform(argc, argv, environment))) return std::nullopt;
  if (!environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty()) {
    return std::nullopt;
  }
  return "plotwise: no display to open the window on (DISPLAY is not set); without one, use "
         "--eval EXPR to calculate or --render FILE.png EQUATION to draw a plot (see --help)";
}
