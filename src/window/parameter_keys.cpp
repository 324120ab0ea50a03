// SPDX-License-Identifier: GPL-3.0-or-later
// GraphWindow: the parameters panel, its press entry, its item in the plot's menu (Ctrl+K is
// one of the program's keys, bound in file_keys.cpp), its place in the Tab order, and the
// markers that follow the curves as a value changes; see main_window.h.
#include <QAction>

#include "tools/curve_feature_tool.h"
#include "tools/parameter_panel.h"
#include "tools/plot_menu.h"
#include "ui/panel_press.h"
#include "window/main_window.h"

void GraphWindow::CreateParameterPanel() {
  parameters_ = new ParameterPanel(param_, *routine_, *kindChooser_, *roles_, this);
  AnswerPanelPresses(param_.ParamFrame, *roles_, {.cancelButton = param_.ParamClose});
  connect(parameters_, &ParameterPanel::ValueChanged, curveFeatures_,
          &CurveFeatureTool::FollowCurves);

  auto* action = new QAction(QStringLiteral("&Parameters\u2026"), this);
  action->setObjectName(QStringLiteral("ParametersAction"));
  // Shown beside the item; the window's shortcut binds the key.
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  action->setShortcutContext(Qt::WidgetShortcut);
  connect(action, &QAction::triggered, parameters_, &ParameterPanel::Open);
  plotMenu_->AddAction(PlotMenuGroup::Panels, action);

  // The panel's controls after the window's own, row by row.
  QWidget* previous = fields_.text[7];
  const auto next = [&](QWidget* w) {
    setTabOrder(previous, w);
    previous = w;
  };
  for (const ParamRowControls& r : param_.rows) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{r.ParamPlayed, r.ParamValue, r.ParamFrom, r.ParamTo,
                                         r.ParamStep, r.ParamSlider, r.ParamRemove})
      next(w);
  }
  for (QWidget* w :
       std::initializer_list<QWidget*>{param_.ParamNewName, param_.ParamAdd, param_.ParamPlay,
                                       param_.ParamLoop, param_.ParamSpeed, param_.ParamClose})
    next(w);
}
