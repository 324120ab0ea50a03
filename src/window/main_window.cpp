// SPDX-License-Identifier: GPL-3.0-or-later
// GraphWindow: creation of the window, its controls, the plot routine and the tools, the wiring
// between them, the start-up, and the canvas painted beneath the controls; see main_window.h.
#include "window/main_window.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <chrono>

#include "tools/calculator_panel.h"
#include "tools/colour_index.h"
#include "tools/curve_feature_tool.h"
#include "tools/equation_kind_chooser.h"
#include "tools/equation_panel.h"
#include "tools/kind_chooser_keys.h"
#include "tools/log_axes_tool.h"
#include "tools/number_field_tool.h"
#include "tools/options_menu.h"
#include "tools/paper_look_tool.h"
#include "tools/plot_menu.h"
#include "tools/plot_settings_panel.h"
#include "tools/pointer_readout.h"
#include "tools/relations_panel.h"
#include "tools/trace.h"
#include "tools/undo_last_plot.h"
#include "tools/undo_record.h"
#include "tools/wheel_zoom_tool.h"
#include "tools/zoom_box_pan.h"
#include "tools/zoom_panel.h"
#include "ui/build_controls.h"
#include "ui/button_roles.h"
#include "ui/design_look.h"
#include "ui/message_box.h"
#include "ui/panel_press.h"
#include "ui/plot_routine.h"
#include "ui/window_accessible.h"
#include "ui/window_icon.h"
#include "window/key_preview.h"

GraphWindow::GraphWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GraphWindow"));
  PresentAsFrame(this);
  setWindowTitle(QString::fromLatin1(kProgramTitle));
  // The icon is no part of the first picture: decoding its renderings and handing them to the
  // window system wait until the window is up. Not a zero timer: that would run before the
  // window's first paint and hold the first picture back by the decoding.
  QTimer::singleShot(std::chrono::milliseconds(100), this,
                     [this] { setWindowIcon(LoadWindowIcon()); });
  // The layout is fixed: the window cannot be resized, so nothing needs to follow a size.
  setFixedSize(ClientWidth, ClientHeight);
  QPalette palette = ControlPalette(QColor(255, 0, 0), QColor(0, 0, 0));
  setPalette(palette);
  setFont(DefaultFont());
  // paintEvent covers the whole client area with the canvas.
  setAttribute(Qt::WA_OpaquePaintEvent);

  BuildControls();
  SetFocusOrder();
  roles_ = new ButtonRoles(this);
  routine_ = new PlotRoutine(this, plotArea_.Graph, eq_, rel_, fields_, plotSet_, *roles_);
  CreateTools();
  WireTools();

  roles_->SetCancelButton(eq_.EqCancel);
  keyFilter_ = new KeyPreviewFilter(this);
  qApp->installEventFilter(keyFilter_);

  StartUp();
  // After the start-up, so that the session of a window without a file is the one it starts
  // with.
  CreateFileTools();
  CreateCalculusTools();
  // The first control of the focus order, so equations can be typed at once.
  eq_.EqText->setFocus(Qt::OtherFocusReason);
}

GraphWindow::~GraphWindow() {
  if (keyFilter_) qApp->removeEventFilter(keyFilter_);
}

void GraphWindow::BuildControls() {
  plotArea_ = BuildPlotArea(this, trace_);
  topRow_ = BuildTopRow(this);
  BuildBottomRow(this, trace_, name_);
  eq_ = BuildEqFrame(this);
  rel_ = BuildRelFrame(this);
  options_ = BuildOptionsFrame(this);
  calc_ = BuildCalcFrame(this);
  colrInd_ = BuildColrIndFrame(this);
  eqType_ = BuildEqTypeFrame(this);
  plotSet_ = BuildPlotSetFrame(this, fields_);
  zoom_ = BuildZoomFrame(this, fields_);
  param_ = BuildParamFrame(this);
}

