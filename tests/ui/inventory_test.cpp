// SPDX-License-Identifier: GPL-3.0-or-later
// The control inventory of the window: every control by its name with its kind, text, place and
// visibility, the look that a grab shows (face and background colours, the placed caption
// words), fonts, accessible names and the Tab order.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

// The caption or text of a control, whatever its kind.
QString TextOf(const QWidget* w) {
  // The casts run from one widget family to the next, and QAbstractButton takes in push buttons,
  // check boxes and radio buttons alike. A widget that matches none of them, such as a scroll bar,
  // gives a null QString. That compares equal to the empty text in the rows of Controls_data, so
  // such controls need no special case there.
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
  return QString();
}

// Every control of the inventory by its name.
QStringList InventoryNames() {
  // These are the object names that findChild looks up, so the spelling must match exactly. The 54
  // names written out here and the 33 numbered ones added below make 87.
  QStringList names = {"EqButton",      "OptionsButton",   "PlotButton",   "CursorPosition",
                       "Graph",         "Rectangle",       "TraceHLine",   "TraceVLine",
                       "TraceCheck",    "TraceLabel",      "TraceNum",     "TraceScroll",
                       "Trace",         "NameLabel",       "EqFrame",      "OptionsFrame",
                       "EqTypeFrame",   "PlotSetFrame",    "ZoomFrame",    "CalcFrame",
                       "ColrIndFrame",  "EqLabel",         "EqText",       "EqClear",
                       "EqCancel",      "AutoScaleOption", "ZoomOption",   "PlotSetOption",
                       "EqTypeOption",  "UndoOption",      "CalcOption",   "ColrIndOption",
                       "OptionsCancel", "EqTypeCancel",    "PlotSetLabel", "Axes",
                       "PlotSetOK",     "PlotSetCancel",   "PlotDefault",  "XZoom",
                       "YZoom",         "ZoomIn",          "ZoomOut",      "ZoomLabel",
                       "ZoomOK",        "ZoomCancel",      "ZoomDefault",  "CalcLabel",
                       "CalcText",      "CalcGoButton",    "CalcResText",  "CalcClose",
                       "ColrIndLabel",  "ColrIndClose"};
  // Members of an array carry their index in brackets, so the ten fields run from text(0) to
  // text(9). The bounds here must agree with the arrays that EveryControlIsThere reads with the
  // same indexes.
  for (int i = 0; i < 10; ++i) names << QStringLiteral("text(%1)").arg(i);
  for (int i = 0; i < 3; ++i) names << QStringLiteral("EqType(%1)").arg(i);
  for (int i = 0; i < 20; ++i) names << QStringLiteral("ColrIndLine(%1)").arg(i);
  return names;
}

}  // namespace

// Walks the real window of the fixture, reached through W(), and compares it with fixed tables. Qt
// Test runs each slot ending in _data first and then calls its partner once for each row, so the
// columns added in the one must have the names and types fetched in the other. Controls are mostly
// found by object name, which is why EveryControlIsThere insists that the inventory names are
// unique.
class InventoryTest : public WindowTest {
  Q_OBJECT
 private slots:
  void WindowItself();
  void EveryControlIsThere();
  void Controls_data();
  void Controls();
  void ColoursInAGrab_data();
  void ColoursInAGrab();
  void Fonts_data();
  void Fonts();
  void PlacedCaptionsSplitIntoTheirPhrases();
  void PlacedCaptionWordsStandBesideTheirFields();
  void EveryControlHasAnAccessibleName();
  void TabFollowsTheFocusOrder();
  void TabSkipsHiddenControls();
};

void InventoryTest::WindowItself() {
  WindowParts& w = W();
  QCOMPARE(w.window.windowTitle(), QString("Plotwise"));
  QCOMPARE(w.window.size(), QSize(792, 553));
  // Equal minimum and maximum sizes mean that the user can't resize the window. The fixed places
  // in Controls_data and the pixel positions in ColoursInAGrab_data count on that.
  QCOMPARE(w.window.minimumSize(), w.window.maximumSize());
  QTRY_VERIFY(!w.window.windowIcon().isNull());  // set once the window is up
  QCOMPARE(w.window.palette().color(QPalette::Window), QColor(255, 0, 0));
  QCOMPARE(w.window.font().pixelSize(), 13);
  QVERIFY(w.window.font().bold());
}

