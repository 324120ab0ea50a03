// SPDX-License-Identifier: GPL-3.0-or-later
// The number fields of an opened session. A field's text comes in as the user's typing and
// leaving the field would leave it: an expression is worked out as the field works it out
// ("2*pi" becomes "6.28318530717958"), so that the plot reads the value the field shows; a text
// the field would refuse is shown as the field shows it after a refusal, empty. A text with a
// syntax error is kept, as the field keeps it after reporting the error.
#pragma once

#include <string>

// The work one field's check may do: a tenth of what a commit allows, so that ten hostile
// fields cannot hold the opening of a file. An evaluation that runs out of it ends its sums
// early with a number, which is never a refusal, so the text is then kept as it stands for the
// field's own commit to judge.
inline constexpr long long kLoadedFieldWork = 12'000'000;

// `field` is 0..9; `ans` and `kind` are the session's.
std::string LoadedFieldText(int field, const std::string& text, double ans, int kind);
