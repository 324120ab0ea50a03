// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view state: where the plot lies on the canvas, which part of the plane it shows and
// the point being sampled. One instance lives in the window for its whole life.
#pragma once

#include <array>
#include <optional>

#include "parse/named_variables.h"
#include "plot/canvas.h"

// Width of the Graph frame's border, which lies above the canvas: the plot rectangle starts
// this far inside the frame.
inline constexpr int GraphBorderWidth = 2;

// The Graph frame on the canvas.
struct GraphFrame {
  int left = 32, top = 30, width = 725, height = 485;
};

// The two reading aids of the plot, both off at start: a grid under the curves and numbers on
// the axes (plot/axis_numbers.h). They are no number field; the plot routine holds them.
struct GridAndNumbers {
  bool grid = false;
  bool numbers = false;
  friend bool operator==(const GridAndNumbers&, const GridAndNumbers&) = default;
};

// Which axes are logarithmic (plot/log_axis.h): both off at start. A logarithmic axis needs a
// range whose ends are both above 0. Like the grid, no number field: the plot routine holds them.
struct LogAxes {
  bool x = false;
  bool y = false;
  friend bool operator==(const LogAxes&, const LogAxes&) = default;
};

// The plot settings as numbers, read from the settings fields with LeadingNumber when a routine
// runs (the fields' texts are the one lasting store).
struct PlotSettings {
  double xMin = -9, xMax = 9, yMin = -6, yMax = 6;
  double detail = 1;                               // level of detail
  double parTMin = -12, parTMax = 12;              // t range of parametric pairs
  double polTMin = 0, polTMax = 12.5663706143592;  // t range of polar curves
  bool axes = true;
  GridAndNumbers gridAndNumbers;
  LogAxes logAxes;
  // The paper look (plot/paper_look.h): for the pictures that leave the window only.
  bool paper = false;
};

// The t range that `kind`'s curves are searched over in `settings`: the polar one for polar
// curves, else the parametric one (explicit curves search their visible x range instead).
struct TRange {
  double low = 0, high = 0;
};
inline TRange TRangeOf(const PlotSettings& settings, int kind) {
  return kind == 2 ? TRange{settings.polTMin, settings.polTMax}
                   : TRange{settings.parTMin, settings.parTMax};
}

struct ViewState {
  // The plot rectangle: first and last canvas column and row inside the frame's border.
  float PlotLeft = 34, PlotRight = 754, PlotTop = 32, PlotBottom = 512;

  double XMin = -9, XMax = 9, YMin = -6, YMax = 6;  // visible range, graph units
  double TMin = 0, TMax = 0;                        // t range of the curve being sampled
  double XScale = 0.025;                            // graph x units per pixel
  double YScale = -0.025;                           // graph y units per pixel, negative
  // Logarithmic axes, set with the ranges; on such an axis the pixels follow the logarithm of
  // the values: LogXMin is log10(XMin) and LogXScale its units per pixel (SetLogMapping), and
  // likewise LogYMax and the negative LogYScale.
  bool LogX = false, LogY = false;
  double LogXMin = 0, LogXScale = 0, LogYMax = 0, LogYScale = 0;

  std::optional<double> CurX;  // the current point; empty until something first sets it
  std::optional<double> CurT;
  double CurY = 0;
  double PixX = 0, PixY = 0;  // canvas position of the current sample

  int EqCount = 0;    // slots filled by the last successful parse of the equations
  int CurSlot = 0;    // slot being plotted or scanned
  int CurEqKind = 0;  // 0 explicit, 1 parametric, 2 polar
  bool EqChanged = true;
  double Ans = 0;
  // The declared parameters and their values: every tree is parsed and evaluated with them.
  NamedVariables Named;

  std::array<Rgb, 20> CurveColours = DefaultCurveColours();

  static constexpr std::array<Rgb, 20> DefaultCurveColours() {
    // clang-format off
    return {{{0, 255, 195},   {255, 0, 255},   {0, 255, 0},     {0, 255, 255},
             {255, 100, 0},   {0, 100, 255},   {255, 0, 0},     {255, 255, 0},
             {140, 255, 0},   {255, 0, 150},   {175, 0, 255},   {255, 255, 170},
             {255, 170, 170}, {150, 150, 0},   {0, 100, 100},   {255, 120, 100},
             {100, 100, 100}, {150, 100, 150}, {50, 100, 150},  {0, 0, 255}}};
    // clang-format on
  }
};

struct PixelPoint {
  double x = 0, y = 0;
};
struct GraphPoint {
  double x = 0, y = 0;
};

// Sets the plot rectangle two pixels inside the frame's outer edge.
void SetPlotRectangle(ViewState& state, const GraphFrame& frame);

PixelPoint GraphToPixel(const ViewState& state, double x, double y);
// The canvas column of x and the row of y, as GraphToPixel places them; NaN for a value that
// is not above 0 on a logarithmic axis.
double ColumnOf(const ViewState& state, double x);
double RowOf(const ViewState& state, double y);
// Works out the logarithmic mapping of LogX and LogY from the ranges and the plot rectangle.
void SetLogMapping(ViewState& state);
// Where the axis lines cross the plot: the row of the x axis (y = 0, or the plot's bottom when
// y is logarithmic, as 0 lies infinitely far below) and the column of the y axis (x = 0, or
// the plot's left edge).
double XAxisRow(const ViewState& state);
double YAxisColumn(const ViewState& state);

// v rounded to single precision, the precision of pixel positions on the canvas.
double SinglePrecision(double v);

// The graph point under the pointer at (mx, my), in pixels from the Graph frame's outer
// top-left corner, for the ranges of the last plot. The offsets into the plot rectangle are
// taken in single precision, as pointer positions reach the canvas, and the rest in double;
// the frame's border band maps to points just outside the plotted range.
GraphPoint PointerToGraph(const ViewState& state, double mx, double my);
