// SPDX-License-Identifier: GPL-3.0-or-later
// The relations panel through the real window: Ctrl+R and the plot menu's item open it, PLOT
// draws its relations over the curves in the colours of their lines (an inequality's region
// shaded dim), its syntax errors are reported in its own box, a relation without a picture gets
// a note, and with no relation typed the picture is the one of the curves alone.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "tools/plot_menu.h"
#include "ui/dialog_hooks.h"
#include "ui/dialogs.h"
#include "ui/plot_routine.h"
#include "ui/window_fixture.h"
#include "window/main_window.h"

class RelationsTest : public WindowTest {
  Q_OBJECT
 private slots:
  void CtrlRAndTheMenuOpenThePanel();
  void DrawsOverTheCurvesInTheColoursOfTheLines();
  void ErrorIsReportedInTheRelationsBox_data();
  void ErrorIsReportedInTheRelationsBox();
  void RelationWithoutPictureGetsANote();
  void NoRelationLeavesThePictureAsItWas();
  void SessionKeepsTheRelations();
  void ColourIndexListsTheRelationsAfterTheCurves();

 private:
  Panel* RelFrame() { return Find<Panel>(Window(), "RelFrame"); }
  QPlainTextEdit* RelText() { return Find<QPlainTextEdit>(Window(), "RelText"); }
  // Types `relations` into the relations panel, opened if closed, presses PLOT and closes the
  // panel, so that a grab sees the whole plot.
  void PlotRelations(const QString& relations) {
    if (!IsShown(RelFrame())) QTest::keyClick(&Window(), Qt::Key_R, Qt::ControlModifier);
    RelText()->setPlainText(relations);
    QTest::mouseClick(W().PlotButton, Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(Window(), "RelClose"), Qt::LeftButton);
  }
  // The window pixel of graph point (x, y) on the default range.
  QPoint PixelOf(double x, double y) {
    const ViewState& s = W().State;
    return {static_cast<int>(std::lround(s.PlotLeft + (x - s.XMin) / s.XScale)),
            static_cast<int>(std::lround(s.PlotTop + (y - s.YMax) / s.YScale))};
  }
  static bool NearColour(const QImage& image, QPoint at, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (image.pixel(at + QPoint(dx, dy)) == colour) return true;
    return false;
  }
};

void RelationsTest::CtrlRAndTheMenuOpenThePanel() {
  QVERIFY(!IsShown(RelFrame()));
  QTest::keyClick(&Window(), Qt::Key_R, Qt::ControlModifier);
  QVERIFY(IsShown(RelFrame()));
  QVERIFY(RelText()->hasFocus());
  QTest::keyClick(RelText(), Qt::Key_Escape);  // its Close has the cancel role
  QVERIFY(!IsShown(RelFrame()));

  auto* menu = Find<PlotMenu>(Window(), "PlotMenuTool");
  QAction* item = nullptr;
  for (QAction* a : menu->Menu()->actions())
    if (a->objectName() == QLatin1String("RelationsAction")) item = a;
  QVERIFY(item != nullptr);
  QVERIFY(item->isVisible());
  item->trigger();
  QVERIFY(IsShown(RelFrame()));
  QTest::keyClick(RelText(), Qt::Key_R, Qt::ControlModifier);
  QVERIFY(!IsShown(RelFrame()));
}

void RelationsTest::DrawsOverTheCurvesInTheColoursOfTheLines() {
  PlotEquations("0");  // a curve along the x axis, under the relations
  PlotRelations("x^2 + y^2 = 4\ny < -1");
  QCOMPARE(RelText()->toPlainText(), QString("x^2+y^2=4\ny<-1\n"));  // tidied in place
  const QImage image = Grab();
  const auto& colours = W().State.CurveColours;
  const auto rgb = [](Rgb c) { return qRgb(c.r, c.g, c.b); };
  // The circle, in the first colour, crosses the first curve at (2, 0) and lies over it.
  QVERIFY(NearColour(image, PixelOf(0, 2), rgb(colours[0])));
  QVERIFY(NearColour(image, PixelOf(-2, 0), rgb(colours[0])));
  QVERIFY(NearColour(image, PixelOf(2, 0), rgb(colours[0])));
  // Inside the circle the plot is black; below y = -1 it is the second colour, dimmed.
  QCOMPARE(image.pixel(PixelOf(0.5, 0.5)), kBlack);
  const auto dim = [](int c) { return (c * kRelationShadeAlpha + 127) / 255; };
  QCOMPARE(image.pixel(PixelOf(3, -3)),
           qRgb(dim(colours[1].r), dim(colours[1].g), dim(colours[1].b)));
  QCOMPARE(image.pixel(PixelOf(3, 3)), kBlack);
}

