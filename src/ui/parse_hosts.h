// The window side of the parser: the boxes it reads, each seen through ParseHost, and the way a
// one-line box is parsed.
//
// EqTextHost serves the equation box: the parser reads its text once, writes the rewritten
// lines back into it as it accepts them (each write raises the box's change notification, which
// marks the equations changed only while the equation panel is shown; the callers hide the
// panel before they parse) and reports an error through ReportSyntaxError. FieldHost serves the
// calculator line and the number fields, whose text the caller first puts into node 1 of
// CalcSlot; ParseField does exactly that. The parse of the equations themselves is
// GraphWindow::ParseEquations (parse_hosts.cpp).
#pragma once

#include <string>

#include "parse/parser.h"

class GraphWindow;
class TextField;

class EqTextHost : public ParseHost {
 public:
  explicit EqTextHost(GraphWindow& window) : window_(window) {}

  std::string SourceText() override;
  void WriteBack(const std::string& text) override;
  void ShowSyntaxError(const std::string& message, int start, int length) override;

 private:
  GraphWindow& window_;
};

// CalcText or one of the number fields text(0)..text(9).
class FieldHost : public ParseHost {
 public:
  FieldHost(GraphWindow& window, TextField* box) : window_(window), box_(box) {}

  std::string SourceText() override;
  void WriteBack(const std::string& text) override;
  void ShowSyntaxError(const std::string& message, int start, int length) override;

 private:
  GraphWindow& window_;
  TextField* box_;
};

// Parses the text of `box`, the calculator line (source CalcText) or a number field (source
// NumberField), into CalcSlot: the text goes into node 1 of CalcSlot first, as the parser
// expects. After success the caller evaluates node 1 of CalcSlot; after a syntax error, which
// has been shown, it does nothing more.
ParseResult ParseField(GraphWindow& window, ParseSource source, TextField* box);
