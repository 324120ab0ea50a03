// SPDX-License-Identifier: GPL-3.0-or-later
// GraphWindow: the one window of the program, a composition root. It builds the controls,
// creates the plot routine and the tools, wires them together, and does only what belongs to
// the window itself: its look, painting the canvas beneath the controls, and the key preview.
//
// The window is a fixed 792 x 553 client area with a red background that is also a persistent
// canvas (the plot routine's, painted beneath every control), a row of buttons and the read-out
// at the top, the bordered plot box `Graph`, the trace controls and a credit line at the bottom,
// and seven panels that float above the plot.
//
// The shape, and where a new piece goes:
//
//   Controls   ui/window_controls.h declares one struct of control pointers per row or panel
//              (TopRowControls, EqControls, ZoomControls, ...; the ten number fields are the one
//              array NumberFields::text). The Build* functions (ui/build_controls.h) create them;
//              the window keeps one of each, private. A new control goes into its panel's struct
//              and Build* function.
//   Plot       ui/plot_routine.h: PlotRoutine owns ViewState, ExprTree and the canvas, and runs
//              DrawGraph, PLOT, AutoScale and the parses. It signals Parsed(eqCount) and
//              Plotted(); it never calls a tool.
//   Tools      src/tools, one QObject class per tool or panel, owning its state. Its constructor
//              takes the structs of the controls it uses, the PlotRoutine& and the shared
//              ButtonRoles& (where it needs them) and a parent, and connects its own controls'
//              events. A tool never includes this header (the build stops it); it reaches other
//              tools only through signals that the window connects. A new tool: write the
//              class, add a member pointer below, create it in CreateTools, and connect the
//              signals it answers in WireTools (for instance an options menu item's signal,
//              OptionsMenu::ZoomChosen, to the zoom panel's opening).
//   Undo       tools/undo_record.h: UndoRecord holds the saved range. A tool that changes the
//              range takes the UndoRecord& in its constructor and calls Save or SaveFields
//              before the change; the menu's UndoChosen is wired to the undo action.
//   Tests      find controls by object name (findChild<TextField*>("text(4)"), "EqType(0)",
//              "ColrIndLine(19)"), and the routine, the roles and the tools by theirs:
//              "PlotRoutine", "ButtonRoles", "OptionsMenu", "UndoRecord", ...
#pragma once

#include <QWidget>

#include "plot/view_state.h"
#include "ui/window_controls.h"

#ifdef PLOTWISE_TOOL_LAYER
#error "A tool never includes the window: take the controls' structs and the PlotRoutine instead."
#endif

class QKeyEvent;
class KeyPreviewFilter;
class ButtonRoles;
class PlotRoutine;
class OptionsMenu;
class EquationPanel;
class EquationKindChooser;
class KindChooserKeys;
class UndoLastPlot;
class PlotSettingsPanel;
class TraceTool;
class ColourIndexTool;
class UndoRecord;
class PointerReadout;
class ZoomBoxPanTool;
class NumberFieldTool;
class ZoomPanel;
class CalculatorPanel;
class WheelZoomTool;
class PlotMenu;
class CurveFeatureTool;
class SessionTool;
class PictureTool;
class ParameterPanel;
class DerivativeTool;
class AreaTool;
class ValueAtTool;
class TablePanel;
class LogAxesTool;
class PaperLookTool;
class RelationsPanel;
class QCloseEvent;
class QSessionManager;

class GraphWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int ClientWidth = 792;
  static constexpr int ClientHeight = 553;

  explicit GraphWindow(QWidget* parent = nullptr);
  ~GraphWindow() override;

  // Called by the window's key filter for each key press: runs KeyPreview, then the button
  // roles. True when the key was used up by a cancel or default button, or by the options menu
  // (an arrow, a letter of its items, an Enter that ran its selected item).
  bool WindowKeyDown(const QKeyEvent& event);
  // True for a key that the window takes from the access keys before Qt looks for one (the
  // options menu's letters while it is open, the kind chooser's access keys while it is shown).
  bool ClaimsShortcut(int key, Qt::KeyboardModifiers modifiers) const;
  // The equations given on the command line: `kind` 0..2 is chosen, `equations` (one a line)
  // go into the equation box, and PLOT runs as its click does (start_equations.cpp). The axes of
  // `log` become logarithmic first, those whose range is not above 0 (as the default range)
  // from kDefaultLogFrom to kDefaultLogTo.
  void PlotEquations(int kind, const QString& equations, LogAxes log = {});
  // Opens a session file as Ctrl+O does after its dialog (the file named on the command line).
  bool OpenSession(const QString& path);

 protected:
  // Every key pressed anywhere in the window, before the focused control receives it; it never
  // uses the key up. `key` is the Qt key code. Virtual so that a test can watch what the window
  // is offered.
  virtual void KeyPreview(int key, Qt::KeyboardModifiers modifiers);
  void paintEvent(QPaintEvent* event) override;
  // Asks about unsaved work first: changes to the open file, or never-saved work that differs
  // from the start.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();  // build_window_rows.cpp, build_panels.cpp, in stacking order
  void SetFocusOrder();  // focus_order.cpp
  void CreateTools();
  void WireTools();
  // The parameters panel, its keys and its item in the plot's menu (parameter_keys.cpp).
  void CreateParameterPanel();
  // The press entries and home places of the seven panels.
  void WirePanels();
  // Applies the default settings, takes the first undo snapshot and draws the first plot.
  void StartUp();
  // The session file and the picture tools and their keys (file_keys.cpp).
  void CreateFileTools();
  // The desktop's session ends: asks about unsaved work as closing the window does.
  void AskBeforeSessionEnds(QSessionManager& manager);
  // The calculus of the plot's menu: its items and their tools (calculus_items.cpp).
  void CreateCalculusTools();

  // ---- Controls, per row and panel ----
  TopRowControls topRow_;
  PlotAreaControls plotArea_;
  TraceControls trace_;
  NameControls name_;
  EqControls eq_;
  RelControls rel_;
  OptionsControls options_;
  EqTypeControls eqType_;
  NumberFields fields_;
  PlotSetControls plotSet_;
  ZoomControls zoom_;
  CalcControls calc_;
  ColrIndControls colrInd_;
  ParamControls param_;

  // ---- Shared by the tools ----
  ButtonRoles* roles_ = nullptr;
  PlotRoutine* routine_ = nullptr;

  // ---- Tools ----
  OptionsMenu* optionsMenu_ = nullptr;
  EquationPanel* equationPanel_ = nullptr;
  EquationKindChooser* kindChooser_ = nullptr;
  KindChooserKeys* kindKeys_ = nullptr;
  UndoLastPlot* undoLastPlot_ = nullptr;
  PlotSettingsPanel* plotSettings_ = nullptr;
  UndoRecord* undo_ = nullptr;
  TraceTool* traceTool_ = nullptr;
  ColourIndexTool* colourIndex_ = nullptr;
  PointerReadout* pointerReadout_ = nullptr;
  ZoomBoxPanTool* zoomBoxPan_ = nullptr;
  NumberFieldTool* numberFields_ = nullptr;
  ZoomPanel* zoomPanel_ = nullptr;
  CalculatorPanel* calculator_ = nullptr;
  WheelZoomTool* wheelZoom_ = nullptr;
  PlotMenu* plotMenu_ = nullptr;
  LogAxesTool* logAxes_ = nullptr;
  PaperLookTool* paperLook_ = nullptr;
  CurveFeatureTool* curveFeatures_ = nullptr;
  SessionTool* sessionTool_ = nullptr;
  PictureTool* pictureTool_ = nullptr;
  ParameterPanel* parameters_ = nullptr;
  DerivativeTool* derivativeTool_ = nullptr;
  AreaTool* areaTool_ = nullptr;
  ValueAtTool* valueAtTool_ = nullptr;
  TablePanel* tablePanel_ = nullptr;
  RelationsPanel* relationsPanel_ = nullptr;

  KeyPreviewFilter* keyFilter_ = nullptr;
};
