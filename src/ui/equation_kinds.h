// SPDX-License-Identifier: GPL-3.0-or-later
// The three equation kinds (0 explicit y = f(x), 1 parametric x(t); y(t), 2 polar r(t)) and
// the texts that name the current kind: the caption of EqFrame, the prompts of EqLabel beside
// the text lines, and the caption of PlotSetLabel, which gains a "t  :  ... to" row for the
// kinds that have a t range.
//
// The kind chooser EqTypeFrame is a tool of its own (tools/equation_kind_chooser.h).
#pragma once

#include <QString>

inline constexpr int EqKindCount = 3;

// `count` blanks: the design's captions place their words with runs of blanks.
QString Blanks(int count);

QString EqFrameCaption(int kind);
QString EqPrompts(int kind);
// The caption of PlotSetLabel as the panel is built (kind 0), or with the t row (kinds 1, 2).
QString PlotSetCaption(int kind);
