// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the position read-out at the top of the window, shared by the pointer read-out
// and the trace: "Position :   X  : " and the x, "    Y  : " and the y, each coordinate in its
// signed form (" 2", "-1.5", " .25") or " Undefined" where it has no value.
#pragma once

#include <optional>
#include <string>

std::string PositionText(std::optional<double> x, std::optional<double> y);