void InventoryTest::EveryControlIsThere() {
  for (const QString& name : InventoryNames()) {
    QWidget* control = W().window.findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    // findChild returns just one match even if several widgets share a name, so a duplicate would
    // go unnoticed in the other tests. The count covers the whole tree below the window, not just
    // its direct children.
    QCOMPARE(W().window.findChildren<QWidget*>(name).size(), 1);
  }
  // The arrays hold the same controls as the names.
  for (int i = 0; i < 10; ++i)
    QCOMPARE(W().window.findChild<QWidget*>(QStringLiteral("text(%1)").arg(i)),
             W().text[static_cast<std::size_t>(i)]);
  // Pointers are compared, not texts or kinds, so two radio buttons swapped in the array fail here
  // even though both are of the same class.
  for (int i = 0; i < 3; ++i)
    QCOMPARE(W().window.findChild<QWidget*>(QStringLiteral("EqType(%1)").arg(i)),
             W().EqType[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 20; ++i)
    QCOMPARE(W().window.findChild<QWidget*>(QStringLiteral("ColrIndLine(%1)").arg(i)),
             W().ColrIndLine[static_cast<std::size_t>(i)]);
}

void InventoryTest::Controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<bool>("shown");
  // The captions are single strings whose words are pushed into place by runs of blanks, so the
  // number of blanks is part of the expected text. The read-out adds up to 10 + 3 + 1 + 2 + 1 + 51
  // + 3 = 71 characters.
  const QString readOut = "Position :" + Blanks(3) + "X" + Blanks(2) + ":" + Blanks(51) + "Y :";
  const QString trace = " Tracing eqn. no." + Blanks(25) + "Move trace cursor";
  const QString prompts =
      Blanks(6) + "f(x)  =" + Blanks(9) + "f(x)  =" + Blanks(9) + "f(x)  =" + Blanks(9) + "f(x)  =";
  const QString plotSet = Blanks(22) + "Range of plot" + Blanks(24) + "Level of detail" +
                          Blanks(105) + "x  :" + Blanks(26) + "to" + Blanks(170) +
                          "y  :" + Blanks(26) + "to";
  const QString calc = "Type in an expression here :" + Blanks(159) + "Result :";
  // The lengths guard the blank counts above. A miscounted run stops here, before a single row is
  // added, instead of showing up later as two long strings that look alike.
  QCOMPARE(readOut.size(), 71);
  QCOMPARE(trace.size(), 59);
  QCOMPARE(prompts.size(), 61);
  QCOMPARE(plotSet.size(), 413);
  QCOMPARE(calc.size(), 195);

  // This local string hides the fixture's W() for the rest of the function, so the window's parts
  // can't be reached here by that name. The value is the object name expected of the window as a
  // parent.
  const QString W = "GraphWindow";
  // The control's name doubles as the row name, so a failure says which control is wrong. The
  // place is given as left, top, width and height relative to the parent: EqClear at (64, 144) in
  // EqFrame, itself at (24, 24), stands at (88, 168) in the window.
  auto row = [](const char* name, const char* kind, const QString& parent, const QString& text,
                QRect place, bool shown) {
    QTest::newRow(name) << QString(name) << QString(kind) << parent << text << place << shown;
  };
  row("EqButton", "FaceButton", W, "&Equations", {40, 0, 81, 25}, true);
  row("OptionsButton", "FaceButton", W, "&Options", {152, 0, 73, 25}, true);
  row("PlotButton", "FaceButton", W, "&PLOT", {256, 0, 57, 25}, true);
  row("CursorPosition", "TextLabel", W, readOut, {344, 0, 425, 25}, true);
  row("Graph", "GraphBox", W, "", {32, 30, 725, 485}, true);
  row("Rectangle", "RectangleOverlay", W, "", {64, 400, 33, 33}, false);
  // The two trace lines form a cross. This one covers x 144 to 160 at y 416 and the next covers y
  // 408 to 424 at x 152, so they meet at (152, 416), the middle of both.
  row("TraceHLine", "LineOverlay", W, "", {144, 416, 17, 1}, false);
  row("TraceVLine", "LineOverlay", W, "", {152, 408, 1, 17}, false);
  row("TraceCheck", "ToggleCheckBox", W, "Don't Trace", {48, 520, 97, 25}, true);
  // The label spans x 168 to 456, and TraceNum and TraceScroll lie on top of it from 272 to 320.
  // The run of 25 blanks in its caption leaves the gap for them.
  row("TraceLabel", "PhraseLabel", W, trace, {168, 524, 289, 17}, false);
  row("TraceNum", "TextField", W, "1", {272, 520, 33, 25}, false);
  row("TraceScroll", "QScrollBar", W, "", {304, 520, 17, 25}, false);
  row("Trace", "QScrollBar", W, "", {456, 524, 65, 17}, false);
  row("NameLabel", "TextLabel", W, "Plotwise graph plotter", {536, 524, 233, 17}, true);

  row("EqFrame", "Panel", W, " 2-Var. Explicit Equations (max. 20) ", {24, 24, 321, 185}, true);
  row("OptionsFrame", "Panel", W, "--------- Options ----------", {104, 24, 177, 241}, false);
  row("EqTypeFrame", "Panel", W, " Select the equation type ", {48, 240, 201, 129}, false);
  row("PlotSetFrame", "Panel", W, " Plot Settings ", {272, 240, 337, 201}, false);
  row("ZoomFrame", "Panel", W, " Zoom Options ", {272, 240, 257, 145}, false);
  row("CalcFrame", "Panel", W, " Calculator ", {456, 32, 289, 177}, false);
  row("ColrIndFrame", "Panel", W, " Colour Index ", {384, 48, 361, 81}, false);

  row("EqLabel", "PhraseLabel", "EqFrame", prompts, {8, 28, 73, 85}, true);
  row("EqText", "QPlainTextEdit", "EqFrame", "", {80, 24, 225, 105}, true);
  row("EqClear", "FaceButton", "EqFrame", "Clear &List", {64, 144, 81, 25}, true);
  row("EqCancel", "FaceButton", "EqFrame", "C&ancel", {192, 144, 81, 25}, true);

  // The panel is hidden at the start, yet its children are expected as shown. The last column
  // therefore means the control's own state, not whether the user can see it at the moment. The
  // seven items are rows 24 pixels high, from y 24 to y 168.
  row("AutoScaleOption", "TextLabel", "OptionsFrame", "&AutoScale", {8, 24, 161, 24}, true);
  row("ZoomOption", "TextLabel", "OptionsFrame", "&Zoom", {8, 48, 161, 24}, true);
  row("PlotSetOption", "TextLabel", "OptionsFrame", "Change Plot &Settings", {8, 72, 161, 24},
      true);
  row("EqTypeOption", "TextLabel", "OptionsFrame", "Change Equation &Type", {8, 96, 161, 24}, true);
  row("UndoOption", "TextLabel", "OptionsFrame", "&Undo last plot", {8, 120, 161, 24}, true);
  row("CalcOption", "TextLabel", "OptionsFrame", "Ca&lculator", {8, 144, 161, 24}, true);
  row("ColrIndOption", "TextLabel", "OptionsFrame", "C&olour Index", {8, 168, 161, 24}, true);
  row("OptionsCancel", "FaceButton", "OptionsFrame", "&Cancel", {48, 200, 81, 25}, true);

  // The blank at the end of this caption is expected too, since the texts are compared without
  // trimming.
  row("EqType(0)", "QRadioButton", "EqTypeFrame", "2-Variable &Explicit ", {16, 24, 129, 17}, true);
  row("EqType(1)", "QRadioButton", "EqTypeFrame", "2-Variable &Parametric", {16, 48, 153, 17},
      true);
  row("EqType(2)", "QRadioButton", "EqTypeFrame", "2-Variable P&olar", {16, 72, 145, 17}, true);
  row("EqTypeCancel", "FaceButton", "EqTypeFrame", "&Cancel", {72, 96, 81, 25}, true);

  const QString P = "PlotSetFrame";
  row("PlotSetLabel", "PhraseLabel", P, plotSet, {8, 16, 305, 121}, true);
  row("text(0)", "TextField", P, "-9", {32, 44, 65, 25}, true);
  row("text(1)", "TextField", P, "9", {128, 44, 65, 25}, true);
  row("text(4)", "TextField", P, "1", {248, 44, 41, 25}, true);
  row("text(2)", "TextField", P, "-6", {32, 76, 65, 25}, true);
  row("text(3)", "TextField", P, "6", {128, 76, 65, 25}, true);
  // text(6) and text(7) have the same places as text(8) and text(9), so the two pairs share one
  // row of the panel and showing both would stack them. At the start neither pair is shown.
  row("text(6)", "TextField", P, "-12", {32, 108, 65, 25}, false);
  row("text(7)", "TextField", P, "12", {128, 108, 65, 25}, false);
  row("text(8)", "TextField", P, "0", {32, 108, 65, 25}, false);
  row("text(9)", "TextField", P, "12.5663706143592", {128, 108, 65, 25}, false);
  row("Axes", "QCheckBox", P, "Draw Axes", {24, 136, 89, 25}, true);
  row("PlotSetOK", "FaceButton", P, "O&K", {24, 168, 65, 25}, true);
  row("PlotSetCancel", "FaceButton", P, "&Cancel", {120, 168, 65, 25}, true);
  row("PlotDefault", "FaceButton", P, "&Default", {216, 168, 65, 25}, true);

  const QString Z = "ZoomFrame";
  row("XZoom", "QCheckBox", Z, "X-axis", {40, 16, 65, 25}, true);
  row("YZoom", "QCheckBox", Z, "Y-axis", {136, 16, 65, 25}, true);
  row("ZoomIn", "QRadioButton", Z, "In", {32, 48, 41, 17}, true);
  row("ZoomOut", "QRadioButton", Z, "Out", {32, 72, 49, 17}, true);
  row("ZoomLabel", "TextLabel", Z, "by a factor of", {88, 60, 81, 17}, true);
  // The text array is spread over two panels: this field belongs to the zoom panel, while the
  // other nine are in the plot settings.
  row("text(5)", "TextField", Z, "4", {176, 56, 41, 24}, true);
  row("ZoomOK", "FaceButton", Z, "O&K", {16, 112, 65, 25}, true);
  row("ZoomCancel", "FaceButton", Z, "&Cancel", {96, 112, 65, 25}, true);
  row("ZoomDefault", "FaceButton", Z, "&Default", {176, 112, 64, 25}, true);

  const QString C = "CalcFrame";
  row("CalcLabel", "PhraseLabel", C, calc, {16, 24, 169, 81}, true);
  row("CalcText", "TextField", C, "", {16, 48, 217, 30}, true);
  row("CalcGoButton", "FaceButton", C, "Go!", {240, 48, 33, 25}, true);
  row("CalcResText", "TextField", C, " 0", {16, 112, 217, 25}, true);
  row("CalcClose", "FaceButton", C, "&Close", {104, 144, 73, 25}, true);

  row("ColrIndLabel", "TextLabel", "ColrIndFrame", "", {72, 24, 0, 13}, true);
  // Only the first and last of the twenty lines are listed. They are 13 pixels apart from one to
  // the next: 31 + 19 * 13 = 278. The last lies far below the panel's starting height of 81, and
  // both are hidden until then.
  row("ColrIndLine(0)", "LineOverlay", "ColrIndFrame", "", {16, 31, 41, 1}, false);
  row("ColrIndLine(19)", "LineOverlay", "ColrIndFrame", "", {16, 278, 41, 1}, false);
  row("ColrIndClose", "FaceButton", "ColrIndFrame", "&Close", {144, 48, 73, 25}, true);
}

