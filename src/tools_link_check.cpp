// SPDX-License-Identifier: GPL-3.0-or-later
// Links every tool with only the controls and the core beneath it (src/CMakeLists.txt): a tool
// that calls into the window leaves an undefined symbol and stops the build. Never run.
int main() {
  return 0;
}
