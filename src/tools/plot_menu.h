// SPDX-License-Identifier: GPL-3.0-or-later
// PlotMenu: the context menu of the plot and the keys of its switches.
//
// A right click on Graph without movement (a right drag is the zoom box) opens the menu at the
// pointer (its press saved the undo record, as every press on Graph does, so the menu's "Undo
// last plot" puts back the record from before that press); Shift+F10 or the
// Menu key, anywhere in the window, opens it at the trace cross when tracing, otherwise at the
// plot's centre. The point where it opened is the one its Find items search from.
//
// The menu is kept short by grouping; every tool puts its items into one of the groups with
// AddAction, and a submenu without items is not shown:
//
//   Find zero, Find minimum, Find maximum, Find crossing     FindChosen(feature, point)
//   [Find]       further items that search the nearest curve
//   Calculus ▸   [Calculus]
//   ----
//   [Panels]     items that open a panel of their own
//   ----
//   View ▸       Show grid (Ctrl+G), Show numbers (Ctrl+L), then [View]
//   File ▸       [File]
//   [Help]
//   ----
//   Undo last plot                                           UndoChosen()
//
// Ctrl+G and Ctrl+L work with the menu closed as well; the two switches are the plot routine's
// GridAndNumbers, whose changes the check marks follow.
#pragma once

#include <QObject>
#include <QPointF>
#include <memory>

#include "plot/curve_features.h"
#include "ui/window_controls.h"

class QAction;
class QMenu;

enum class PlotMenuGroup { Find, Calculus, Panels, View, File, Help };
class PlotRoutine;
class UndoRecord;

class PlotMenu : public QObject {
  Q_OBJECT
 public:
  PlotMenu(const PlotAreaControls& plotArea, const TraceControls& trace, PlotRoutine& routine,
           UndoRecord& undo, QObject* parent);
  ~PlotMenu() override;

  // Opens the menu with its top-left corner at `pos` in Graph's coordinates, searching from the
  // graph point there.
  void OpenAt(QPointF pos);
  // The keys' opening: at the trace cross when tracing, else at the plot's centre.
  void OpenFromKeys();
  // Puts `action` at the end of `group`.
  void AddAction(PlotMenuGroup group, QAction* action);
  // The menu itself, for the tests and the tools that open it.
  QMenu* Menu() const { return menu_.get(); }

 signals:
  void FindChosen(CurveFeature feature, GraphPoint near);
  void UndoChosen();

 protected:
  // The Menu key also asks the focused control for its own menu (a text box's edit menu), which
  // would stand over the plot's: within the window, such a request opens the plot's menu.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Pressed(Qt::MouseButton button, QPointF pos);
  void Released(Qt::MouseButton button, QPointF pos);
  void Switch();
  void ShowChecks(const GridAndNumbers& shown);

  PlotAreaControls c_;
  TraceControls trace_;
  PlotRoutine& routine_;
  UndoRecord& undoRecord_;
  std::unique_ptr<QMenu> menu_;  // a top-level popup: no child of the window's
  QAction* grid_ = nullptr;
  QAction* numbers_ = nullptr;
  QAction* undo_ = nullptr;
  // Each group's end inside its menu: a group's items go before it.
  QAction* findEnd_ = nullptr;
  QAction* panelsEnd_ = nullptr;
  QAction* helpEnd_ = nullptr;
  QMenu* calculus_ = nullptr;
  QMenu* view_ = nullptr;
  QMenu* file_ = nullptr;
  GraphPoint near_;
  QPointF pressedAt_;
  bool rightPressed_ = false;
  bool movedSincePress_ = false;  // the pointer left the press position before the release
  bool openedByClick_ = false;
};
