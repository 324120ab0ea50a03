// The parser's hosts and the parse of the equations; see parse_hosts.h.
#include "ui/parse_hosts.h"

#include <cassert>

#include "ui/main_window.h"
#include "ui/syntax_error_report.h"

// Carries text between the window's boxes and the parser as UTF-8, and starts the parses. The
// hosts hold only references or pointers to the window and its boxes, so both parse functions
// build one on the stack for a single ParseExpressions call.
std::string EqTextHost::SourceText() {
  return window_.EqText->toPlainText().toStdString();
}

void EqTextHost::WriteBack(const std::string& text) {
  window_.EqText->setPlainText(QString::fromStdString(text));
}

void EqTextHost::ShowSyntaxError(const std::string& message, int start, int length) {
  ReportSyntaxError(window_, window_.EqText, QString::fromStdString(message), start, length);
}

std::string FieldHost::SourceText() {
  return box_->text().toStdString();
}

void FieldHost::WriteBack(const std::string& text) {
  box_->setText(QString::fromStdString(text));
}

void FieldHost::ShowSyntaxError(const std::string& message, int start, int length) {
  ReportSyntaxError(window_, box_, QString::fromStdString(message), start, length);
}

ParseResult ParseField(GraphWindow& window, ParseSource source, TextField* box) {
  assert(source != ParseSource::EqText);
  // Must come before the parse, which expects the text in this node; the host alone does not put
  // it there.
  window.Tree.Node(CalcSlot, 1).Token = box->text().toStdString();
  FieldHost host(window, box);
  return ParseExpressions(source, window.State.CurEqKind, window.Tree, host);
}

bool GraphWindow::ParseEquations() {
  EqTextHost host(*this);
  const ParseResult result = ParseExpressions(ParseSource::EqText, State.CurEqKind, Tree, host);
  // Leaving here keeps the previous EqCount and does not call StartTrace.
  if (!result.ok) return false;
  State.EqCount = result.eqCount;
  // Only with tracing on and at least one equation; this is what clears EqChanged.
  StartTrace(result.eqCount);
  return true;
}