void InventoryTest::Controls() {
  QFETCH(QString, name);
  QFETCH(QString, kind);
  QFETCH(QString, parent);
  QFETCH(QString, text);
  QFETCH(QRect, place);
  QFETCH(bool, shown);
  const QWidget* control = W().window.findChild<QWidget*>(name);
  QVERIFY(control);
  // inherits also accepts a subclass, so a row may name a base class such as QScrollBar. On a
  // mismatch the message gives the class that was really found.
  QVERIFY2(control->inherits(qPrintable(kind)), control->metaObject()->className());
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QCOMPARE(TextOf(control), text);
  QCOMPARE(control->geometry(), place);
  QCOMPARE(IsShown(control), shown);
}

void InventoryTest::ColoursInAGrab_data() {
  QTest::addColumn<QString>("panel");  // shown for the grab; empty for the start-up window
  QTest::addColumn<QPoint>("at");      // window pixels
  QTest::addColumn<QColor>("colour");
  // Inside a panel a point is written as the panel's corner plus an offset in the panel. EqClear
  // starts at (64, 144) in EqFrame, so 24 + 67 and 24 + 147 is 3 pixels in from its left and top
  // edges. Points on a button's face keep to that corner because the caption's pixels would give
  // another colour.
  auto row = [](const char* what, const char* panel, QPoint at, QColor colour) {
    QTest::newRow(what) << QString(panel) << at << colour;
  };
  row("EqButton face", "", {43, 12}, {0, 255, 255});
  row("OptionsButton face", "", {155, 12}, {255, 192, 128});
  row("PlotButton face", "", {259, 12}, {255, 255, 0});
  row("CursorPosition background", "", {544, 20}, {255, 208, 208});
  row("EqFrame background", "", {30, 180}, {128, 255, 128});
  row("EqClear face", "", {24 + 67, 24 + 147}, {255, 128, 255});
  row("EqCancel face", "", {24 + 195, 24 + 147}, {255, 128, 0});
  row("EqText inside", "", {24 + 200, 24 + 80}, {255, 255, 255});
  row("TraceCheck face", "", {51, 523}, {128, 255, 128});
  row("OptionsFrame background", "OptionsFrame", {104 + 4, 24 + 230}, {255, 192, 255});
  row("menu item background", "OptionsFrame", {104 + 12, 24 + 26}, {255, 192, 255});
  row("OptionsCancel face", "OptionsFrame", {104 + 51, 24 + 203}, {255, 128, 0});
  row("EqTypeFrame background", "EqTypeFrame", {48 + 190, 240 + 60}, {255, 128, 128});
  // The radio button covers x 16 to 168 of the panel, so an offset of 16 + 150 lands near its
  // right end. The sample is of the button's own background, which has to match the panel around
  // it.
  row("EqType(1) background", "EqTypeFrame", {48 + 16 + 150, 240 + 56}, {255, 128, 128});
  row("EqTypeCancel face", "EqTypeFrame", {48 + 75, 240 + 99}, {128, 128, 0});
  row("PlotSetFrame background", "PlotSetFrame", {272 + 320, 240 + 150}, {255, 192, 128});
  row("Axes background", "PlotSetFrame", {272 + 24 + 86, 240 + 138}, {255, 192, 128});
  row("PlotDefault face", "PlotSetFrame", {272 + 219, 240 + 171}, {75, 162, 214});
  row("ZoomFrame background", "ZoomFrame", {272 + 250, 240 + 100}, {255, 255, 128});
  row("ZoomDefault face", "ZoomFrame", {272 + 179, 240 + 115}, {0, 128, 128});
  row("CalcFrame background", "CalcFrame", {456 + 280, 32 + 120}, {128, 255, 255});
  row("CalcResText inside", "CalcFrame", {456 + 200, 32 + 124}, {192, 192, 0});
  row("CalcClose face", "CalcFrame", {456 + 107, 32 + 147}, {128, 128, 255});
  row("ColrIndFrame background", "ColrIndFrame", {384 + 300, 48 + 30}, {0, 0, 0});
  row("ColrIndClose face", "ColrIndFrame", {384 + 147, 48 + 51}, {255, 255, 0});
}

