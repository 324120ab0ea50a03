// The command line beside the window: `plotwise --eval EXPR ...` prints results as the
// calculator shows them, `plotwise --render FILE.png EQUATION ...` draws what PLOT draws into a
// PNG file, `--help` and `--version` say what the program is. None of them opens a window or
// needs a display.
#pragma once

// True when the arguments ask for the command line. Without arguments, or with Qt's own
// single-dash options (-style, -platform, ...), the program opens its window as always.
bool WantsCommandLine(int argc, char* argv[]);

// Runs the command line to its end and returns the exit status: 0 on success, 1 after a syntax
// error, a bad option or a file that could not be written.
int RunCommandLine(int argc, char* argv[]);
