// SPDX-License-Identifier: GPL-3.0-or-later
// The switches of the logarithmic axes; see log_axes_tool.h.
#include "tools/log_axes_tool.h"

#include <QAction>

#include "common/number_text.h"
#include "plot/log_axis.h"
#include "tools/plot_menu.h"
#include "tools/undo_record.h"
#include "ui/message_box.h"
#include "ui/plot_routine.h"

LogAxesTool::LogAxesTool(PlotMenu& menu, PlotRoutine& routine, UndoRecord& undo, QWidget* window,
                         QObject* parent)
    : QObject(parent), routine_(routine), undo_(undo), window_(window) {
  setObjectName(QStringLiteral("LogAxesTool"));
  const auto item = [&](const char* name, const QString& text, bool xAxis) {
    auto* a = new QAction(text, this);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    // Qt sends triggered for a user's click but not for setChecked, so the marks set by ShowChecks
    // never run Switch again.
    connect(a, &QAction::triggered, this, [this, xAxis](bool on) { Switch(xAxis, on); });
    menu.AddAction(PlotMenuGroup::View, a);
    return a;
  };
  x_ = item("LogXAction", QStringLiteral("Logarithmic &x"), true);
  y_ = item("LogYAction", QStringLiteral("Logarithmic &y"), false);
  connect(&routine_, &PlotRoutine::LogAxesChanged, this, &LogAxesTool::ShowChecks);
  // The signal reports only later changes, so the marks for the axes as they stand now are set
  // here.
  ShowChecks(routine_.LogAxesShown());
}

void LogAxesTool::Switch(bool xAxis, bool on) {
  LogAxes log = routine_.LogAxesShown();
  // An axis already in the wanted state costs no undo record and no replot; only the marks are set
  // again.
  if ((xAxis ? log.x : log.y) == on) return ShowChecks(log);
  if (on) {
    // The range that the switch's plot would draw: the fields' own.
    const PlotSettings fields = routine_.ReadPlotSettings();
    const double from = xAxis ? fields.xMin : fields.yMin, to = xAxis ? fields.xMax : fields.yMax;
    if (!IsLogRange(from, to)) {
      // Qt has flipped the item's mark before Switch runs. For a range of -10 to 10, log still
      // holds the old axes, so this takes the mark back before the message appears.
      ShowChecks(log);
      ShowMessage(window_,
                  QStringLiteral("A logarithmic %1 axis needs a range above 0, not %2 to %3. "
                                 "Change the range first.")
                      .arg(xAxis ? QLatin1Char('x') : QLatin1Char('y'))
                      .arg(QString::fromStdString(NumberText(from)),
                           QString::fromStdString(NumberText(to))));
      return;
    }
  }
  // Saved after the range check, so a refused switch leaves no record, and before SetLogAxes, so
  // the record holds the old axes.
  undo_.Save();
  (xAxis ? log.x : log.y) = on;
  routine_.SetLogAxes(log);
  routine_.DrawGraph();
}

void LogAxesTool::ShowChecks(const LogAxes& log) {
  x_->setChecked(log.x);
  y_->setChecked(log.y);
}
