// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of whole programs under an X server (run it under xvfb-run): for each program, the
// time from exec to its first window being mapped, the time until a pixel near its top-left
// corner changes from what the screen showed there at the map (its first picture), and its
// resident memory (VmRSS) once it has settled after that. The programs run in turn, one run of each
// per round, so that all see the same machine state; medians are printed, with each program's times
// as a ratio to the last program's (the yardstick, a bare Qt window).
//
//   startup_bench [--runs N] PROGRAM... YARDSTICK
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double mapMs = 0;
  double pictureMs = 0;
  double rssMb = 0;
  bool ok = false;
};

double ResidentMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;  // kB
  }
  return 0;
}

// Waits for a MapNotify below the root window until `deadline`; the window mapped, or None.
Window WaitForMap(Display* display, Clock::time_point deadline) {
  const int fd = ConnectionNumber(display);
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) return event.xmap.window;
    }
    fd_set read;
    FD_ZERO(&read);
    FD_SET(fd, &read);
    timeval wait{0, 2000};
    select(fd + 1, &read, nullptr, nullptr, &wait);
  }
  return None;
}

// The screen's pixel at (x, y) of the root window.
unsigned long ScreenPixel(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

// Waits until the pixel 4 pixels inside the top-left corner of `window` changes, polling every
// 0.2 ms until `deadline`; false when it never did.
bool WaitForPicture(Display* display, Window window, Clock::time_point deadline) {
  int x = 0, y = 0;
  Window child;
  if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 4, 4, &x, &y, &child))
    return false;
  const unsigned long atMap = ScreenPixel(display, x, y);
  while (Clock::now() < deadline) {
    if (ScreenPixel(display, x, y) != atMap) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

Run Start(Display* display, const char* program) {
  XSync(display, True);  // drop events of earlier runs
  Run run;
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // What the program prints is none of the benchmark's business.
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) return run;
  const Window window = WaitForMap(display, start + std::chrono::seconds(20));
  run.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  run.ok = window != None && WaitForPicture(display, window, start + std::chrono::seconds(20));
  run.pictureMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // Let the first paint and whatever start-up finishes after the map settle.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  run.rssMb = ResidentMb(pid);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  int runs = 11;
  std::vector<const char*> programs;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      programs.push_back(argv[i]);
    }
  }
  if (programs.size() < 2) {
    std::fprintf(stderr, "usage: %s [--runs N] PROGRAM... YARDSTICK (under an X server)\n",
                 argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display: run it under xvfb-run -a\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  std::vector<std::vector<double>> maps(programs.size()), pictures(programs.size()),
      rss(programs.size()), ratios(programs.size()), pictureRatios(programs.size());
  Start(display, programs.back());  // a warm-up of the shared libraries, not counted
  for (int round = 0; round < runs; ++round) {
    std::vector<Run> results;
    for (const char* program : programs) {
      const Run run = Start(display, program);
      if (!run.ok) {
        std::fprintf(stderr, "%s showed no window or no picture within 20 s\n", program);
        return 1;
      }
      results.push_back(run);
    }
    for (std::size_t p = 0; p < programs.size(); ++p) {
      maps[p].push_back(results[p].mapMs);
      pictures[p].push_back(results[p].pictureMs);
      pictureRatios[p].push_back(results[p].pictureMs / results.back().pictureMs);
      rss[p].push_back(results[p].rssMb);
      ratios[p].push_back(results[p].mapMs / results.back().mapMs);
    }
  }
  std::printf("%-40s %14s %12s %14s %14s %14s\n", "program (median of runs)", "exec to map",
              "VmRSS", "time ratio", "to picture", "picture ratio");
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::printf("%-40s %11.1f ms %9.1f MB %14.2f %11.1f ms %14.2f\n", programs[p], Median(maps[p]),
                Median(rss[p]), Median(ratios[p]), Median(pictures[p]), Median(pictureRatios[p]));
  }
  std::printf("%d runs each, in turn; %u cores\n", runs, std::thread::hardware_concurrency());
  XCloseDisplay(display);
  return 0;
}
