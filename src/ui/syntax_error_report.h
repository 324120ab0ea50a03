// The syntax error report: how the window tells the user about the first syntax error the
// parser found in one of its boxes.
//
// The panel holding the box comes to the front (shown if it was closed) and its closing button
// takes the cancel role, the message appears in the program's message box without an icon, and
// once the user has closed that box the focus goes into the source box with the offending
// characters selected, ready to be typed over. The parser reaches this through the ParseHost
// of the box (parse_hosts.h); the report never changes the box's text.
#pragma once

#include <QString>

class GraphWindow;
class QWidget;

// `box` is EqText, CalcText or one of the number fields text(0)..text(9). `start` is the
// 0-based position of the first character to select and `length` the number of characters, both
// in QString units of the box's text as it stands; a selection reaching past the end of the
// text is cut there, and a start past the end leaves the caret at the end, nothing selected.
void ReportSyntaxError(GraphWindow& window, QWidget* box, const QString& message, int start,
                       int length);
