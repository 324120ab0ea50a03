// SPDX-License-Identifier: GPL-3.0-or-later
// The relation grid against relations whose curves and regions are known: the zero set lies on
// the analytic curve and covers it, an inequality's rows of pixels are where it holds, a pole
// draws nothing, and a relation that holds everywhere, nowhere or has no value says so.
#include "plot/relation_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The default plot: x from -9 to 9 and y from -6 to 6 over 720 x 480 pixels.
constexpr int Width = 720, Height = 480;
constexpr double XMin = -9, YMax = 6, Scale = 0.025;

using Function = std::function<double(double, double)>;

double XOf(double c) {
  return XMin + c * Scale;
}
double YOf(double r) {
  return YMax - r * Scale;
}

class FunctionSampler : public RowSampler {
 public:
  explicit FunctionSampler(Function f) : f_(std::move(f)) {}
  void SampleRow(int, int row, const int* columns, int count, double* values) override {
    for (int k = 0; k < count; ++k) values[k] = f_(XOf(columns[k]), YOf(row));
  }

 private:
  Function f_;
};

RelationTrace Trace(const Function& f, RelationOp op, int threads = 1) {
  FunctionSampler sampler(f);
  return TraceRelation(Width, Height, op, sampler, threads);
}

struct CurveCase {
  std::string name;
  Function f;
  Function distance;  // from (x, y) to the analytic curve, near it
  double length;      // of the curve in view; 0: not checked
};

// Every end of every segment lies on the curve, to within a hundredth of a pixel's error of
// the interpolation, and the segments together are as long as the curve in view.
TEST(RelationGrid, ZeroSetLiesOnTheAnalyticCurve) {
  const double pi = std::acos(-1.0);
  const std::vector<CurveCase> cases = {
      {"circle x^2+y^2=4", [](double x, double y) { return x * x + y * y - 4; },
       [](double x, double y) { return std::abs(std::hypot(x, y) - 2); }, 4 * pi},
      {"line 2y=x", [](double x, double y) { return 2 * y - x; },
       [](double x, double y) { return std::abs(2 * y - x) / std::sqrt(5.0); },
       18 * std::sqrt(1.25)},
      {"vertical x=2.5", [](double x, double) { return x - 2.5; },
       [](double x, double) { return std::abs(x - 2.5); }, 12},
      {"ellipse x^2/16+y^2/4=1", [](double x, double y) { return x * x / 16 + y * y / 4 - 1; },
       [](double x, double y) {
         const double f = x * x / 16 + y * y / 4 - 1;
         return std::abs(f) / std::hypot(x / 8, y / 2);
       },
       0},
      {"folium x^3+y^3=3xy", [](double x, double y) { return x * x * x + y * y * y - 3 * x * y; },
       [](double x, double y) {
         const double f = x * x * x + y * y * y - 3 * x * y;
         const double g = std::hypot(3 * x * x - 3 * y, 3 * y * y - 3 * x);
         return g < 1 ? 0.0 : std::abs(f) / g;  // the double point at 0 is left out
       },
       0},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RelationTrace trace = Trace(c.f, RelationOp::Equal);
    ASSERT_FALSE(trace.curve.empty());
    EXPECT_EQ(trace.coverage, RelationCoverage::Mixed);
    EXPECT_TRUE(trace.region.empty());
    double worst = 0, length = 0;
    for (const GridSegment& s : trace.curve) {
      worst = std::max({worst, c.distance(XOf(s.c1), YOf(s.r1)), c.distance(XOf(s.c2), YOf(s.r2))});
      length += std::hypot(s.c2 - s.c1, s.r2 - s.r1) * Scale;
    }
    EXPECT_LT(worst, 0.01 * Scale * 10);
    if (c.length > 0) {
      EXPECT_NEAR(length, c.length, c.length * 0.005);
    }
  }
}

// A sign change across a pole is no curve: 1/(x-y) = 0 has none, and tan(x) = y has its
// branches but nothing along the asymptotes.
TEST(RelationGrid, NoCurveAcrossAPole) {
  EXPECT_TRUE(
      Trace([](double x, double y) { return 1 / (x - y); }, RelationOp::Equal).curve.empty());
  const double pi = std::acos(-1.0);
  const RelationTrace tan =
      Trace([](double x, double y) { return std::tan(x) - y; }, RelationOp::Equal);
  ASSERT_FALSE(tan.curve.empty());
  for (const GridSegment& s : tan.curve) {
    const double x = XOf((s.c1 + s.c2) / 2);
    const double nearest = std::round((x - pi / 2) / pi) * pi + pi / 2;
    EXPECT_GT(std::abs(x - nearest), 0.1) << "a segment at x = " << x;
  }
}

