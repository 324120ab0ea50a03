// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging the panels with the mouse on the real window: a left drag on a panel's surface moves
// it with the pointer, the equation panel and the options menu snap home near their places, a
// press of any button brings a panel to the front and runs its entry (focus, button roles, the
// menu's selection), other buttons and combinations do not move it, events over children stay
// with the children, and a panel may go past the window's edge and come back.
//
// The mouse is driven at the window, so Qt finds the control under the pointer and keeps the
// pressed one grabbed during the drag, as for a user.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "ui/window_fixture.h"
#include "window/main_window.h"

class PanelDragTest : public WindowTest {
  Q_OBJECT
 private slots:
  void LeftDragMovesAndSnapsHome_data();
  void LeftDragMovesAndSnapsHome();
  void PressRunsThePanelsEntry_data();
  void PressRunsThePanelsEntry();
  void RightPressRaisesButRightDragDoesNotMove();
  void OnlyTheLeftButtonAloneMovesAndSnaps();
  void PressOnTheMenuRestartsTheSelectionAndKeepsTheHighlight();
  void PressOnTheCalculatorSelectsItsText();
  void EventsOverChildrenStayWithThem();
  void PanelGoesPastTheEdgeAndComesBack();
  void ReleasedPanelsOutsideTheHomeRuleStay();

 private:
  QWindow* Handle() { return Window().windowHandle(); }
  void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(Handle(), button, {}, at); }
  void Release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(Handle(), button, {}, at); }
  void MoveTo(QPoint at) { QTest::mouseMove(Handle(), at); }
  // A point of the panel's own surface, in window coordinates: no child lies under it.
  QPoint Surface(Panel* panel) {
    const QPoint inPanel = SurfacePoints().value(panel->objectName());
    const QPoint at = panel->mapTo(&Window(), inPanel);
    if (Window().childAt(at) != panel) qFatal("no surface of %s", qPrintable(panel->objectName()));
    return at;
  }
  // Left press on the surface, moves in three steps to `by` away, left release there.
  void LeftDrag(Panel* panel, QPoint by) {
    const QPoint from = Surface(panel);
    Press(Qt::LeftButton, from);
    for (int step = 1; step <= 3; ++step) MoveTo(from + by * step / 3);
    Release(Qt::LeftButton, from + by);
  }
  static QHash<QString, QPoint> SurfacePoints() {
    return {{"EqFrame", {10, 150}},    {"OptionsFrame", {4, 100}}, {"CalcFrame", {8, 160}},
            {"ColrIndFrame", {8, 60}}, {"EqTypeFrame", {8, 110}},  {"PlotSetFrame", {4, 150}},
            {"ZoomFrame", {8, 100}},   {"RelFrame", {4, 150}}};
  }
  Panel* PanelNamed(const QString& name) { return Find<Panel>(Window(), name); }
  // Stacked above the six other panels.
  bool InFrontOfThePanels(Panel* panel) {
    const QObjectList& order = Window().children();
    for (Panel* other : W().Panels) {
      if (other != panel && order.indexOf(other) > order.indexOf(panel)) return false;
    }
    return true;
  }
  // The control in front at a window point belongs to `panel` (is the panel or one of its
  // children).
  bool InFront(Panel* panel, QPoint at) {
    QWidget* front = Window().childAt(at);
    return front == panel || panel->isAncestorOf(front);
  }
};

