// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window can open; see display_check.h.
#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The platforms Qt will try, in order: a command line's -platform beats QT_QPA_PLATFORM, and a
// list ("wayland;xcb") is tried from its first. Options after a colon ("xcb:...") are left off.
// One empty name for Qt's default.
std::vector<std::string> ChosenPlatforms(
    int argc, const char* const argv[],
    const std::function<std::string(const char*)>& environment) {
  std::string chosen = environment("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "-platform" || option == "--platform") {
      chosen = argv[i + 1];
      break;
    }
  }
  std::vector<std::string> platforms;
  std::string_view rest = chosen;
  do {
    const std::size_t end = rest.find(';');
    std::string_view name = rest.substr(0, end);
    platforms.emplace_back(name.substr(0, name.find(':')));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  } while (!rest.empty());
  return platforms;
}

bool IsWayland(std::string_view platform) {
  return platform.starts_with("wayland");
}

// Connects to the Unix socket at `path` (an abstract one when it starts with '\0').
bool SocketAnswers(const std::string& path) {
  sockaddr_un address{};
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const socklen_t length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (path[0] != '\0'));
  const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  ::close(fd);
  return answered;
}

}  // namespace

bool DisplayAnswers(DisplaySystem system, const std::string& name,
                    const std::function<std::string(const char*)>& environment) {
  if (name.empty()) return false;
  if (system == DisplaySystem::Wayland) {
    if (name[0] == '/') return SocketAnswers(name);
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    return !runtime.empty() && SocketAnswers(runtime + "/" + name);
  }
  // [host]:number[.screen]; without a host (or with "unix") the server listens on a local
  // socket, abstract or in /tmp/.X11-unix. A display on another host is reached over the
  // network, which is not tried here: Qt says itself whether it answers.
  const std::size_t colon = name.rfind(':');
  if (name[0] == '/') return true;  // a socket path of its own (XQuartz, launchd)
  if (colon == std::string::npos) return false;
  const std::string host = name.substr(0, colon);
  if (!host.empty() && host != "unix") return true;
  std::string number = name.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
  const std::string path = "/tmp/.X11-unix/X" + number;
  return SocketAnswers(path) || SocketAnswers(std::string(1, '\0') + path);
}

std::optional<std::string> MissingDisplayMessage(
    int argc, const char* const argv[], const std::function<std::string(const char*)>& environment,
    const DisplayProbe& answers) {
  const std::string x = environment("DISPLAY"), wayland = environment("WAYLAND_DISPLAY");
  bool needsX = false, needsWayland = false;
  for (const std::string& platform : ChosenPlatforms(argc, argv, environment)) {
    if (platform.empty()) {
      needsX = needsWayland = true;  // Qt's default: whichever display there is
    } else if (platform == "xcb") {
      needsX = true;
    } else if (IsWayland(platform)) {
      needsWayland = true;
    } else {
      return std::nullopt;  // offscreen, minimal, vnc, ...: no display needed
    }
  }
  if (needsX && !x.empty() && answers(DisplaySystem::X, x)) return std::nullopt;
  if (needsWayland && !wayland.empty() && answers(DisplaySystem::Wayland, wayland))
    return std::nullopt;
  const std::string instead =
      "; without one, use --eval EXPR to calculate or --render FILE.png EQUATION to draw a plot "
      "(see --help)";
  if (x.empty() && wayland.empty())
    return "plotwise: no display to open the window on (DISPLAY is not set)" + instead;
  // A display is named but nothing answers there (a server that has gone, a stale variable).
  std::string named;
  if (!x.empty()) named = "DISPLAY " + x;
  if (!wayland.empty()) named += (named.empty() ? "" : ", ") + ("WAYLAND_DISPLAY " + wayland);
  return "plotwise: cannot open the window: no display answers at " + named + instead;
}
