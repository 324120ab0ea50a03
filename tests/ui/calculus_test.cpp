// SPDX-License-Identifier: GPL-3.0-or-later
// The Calculus items of the plot's menu through the real window: the derivative appended and
// plotted, the area shaded over the plot with its read-out and Ans, the trace put at a typed x,
// the refusals that change nothing, and the items reached by keys.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "common/number_text.h"
#include "dialog_hooks.h"
#include "plot/position_text.h"
#include "ui/accessibility_events.h"
#include "ui/shade_overlay.h"
#include "ui/window_fixture.h"

namespace {

QMenu* OpenMenu() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* CalculusAction(QMenu* menu, const QString& name) {
  auto* calculus = menu->findChild<QMenu*>(QStringLiteral("PlotMenuCalculus"));
  if (calculus == nullptr) qFatal("no Calculus submenu");
  for (QAction* a : calculus->actions())
    if (a->objectName() == name) return a;
  qFatal("no action %s", qPrintable(name));
}

}  // namespace

class CalculusTest : public WindowTest {
  Q_OBJECT
 private slots:
  void AddDerivativeAppendsALineOfTheSameKind_data();
  void AddDerivativeAppendsALineOfTheSameKind();
  void NoDerivativeSaysWhyAndAddsNothing();
  void AreaIsShadedReadOutAndAns();
  void NoAreaSaysWhyAndChangesNothing();
  void ValueAtPutsTheTraceThere();
  void ItemsAreReachedByKeys();
  void TableOfValuesShowsCopiesAndSaves();
  void TableRefusesTooManyRows();

 private:
  void RightClick(double x, double y) {
    const PixelPoint p = GraphToPixel(W().State, x, y);
    const QPointF pos = QPointF(p.x, p.y) - QPointF(W().Graph->pos());
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, pos, W().Graph->mapToGlobal(pos), Qt::RightButton,
                        type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(W().Graph, &event);
    }
  }
  // Opens the menu at graph point (x, y) and runs the Calculus item `name`.
  void RunItem(double x, double y, const char* name) {
    RightClick(x, y);
    QMenu* menu = OpenMenu();
    QVERIFY(menu != nullptr);
    CalculusAction(menu, name)->trigger();
    if (QMenu* open = OpenMenu()) open->hide();
  }
  void ChooseKindFor(int kind) {
    if (kind != 0) ChooseKind(kind);
  }
};

void CalculusTest::AddDerivativeAppendsALineOfTheSameKind_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("equations");
  QTest::addColumn<double>("nearX");
  QTest::addColumn<double>("nearY");
  QTest::addColumn<QString>("after");
  QTest::addColumn<int>("eqCount");
  // The curve nearest to where the menu opened is the one derived.
  QTest::newRow("explicit") << 0 << "sin(x)\nx^3" << 1.0 << 1.0 << "sin(x)\nx^3\n3*x^2" << 3;
  QTest::newRow("explicit, the other")
      << 0 << "sin(x)\nx^3" << 1.5 << 1.0 << "sin(x)\nx^3\ncos(x)" << 3;
  QTest::newRow("parametric pair")
      << 1 << "cos(t);sin(t)" << 1.0 << 0.0 << "cos(t);sin(t)\n-sin(t);cos(t)" << 4;
  QTest::newRow("polar") << 2 << "t^2/4" << 0.0 << 0.0 << "t^2/4\nt/2" << 2;
}

void CalculusTest::AddDerivativeAppendsALineOfTheSameKind() {
  QFETCH(int, kind);
  QFETCH(QString, equations);
  QFETCH(double, nearX);
  QFETCH(double, nearY);
  QFETCH(QString, after);
  QFETCH(int, eqCount);
  ChooseKindFor(kind);
  PlotEquations(equations);
  const QImage before = Grab();
  RunItem(nearX, nearY, "AddDerivativeAction");
  QCOMPARE(W().EqText->toPlainText().trimmed(), after);
  // Plotted: the new curve is parsed and drawn.
  QCOMPARE(W().State.EqCount, eqCount);
  QVERIFY(Grab() != before);
}

