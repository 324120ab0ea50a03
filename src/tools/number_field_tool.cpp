// SPDX-License-Identifier: GPL-3.0-or-later
// The number fields; see number_field_tool.h.
#include "tools/number_field_tool.h"

#include <QApplication>
#include <cassert>

#include "eval/evaluator.h"
#include "parse/parser.h"
#include "plot/number_field.h"
#include "plot/plot_defaults.h"
#include "ui/plot_routine.h"

namespace {

// Holds the flag for one commit or focus move; restores it on every way out.
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = was_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
  bool was_;
};

}  // namespace

NumberFieldTool::NumberFieldTool(const NumberFields& fields, const PlotSetControls& plotSet,
                                 const ZoomControls& zoom, PlotRoutine& routine, QObject* parent)
    : QObject(parent), fields_(fields), plotSet_(plotSet), zoom_(zoom), routine_(routine) {
  setObjectName(QStringLiteral("NumberFieldTool"));
  for (int i = 0; i < NumberFieldCount; ++i) {
    TextField* field = fields_.text[static_cast<std::size_t>(i)];
    connect(field, &TextField::FocusLost, this,
            [this, i](Qt::FocusReason reason) { FocusLost(i, reason); });
    connect(field, &TextField::Clicked, this, [this, i] { Click(i); });
    connect(field, &TextField::DoubleClicked, this, [this, i] { DoubleClick(i); });
  }
}

bool NumberFieldTool::IsSeen(int field) const {
  const TextField* box = fields_.text[static_cast<std::size_t>(field)];
  return box->isVisibleTo(box->window());
}

FieldCommit NumberFieldTool::CommitNumberField(int field) {
  assert(field >= 0 && field < NumberFieldCount);
  const BusyScope busy(busy_);
  TextField* box = fields_.text[static_cast<std::size_t>(field)];
  const bool seen = IsSeen(field);

  const std::string typed = box->text().toStdString();
  std::string result;
  if (IsWrittenNumberText(typed)) {
    result = typed;
  } else {
    ParseResult parse;
    if (seen) {
      const bool zoomField = field == ZoomFactorField;
      parse = routine_.ParseField(ParseSource::NumberField, box,
                                  zoomField ? zoom_.ZoomFrame : plotSet_.PlotSetFrame,
                                  zoomField ? zoom_.ZoomCancel : plotSet_.PlotSetCancel);
    } else {
      parse = ParseExpressions(ParseSource::NumberField, routine_.State().CurEqKind,
                               routine_.Tree(), typed, &routine_.State().Named);
    }
    if (!parse.ok) return FieldCommit::SyntaxError;

    const ViewState& state = routine_.State();
    EvalContext context;
    context.x = state.CurX;
    context.t = state.CurT;
    context.ans = state.Ans;
    context.curEqKind = state.CurEqKind;
    context.named = &state.Named;
    result = ResultText(EvaluateNode(routine_.Tree(), CalcSlot, 1, context));
  }

  const NumberFieldCommit decision = DecideNumberFieldCommit(field, result);
  if (!decision.keepFocus) {
    box->setText(QString::fromStdString(decision.text));
    return FieldCommit::Accepted;
  }
  if (!seen) return FieldCommit::Refused;
  box->setText(QString::fromStdString(decision.text));
  box->setFocus(Qt::OtherFocusReason);
  return FieldCommit::Emptied;
}

void NumberFieldTool::FocusField(int field) {
  assert(field >= 0 && field < NumberFieldCount);
  const BusyScope busy(busy_);
  fields_.text[static_cast<std::size_t>(field)]->setFocus(Qt::OtherFocusReason);
}

void NumberFieldTool::FocusLost(int field, Qt::FocusReason reason) {
  // The window losing the focus is no move out of the field: it still has the focus when the
  // user comes back.
  if (busy_ || reason == Qt::ActiveWindowFocusReason) return;
  if (reason == Qt::MouseFocusReason && IsOwnPanelButton(field, QApplication::focusWidget()))
    return;
  CommitNumberField(field);
}

bool NumberFieldTool::IsOwnPanelButton(int field, const QWidget* widget) const {
  // A click on OK, Cancel or Default of the field's own panel leaves the commit to the button:
  // OK commits the field itself (a syntax error's message is shown once, then OK goes on as
  // Alt+K does), Cancel and Default replace its text. Committed here, a syntax error would
  // show its modal message in the middle of the click, which the box then swallows, and every
  // further click would do the same.
  if (widget == nullptr) return false;
  if (field == ZoomFactorField)
    return widget == zoom_.ZoomOK || widget == zoom_.ZoomCancel || widget == zoom_.ZoomDefault;
  return widget == plotSet_.PlotSetOK || widget == plotSet_.PlotSetCancel ||
         widget == plotSet_.PlotDefault;
}

void NumberFieldTool::Click(int field) {
  fields_.text[static_cast<std::size_t>(field)]->selectAll();
}

void NumberFieldTool::DoubleClick(int field) {
  fields_.text[static_cast<std::size_t>(field)]->setText(
      QString::fromLatin1(DefaultFieldTexts[static_cast<std::size_t>(field)]));
}
