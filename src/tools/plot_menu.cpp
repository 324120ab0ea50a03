// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's context menu; see plot_menu.h.
#include "tools/plot_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <cmath>

#include "plot/view_state.h"
#include "tools/undo_record.h"
#include "ui/plot_routine.h"

// Builds the plot's context menu once, then opens it from a right click or from the keyboard. Both
// ways end in OpenAt, which stores the graph point in near_ before the menu appears, and the Find
// items send that point along when they are chosen. Pressed, the move handler and Released share
// three fields that tell a click from a drag, while openedByClick_ tells the undo item which way
// the menu was opened. The grid and number marks mirror the plot routine's state: Switch writes it
// and ShowChecks reads it back.
PlotMenu::PlotMenu(const PlotAreaControls& plotArea, const TraceControls& trace,
                   PlotRoutine& routine, UndoRecord& undo, QObject* parent)
    : QObject(parent),
      c_(plotArea),
      trace_(trace),
      routine_(routine),
      undoRecord_(undo),
      menu_(new QMenu) {
  setObjectName(QStringLiteral("PlotMenuTool"));
  menu_->setObjectName(QStringLiteral("PlotMenu"));
  QWidget* window = c_.Graph->window();

  // The lambda keeps `feature` by value but reads near_ through `this` when the item is triggered,
  // so each choice uses the point of the latest opening rather than the one from construction.
  const auto find = [this](const char* name, const QString& text, CurveFeature feature) {
    QAction* a = menu_->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [this, feature] { emit FindChosen(feature, near_); });
  };
  find("FindZeroAction", QStringLiteral("Find &zero"), CurveFeature::Zero);
  find("FindMinimumAction", QStringLiteral("Find m&inimum"), CurveFeature::Minimum);
  find("FindMaximumAction", QStringLiteral("Find m&aximum"), CurveFeature::Maximum);
  find("FindCrossingAction", QStringLiteral("Find &crossing"), CurveFeature::Crossing);
  const auto submenu = [this](const char* name, const QString& title) {
    QMenu* sub = menu_->addMenu(title);
    sub->setObjectName(QString::fromLatin1(name));
    sub->menuAction()->setVisible(false);  // until an item comes
    return sub;
  };
  // The separators double as anchors: AddAction inserts before them, so the order of the calls
  // here fixes the menu's layout.
  findEnd_ = menu_->addSeparator();
  calculus_ = submenu("PlotMenuCalculus", QStringLiteral("&Calculus"));
  panelsEnd_ = menu_->addSeparator();
  view_ = submenu("PlotMenuView", QStringLiteral("&View"));
  view_->menuAction()->setVisible(true);

  const auto toggle = [&](const char* name, const QString& text, QKeySequence key) {
    auto* a = new QAction(text, this);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    // In the window too, so the key works while the menu is closed.
    window->addAction(a);
    view_->addAction(a);
    // Connected to triggered, not toggled: setChecked in ShowChecks emits only toggled, so
    // updating the marks from the routine does not run Switch and redraw.
    connect(a, &QAction::triggered, this, &PlotMenu::Switch);
    return a;
  };
  grid_ =
      toggle("ShowGridAction", QStringLiteral("Show &grid"), QKeySequence(Qt::CTRL | Qt::Key_G));
  numbers_ = toggle("ShowNumbersAction", QStringLiteral("Show &numbers"),
                    QKeySequence(Qt::CTRL | Qt::Key_L));
  file_ = submenu("PlotMenuFile", QStringLiteral("&File"));
  helpEnd_ = menu_->addSeparator();

  undo_ = menu_->addAction(QStringLiteral("&Undo last plot"));
  undo_->setObjectName(QStringLiteral("PlotMenuUndoAction"));
  connect(undo_, &QAction::triggered, this, [this] {
    // The press of the click that opened the menu saved the undo record anew; the undo meant
    // here is of the change before it.
    if (openedByClick_) undoRecord_.TakeBackLastSave();
    openedByClick_ = false;
    emit UndoChosen();
  });

  auto* open = new QAction(this);
  open->setObjectName(QStringLiteral("OpenPlotMenuAction"));
  open->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
  open->setShortcutContext(Qt::WindowShortcut);
  window->addAction(open);
  connect(open, &QAction::triggered, this, &PlotMenu::OpenFromKeys);

  connect(c_.Graph, &GraphBox::MousePressed, this,
          [this](Qt::MouseButton button, Qt::MouseButtons, QPointF pos) { Pressed(button, pos); });
  connect(c_.Graph, &GraphBox::MouseReleased, this,
          [this](Qt::MouseButton button, Qt::MouseButtons, QPointF pos) { Released(button, pos); });
  connect(c_.Graph, &GraphBox::MouseMoved, this, [this](Qt::MouseButtons, QPointF pos) {
    if (pos != pressedAt_) movedSincePress_ = true;
  });
  // Later changes arrive through the signal; the direct call after it sets the marks for the state
  // that already holds.
  connect(&routine_, &PlotRoutine::GridAndNumbersChanged, this, &PlotMenu::ShowChecks);
  ShowChecks(routine_.GridAndNumbersShown());
  // A filter on the application sees events for every object in it, which is why eventFilter
  // narrows them down by type, reason and window.
  qApp->installEventFilter(this);
}