void CalculusTest::NoDerivativeSaysWhyAndAddsNothing() {
  PlotEquations("fac(x)");
  const QString text = W().EqText->toPlainText();
  RunItem(3, 6, "AddDerivativeAction");
  QCOMPARE(Messages().size(), std::size_t{1});
  QCOMPARE(Messages()[0].text,
           QString("fac has no derivative: it has values at whole numbers only."));
  QCOMPARE(W().EqText->toPlainText(), text);
  QCOMPARE(W().State.EqCount, 1);
}

void CalculusTest::AreaIsShadedReadOutAndAns() {
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);  // the read-out is free for the area
  PlotEquations("x");
  const QImage canvasBefore = W().routine.Canvas().Image().copy();
  QStringList defaults;
  ScopedExpressionsDialogHook hook([&](const ExpressionsRequest& request) {
    defaults = request.texts;
    return std::optional<QStringList>(QStringList{"0", "1+2"});
  });
  QStringList announced;
  const AccessibilityEventWatcher previous =
      SetAccessibilityEventWatcher([&](QAccessibleEvent& event) {
        if (event.object() == W().CursorPosition) announced << W().CursorPosition->text();
      });
  RunItem(1, 1, "AreaAction");
  SetAccessibilityEventWatcher(previous);
  // Filled with the visible x range.
  QCOMPARE(defaults, QStringList({"-9", "9"}));
  QCOMPARE(W().CursorPosition->text(), QString("Area from 0 to 3 = 4.5"));
  // A screen reader is told.
  QCOMPARE(announced, QStringList({"Area from 0 to 3 = 4.5"}));
  QCOMPARE(W().State.Ans, 4.5);

  auto* shade = Find<ShadeOverlay>(Window(), "AreaShade");
  QVERIFY(IsShown(shade));
  const QImage shown = Grab();
  const auto at = [&](double x, double y) {
    const PixelPoint p = GraphToPixel(W().State, x, y);
    return shown.pixel(qRound(p.x), qRound(p.y));
  };
  // A dim version of the curve's colour between the line and the axis, black outside it, and
  // the axis and the line bright over it.
  QCOMPARE(at(2, 0.5), qRgb(0, 102, 78));
  QCOMPARE(at(2, 2.5), kBlack);
  QCOMPARE(at(-1, -0.5), kBlack);
  QCOMPARE(at(4, 1), kBlack);
  QCOMPARE(at(0, 0.25), kWhite);
  // An overlay: the canvas is still the picture of the curves.
  QCOMPARE(W().routine.Canvas().Image(), canvasBefore);
  // It follows the area through a new range.
  const QStringList range = {"-3", "3", "-2", "2"};
  for (int i = 0; i < 4; ++i) W().text[static_cast<std::size_t>(i)]->setText(range[i]);
  W().routine.DrawGraph();
  const QImage zoomed = Grab();
  const PixelPoint inside = GraphToPixel(W().State, 2, 0.5);
  QCOMPARE(zoomed.pixel(qRound(inside.x), qRound(inside.y)), qRgb(0, 102, 78));
  const PixelPoint beyond = GraphToPixel(W().State, -0.5, -0.25);
  QCOMPARE(zoomed.pixel(qRound(beyond.x), qRound(beyond.y)), kBlack);
  // A new parse takes it away.
  PlotEquations("x^2");
  QVERIFY(!IsShown(shade));
}

