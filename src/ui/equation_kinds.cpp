// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the equation kinds; see equation_kinds.h.
#include "ui/equation_kinds.h"

QString Blanks(int count) {
  return QString(count, QLatin1Char(' '));
}

namespace {

// One prompt per line of EqText: PhraseLabel places each text that ends with "=" beside a line.
QString RepeatedPrompt(const QString& prompt, int lead, int between) {
  QString text = Blanks(lead) + prompt;
  for (int i = 0; i < 3; ++i) text += Blanks(between) + prompt;
  return text;
}

}  // namespace

QString EqFrameCaption(int kind) {
  Q_ASSERT(kind >= 0 && kind < EqKindCount);
  switch (kind) {
    case 1:
      return QStringLiteral(" 2-Var. Parametric Equations(max. 20 pairs) ");
    case 2:
      return QStringLiteral(" 2-Var. Polar Equations(max. 20) ");
    default:
      return QStringLiteral(" 2-Var. Explicit Equations(max. 20) ");
  }
}

QString EqPrompts(int kind) {
  Q_ASSERT(kind >= 0 && kind < EqKindCount);
  switch (kind) {
    case 1:
      return RepeatedPrompt(QStringLiteral("x(t); y(t) ="), 0, 1);
    case 2:
      return RepeatedPrompt(QStringLiteral("r(t)  ="), 6, 10);
    default:
      return RepeatedPrompt(QStringLiteral("f(x)  ="), 6, 9);
  }
}

QString PlotSetCaption(int kind) {
  Q_ASSERT(kind >= 0 && kind < EqKindCount);
  // The blanks are the design's: wrapped in the label's box they put each word beside its
  // fields, and PhraseLabel draws the words at those places.
  QString caption = Blanks(22) + "Range of plot" + Blanks(24) + "Level of detail" + Blanks(105) +
                    "x  :" + Blanks(26) + "to" + Blanks(170) + "y  :" + Blanks(26) + "to";
  if (kind != 0) caption += Blanks(170) + "t  :" + Blanks(26) + "to";
  return caption;
}