void InventoryTest::ColoursInAGrab() {
  QFETCH(QString, panel);
  QFETCH(QPoint, at);
  QFETCH(QColor, colour);
  if (!panel.isEmpty()) {
    auto* p = W().window.findChild<Panel*>(panel);
    p->show();
    // Showing alone isn't enough where panels overlap. The menu item's point (116, 50) also lies
    // within EqFrame, which covers (24, 24) to (344, 208) and is shown from the start, so the
    // panel under test must be on top for the grab to show its colour.
    p->raise();
  }
  QCOMPARE(Grab().pixelColor(at), colour);
}

// Sizes are in pixels rather than points, which keeps them independent of the screen's resolution.
void InventoryTest::Fonts_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("family");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<bool>("bold");
  auto row = [](const char* name, const char* family, int pixels, bool bold) {
    QTest::newRow(name) << QString(name) << QString(family) << pixels << bold;
  };
  row("EqButton", "DejaVu Sans", 13, true);
  row("PlotButton", "DejaVu Serif", 13, true);
  row("CursorPosition", "DejaVu Sans", 13, false);
  row("TraceLabel", "DejaVu Sans", 13, false);
  row("TraceNum", "DejaVu Sans", 13, true);
  row("EqLabel", "DejaVu Sans", 16, false);
  row("EqText", "DejaVu Sans", 16, false);
  row("AutoScaleOption", "DejaVu Sans", 13, false);
  row("EqType(0)", "DejaVu Sans", 13, false);
  row("text(0)", "DejaVu Sans", 13, false);
  row("ZoomIn", "DejaVu Sans", 13, true);
  row("CalcText", "DejaVu Sans", 16, false);
  row("CalcResText", "DejaVu Sans", 16, true);
  row("ColrIndLabel", "DejaVu Sans", 11, true);
  row("EqFrame", "DejaVu Sans", 13, true);
}