void PanelDragTest::LeftDragMovesAndSnapsHome_data() {
  QTest::addColumn<QString>("panel");
  QTest::addColumn<QPoint>("by");
  QTest::addColumn<QPoint>("place");
  QTest::newRow("EqFrame by (30, 10) snaps back") << "EqFrame" << QPoint(30, 10) << QPoint(24, 24);
  QTest::newRow("EqFrame by 41 stays") << "EqFrame" << QPoint(41, 0) << QPoint(65, 24);
  QTest::newRow("EqFrame by -40, -16 snaps back")
      << "EqFrame" << QPoint(-40, -16) << QPoint(24, 24);
  QTest::newRow("EqFrame 17 down stays") << "EqFrame" << QPoint(0, 17) << QPoint(24, 41);
  QTest::newRow("OptionsFrame 16 down snaps back")
      << "OptionsFrame" << QPoint(0, 16) << QPoint(104, 24);
  QTest::newRow("OptionsFrame 17 down stays") << "OptionsFrame" << QPoint(0, 17) << QPoint(104, 41);
  QTest::newRow("OptionsFrame 40 left snaps back")
      << "OptionsFrame" << QPoint(-40, 0) << QPoint(104, 24);
  QTest::newRow("CalcFrame has no home") << "CalcFrame" << QPoint(-3, 2) << QPoint(453, 34);
  QTest::newRow("ZoomFrame has no home") << "ZoomFrame" << QPoint(-200, -200) << QPoint(72, 40);
  QTest::newRow("RelFrame has no home") << "RelFrame" << QPoint(-100, -50) << QPoint(300, 250);
}

void PanelDragTest::LeftDragMovesAndSnapsHome() {
  QFETCH(QString, panel);
  QFETCH(QPoint, by);
  QFETCH(QPoint, place);
  Panel* p = PanelNamed(panel);
  p->show();
  p->raise();
  const QPoint start = p->pos();
  const QPoint from = Surface(p);
  Press(Qt::LeftButton, from);
  for (int step = 1; step <= 3; ++step) {
    MoveTo(from + by * step / 3);
    // The grabbed point stays under the pointer all the way: no drift.
    QCOMPARE(p->pos(), start + by * step / 3);
  }
  Release(Qt::LeftButton, from + by);
  QCOMPARE(p->pos(), place);
}

void PanelDragTest::PressRunsThePanelsEntry_data() {
  QTest::addColumn<QString>("panel");
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QString>("cancel");
  QTest::addColumn<QString>("defaultButton");
  QTest::addColumn<QString>("focus");
  QTest::newRow("EqFrame, left") << "EqFrame" << Qt::LeftButton << "EqCancel"
                                 << ""
                                 << "EqText";
  QTest::newRow("EqFrame, right") << "EqFrame" << Qt::RightButton << "EqCancel"
                                  << ""
                                  << "EqText";
  QTest::newRow("OptionsFrame") << "OptionsFrame" << Qt::LeftButton << "OptionsCancel"
                                << ""
                                << "";
  QTest::newRow("CalcFrame, left") << "CalcFrame" << Qt::LeftButton << "CalcClose"
                                   << "CalcGoButton"
                                   << "CalcText";
  QTest::newRow("CalcFrame, middle") << "CalcFrame" << Qt::MiddleButton << "CalcClose"
                                     << "CalcGoButton"
                                     << "CalcText";
  QTest::newRow("ColrIndFrame") << "ColrIndFrame" << Qt::RightButton << "ColrIndClose"
                                << ""
                                << "";
  QTest::newRow("EqTypeFrame") << "EqTypeFrame" << Qt::LeftButton << "EqTypeCancel"
                               << ""
                               << "";
  QTest::newRow("PlotSetFrame") << "PlotSetFrame" << Qt::LeftButton << "PlotSetCancel"
                                << ""
                                << "";
  QTest::newRow("ZoomFrame") << "ZoomFrame" << Qt::RightButton << "ZoomCancel"
                             << ""
                             << "";
}

