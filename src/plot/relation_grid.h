// SPDX-License-Identifier: GPL-3.0-or-later
// Where a relation holds on the plot's pixel grid: the curve of an equation and the region of
// an inequality, found from the values of its left side minus its right side, f(x, y).
//
// f is asked for at the grid points of the plot rectangle, one a pixel: first at every Step-th
// point of every Step-th row, then at every point of the coarse cells whose corners disagree
// (a sign change, a value against none, a corner where the relation holds against one where it
// does not) and of the cells around them. Within those cells the zero set is traced by marching
// squares, each crossing placed between its two points by linear interpolation; a cell whose
// corners agree holds no curve and is shaded or not as a whole. A sign change where |f| grows
// towards it from both sides is a pole (1/(x-y) at x = y), not a zero, and draws nothing.
//
// Everything here is in grid units: column 0..width and row 0..height, row 0 at the top. The
// caller maps them to graph units (the values) and to canvas pixels (the picture). The values
// come from a RowSampler, which the plot implements with the block evaluator; the rows are
// sampled on the threads of the worker pool, and the picture is the same for every thread count.
#pragma once

#include <vector>

#include "parse/relation_syntax.h"

// The coarse step, in pixels: a curve or region edge narrower than this that falls between
// coarse points is not seen, and a curve costs Step times fewer values than the full grid.
inline constexpr int kRelationGridStep = 4;

// f at grid points of one row: `count` values at `columns`, NaN where f has no value. Called
// from several threads at once, each with its own `worker` number (0 the caller's, the
// others from 1), so that each may keep working memory of its own.
class RowSampler {
 public:
  virtual ~RowSampler() = default;
  virtual void SampleRow(int worker, int row, const int* columns, int count, double* values) = 0;
};

// A piece of curve between two points of the grid's plane.
struct GridSegment {
  double c1 = 0, r1 = 0, c2 = 0, r2 = 0;
};

// One row of grid points where an inequality holds: columns first..last, both included.
struct GridSpan {
  int row = 0, first = 0, last = 0;
};

// What the grid shows of a relation as a whole. Where f has a value: it holds at some points
// and not at others (Mixed, the one that gets a picture), at every one, or at none. Undefined:
// f has a value nowhere in view.
enum class RelationCoverage { Mixed, HoldsEverywhere, HoldsNowhere, Undefined };

struct RelationTrace {
  std::vector<GridSegment> curve;  // the zero set: an equation's curve, an inequality's edge
  std::vector<GridSpan> region;    // an inequality's region, row by row; none for "="
  RelationCoverage coverage = RelationCoverage::Undefined;
};

// Traces relation `op` on the grid of (width + 1) x (height + 1) points, on `threads` threads
// (plot/worker_pool.h). `width` and `height` are at least 1.
RelationTrace TraceRelation(int width, int height, RelationOp op, RowSampler& sampler, int threads);

// The zero set within one cell of four values (top-left, top-right, bottom-right, bottom-left
// at (c, r), (c+1, r), (c+1, r+1), (c, r+1)), by marching squares: none, one or two segments.
// A corner without a value gives none. `outside` gives, for each corner, the value one point
// further along each of its edges, the two a pole test needs ([corner][0] along the row,
// [corner][1] along the column), NaN where there is none: an edge whose crossing is a pole
// gives no segment.
void MarchCell(const double corner[4], const double outside[4][2], int c, int r,
               std::vector<GridSegment>& out);

// Whether the sign change between neighbours a and b is a pole: |f| grows towards it on every
// side that has a further point (aOuter beyond a, bOuter beyond b, NaN for none), and at least
// one side has one.
bool IsPoleCrossing(double aOuter, double a, double b, double bOuter);

// Whether a dashed curve leaves out the segment whose middle is at (c, r): dashes and gaps of
// four pixels, by where the segment lies, so a curve's dashes do not depend on its pieces.
bool IsDashGap(const GridSegment& segment);