void InventoryTest::Fonts() {
  QFETCH(QString, name);
  QFETCH(QString, family);
  QFETCH(int, pixels);
  QFETCH(bool, bold);
  const QFont font = W().window.findChild<QWidget*>(name)->font();
  // QFont::family gives the family that was asked for, not the one the system found for it. This
  // checks the setting, and says nothing of whether that font is installed.
  QCOMPARE(font.family(), family);
  QCOMPARE(font.pixelSize(), pixels);
  QCOMPARE(font.bold(), bold);
}

void InventoryTest::PlacedCaptionsSplitIntoTheirPhrases() {
  WindowParts& w = W();
  // The long runs of blanks separate the phrases, while the one or two blanks within "Range of
  // plot" or "x  :" stay part of them. The 22 blanks at the front don't produce an empty phrase.
  const QStringList plotSet = {"Range of plot", "Level of detail", "x  :", "to", "y  :", "to"};
  QCOMPARE(PhraseLabel::SplitPhrases(w.PlotSetLabel->text(), PhraseSplit::BlankRuns), plotSet);
  QCOMPARE(w.PlotSetLabel->Slots().size(), std::size_t{8});  // room for the t row too
  // The caption with a third row is built here by hand: its "t  :" and "to" bring the six phrases
  // to eight, one for each slot.
  const QString tRow = w.PlotSetLabel->text() + Blanks(170) + "t  :" + Blanks(26) + "to";
  QCOMPARE(PhraseLabel::SplitPhrases(tRow, PhraseSplit::BlankRuns).size(), 8);
  QCOMPARE(PhraseLabel::SplitPhrases(w.CalcLabel->text(), PhraseSplit::BlankRuns),
           QStringList({"Type in an expression here :", "Result :"}));
  QCOMPARE(PhraseLabel::SplitPhrases(w.TraceLabel->text(), PhraseSplit::BlankRuns),
           QStringList({" Tracing eqn. no.", "Move trace cursor"}));
  // The prompts of all three kinds, one per text line.
  QCOMPARE(PhraseLabel::SplitPhrases(w.EqLabel->text(), PhraseSplit::AfterEquals),
           QStringList(4, "f(x)  ="));
  // In this prompt a single blank stands both within a phrase and between two phrases, so the
  // width of a gap can't tell them apart. The equals sign ends each phrase and the blanks after it
  // are dropped.
  QCOMPARE(PhraseLabel::SplitPhrases("x(t); y(t) = x(t); y(t) = x(t); y(t) = x(t); y(t) =",
                                     PhraseSplit::AfterEquals),
           QStringList(4, "x(t); y(t) ="));
  QCOMPARE(PhraseLabel::SplitPhrases(Blanks(6) + "r(t)  =" + Blanks(10) + "r(t)  =",
                                     PhraseSplit::AfterEquals),
           QStringList(2, "r(t)  ="));
}

