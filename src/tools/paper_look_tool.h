// SPDX-License-Identifier: GPL-3.0-or-later
// PaperLookTool: "Paper look" in the plot's menu (View), which switches the look of the
// pictures that leave the window (print, export, copy picture) between the window's black and
// the paper look of plot/paper_look.h. The window's own plot stays black, so nothing is
// replotted; the check mark follows the plot routine's switch, however it changed.
#pragma once

#include <QObject>

class PlotMenu;
class PlotRoutine;
class QAction;

class PaperLookTool : public QObject {
  Q_OBJECT
 public:
  PaperLookTool(PlotMenu& menu, PlotRoutine& routine, QObject* parent);

 private:
  PlotRoutine& routine_;
  QAction* paper_ = nullptr;
};