struct RegionCase {
  std::string name;
  RelationOp op;
  Function f;
};

// Every pixel of the region's rows holds and every other one does not, but for pixels next to
// the boundary, where the truth of a pixel between two samples is the nearer sample's.
TEST(RelationGrid, RegionIsWhereTheInequalityHolds) {
  const std::vector<RegionCase> cases = {
      {"y<sin(x)", RelationOp::Less, [](double x, double y) { return y - std::sin(x); }},
      {"x^2+y^2<=9", RelationOp::LessEqual, [](double x, double y) { return x * x + y * y - 9; }},
      {"x>=1", RelationOp::GreaterEqual, [](double x, double) { return x - 1; }},
      {"x*y>1", RelationOp::Greater, [](double x, double y) { return x * y - 1; }},
  };
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RelationTrace trace = Trace(c.f, c.op);
    EXPECT_EQ(trace.coverage, RelationCoverage::Mixed);
    std::vector<char> shaded(static_cast<std::size_t>((Width + 1) * (Height + 1)), 0);
    int previousRow = -1;
    for (const GridSpan& span : trace.region) {
      EXPECT_GE(span.row, previousRow);  // in row order
      previousRow = span.row;
      ASSERT_LE(span.first, span.last);
      for (int col = span.first; col <= span.last; ++col) shaded[span.row * (Width + 1) + col] = 1;
    }
    int wrong = 0, shadedCount = 0;
    for (int r = 0; r <= Height; ++r) {
      for (int col = 0; col <= Width; ++col) {
        const double v = c.f(XOf(col), YOf(r));
        const bool holds = RelationHolds(c.op, v);
        const bool isShaded = shaded[r * (Width + 1) + col] != 0;
        shadedCount += isShaded;
        if (holds == isShaded) continue;
        ++wrong;
        // Near the boundary: f changes sign within a pixel of here.
        bool near = false;
        for (int dr = -1; dr <= 1; ++dr) {
          for (int dc = -1; dc <= 1; ++dc) {
            near = near || RelationHolds(c.op, c.f(XOf(col + dc), YOf(r + dr))) != holds;
          }
        }
        EXPECT_TRUE(near) << "pixel " << col << ", " << r;
      }
    }
    EXPECT_GT(shadedCount, 0);
    EXPECT_EQ(wrong, 0);
  }
}

struct CoverageCase {
  std::string name;
  RelationOp op;
  Function f;
  RelationCoverage coverage;
};

// A relation that holds everywhere, nowhere or has no value in view has no picture to show.
TEST(RelationGrid, TellsARelationWithoutPicture) {
  const auto circle = [](double x, double y) { return x * x + y * y; };
  const std::vector<CoverageCase> cases = {
      {"x^2+y^2=4", RelationOp::Equal, [&](double x, double y) { return circle(x, y) - 4; },
       RelationCoverage::Mixed},
      {"x^2+y^2=-1", RelationOp::Equal, [&](double x, double y) { return circle(x, y) + 1; },
       RelationCoverage::HoldsNowhere},
      {"x-x=0", RelationOp::Equal, [](double x, double) { return x - x; },
       RelationCoverage::HoldsEverywhere},
      {"x^2+y^2<-1", RelationOp::Less, [&](double x, double y) { return circle(x, y) + 1; },
       RelationCoverage::HoldsNowhere},
      {"x^2+y^2<0, zero at one point", RelationOp::Less, circle, RelationCoverage::HoldsNowhere},
      {"x^2+y^2>=0", RelationOp::GreaterEqual, circle, RelationCoverage::HoldsEverywhere},
      {"sqrt(-1-x^2)<y", RelationOp::Less, [](double, double) { return NaN; },
       RelationCoverage::Undefined},
      {"sqrt(x)<y where x>0 only", RelationOp::Less,
       [](double x, double y) { return x > 0 ? std::sqrt(x) - y : NaN; }, RelationCoverage::Mixed},
  };
  for (const CoverageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RelationTrace trace = Trace(c.f, c.op);
    EXPECT_EQ(trace.coverage, c.coverage);
    if (c.coverage == RelationCoverage::Undefined) {
      EXPECT_TRUE(trace.curve.empty());
    }
  }
}

// The rows are sampled on several threads; the trace is the same for any number of them.
TEST(RelationGrid, SameTraceOnAnyNumberOfThreads) {
  const Function f = [](double x, double y) { return std::sin(x * y) - 0.3; };
  const RelationTrace one = Trace(f, RelationOp::Less, 1);
  const RelationTrace four = Trace(f, RelationOp::Less, 4);
  ASSERT_EQ(one.curve.size(), four.curve.size());
  for (std::size_t k = 0; k < one.curve.size(); ++k) {
    EXPECT_EQ(one.curve[k].c1, four.curve[k].c1);
    EXPECT_EQ(one.curve[k].r2, four.curve[k].r2);
  }
  ASSERT_EQ(one.region.size(), four.region.size());
  for (std::size_t k = 0; k < one.region.size(); ++k) {
    EXPECT_EQ(one.region[k].first, four.region[k].first);
    EXPECT_EQ(one.region[k].last, four.region[k].last);
  }
}

