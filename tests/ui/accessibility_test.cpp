// SPDX-License-Identifier: GPL-3.0-or-later
// What an assistive tool reads of the real window, through the same QAccessible interfaces that
// the desktop's accessibility bus is fed from: the options items can be pressed, the panels
// have plain names, the colour index says which colour is which equation, the trace toggle has
// one name and a checked state, the equation box's scroll bars are named, the window is a
// frame, the options menu's keyboard selection is focused as it moves, and a point found from
// the plot's menu is announced.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include "ui/accessibility_events.h"
#include "ui/window_fixture.h"

// Qt Test runs the private slots one by one against the window that WindowTest provides through
// W(). A slot whose name ends in _data fills a table, and the slot of the same name without the
// ending runs once for each of its rows.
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
  void WindowIsAFrame();
  void MenuSelectionIsFocusedAsItMoves();
  void FoundPointIsAnnounced();
};

namespace {

// Stops the whole program when there is no interface, so callers use the result without a null
// check. Qt keeps the interface in its own cache, so callers must not delete it.
QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  if (face == nullptr) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
  return face;
}

// Every accessibility event the program sends while it lives.
class EventRecorder {
 public:
  // The object is held weakly, since a recorded widget may be destroyed before the test looks at
  // the list. The name is copied at once because a later read would give the name of that moment
  // instead.
  struct Event {
    QPointer<QObject> object;
    QAccessible::Event type;
    QString name;  // the object's accessible name as the event went out
  };
  // Installing the watcher returns the one it replaces, which is kept for the destructor to put
  // back.
  EventRecorder()
      : previous_(SetAccessibilityEventWatcher([this](QAccessibleEvent& event) {
          // An event's object may have no interface; the event is then still recorded, with an
          // empty name.
          QAccessibleInterface* face = event.accessibleInterface();
          events_.push_back({event.object(), event.type(),
                             face != nullptr ? face->text(QAccessible::Name) : QString()});
        })) {}
  // Recorders must end in the reverse order of their creation, or an ended one's watcher would be
  // put back.
  ~EventRecorder() { SetAccessibilityEventWatcher(std::move(previous_)); }
  // The installed watcher holds this object's address, and a copy would restore the previous
  // watcher a second time.
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  // The list keeps growing while the recorder lives, so don't hold an iterator into it across an
  // action that sends events.
  const std::vector<Event>& Events() const { return events_; }
  // The objects of the events of `type`, in order.
  QList<QObject*> Of(QAccessible::Event type) const {
    // A destroyed object appears as a null pointer, which keeps the count and order of the events
    // right.
    QList<QObject*> objects;
    for (const Event& e : events_)
      if (e.type == type) objects.append(e.object.data());
    return objects;
  }

 private:
  // Must be declared before previous_: members are initialized in this order, and the watcher that
  // appends here is installed while previous_ is initialized.
  std::vector<Event> events_;
  AccessibilityEventWatcher previous_;
};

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
  // The items belong to the options menu, so it is opened first; pressing an item must then close
  // it again.
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  QAccessibleInterface* face = Accessible(Find<TextLabel>(W().window, item));
  QCOMPARE(face->role(), QAccessible::MenuItem);
  QCOMPARE(face->text(QAccessible::Name), name);
  QAccessibleActionInterface* actions = face->actionInterface();
  QVERIFY(actions);
  QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // The press has to take effect before doAction returns, because the checks below follow without
  // running the event loop.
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

// No panel is opened first, so the names have to be right without that. The title is compared too,
// to show that the plain name did not replace the decorated caption.
void AccessibilityTest::PanelsHavePlainNames() {
  QFETCH(QString, panel);
  QFETCH(QString, name);
  QFETCH(QString, caption);
  Panel* frame = Find<Panel>(W().window, panel);
  QCOMPARE(Accessible(frame)->text(QAccessible::Name), name);
  QCOMPARE(frame->title(), caption);
}