void GraphWindow::CreateTools() {
  kindKeys_ = new KindChooserKeys(eqType_, *routine_, this);
  optionsMenu_ = new OptionsMenu(options_, topRow_.OptionsButton, *roles_, this);
  equationPanel_ = new EquationPanel(eq_, topRow_.EqButton, *routine_, *roles_, this);
  kindChooser_ = new EquationKindChooser(eqType_, eq_, plotSet_, fields_, *routine_, *roles_, this);
  undo_ = new UndoRecord(fields_, plotSet_, this, routine_);
  // The number fields, the two settings panels that commit them, and the calculator.
  numberFields_ = new NumberFieldTool(fields_, plotSet_, zoom_, *routine_, this);
  plotSettings_ =
      new PlotSettingsPanel(plotSet_, fields_, *numberFields_, *routine_, *roles_, this);
  zoomPanel_ = new ZoomPanel(zoom_, fields_, *numberFields_, *routine_, *undo_, *roles_, this);
  calculator_ = new CalculatorPanel(calc_, *routine_, *roles_, this);
  undoLastPlot_ = new UndoLastPlot(*undo_, *routine_, this);
  // After the routine's other listeners, in this order: the colour index, then the trace.
  colourIndex_ = new ColourIndexTool(colrInd_, *routine_, *roles_, this);
  traceTool_ = new TraceTool(trace_, topRow_, *routine_, this);
  roles_->KeepEnterIn(trace_.TraceNum);
  // The mouse over the graph: the read-out, then the zoom box and panning, whose release replots.
  pointerReadout_ = new PointerReadout(topRow_, plotArea_, trace_, *routine_, this);
  zoomBoxPan_ = new ZoomBoxPanTool(plotArea_, fields_, *routine_, *undo_, this);
  // Reading the plot: the wheel's zoom, the plot's menu (after the zoom box, whose right click
  // in place it answers) and the points it finds.
  wheelZoom_ = new WheelZoomTool(plotArea_, fields_, *routine_, *undo_, this);
  plotMenu_ = new PlotMenu(plotArea_, trace_, *routine_, *undo_, this);
  logAxes_ = new LogAxesTool(*plotMenu_, *routine_, *undo_, this, this);
  paperLook_ = new PaperLookTool(*plotMenu_, *routine_, this);
  curveFeatures_ = new CurveFeatureTool(topRow_, plotArea_, *routine_, this);
  CreateParameterPanel();
  relationsPanel_ = new RelationsPanel(rel_, this, *routine_, *roles_, this);
  plotMenu_->AddAction(PlotMenuGroup::Panels, relationsPanel_->Action());
}

void GraphWindow::WireTools() {
  WirePanels();
  connect(topRow_.PlotButton, &QPushButton::clicked, routine_, &PlotRoutine::PlotCommand);
  // The options menu's items, each to the tool it opens or runs.
  connect(optionsMenu_, &OptionsMenu::AutoScaleChosen, routine_, &PlotRoutine::AutoScaleCommand);
  connect(optionsMenu_, &OptionsMenu::EqTypeChosen, kindChooser_, &EquationKindChooser::Open);
  connect(kindChooser_, &EquationKindChooser::KindChanged, traceTool_, &TraceTool::HideTrace);
  connect(optionsMenu_, &OptionsMenu::UndoChosen, undoLastPlot_, &UndoLastPlot::Run);
  connect(optionsMenu_, &OptionsMenu::ColrIndChosen, colourIndex_,
          &ColourIndexTool::ShowColourIndex);
  // The settings panels, which share one place and close each other, and the calculator.
  connect(optionsMenu_, &OptionsMenu::PlotSetChosen, plotSettings_, &PlotSettingsPanel::Open);
  connect(optionsMenu_, &OptionsMenu::ZoomChosen, zoomPanel_, &ZoomPanel::Open);
  connect(plotSettings_, &PlotSettingsPanel::Opening, zoomPanel_, &ZoomPanel::Close);
  connect(zoomPanel_, &ZoomPanel::Opening, plotSettings_, &PlotSettingsPanel::Close);
  connect(optionsMenu_, &OptionsMenu::CalcChosen, calculator_, &CalculatorPanel::Open);
  // The plot's menu: its finds, whose x becomes Ans, and its undo item.
  connect(plotMenu_, &PlotMenu::FindChosen, curveFeatures_, &CurveFeatureTool::Find);
  connect(curveFeatures_, &CurveFeatureTool::Found, calculator_, &CalculatorPanel::TakeAns);
  connect(plotMenu_, &PlotMenu::UndoChosen, undoLastPlot_, &UndoLastPlot::Run);
}