void CalculusTest::NoAreaSaysWhyAndChangesNothing() {
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);
  PlotEquations("1/x");
  W().State.Ans = 5;
  const QString readOut = W().CursorPosition->text();
  const struct {
    QStringList texts;
    QString message;
  } cases[] = {
      {{"-1", "2"}, "No area: the integral from -1 to 2 does not converge."},
      {{"-1", "1"}, "No area: the curve has no value at x = 0 (Infinite result)."},
      {{"-1", "x"}, "To: 'x' has no value."},
      {{"2*", "1"}, "From: Operator '*' doesn't have second operand"},
  };
  for (const auto& c : cases) {
    ScopedExpressionsDialogHook hook(
        [&](const ExpressionsRequest&) { return std::optional<QStringList>(c.texts); });
    RunItem(1, 1, "AreaAction");
    QCOMPARE(Messages().back().text, c.message);
    QCOMPARE(W().CursorPosition->text(), readOut);
    QCOMPARE(W().State.Ans, 5.0);
    QVERIFY(!IsShown(Find<ShadeOverlay>(Window(), "AreaShade")));
  }
  // Cancel changes nothing and says nothing.
  const std::size_t shownBefore = Messages().size();
  ScopedExpressionsDialogHook cancel([](const ExpressionsRequest&) { return std::nullopt; });
  RunItem(1, 1, "AreaAction");
  QCOMPARE(Messages().size(), shownBefore);
}

void CalculusTest::ValueAtPutsTheTraceThere() {
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);  // off: the item switches it on
  QVERIFY(!W().TraceCheck->isChecked());
  PlotEquations("x^2\nx+1");
  ScopedExpressionsDialogHook hook(
      [](const ExpressionsRequest&) { return std::optional<QStringList>(QStringList{"1+0.01"}); });
  RunItem(1, 2, "ValueAtAction");  // nearest: x+1
  QVERIFY(W().TraceCheck->isChecked());
  QCOMPARE(W().TraceCheck->text(), QString("Don't Trace"));
  QCOMPARE(W().TraceNum->text(), QString("2"));
  QCOMPARE(W().CursorPosition->text(), QString::fromStdString(PositionText(1.01, 2.01)));
  const PixelPoint p = GraphToPixel(W().State, 1.01, 2.01);
  QVERIFY(std::abs(W().TraceVLine->X1() - p.x) < 0.01);
  QVERIFY(std::abs(W().TraceHLine->Y1() - p.y) < 0.01);
  QCOMPARE(W().Trace->value(), 400);
}