void PanelDragTest::PressRunsThePanelsEntry() {
  QFETCH(QString, panel);
  QFETCH(Qt::MouseButton, button);
  QFETCH(QString, cancel);
  QFETCH(QString, defaultButton);
  QFETCH(QString, focus);
  Panel* p = PanelNamed(panel);
  p->show();
  // Every other panel stacked in front of it (hidden, so that they leave the point free), the
  // roles elsewhere, the focus on a control of no panel.
  for (Panel* other : W().Panels) {
    if (other != p) {
      other->hide();
      other->raise();
    }
  }
  QVERIFY(!InFrontOfThePanels(p));
  const QPoint at = Surface(p);
  W().Roles.SetCancelButton(nullptr);
  W().Roles.SetDefaultButton(nullptr);
  W().TraceCheck->setFocus();
  QCOMPARE(QApplication::focusWidget(), W().TraceCheck);
  const QPoint start = p->pos();

  Press(button, at);
  QCOMPARE(W().Roles.CancelButton(), Find<QPushButton>(Window(), cancel));
  if (defaultButton.isEmpty())
    QCOMPARE(W().Roles.DefaultButton(), nullptr);
  else
    QCOMPARE(W().Roles.DefaultButton(), Find<QPushButton>(Window(), defaultButton));
  if (focus.isEmpty())
    QCOMPARE(QApplication::focusWidget(), W().TraceCheck);
  else
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(Window(), focus));
  QVERIFY(InFrontOfThePanels(p));
  Release(button, at);
  QCOMPARE(p->pos(), start);
}

void PanelDragTest::RightPressRaisesButRightDragDoesNotMove() {
  W().OptionsFrame->show();
  W().OptionsFrame->raise();
  // A point inside both places, where the menu lies in front of the equation panel.
  const QPoint overlap(110, 180);
  QVERIFY(InFront(W().OptionsFrame, overlap));
  const QPoint from = Surface(W().EqFrame);
  Press(Qt::RightButton, from);
  QVERIFY(InFront(W().EqFrame, overlap));
  QCOMPARE(W().Roles.CancelButton(), W().EqCancel);
  MoveTo(from + QPoint(60, 30));
  Release(Qt::RightButton, from + QPoint(60, 30));
  QCOMPARE(W().EqFrame->pos(), QPoint(24, 24));
  // The move of a middle drag likewise.
  Press(Qt::MiddleButton, from);
  MoveTo(from + QPoint(60, 30));
  Release(Qt::MiddleButton, from + QPoint(60, 30));
  QCOMPARE(W().EqFrame->pos(), QPoint(24, 24));
}

void PanelDragTest::OnlyTheLeftButtonAloneMovesAndSnaps() {
  const QPoint from = Surface(W().EqFrame);
  Press(Qt::LeftButton, from);
  MoveTo(from + QPoint(30, 10));
  QCOMPARE(W().EqFrame->pos(), QPoint(54, 34));
  // Left and right held together: the panel stays.
  Press(Qt::RightButton, from + QPoint(30, 10));
  MoveTo(from + QPoint(100, 50));
  QCOMPARE(W().EqFrame->pos(), QPoint(54, 34));
  // The right button's release near home does not snap; the left one's does.
  Release(Qt::RightButton, from + QPoint(100, 50));
  QCOMPARE(W().EqFrame->pos(), QPoint(54, 34));
  Release(Qt::LeftButton, from + QPoint(100, 50));
  QCOMPARE(W().EqFrame->pos(), QPoint(24, 24));
}

void PanelDragTest::PressOnTheMenuRestartsTheSelectionAndKeepsTheHighlight() {
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  QVERIFY(IsShown(W().OptionsFrame));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(W().Menu.MenuIndex(), 3);
  const QPoint at = Surface(W().OptionsFrame);
  Press(Qt::LeftButton, at);
  Release(Qt::LeftButton, at);
  QCOMPARE(W().Menu.MenuIndex(), 0);
  QVERIFY(IsHighlightedOption(W().PlotSetOption));
  // The next arrow starts from no selection again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(W().Menu.MenuIndex(), 1);
  QVERIFY(IsHighlightedOption(W().AutoScaleOption));
  QVERIFY(!IsHighlightedOption(W().PlotSetOption));
}

void PanelDragTest::PressOnTheCalculatorSelectsItsText() {
  W().CalcFrame->show();
  W().CalcText->setText(QStringLiteral("2+3"));
  W().CalcText->setCursorPosition(1);
  W().EqText->setFocus();
  const QPoint at = Surface(W().CalcFrame);
  Press(Qt::LeftButton, at);
  Release(Qt::LeftButton, at);
  QCOMPARE(QApplication::focusWidget(), W().CalcText);
  QCOMPARE(W().CalcText->selectedText(), QStringLiteral("2+3"));
  QTest::keyClicks(W().CalcText, QStringLiteral("7"));
  QCOMPARE(W().CalcText->text(), QStringLiteral("7"));
}

