// SPDX-License-Identifier: GPL-3.0-or-later
// The command line beside the window: `plotwise --eval EXPR ...` prints results as the
// calculator shows them, `plotwise --render FILE.png EQUATION ...` draws what PLOT draws into a
// PNG file, `--help` and `--version` say what the program is. None of them opens a window or
// needs a display. Equations without --render are for the window (main.cpp).
#pragma once

struct CommandArguments;

// Runs the command line to its end and returns the exit status: 0 on success, 1 after a syntax
// error, a bad option, an expression without a value, a file that could not be written or a
// picture that its work cut short (written, and noted as the window notes it).
// `arguments` is the split of argv (command_arguments.h).
int RunCommandLine(int argc, char* argv[], const CommandArguments& arguments);
