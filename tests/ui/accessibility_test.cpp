// SPDX-License-Identifier: GPL-3.0-or-later
// What an assistive tool reads of the real window, through the same QAccessible interfaces that
// the desktop's accessibility bus is fed from: the options items can be pressed, the panels
// have plain names, the colour index says which colour is which equation, the trace toggle has
// one name and a checked state, and the equation box's scroll bars are named.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QScrollBar>
#include <QTest>

#include "ui/window_fixture.h"

class AccessibilityTest : public WindowTest {
  Q_OBJECT
 private slots:
  void OptionItemsArePressableMenuItems_data();
  void OptionItemsArePressableMenuItems();
  void PanelsHavePlainNames_data();
  void PanelsHavePlainNames();
  void ColourIndexLinesNameEquationAndColour();
  void TraceToggleHasOneNameAndAState();
  void EquationScrollBarsAreNamed();
};

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  if (face == nullptr) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
  return face;
}

}  // namespace

void AccessibilityTest::OptionItemsArePressableMenuItems_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("opens");  // the panel the item opens
  QTest::newRow("Zoom") << "ZoomOption"
                        << "Zoom"
                        << "ZoomFrame";
  QTest::newRow("Plot settings") << "PlotSetOption"
                                 << "Change Plot Settings"
                                 << "PlotSetFrame";
  QTest::newRow("Equation type") << "EqTypeOption"
                                 << "Change Equation Type"
                                 << "EqTypeFrame";
  QTest::newRow("Calculator") << "CalcOption"
                              << "Calculator"
                              << "CalcFrame";
  QTest::newRow("Colour index") << "ColrIndOption"
                                << "Colour Index"
                                << "ColrIndFrame";
}

void AccessibilityTest::OptionItemsArePressableMenuItems() {
  QFETCH(QString, item);
  QFETCH(QString, name);
  QFETCH(QString, opens);
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  QAccessibleInterface* face = Accessible(Find<TextLabel>(W().window, item));
  QCOMPARE(face->role(), QAccessible::MenuItem);
  QCOMPARE(face->text(QAccessible::Name), name);
  QAccessibleActionInterface* actions = face->actionInterface();
  QVERIFY(actions);
  QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  QVERIFY(!IsShown(W().OptionsFrame));
  QVERIFY(IsShown(Find<Panel>(W().window, opens)));
}

void AccessibilityTest::PanelsHavePlainNames_data() {
  QTest::addColumn<QString>("panel");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");  // the caption on screen stays as it was
  QTest::newRow("options") << "OptionsFrame"
                           << "Options"
                           << "--------- Options ----------";
  QTest::newRow("settings") << "PlotSetFrame"
                            << "Plot settings"
                            << " Plot Settings ";
  QTest::newRow("zoom") << "ZoomFrame"
                        << "Zoom"
                        << " Zoom Options ";
  QTest::newRow("calculator") << "CalcFrame"
                              << "Calculator"
                              << " Calculator ";
  QTest::newRow("colour index") << "ColrIndFrame"
                                << "Colour index"
                                << " Colour Index ";
  QTest::newRow("kind") << "EqTypeFrame"
                        << "Equation type"
                        << " Select the equation type ";
  QTest::newRow("equations") << "EqFrame"
                             << "Equations"
                             << " 2-Var. Explicit Equations (max. 20) ";
}

void AccessibilityTest::PanelsHavePlainNames() {
  QFETCH(QString, panel);
  QFETCH(QString, name);
  QFETCH(QString, caption);
  Panel* frame = Find<Panel>(W().window, panel);
  QCOMPARE(Accessible(frame)->text(QAccessible::Name), name);
  QCOMPARE(frame->title(), caption);
}

void AccessibilityTest::ColourIndexLinesNameEquationAndColour() {
  W().EqText->setPlainText("sin(x)\nx^2/4");
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  RunOption(W().ColrIndOption);
  QVERIFY(IsShown(W().ColrIndFrame));
  QCOMPARE(Accessible(W().ColrIndLine[0])->text(QAccessible::Name),
           QString("Equation 1: sin(x), aquamarine"));
  QCOMPARE(Accessible(W().ColrIndLine[1])->text(QAccessible::Name),
           QString("Equation 2: x^2/4, magenta"));
  // It follows the next plot.
  W().EqText->setPlainText("cos(x)");
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  QCOMPARE(Accessible(W().ColrIndLine[0])->text(QAccessible::Name),
           QString("Equation 1: cos(x), aquamarine"));
}

void AccessibilityTest::TraceToggleHasOneNameAndAState() {
  QAccessibleInterface* face = Accessible(W().TraceCheck);
  QCOMPARE(face->text(QAccessible::Name), QString("Trace"));
  QVERIFY(face->state().checkable);
  QVERIFY(face->state().checked);
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);
  QCOMPARE(W().TraceCheck->text(), QString("Trace"));  // the caption changes, as on screen
  QCOMPARE(face->text(QAccessible::Name), QString("Trace"));
  QVERIFY(!face->state().checked);
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);
  QCOMPARE(W().TraceCheck->text(), QString("Don't Trace"));
  QCOMPARE(face->text(QAccessible::Name), QString("Trace"));
  QVERIFY(face->state().checked);
}

void AccessibilityTest::EquationScrollBarsAreNamed() {
  QCOMPARE(Accessible(W().EqText->verticalScrollBar())->text(QAccessible::Name),
           QString("Equations, up and down"));
  QCOMPARE(Accessible(W().EqText->horizontalScrollBar())->text(QAccessible::Name),
           QString("Equations, left and right"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