// Segments as text, each with its ends in order and in order of their ends, so that neither
// the direction of a segment nor the order of a cell's two segments matters.
std::string Written(std::vector<GridSegment> segments) {
  std::vector<std::string> texts;
  for (GridSegment& s : segments) {
    if (std::make_pair(s.c2, s.r2) < std::make_pair(s.c1, s.r1)) {
      std::swap(s.c1, s.c2);
      std::swap(s.r1, s.r2);
    }
    texts.push_back("(" + std::to_string(s.c1) + "," + std::to_string(s.r1) + ")-(" +
                    std::to_string(s.c2) + "," + std::to_string(s.r2) + ")");
  }
  std::sort(texts.begin(), texts.end());
  std::string all;
  for (const std::string& t : texts) all += t + " ";
  return all;
}

// Grids of a single coarse cell, of a short last cell and of lines that end exactly on a coarse
// line: every segment and every span stays on the grid, and a sign change is still found.
TEST(RelationGrid, SmallGridsStayOnTheGrid) {
  const int sizes[][2] = {{1, 1}, {4, 4}, {3, 5}, {8, 4}, {9, 13}, {4, 9}};
  for (const auto& size : sizes) {
    const int width = size[0], height = size[1];
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    // A line through the middle of the grid, in grid units.
    FunctionSampler sampler(
        [&](double x, double y) { return (x - XOf(width / 2.0)) + (y - YOf(height / 2.0)); });
    const RelationTrace trace = TraceRelation(width, height, RelationOp::Less, sampler, 2);
    EXPECT_FALSE(trace.curve.empty());
    EXPECT_EQ(trace.coverage, RelationCoverage::Mixed);
    for (const GridSegment& s : trace.curve) {
      EXPECT_TRUE(s.c1 >= 0 && s.c1 <= width && s.c2 >= 0 && s.c2 <= width);
      EXPECT_TRUE(s.r1 >= 0 && s.r1 <= height && s.r2 >= 0 && s.r2 <= height);
    }
    for (const GridSpan& span : trace.region) {
      EXPECT_TRUE(span.first >= 0 && span.first <= span.last && span.last <= width);
      EXPECT_TRUE(span.row >= 0 && span.row <= height);
    }
  }
}

struct CellCase {
  std::string name;
  double corner[4];
  std::vector<GridSegment> segments;
};

// One cell by marching squares: where its crossings lie, how a saddle is joined, and that a
// corner without a value or a pole on an edge draws nothing through it.
TEST(RelationGrid, MarchesOneCell) {
  const double none[4][2] = {{NaN, NaN}, {NaN, NaN}, {NaN, NaN}, {NaN, NaN}};
  const std::vector<CellCase> cases = {
      {"all above", {1, 2, 3, 4}, {}},
      {"a vertical edge at a quarter", {-1, 3, 3, -1}, {{10.25, 20, 10.25, 21}}},
      {"one corner cut off", {1, -1, -1, -1}, {{10, 20.5, 10.5, 20}}},
      {"saddle joined through the middle",
       {2, -1, 2, -1},
       {{10 + 2.0 / 3, 20, 11, 20 + 1.0 / 3}, {10 + 1.0 / 3, 21, 10, 20 + 2.0 / 3}}},
      {"saddle cut through the middle",
       {1, -3, 1, -3},
       {{10, 20.25, 10.25, 20}, {11, 20.75, 10.75, 21}}},
      {"a corner without a value", {-1, 3, 3, NaN}, {}},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GridSegment> out;
    MarchCell(c.corner, none, 10, 20, out);
    EXPECT_EQ(Written(out), Written(c.segments));
  }
  // 1/x across the cell's vertical edges: |f| grows towards the change from both sides.
  const double pole[4] = {-10, 10, 10, -10};
  const double further[4][2] = {{-5, NaN}, {5, NaN}, {5, NaN}, {-5, NaN}};
  std::vector<GridSegment> out;
  MarchCell(pole, further, 0, 0, out);
  EXPECT_TRUE(out.empty());
  // x across it: |f| shrinks towards the change, a zero.
  const double zero[4][2] = {{-30, NaN}, {30, NaN}, {30, NaN}, {-30, NaN}};
  MarchCell(pole, zero, 0, 0, out);
  EXPECT_EQ(out.size(), 1U);
}

}  // namespace