void GraphWindow::WirePanels() {
  eq_.EqFrame->SetHome(EqFrameHome);
  options_.OptionsFrame->SetHome(OptionsFrameHome);
  AnswerPanelPresses(eq_.EqFrame, *roles_, {.focus = eq_.EqText, .cancelButton = eq_.EqCancel});
  AnswerPanelPresses(options_.OptionsFrame, *roles_, {.cancelButton = options_.OptionsCancel});
  AnswerPanelPresses(rel_.RelFrame, *roles_,
                     {.focus = rel_.RelText, .cancelButton = rel_.RelClose});
  AnswerPanelPresses(calc_.CalcFrame, *roles_,
                     {.focus = calc_.CalcText,
                      .selectAll = true,
                      .defaultButton = calc_.CalcGoButton,
                      .cancelButton = calc_.CalcClose});
  AnswerPanelPresses(colrInd_.ColrIndFrame, *roles_, {.cancelButton = colrInd_.ColrIndClose});
  AnswerPanelPresses(eqType_.EqTypeFrame, *roles_, {.cancelButton = eqType_.EqTypeCancel});
  AnswerPanelPresses(plotSet_.PlotSetFrame, *roles_, {.cancelButton = plotSet_.PlotSetCancel});
  AnswerPanelPresses(zoom_.ZoomFrame, *roles_, {.cancelButton = zoom_.ZoomCancel});
}

void GraphWindow::StartUp() {
  // The view state starts as the routine made it: kind 0, EqChanged set, the default colours,
  // the plot rectangle inside Graph.
  plotSettings_->Default();
  undo_->Save();
  routine_->DrawGraph();
}

bool GraphWindow::WindowKeyDown(const QKeyEvent& event) {
  // Asked before the preview runs the item, which closes the menu. The menu's letters outrank
  // the kind chooser's access keys (O is "C&olour Index" and "P&olar").
  const bool menuUsesKey = optionsMenu_->UsesKey(event.key());
  const bool chooserKey = !optionsMenu_->ClaimsShortcut(event.key()) &&
                          kindKeys_->KindOfAccessKey(event.key(), event.modifiers()) >= 0;
  KeyPreview(event.key(), event.modifiers());
  if (menuUsesKey) return true;
  if (chooserKey) return kindKeys_->PressAccessKey(event.key(), event.modifiers());
  return roles_->PressForKey(event.key(), QApplication::focusWidget());
}

bool GraphWindow::ClaimsShortcut(int key, Qt::KeyboardModifiers modifiers) const {
  return optionsMenu_->ClaimsShortcut(key) || kindKeys_->KindOfAccessKey(key, modifiers) >= 0;
}

void GraphWindow::KeyPreview(int key, Qt::KeyboardModifiers modifiers) {
  // The options menu looks at the key code only.
  static_cast<void>(modifiers);
  optionsMenu_->KeyPressed(key);
}

void GraphWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The canvas holds device pixels: the source is the same area in its own pixels.
  const QImage& image = routine_->Canvas().Image();
  const QRectF area = event->rect();
  const qreal ratio = image.devicePixelRatio();
  painter.drawImage(area, image, QRectF(area.topLeft() * ratio, area.size() * ratio));
}