void InventoryTest::PlacedCaptionWordsStandBesideTheirFields() {
  // Black caption pixels appear between and beside the range fields, where the words belong,
  // and not on the rows in between.
  WindowParts& w = W();
  w.PlotSetFrame->show();
  w.PlotSetFrame->raise();
  const QImage image = Grab();
  const QPoint origin = w.PlotSetFrame->pos();
  // Counts the dark pixels, those with a grey value below 100, in a box given in the panel's
  // coordinates. The box is moved by the panel's position because the grab is of the whole window.
  // QRect's right and bottom are the last pixels inside it, hence the <= in both loops.
  auto inkIn = [&](QRect panelBox) {
    int ink = 0;
    const QRect box = panelBox.translated(origin);
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (qGray(image.pixel(x, y)) < 100) ++ink;
    return ink;
  };
  const QRect& x0 = w.text[0]->geometry();
  const QRect& x1 = w.text[1]->geometry();
  const QRect& y0 = w.text[2]->geometry();
  // The box keeps clear of the fields so that their edges aren't counted as ink. With the first
  // field ending at x 96 and the second starting at 128, it covers 98 to 126 and leaves out one
  // pixel on each side.
  QVERIFY(inkIn({x0.right() + 2, x0.top(), x1.left() - x0.right() - 3, x0.height()}) > 10);  // to
  QVERIFY(inkIn({10, x0.top(), x0.left() - 12, x0.height()}) > 10);                          // x  :
  QVERIFY(inkIn({10, y0.top(), y0.left() - 12, y0.height()}) > 10);                          // y  :
  QVERIFY(inkIn({x0.left(), 17, x1.right() - x0.left(), 22}) > 20);  // Range of plot
  // The strip between the two rows of fields, y 69 to 75, must be free of ink altogether. A word
  // placed too low or too high would run into it.
  QCOMPARE(inkIn({10, x0.bottom() + 1, 300, y0.top() - x0.bottom() - 1}), 0);
  // The first prompt stands on the first text line of EqText, beside its left edge.
  w.EqText->setPlainText("x");
  // A second grab is needed, as the first image was taken before the text was set.
  const QImage withText = Grab();
  // EqText starts at (104, 48) in the window, so the loops search x 74 to 103 and y 48 to 69: the
  // 30 pixels left of the box, beside its top 22 rows.
  const QRect eq = w.EqText->geometry().translated(w.EqFrame->pos());
  int promptInk = 0;
  for (int y = eq.top(); y < eq.top() + 22; ++y)
    for (int x = eq.left() - 30; x < eq.left(); ++x)
      if (qGray(withText.pixel(x, y)) < 100) ++promptInk;
  QVERIFY(promptInk > 10);
}

