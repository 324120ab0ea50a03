// The equation kinds: their texts, the kind chooser and the switch between kinds; see
// equation_kinds.h.
//
// Each kind keeps its own equation text. The text of the current kind lives in EqText itself;
// on a switch it is put away in EqTextByKind and the new kind's text is brought back, so a
// kind's equations survive any number of switches. A choice of the kind that is current (Qt
// reports the click on the selected radio button too) closes the chooser and sets the texts,
// and changes nothing else.
#include "ui/equation_kinds.h"

#include "ui/main_window.h"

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

void GraphWindow::EqTypeOptionClick() {
  OptionItemFirstStep(EqTypeOption);
  EqTypeFrame->show();
  EqTypeFrame->raise();
  Roles.SetCancelButton(EqTypeCancel);
}

void GraphWindow::EqTypeClick(int kind) {
  Q_ASSERT(kind >= 0 && kind < EqKindCount);
  EqTypeFrame->hide();
  EqFrame->setTitle(EqFrameCaption(kind));
  EqLabel->setText(EqPrompts(kind));
  PlotSetLabel->setText(PlotSetCaption(kind));
  // The t fields keep their texts; only the pair of the kind is shown.
  text[6]->setVisible(kind == 1);
  text[7]->setVisible(kind == 1);
  text[8]->setVisible(kind == 2);
  text[9]->setVisible(kind == 2);
  if (kind != State.CurEqKind) {
    State.EqChanged = true;
    EqTextByKind[static_cast<std::size_t>(State.CurEqKind)] = EqText->toPlainText();
    EqText->setPlainText(EqTextByKind[static_cast<std::size_t>(kind)]);
  }
  State.CurEqKind = kind;
}

void GraphWindow::EqTypeCancelClick() {
  EqTypeFrame->hide();
}

void GraphWindow::ConnectEquationKinds() {
  for (int k = 0; k < EqKindCount; ++k) {
    connect(EqType[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
            [this, k] { EqTypeClick(k); });
  }
  connect(EqTypeCancel, &QPushButton::clicked, this, &GraphWindow::EqTypeCancelClick);
}