// The lines count from 0 and the equations from 1. The colour goes with the position: cos(x),
// plotted in place of sin(x), is aquamarine as well.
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
  // The colour index stays open over this plot, so its lines must be renamed without being opened
  // again.
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  QCOMPARE(Accessible(W().ColrIndLine[0])->text(QAccessible::Name),
           QString("Equation 1: cos(x), aquamarine"));
}

// The caption names what a click would do, "Don't Trace" while tracing is on. Read out with a
// checked state it would contradict itself, so the accessible name stays "Trace" and only the
// state changes.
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

void AccessibilityTest::WindowIsAFrame() {
  QAccessibleInterface* face = Accessible(&W().window);
  QCOMPARE(face->role(), QAccessible::Window);
  QCOMPARE(face->text(QAccessible::Name), W().window.windowTitle());
}

void AccessibilityTest::MenuSelectionIsFocusedAsItMoves() {
  auto* menu = W().window.findChild<OptionsMenu*>(QStringLiteral("OptionsMenu"));
  QVERIFY(menu);
  QTest::mouseClick(W().OptionsButton, Qt::LeftButton);
  QVERIFY(IsShown(W().OptionsFrame));
  // The mouse over item 3 highlights it, which moves no keyboard selection and no focus.
  QTest::mouseMove(menu->Label(3), QPoint(40, 12));
  // Starts after the menu is open and the mouse has moved, so focus events from those steps are
  // not in the list.
  EventRecorder recorder;
  // The first Down selects item 1, not 4, which shows that the hover over item 3 left the keyboard
  // selection alone. The focus widget is looked up again for each key.
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up})
    QTest::keyClick(QApplication::focusWidget(), key);
  // 1, 2, back to 1, and round to the last item.
  const int last = OptionItemCount;
  // The whole list is compared, so a missing, repeated or additional focus event fails the test.
  QCOMPARE(recorder.Of(QAccessible::Focus),
           QList<QObject*>({menu->Label(1), menu->Label(2), menu->Label(1), menu->Label(last)}));
  QVERIFY(Accessible(menu->Label(last))->state().focused);
  QVERIFY(Accessible(menu->Label(last))->state().selected);
  QVERIFY(!Accessible(menu->Label(1))->state().focused);
  // Closed, no item is focused.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QVERIFY(!IsShown(W().OptionsFrame));
  QVERIFY(!Accessible(menu->Label(last))->state().focused);
}

void AccessibilityTest::FoundPointIsAnnounced() {
  // At x = 0 the curves have the values 5 and -1, so the second is nearer to the origin, and its
  // zero is at x = 1.
  W().EqText->setPlainText("x+5\nx-1");
  QTest::mouseClick(W().PlotButton, Qt::LeftButton);
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);  // the read-out is the pointer's
  // Starts after the plot and the toggle, so that their changes to the read-out are not taken for
  // the announcement.
  EventRecorder recorder;
  QTest::keyClick(&W().window, Qt::Key_F10, Qt::ShiftModifier);  // at (0, 0): nearest is x-1
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(popup);
  auto* find = popup->findChild<QAction*>(QStringLiteral("FindZeroAction"));
  QVERIFY(find);
  find->trigger();
  // Triggering the action from code does not close the popup as a click would, so it is hidden
  // here.
  popup->hide();
  const QString text = QStringLiteral("Zero of equation 2: x = 1 y = 0");
  QCOMPARE(W().CursorPosition->text(), text);
  bool announced = false;
  // One event is enough, but it must come from the read-out and carry the new text at the time it
  // was sent; a name change sent before the text was set does not count. The Announcement type
  // exists only from Qt 6.8 on.
  for (const EventRecorder::Event& e : recorder.Events())
    announced |= e.object == W().CursorPosition && e.name == text &&
                 (e.type == QAccessible::NameChanged
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
                  || e.type == QAccessible::Announcement
#endif
                 );
  QVERIFY(announced);
}

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