void InventoryTest::EveryControlHasAnAccessibleName() {
  for (const QString& name : InventoryNames()) {
    QWidget* control = W().window.findChild<QWidget*>(name);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    QVERIFY2(a != nullptr, qPrintable(name));
    // Either source of a name will do: what the accessibility interface reports, or the name set
    // on the widget. ColrIndLabel is exempt, its caption being empty at the start. Blanks alone
    // don't count as a name from the interface.
    QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty() || name == "ColrIndLabel" ||
                 !control->accessibleName().isEmpty(),
             qPrintable(name));
  }
  // The caption is "&AutoScale"; the mark of the access key must not be part of the name that is
  // read out.
  QCOMPARE(W().AutoScaleOption->accessibleName(), QString("AutoScale"));
}

void InventoryTest::TabFollowsTheFocusOrder() {
  WindowParts& w = W();
  // Tab passes over hidden widgets, so everything is shown first to walk the complete chain, even
  // panels and fields that share a place.
  for (Panel* p : w.Panels) p->show();
  for (QWidget* c : w.window.findChildren<QWidget*>()) {
    // A panel in a window of its own (the table of values) has its own focus chain.
    if (c->isWindow()) continue;
    // Only direct children of the window or of a panel are shown. Widgets nested deeper, such as
    // the inner parts of a text box, keep the state their owner gave them.
    if (c->parentWidget() == &w.window || qobject_cast<Panel*>(c->parentWidget())) c->show();
  }
  w.EqText->setFocus();
  QApplication::processEvents();
  // The order isn't that of the numbers: text(8) and text(9) come before text(4), and text(6) and
  // text(7) at the very end. The ZoomIn and EqType(0) entries each stand for a whole radio group,
  // which is one stop. The chain also holds controls that InventoryNames leaves out, such as
  // RelText.
  const QStringList expected = {
      "EqClear",      "EqCancel",  "PlotButton",    "OptionsButton", "OptionsCancel", "text(0)",
      "text(1)",      "text(2)",   "text(3)",       "text(8)",       "text(9)",       "text(4)",
      "Axes",         "PlotSetOK", "PlotSetCancel", "PlotDefault",   "XZoom",         "YZoom",
      "ZoomIn",       "text(5)",   "ZoomOK",        "ZoomCancel",    "ZoomDefault",   "EqType(0)",
      "EqTypeCancel", "CalcText",  "CalcGoButton",  "CalcClose",     "ColrIndClose",  "RelText",
      "RelClear",     "RelClose",  "TraceCheck",    "TraceNum",      "TraceScroll",   "Trace",
      "EqButton",     "text(6)",   "text(7)"};
  // The parameters panel after the window's own controls, row by row (its radio buttons are
  // one group: one stop), then its controls beneath the rows.
  QStringList withParameters = expected;
  withParameters << "ParamPlayed(0)";
  // Each row adds six stops, so the names run from ParamValue(0) to ParamRemove(0) and then go on
  // with ParamValue(1).
  for (int k = 0; k < MaxParameters; ++k) {
    for (const char* name :
         {"ParamValue", "ParamFrom", "ParamTo", "ParamStep", "ParamSlider", "ParamRemove"})
      withParameters << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k);
  }
  withParameters << "ParamNewName"
                 << "ParamAdd"
                 << "ParamPlay"
                 << "ParamLoop"
                 << "ParamSpeed"
                 << "ParamClose"
                 << "EqText";
  for (const QString& next : withParameters) {
    // The key goes to whichever widget has the focus now, so each step builds on the one before
    // and the first wrong stop ends the test. As the walk starts in EqText, it also shows that Tab
    // leaves the equation box instead of typing a tab there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
  }
  // The walk has come full circle to EqText, so one step back must land on the last stop before
  // it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget()->objectName(), QString("ParamClose"));
}

void InventoryTest::TabSkipsHiddenControls() {
  // What is left of the full order when just the start-up controls are shown: the seven stops keep
  // their relative order from TabFollowsTheFocusOrder and end where they began.
  const QStringList expected = {"EqClear",    "EqCancel", "PlotButton", "OptionsButton",
                                "TraceCheck", "EqButton", "EqText"};
  // The expected list starts after EqText, so it holds only if the window opens with the focus
  // there. Nothing in this test sets it.
  QCOMPARE(QApplication::focusWidget(), W().EqText);
  for (const QString& next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
  }
}

// Supplies main with an application object and runs the private slots of the class. The moc file
// is included after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(InventoryTest)
#include "inventory_test.moc"