// The type is tested first because the cast to QContextMenuEvent is valid only for that type.
// Requests made with the mouse and those from other windows return false and go on to their
// receiver; true ends the delivery, so the focused control doesn't open its own menu.
bool PlotMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu ||
      static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
    return false;
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != c_.Graph->window()) return false;
  // The key's shortcut may have opened the menu already.
  if (!menu_->isVisible()) OpenFromKeys();
  return true;
}

// Defined here, where QMenu is a complete type, because the unique_ptr must be able to delete it;
// the header only declares the class.
PlotMenu::~PlotMenu() = default;

// Inserting before the group's separator keeps items in the order of the calls. A submenu appends
// instead, and its entry is made visible with its first item.
void PlotMenu::AddAction(PlotMenuGroup group, QAction* action) {
  const auto into = [action](QMenu* sub) {
    sub->addAction(action);
    sub->menuAction()->setVisible(true);
  };
  switch (group) {
    case PlotMenuGroup::Find:
      menu_->insertAction(findEnd_, action);
      break;
    case PlotMenuGroup::Calculus:
      into(calculus_);
      break;
    case PlotMenuGroup::Panels:
      menu_->insertAction(panelsEnd_, action);
      break;
    case PlotMenuGroup::View:
      into(view_);
      break;
    case PlotMenuGroup::File:
      into(file_);
      break;
    case PlotMenuGroup::Help:
      menu_->insertAction(helpEnd_, action);
      break;
  }
}

// Any press starts the record afresh, so pressing another button while the right one is held
// clears rightPressed_ and the right release then opens nothing.
void PlotMenu::Pressed(Qt::MouseButton button, QPointF pos) {
  rightPressed_ = button == Qt::RightButton;
  pressedAt_ = pos;
  movedSincePress_ = false;
}

void PlotMenu::Released(Qt::MouseButton button, QPointF pos) {
  // The zoom box has seen this release already and, without movement, left everything as it
  // was but the undo record, which its press saved. A drag that came back to its start is the
  // zoom box's refused gesture, no click.
  const bool click =
      button == Qt::RightButton && rightPressed_ && !movedSincePress_ && pos == pressedAt_;
  rightPressed_ = false;
  if (!click) return;
  OpenAt(pos);
  // popup returns without waiting for a choice, so the flag is set before the undo item can be
  // triggered.
  openedByClick_ = true;
}

void PlotMenu::OpenAt(QPointF pos) {
  near_ = PointerToGraph(routine_.State(), pos.x(), pos.y());
  menu_->popup(c_.Graph->mapToGlobal(pos.toPoint()));
}

void PlotMenu::OpenFromKeys() {
  openedByClick_ = false;
  QPointF pos;
  // With the trace on but its horizontal line hidden there is no cross to open at, so the plot's
  // centre is used.
  if (trace_.TraceCheck->isChecked() && IsShown(trace_.TraceHLine)) {
    // The cross's centre, from the window's coordinates into Graph's.
    pos = QPointF(trace_.TraceVLine->X1(), trace_.TraceHLine->Y1()) - QPointF(c_.Graph->pos());
  } else {
    const ViewState& s = routine_.State();
    // Rounded to whole pixels: edges at 10 and 411 give 210.5, which becomes 211.
    pos = QPointF(std::round((s.PlotLeft + s.PlotRight) / 2),
                  std::round((s.PlotTop + s.PlotBottom) / 2)) -
          QPointF(c_.Graph->pos());
  }
  OpenAt(pos);
}

// Sends both marks together, as the routine takes them as one value, then draws so that the change
// shows.
void PlotMenu::Switch() {
  routine_.SetGridAndNumbers({grid_->isChecked(), numbers_->isChecked()});
  routine_.DrawGraph();
}

void PlotMenu::ShowChecks(const GridAndNumbers& shown) {
  grid_->setChecked(shown.grid);
  numbers_->setChecked(shown.numbers);
}