void RelationsTest::ErrorIsReportedInTheRelationsBox_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("selected");
  QTest::newRow("no operator") << "y<x\nx^2+y^2"
                               << "Relation operator required: =, <, <=, > or >="
                               << "x^2+y^2";
  QTest::newRow("two operators") << "x<y<2"
                                 << "Second relation operator in the same relation"
                                 << "<";
  QTest::newRow("empty side") << "x^2 >="
                              << "Relation '>=' doesn't have right side"
                              << ">=";
  QTest::newRow("a side's own error") << "y = 2*/x"
                                      << "Operator '*' doesn't have second operand"
                                      << "*";
}

void RelationsTest::ErrorIsReportedInTheRelationsBox() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  QFETCH(QString, selected);
  QTest::keyClick(&Window(), Qt::Key_R, Qt::ControlModifier);
  RelText()->setPlainText(typed);
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text, message);
  QVERIFY(IsShown(RelFrame()));
  QTRY_VERIFY(RelText()->hasFocus());
  QCOMPARE(RelText()->textCursor().selectedText(), selected);
  // The equations stand as they were: the error ended the command before the drawing.
  QCOMPARE(W().routine.PlottedRelations().ops.size(), std::size_t{0});
}

void RelationsTest::RelationWithoutPictureGetsANote() {
  PlotRelations("x^2+y^2=4\nx^2+y^2 < -1\nx-x=0");
  auto* notes = Find<QLabel>(Window(), "RelNotes");
  QCOMPARE(notes->text(),
           QString("Relation 2 holds nowhere in view. Relation 3 holds everywhere in view."));
}

void RelationsTest::NoRelationLeavesThePictureAsItWas() {
  const ViewState& s = W().State;
  const QRect plot(QPoint(static_cast<int>(s.PlotLeft), static_cast<int>(s.PlotTop)),
                   QPoint(static_cast<int>(s.PlotRight), static_cast<int>(s.PlotBottom)));
  PlotEquations("sin(x)\nx^2/4-3");
  const QImage before = Grab().copy(plot);
  PlotRelations("y>x");
  QVERIFY(Grab().copy(plot) != before);
  PlotRelations("");
  QCOMPARE(Grab().copy(plot), before);
}

// Opening a session puts its relations into the box and draws them; a session written from the
// window holds them again.
void RelationsTest::SessionKeepsTheRelations() {
  QVERIFY(Window().OpenSession(
      QStringLiteral(PLOTWISE_SOURCE_DIR "/docs/examples/relations.plotwise")));
  QCOMPARE(RelText()->toPlainText(),
           QString("x^2+y^2=4\nx^3+y^3=3*x*y\ny<sin(x)-3\n(x-5)^2+(y-3)^2<=4\n"));
  QCOMPARE(W().routine.PlottedRelations().ops.size(), std::size_t{4});
  const auto& colours = W().State.CurveColours;
  const auto dim = [](int c) { return (c * kRelationShadeAlpha + 127) / 255; };
  QCOMPARE(Grab().pixel(PixelOf(-5, -5)),
           qRgb(dim(colours[2].r), dim(colours[2].g), dim(colours[2].b)));

  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("again.plotwise"));
  const ScopedFileDialogHook chooser([&](const FileDialogRequest&) { return path; });
  QTest::keyClick(&Window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.readAll().contains(
      "relations = \"x^2+y^2=4\\nx^3+y^3=3*x*y\\ny<sin(x)-3\\n(x-5)^2+(y-3)^2<=4\\n\"\n"));
}

void RelationsTest::ColourIndexListsTheRelationsAfterTheCurves() {
  PlotEquations("sin(x)\ncos(x)");
  PlotRelations("x^2+y^2=4\ny<0");
  RunOption(W().ColrIndOption);
  QVERIFY(IsShown(W().ColrIndFrame));
  QCOMPARE(W().ColrIndLabel->text(), QString("sin(x)\ncos(x)\nx^2+y^2=4\ny<0"));
  QVERIFY(IsShown(W().ColrIndLine[1]));
  QVERIFY(!IsShown(W().ColrIndLine[2]));
  const auto relationLine = [&](int i) {
    return Find<LineOverlay>(Window(), QStringLiteral("ColrIndRelLine(%1)").arg(i));
  };
  QVERIFY(IsShown(relationLine(0)) && IsShown(relationLine(1)));
  QVERIFY(!IsShown(relationLine(2)));
  // Each a row below the curves', in the colour of its own line in the relations box.
  QCOMPARE(relationLine(0)->geometry().top(), W().ColrIndLine[1]->geometry().top() + 13);
  QCOMPARE(relationLine(1)->accessibleName(), QString("Relation 2: y<0, magenta"));
  // Without relations the index is the curves' alone again.
  PlotRelations("");
  QCOMPARE(W().ColrIndLabel->text(), W().EqText->toPlainText());  // as it always was
  QVERIFY(!IsShown(relationLine(0)));
}

QTEST_MAIN(RelationsTest)
#include "relations_test.moc"
