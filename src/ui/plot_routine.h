// SPDX-License-Identifier: GPL-3.0-or-later
// PlotRoutine: the road from the equation text to the picture, and the state on that road.
//
// It owns the plot view state (ViewState), the node table (ExprTree) and the persistent canvas
// (CanvasImage, which the window paints beneath its controls), and it holds the plot routine
// DrawGraph, the PLOT and AutoScale commands and the parse of the equations. It reads the
// controls it is given (the equation panel, the number fields and Axes) whenever it runs: the
// fields' texts are the plot settings.
//
// It calls no tool. What follows a parse or a plot is told through signals, which the window
// connects to the tools that answer them:
//
//   Parsed(eqCount)  after every successful parse of the equations, EqCount already stored
//                    (the trace starts here, and clears EqChanged);
//   Plotted()        at the end of every DrawGraph, the canvas drawn and the window's repaint
//                    asked for (the colour index and the trace refresh here; PlotRun() is
//                    then what the plot's work left).
//
// A tool that needs the plot reaches it through the PlotRoutine& it is given: State() and Tree()
// to read or set the plot state, DrawGraph() to replot with the fields as they stand, PlotCommand()
// to run PLOT as the button does. A tool that parses a box of its own (the calculator line, a
// number field) uses ParseField, which goes through the same node table and report.
//
// Tests find the routine of a window with findChild<PlotRoutine*>("PlotRoutine").
#pragma once

#include <QObject>

#include "parse/expr_tree.h"
#include "parse/parser.h"
#include "plot/relation_plot.h"
#include "plot/sampling.h"
#include "plot/view_state.h"
#include "ui/canvas_image.h"
#include "ui/window_controls.h"

class ButtonRoles;

class PlotRoutine : public QObject {
  Q_OBJECT
 public:
  // `window` is the window that paints the canvas (its size and background colour are the
  // canvas's) and the parent of the syntax error report; `graph` is the plot box, where the
  // plot rectangle lies. The structs stay valid for the routine's life.
  PlotRoutine(QWidget* window, const GraphBox* graph, const EqControls& eq, const RelControls& rel,
              const NumberFields& fields, const PlotSetControls& plotSet, ButtonRoles& roles);

  ViewState& State() { return state_; }
  const ViewState& State() const { return state_; }
  ExprTree& Tree() { return tree_; }
  const CanvasImage& Canvas() const { return canvas_; }
  // Where Graph stood when the routine was made; the plot rectangle lies two pixels inside.
  const GraphFrame& Frame() const { return frame_; }

  // The plot settings as numbers, read now from text(0)..text(9) and Axes, with the grid and
  // the numbers as they stand.
  PlotSettings ReadPlotSettings() const;
  // What the last DrawGraph drew from, the picture that is shown: its view state and settings,
  // whatever the fields, Axes or the equation kind hold since. The picture out of the window
  // draws it again.
  const ViewState& PlottedState() const { return plottedState_; }
  const PlotSettings& PlottedSettings() const { return plottedSettings_; }
  // The grid and the numbers on the axes: off at start, switched by the plot's menu and its
  // keys. Setting them draws nothing; the next DrawGraph shows them.
  const GridAndNumbers& GridAndNumbersShown() const { return gridAndNumbers_; }
  void SetGridAndNumbers(const GridAndNumbers& shown);
  // The logarithmic axes: off at start, switched by the plot's menu (which first checks that the
  // range allows it). Setting them draws nothing; the next DrawGraph maps through them. An axis
  // whose fields no longer hold a range above 0 when DrawGraph runs is linear again.
  const LogAxes& LogAxesShown() const { return logAxes_; }
  void SetLogAxes(const LogAxes& log);
  // Whether the pictures that leave the window (print, export, copy) take the paper look; the
  // window's own plot stays on black.
  bool PaperLook() const { return paper_; }
  void SetPaperLook(bool paper);
  // The text of the equation box as it stands.
  QString EquationText() const;

  // The relations (RelText), drawn over the curves of every kind. They are parsed again at the
  // next PLOT or AutoScale once RelationsChanged has been called (the relations panel calls it
  // on every edit), and drawn from then on; a syntax error in them ends the command as one in
  // the equations does.
  void RelationsChanged() { relChanged_ = true; }
  // The relations of the last successful parse, which every DrawGraph draws.
  const Relations& PlottedRelations() const { return relations_; }
  // What each relation showed in the last DrawGraph (RelationCoverage::Mixed: a picture), for
  // the notes of those that drew nothing.
  const std::vector<RelationCoverage>& RelationCoverageShown() const { return coverage_; }
  // The text of the relations box as it stands.
  QString RelationText() const;
  // Parses RelText into the relations, written back once, as ParseEquations does.
  bool ParseRelations();

  // The plot routine: busy pointer, DrawPlot on the canvas, the window repainted (which keeps
  // the shown panels above the fresh drawing), then Plotted().
  void DrawGraph();
  // The same, the curves spending `budget`; a plot cut short by it is followed by a note.
  void DrawGraph(RunBudget& budget);
  // The PLOT command: hides the equation panel, parses the equations when they changed and
  // draws; a syntax error ends it with the previous picture left standing.
  void PlotCommand();
  // The AutoScale command: parses like PLOT, fits the range fields to the curves and draws.
  // The options menu takes its own first step before it runs this.
  void AutoScaleCommand();
  // Parses EqText for the current kind into the node table and writes the box once. On success
  // stores EqCount and emits Parsed; on a syntax error reports it (after the box was written)
  // and returns false, leaving the trees and EqCount as they were.
  bool ParseEquations();
  // The work left of the plot whose Plotted() is being answered, for a tool that evaluates
  // after it within the same run; null outside that signal.
  RunBudget* PlotRun() { return plotRun_; }
  // Parses the text of `box`, the calculator line (source CalcText) or a number field (source
  // NumberField), into CalcSlot; the box is written once (the calculator line only) and a
  // syntax error is reported in `panel`, whose `cancel` button takes the cancel role. After
  // success the caller evaluates node 1 of CalcSlot.
  ParseResult ParseField(ParseSource source, TextField* box, Panel* panel, QPushButton* cancel);

 signals:
  void Parsed(int eqCount);
  void Plotted();
  // After SetGridAndNumbers changed them (the menu's check marks follow).
  void GridAndNumbersChanged(const GridAndNumbers& shown);
  // After SetLogAxes or SetPaperLook changed them.
  void LogAxesChanged(const LogAxes& log);
  void PaperLookChanged(bool paper);

 private:
  QWidget* window_;
  EqControls eq_;
  RelControls rel_;
  NumberFields fields_;
  PlotSetControls plotSet_;
  ButtonRoles& roles_;

  ViewState state_;
  ViewState plottedState_;
  PlotSettings plottedSettings_;
  GridAndNumbers gridAndNumbers_;
  LogAxes logAxes_;
  bool paper_ = false;
  ExprTree tree_;
  Relations relations_;
  std::vector<RelationCoverage> coverage_;
  bool relChanged_ = true;
  GraphFrame frame_;
  CanvasImage canvas_;
  RunBudget* plotRun_ = nullptr;
};