void PanelDragTest::EventsOverChildrenStayWithThem() {
  // A left drag that starts on a label of the panel moves nothing, and the label, not the
  // panel, has the press: the panel neither comes to the front nor claims the roles.
  W().OptionsFrame->show();
  W().OptionsFrame->raise();
  W().Roles.SetCancelButton(W().OptionsCancel);
  const QPoint onLabel = W().EqLabel->mapTo(&Window(), QPoint(10, 10));
  QCOMPARE(Window().childAt(onLabel), W().EqLabel);
  QSignalSpy pressed(W().EqFrame, &Panel::Pressed);
  Press(Qt::LeftButton, onLabel);
  MoveTo(onLabel + QPoint(50, 20));
  Release(Qt::LeftButton, onLabel + QPoint(50, 20));
  QCOMPARE(W().EqFrame->pos(), QPoint(24, 24));
  QCOMPARE(pressed.count(), 0);
  QCOMPARE(W().Roles.CancelButton(), W().OptionsCancel);
  QVERIFY(InFront(W().OptionsFrame, QPoint(110, 180)));

  // The sample lines of the colour index are no controls to press: a drag over one moves the
  // panel.
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  QTest::mouseClick(W().ColrIndOption, Qt::LeftButton);
  W().ColrIndLine[0]->show();
  const QPoint onLine = W().ColrIndFrame->mapTo(&Window(), QPoint(30, 31));
  Press(Qt::LeftButton, onLine);
  MoveTo(onLine + QPoint(-20, 40));
  Release(Qt::LeftButton, onLine + QPoint(-20, 40));
  QCOMPARE(W().ColrIndFrame->pos(), QPoint(364, 88));
}

void PanelDragTest::PanelGoesPastTheEdgeAndComesBack() {
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  QTest::mouseClick(W().ColrIndOption, Qt::LeftButton);
  Panel* p = W().ColrIndFrame;
  QCOMPARE(p->pos(), QPoint(384, 48));
  LeftDrag(p, QPoint(380, 0));
  QCOMPARE(p->pos(), QPoint(764, 48));
  // Clipped by the window, which keeps its size: the panel's black shows up to the last column.
  QCOMPARE(Window().size(), QSize(GraphWindow::ClientWidth, GraphWindow::ClientHeight));
  QCOMPARE(Grab().pixel(GraphWindow::ClientWidth - 1, 108), kBlack);
  // Grabbed again by the part still in the window and brought back.
  const QPoint visible(770, 108);
  QCOMPARE(Window().childAt(visible), p);
  Press(Qt::LeftButton, visible);
  MoveTo(visible - QPoint(190, 0));
  MoveTo(visible - QPoint(380, 0));
  Release(Qt::LeftButton, visible - QPoint(380, 0));
  QCOMPARE(p->pos(), QPoint(384, 48));
  // Wholly out of the window at the top left, it keeps its place there.
  LeftDrag(p, QPoint(-500, -100));
  QCOMPARE(p->pos(), QPoint(-116, -52));
}

void PanelDragTest::ReleasedPanelsOutsideTheHomeRuleStay() {
  // A home panel moved away keeps its place while hidden and shows there again.
  LeftDrag(W().EqFrame, QPoint(200, 100));
  QCOMPARE(W().EqFrame->pos(), QPoint(224, 124));
  QTest::mouseClick(W().EqButton, Qt::LeftButton);
  QVERIFY(!IsShown(W().EqFrame));
  QTest::mouseClick(W().EqButton, Qt::LeftButton);
  QVERIFY(IsShown(W().EqFrame));
  QCOMPARE(W().EqFrame->pos(), QPoint(224, 124));
}

QTEST_MAIN(PanelDragTest)
#include "panel_drag_test.moc"