void CalculusTest::ItemsAreReachedByKeys() {
  // Shift+F10 opens the menu, L its Calculus submenu, and each item's letter runs it.
  PlotEquations("x");
  int asked = 0;
  bool lettered = true;
  ScopedExpressionsDialogHook hook([&](const ExpressionsRequest& request) {
    ++asked;
    // Every field has a label with a key letter.
    for (const QString& label : request.labels) lettered = lettered && label.contains('&');
    return std::optional<QStringList>();
  });
  QTest::keyClick(&Window(), Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = OpenMenu();
  QVERIFY(menu != nullptr);
  QTest::keyClick(menu, Qt::Key_L);
  QMenu* calculus = OpenMenu();
  QVERIFY(calculus != nullptr && calculus != menu);
  QCOMPARE(calculus->objectName(), QString("PlotMenuCalculus"));
  QTest::keyClick(calculus, Qt::Key_A);
  QCOMPARE(asked, 1);
  QVERIFY(lettered);
  // Each item names itself for assistive tools by its text, with a key letter of its own.
  QStringList letters;
  for (const QAction* a : calculus->actions()) {
    const QString text = a->text();
    QVERIFY2(text.contains('&'), qPrintable(text));
    letters << text.mid(text.indexOf('&') + 1, 1).toLower();
  }
  letters.removeDuplicates();
  QCOMPARE(letters.size(), calculus->actions().size());
  // An assistive tool reads each item by its name.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(calculus);
  QVERIFY(face != nullptr);
  QStringList names;
  for (int i = 0; i < face->childCount(); ++i) names << face->child(i)->text(QAccessible::Name);
  QCOMPARE(names, QStringList(
                      {"Add derivative", "Area\u2026", "Value at\u2026", "Table of values\u2026"}));
  if (QMenu* open = OpenMenu()) open->hide();
}

void CalculusTest::TableOfValuesShowsCopiesAndSaves() {
  PlotEquations("x^2\n1/x");
  RunItem(0, 0, "TableOfValuesAction");
  auto* panel = Find<QDialog>(Window(), "TablePanel");
  QVERIFY(panel->isVisible());
  // Filled from the visible range.
  QCOMPARE(Find<QLineEdit>(*panel, "TableFrom")->text(), QString("-9"));
  QCOMPARE(Find<QLineEdit>(*panel, "TableTo")->text(), QString("9"));
  QCOMPARE(Find<QLineEdit>(*panel, "TableStep")->text(), QString("1"));
  auto* view = Find<QTableView>(*panel, "TableView");
  QAbstractItemModel* model = view->model();
  QCOMPARE(model->rowCount(), 19);
  QCOMPARE(model->columnCount(), 3);
  QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("y2"));
  QCOMPARE(model->index(9, 2).data().toString(), QString("Infinite result"));
  QCOMPARE(model->index(12, 2).data().toString(), QString("0.333333333333333"));

  // Another range, typed as expressions, and Enter in a field fills the table anew.
  Find<QLineEdit>(*panel, "TableFrom")->setText("1");
  Find<QLineEdit>(*panel, "TableTo")->setText("2");
  Find<QLineEdit>(*panel, "TableStep")->setText("1/4");
  QTest::keyClick(Find<QLineEdit>(*panel, "TableStep"), Qt::Key_Return);
  QVERIFY(panel->isVisible());
  QCOMPARE(model->rowCount(), 5);
  QCOMPARE(model->index(1, 0).data().toString(), QString("1.25"));

  // Ctrl+C copies the selection, tab-separated.
  view->setFocus();
  view->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(1, 1)),
                                 QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QString("1\t1\n1.25\t1.5625\n"));

  // Save... writes the whole table as CSV.
  QTemporaryDir dir;
  const QString path = dir.filePath("values.csv");
  ScopedFileDialogHook files([&](const FileDialogRequest& request) {
    return request.kind == FileDialogKind::SaveTable ? path : QString();
  });
  QTest::mouseClick(Find<QPushButton>(*panel, "TableSave"), Qt::LeftButton);
  QFile saved(path);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  QCOMPARE(saved.readAll(),
           QByteArray("x,y1,y2\n1,1,1\n1.25,1.5625,0.8\n1.5,2.25,0.666666666666667\n"
                      "1.75,3.0625,0.571428571428571\n2,4,0.5\n"));
  QTest::mouseClick(Find<QPushButton>(*panel, "TableClose"), Qt::LeftButton);
  QVERIFY(!panel->isVisible());
}

void CalculusTest::TableRefusesTooManyRows() {
  PlotEquations("x");
  RunItem(0, 0, "TableOfValuesAction");
  auto* panel = Find<QDialog>(Window(), "TablePanel");
  QAbstractItemModel* model = Find<QTableView>(*panel, "TableView")->model();
  Find<QLineEdit>(*panel, "TableStep")->setText("0.0001");
  QTest::mouseClick(Find<QPushButton>(*panel, "TableFill"), Qt::LeftButton);
  QCOMPARE(Messages().back().text,
           QString("The table would have 180001 rows; at most 100000 fit. Take a larger step or "
                   "a shorter range."));
  QCOMPARE(model->rowCount(), 19);  // as it was
  Find<QLineEdit>(*panel, "TableStep")->setText("x");
  QTest::mouseClick(Find<QPushButton>(*panel, "TableFill"), Qt::LeftButton);
  QCOMPARE(Messages().back().text, QString("Step: 'x' has no value."));
  panel->hide();
}

QTEST_MAIN(CalculusTest)
#include "calculus_test.moc"
