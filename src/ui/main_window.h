// GraphWindow: the one window of the program, its controls, and the state it owns.
//
// The window is a fixed 792 x 553 client area with a red background that is also a persistent
// canvas (Surface, painted beneath every control), a row of buttons and the read-out at the top,
// the bordered plot box `Graph`, the trace controls and a credit line at the bottom, and seven
// panels that float above the plot. Every control is a public member named as in the design,
// and has that name as its objectName, so handlers and tests can reach it either way:
//
//   window.EqButton, window.text[4], window.EqType[0], window.ColrIndLine[19]
//   window.findChild<QWidget*>("EqButton"), findChild<TextField*>("text(4)"),
//   findChild<QRadioButton*>("EqType(0)"), findChild<LineOverlay*>("ColrIndLine(19)")
//
// Control arrays are std::arrays indexed like the design; their members' objectNames carry the
// index in parentheses: "text(0)".."text(9)", "EqType(0)".."EqType(2)",
// "ColrIndLine(0)".."ColrIndLine(19)".
//
// "Shown" in the design's sense is a control's own visibility flag, !isHidden(): a field of a
// closed panel still counts as shown (IsShown below). isVisible() is only true on screen.
//
// Behaviour lives in one file pair per piece, as GraphWindow members declared here or as free
// functions of their own header: the layout in build_*.cpp, the plot routine in draw_graph.cpp,
// the start-up in start_up.cpp, key handling in key_preview.cpp, and each graph tool in
// src/tools (trace.cpp, colour_index.cpp, ...). Handlers are connected in ConnectHandlers.
#pragma once

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <array>

#include "parse/expr_tree.h"
#include "plot/view_state.h"
#include "ui/button_roles.h"
#include "ui/canvas_image.h"
#include "ui/face_button.h"
#include "ui/graph_box.h"
#include "ui/overlays.h"
#include "ui/panel.h"
#include "ui/phrase_label.h"
#include "ui/text_field.h"
#include "ui/text_label.h"

class QKeyEvent;
class KeyPreviewFilter;

// The design's visibility flag of a control (see the file comment).
inline bool IsShown(const QWidget* control) {
  return !control->isHidden();
}

// The plot range, level of detail and axes setting as they stood before the last change.
struct RangeSnapshot {
  std::array<QString, 5> Texts;  // text(0)..text(4)
  bool Axes = true;
  friend bool operator==(const RangeSnapshot&, const RangeSnapshot&) = default;
};

class GraphWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int ClientWidth = 792;
  static constexpr int ClientHeight = 553;

  explicit GraphWindow(QWidget* parent = nullptr);
  ~GraphWindow() override;

  // ---- Procedures shared by several handlers ----

  // The plot routine: busy pointer, DrawPlot on the canvas, the shown panels kept above the
  // fresh drawing, the colour index label and index, and the trace (draw_graph.cpp).
  void DrawGraph();
  // The plot settings as numbers, read now from text(0)..text(9) and Axes.
  PlotSettings ReadPlotSettings() const;
  // Click action of PlotDefault: hides PlotSetFrame, writes the default range and detail, the
  // t range of the current kind, and checks Axes (plot_defaults.cpp). Start-up runs it too.
  void PlotDefaultClick();
  // The trace (src/tools/trace.cpp): HideTrace hides the six trace controls; UpdateTrace moves
  // the cross to the traced point and writes the read-out.
  void HideTrace();
  void UpdateTrace();
  // Refreshes the colour index panel (src/tools/colour_index.cpp).
  void ShowColourIndex();
  // Every key pressed anywhere in the window, before the focused control receives it; it never
  // uses the key up. `key` is the Qt key code (key_preview.cpp; the options menu answers here).
  // Virtual so that a test can watch what the window is offered.
  virtual void KeyPreview(int key, Qt::KeyboardModifiers modifiers);
  // Called by the window's key filter for each key press: runs KeyPreview, then the button
  // roles. True when the key was used up by a cancel or default button, or by an Enter that
  // ran the options menu's selected item.
  bool WindowKeyDown(const QKeyEvent& event);

  QColor BackgroundColour() const { return palette().color(QPalette::Window); }

  // ---- PLOT and AutoScale, the equation panel, the parse of the equations and the start of
  // the trace (plot_commands.cpp, equation_panel.cpp, parse_hosts.cpp, src/tools/trace.cpp) ----
  // The PLOT command: hides the equation panel, parses the equations when they changed and
  // draws; a syntax error ends it with the previous picture left standing.
  void PlotCommand();
  // The AutoScale command of the options menu: parses like PLOT, fits the range fields to the
  // curves and draws.
  void AutoScaleCommand();
  // Parses EqText for the current kind into Tree. On success stores EqCount and starts the
  // trace (which clears EqChanged); on a syntax error, shown already, returns false and leaves
  // Tree and EqCount as they were.
  bool ParseEquations();
  // After a parse of `count` equations with tracing on: equation 1 selected, the six trace
  // controls shown, EqChanged cleared. Does nothing with tracing off or no equations.
  void StartTrace(int count);
  // Handlers: EqButton toggles the panel, EqClear empties EqText, EqCancel closes the panel and
  // restores the text of its opening, a change of EqText marks the equations changed while the
  // panel is shown, a change of TraceScroll selects an equation.
  void EqButtonClick();
  void EqClearClick();
  void EqCancelClick();
  void EqTextChange();
  void TraceScrollChange();
  // Wiring of the handlers above, run once from ConnectHandlers.
  void ConnectPlotCommands();
  void ConnectEquationPanel();
  void ConnectTraceHandlers();
  // ---- end of the PLOT / equation panel block ----

  // ---- Options menu and equation kinds (options_menu.cpp, equation_kinds.cpp) ----
  // Highlights one menu label (every label to the normal colours, then this one inverted); a
  // label that is highlighted already is left as it is. MenuIndex is not touched. It is the
  // mouse-move handler of each menu label and is run by the arrow keys.
  void HighlightOption(TextLabel* label);
  // Click of OptionsButton: opens or closes the menu. Click of OptionsCancel: clears every
  // highlight and closes it.
  void OptionsButtonClick();
  void OptionsCancelClick();
  // The first step of every menu item: its own label back to the normal colours, menu hidden.
  void OptionItemFirstStep(TextLabel* label);
  // Runs item 1..7 exactly as a click on its label does. Item 1 is AutoScaleCommand.
  void RunOptionItem(int item);
  // The click actions of items 2..7; each panel's own code fills in what follows the first step.
  void ZoomOptionClick();
  void PlotSetOptionClick();
  void EqTypeOptionClick();
  void UndoOptionClick();
  void CalcOptionClick();
  void ColrIndOptionClick();
  // The menu's share of the key preview: arrows move the selection, Enter runs it, the seven
  // letters run their items; nothing while the menu is hidden.
  void OptionsMenuKey(int key);
  // True for an Enter that runs the selected item: that press is spent on the item, so neither
  // the default button nor the focused control sees it too.
  bool OptionsMenuUsesKey(int key) const;
  // True for the seven letters while the menu is shown: they outrank the buttons' access keys
  // (Alt+A is also EqCancel's), so Alt+letter runs the item as the plain letter does.
  bool OptionsMenuClaimsShortcut(int key) const;
  // Choosing kind 0..2 with EqType(kind), and EqTypeCancel.
  void EqTypeClick(int kind);
  void EqTypeCancelClick();
  // Wiring of the handlers above, run once from ConnectHandlers.
  void ConnectOptionsMenu();
  void ConnectEquationKinds();
  // ---- end of the options menu / equation kinds block ----

  // ---- Top row ----
  FaceButton* EqButton = nullptr;
  FaceButton* OptionsButton = nullptr;
  FaceButton* PlotButton = nullptr;
  TextLabel* CursorPosition = nullptr;

  // ---- Plot area ----
  GraphBox* Graph = nullptr;
  RectangleOverlay* Rectangle = nullptr;
  LineOverlay* TraceHLine = nullptr;
  LineOverlay* TraceVLine = nullptr;

  // ---- Bottom row ----
  ToggleCheckBox* TraceCheck = nullptr;
  PhraseLabel* TraceLabel = nullptr;
  TextField* TraceNum = nullptr;
  QScrollBar* TraceScroll = nullptr;
  QScrollBar* Trace = nullptr;
  TextLabel* NameLabel = nullptr;

  // ---- Panels ----
  Panel* EqFrame = nullptr;
  Panel* OptionsFrame = nullptr;
  Panel* EqTypeFrame = nullptr;
  Panel* PlotSetFrame = nullptr;
  Panel* ZoomFrame = nullptr;
  Panel* CalcFrame = nullptr;
  Panel* ColrIndFrame = nullptr;

  // EqFrame
  PhraseLabel* EqLabel = nullptr;  // one prompt per text line of EqText
  QPlainTextEdit* EqText = nullptr;
  FaceButton* EqClear = nullptr;
  FaceButton* EqCancel = nullptr;

  // OptionsFrame: the menu items are labels whose text keeps its "&" ("&AutoScale"); the letter
  // after it is drawn underlined.
  TextLabel* AutoScaleOption = nullptr;
  TextLabel* ZoomOption = nullptr;
  TextLabel* PlotSetOption = nullptr;
  TextLabel* EqTypeOption = nullptr;
  TextLabel* UndoOption = nullptr;
  TextLabel* CalcOption = nullptr;
  TextLabel* ColrIndOption = nullptr;
  FaceButton* OptionsCancel = nullptr;

  // EqTypeFrame
  std::array<QRadioButton*, 3> EqType{};
  FaceButton* EqTypeCancel = nullptr;

  // The number fields: text[0..4] and text[6..9] in PlotSetFrame, text[5] in ZoomFrame.
  std::array<TextField*, 10> text{};

  // PlotSetFrame
  PhraseLabel* PlotSetLabel = nullptr;
  QCheckBox* Axes = nullptr;
  FaceButton* PlotSetOK = nullptr;
  FaceButton* PlotSetCancel = nullptr;
  FaceButton* PlotDefault = nullptr;

  // ZoomFrame
  QCheckBox* XZoom = nullptr;
  QCheckBox* YZoom = nullptr;
  QRadioButton* ZoomIn = nullptr;
  QRadioButton* ZoomOut = nullptr;
  TextLabel* ZoomLabel = nullptr;
  FaceButton* ZoomOK = nullptr;
  FaceButton* ZoomCancel = nullptr;
  FaceButton* ZoomDefault = nullptr;

  // CalcFrame
  PhraseLabel* CalcLabel = nullptr;
  TextField* CalcText = nullptr;
  FaceButton* CalcGoButton = nullptr;
  TextField* CalcResText = nullptr;  // takes the focus by click only: Tab passes it by
  FaceButton* CalcClose = nullptr;

  // ColrIndFrame
  TextLabel* ColrIndLabel = nullptr;  // rows 13 pixels high, sized to its text
  std::array<LineOverlay*, 20> ColrIndLine{};
  FaceButton* ColrIndClose = nullptr;

  // ---- Window state ----
  ViewState State;           // the plot view state
  ExprTree Tree;             // the node table
  GraphFrame GraphGeometry;  // where Graph stood at start-up
  CanvasImage Surface;       // the persistent canvas
  ButtonRoles Roles;         // the cancel and default buttons
  QString SavedEqText;
  std::array<QString, 3> EqTextByKind;
  int MenuIndex = 0;
  RangeSnapshot UndoSettings;
  std::array<TextLabel*, 7> OptionLabels{};  // menu order 1..7
  std::array<Panel*, 7> Panels{};            // EqFrame, OptionsFrame, CalcFrame, ColrIndFrame,
                                             // EqTypeFrame, PlotSetFrame, ZoomFrame
  QWidget* CurCtl = nullptr;                 // scratch control reference

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Layout (build_window_rows.cpp, build_panels.cpp, focus_order.cpp).
  void BuildTopRow();
  void BuildPlotArea();
  void BuildBottomRow();
  void BuildEqFrame();
  void BuildOptionsFrame();
  void BuildEqTypeFrame();
  void BuildPlotSetFrame();
  void BuildZoomFrame();
  void BuildCalcFrame();
  void BuildColrIndFrame();
  void SetFocusOrder();
  // Wires each control's events to its handler (main_window.cpp).
  void ConnectHandlers();
  // Fills the state, applies the default settings and draws the first plot (start_up.cpp).
  void StartUp();

  KeyPreviewFilter* keyFilter_ = nullptr;
};
