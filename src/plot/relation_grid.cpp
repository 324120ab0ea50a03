// SPDX-License-Identifier: GPL-3.0-or-later
// The relation's grid: coarse values, the cells that need every point, marching squares and
// the rows of an inequality's region; see relation_grid.h.
#include "plot/relation_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "plot/worker_pool.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The side of 0 a value lies on, for marching squares: above it or not. A value without one
// has a class of its own, so that a cell where f starts or stops having values is refined.
int SignClass(double v) {
  return std::isnan(v) ? 0 : v > 0 ? 1 : 2;
}

bool Holds(RelationOp op, double v) {
  return !std::isnan(v) && RelationHolds(op, v);
}

// The coarse lines: every Step-th one, and the last one wherever it falls.
std::vector<int> CoarseLines(int size) {
  std::vector<int> lines;
  for (int k = 0; k < size; k += kRelationGridStep) lines.push_back(k);
  lines.push_back(size);
  return lines;
}

// The cell of the coarse lines that holds point `k` (a point on a line belongs to the cell
// after it, the last line to the last cell).
int CellOf(int k, int cells) {
  return std::min(k / kRelationGridStep, cells - 1);
}

class Tracer {
 public:
  Tracer(int width, int height, RelationOp op, RowSampler& sampler, int threads)
      : width_(width),
        height_(height),
        op_(op),
        sampler_(sampler),
        threads_(threads),
        columns_(CoarseLines(width)),
        rows_(CoarseLines(height)),
        cellColumns_(static_cast<int>(columns_.size()) - 1),
        cellRows_(static_cast<int>(rows_.size()) - 1),
        values_(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height + 1), NaN),
        sampled_(values_.size(), 0) {}

  RelationTrace Run() {
    SampleCoarse();
    FindCells();
    SampleFine();
    RelationTrace trace;
    March(trace.curve);
    if (op_ != RelationOp::Equal) Shade(trace.region);
    trace.coverage = Coverage(!trace.curve.empty());
    return trace;
  }

 private:
  std::size_t Index(int c, int r) const {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(width_ + 1) +
           static_cast<std::size_t>(c);
  }
  double At(int c, int r) const {
    if (c < 0 || r < 0 || c > width_ || r > height_) return NaN;
    return values_[Index(c, r)];
  }
  std::size_t CellIndex(int i, int j) const {
    return static_cast<std::size_t>(j) * static_cast<std::size_t>(cellColumns_) +
           static_cast<std::size_t>(i);
  }

  // Each task writes points of its own row only.
  void SampleRow(int worker, int row, const std::vector<int>& columns) {
    if (columns.empty()) return;
    std::vector<double> out(columns.size());
    sampler_.SampleRow(worker, row, columns.data(), static_cast<int>(columns.size()), out.data());
    for (std::size_t k = 0; k < columns.size(); ++k) {
      values_[Index(columns[k], row)] = out[k];
      sampled_[Index(columns[k], row)] = 1;
    }
  }

  void SampleCoarse() {
    WorkerPool::Shared().Run(static_cast<int>(rows_.size()), threads_, [&](int j, int worker) {
      SampleRow(worker, rows_[static_cast<std::size_t>(j)], columns_);
    });
  }

  // A cell whose corners disagree holds the curve or the region's edge: it is marched, and it
  // and the cells around it get every point, so that each crossing has its further points for
  // the pole test.
  void FindCells() {
    marched_.assign(static_cast<std::size_t>(cellColumns_) * cellRows_, 0);
    fine_.assign(marched_.size(), 0);
    for (int j = 0; j < cellRows_; ++j) {
      for (int i = 0; i < cellColumns_; ++i) {
        const double corners[4] = {At(columns_[i], rows_[j]), At(columns_[i + 1], rows_[j]),
                                   At(columns_[i + 1], rows_[j + 1]),
                                   At(columns_[i], rows_[j + 1])};
        bool agree = true;
        for (const double v : corners) {
          agree = agree && SignClass(v) == SignClass(corners[0]) &&
                  Holds(op_, v) == Holds(op_, corners[0]);
        }
        if (agree) continue;
        marched_[CellIndex(i, j)] = 1;
        for (int dj = -1; dj <= 1; ++dj) {
          for (int di = -1; di <= 1; ++di) {
            const int ni = i + di, nj = j + dj;
            if (ni >= 0 && nj >= 0 && ni < cellColumns_ && nj < cellRows_) {
              fine_[CellIndex(ni, nj)] = 1;
            }
          }
        }
      }
    }
  }

  // Every point of the fine cells, row by row: a row takes the columns of the fine cells on
  // either side of it.
  void SampleFine() {
    WorkerPool::Shared().Run(height_ + 1, threads_, [&](int r, int worker) {
      std::vector<int> columns;
      // A row on a coarse line touches the cells on both sides of it.
      const int below = CellOf(r, cellRows_);
      const int above =
          r % kRelationGridStep == 0 && r > 0 ? CellOf(r - kRelationGridStep, cellRows_) : below;
      int next = 0;  // the first column not yet taken
      for (int i = 0; i < cellColumns_; ++i) {
        if (!fine_[CellIndex(i, below)] && !fine_[CellIndex(i, above)]) continue;
        for (int c = std::max(next, columns_[i]); c <= columns_[i + 1]; ++c) {
          if (!sampled_[Index(c, r)]) columns.push_back(c);
        }
        next = columns_[i + 1] + 1;
      }
      SampleRow(worker, r, columns);
    });
  }

  void March(std::vector<GridSegment>& curve) {
    std::vector<std::vector<GridSegment>> bands(static_cast<std::size_t>(cellRows_));
    WorkerPool::Shared().Run(cellRows_, threads_, [&](int j, int) {
      std::vector<GridSegment>& band = bands[static_cast<std::size_t>(j)];
      for (int r = rows_[j]; r < rows_[j + 1]; ++r) {
        for (int i = 0; i < cellColumns_; ++i) {
          if (!marched_[CellIndex(i, j)]) continue;
          for (int c = columns_[i]; c < columns_[i + 1]; ++c) {
            const double corner[4] = {At(c, r), At(c + 1, r), At(c + 1, r + 1), At(c, r + 1)};
            const double outside[4][2] = {{At(c - 1, r), At(c, r - 1)},
                                          {At(c + 2, r), At(c + 1, r - 1)},
                                          {At(c + 2, r + 1), At(c + 1, r + 2)},
                                          {At(c - 1, r + 1), At(c, r + 2)}};
            MarchCell(corner, outside, c, r, band);
          }
        }
      }
    });
    for (const auto& band : bands) curve.insert(curve.end(), band.begin(), band.end());
  }

  // A sampled point holds by its own value (every point of a fine cell is sampled); every other
  // point as the corners of its cell, which agree, do.
  void Shade(std::vector<GridSpan>& region) {
    std::vector<std::vector<GridSpan>> rows(static_cast<std::size_t>(height_ + 1));
    WorkerPool::Shared().Run(height_ + 1, threads_, [&](int r, int) {
      std::vector<GridSpan>& spans = rows[static_cast<std::size_t>(r)];
      const int j = CellOf(r, cellRows_);
      int start = -1;  // the first column of the span being found
      for (int c = 0; c <= width_ + 1; ++c) {
        bool holds = false;
        if (c <= width_) {
          const int i = CellOf(c, cellColumns_);
          holds =
              sampled_[Index(c, r)] ? Holds(op_, At(c, r)) : Holds(op_, At(columns_[i], rows_[j]));
        }
        if (holds && start < 0) start = c;
        if (!holds && start >= 0) {
          spans.push_back({r, start, c - 1});
          start = -1;
        }
      }
    });
    for (const auto& spans : rows) region.insert(region.end(), spans.begin(), spans.end());
  }

  // A curve found counts as where the relation holds, but for a strict inequality, which its
  // boundary is no part of (x^2+y^2<0 touches 0 at the origin and holds nowhere).
  RelationCoverage Coverage(bool anyCurve) const {
    bool defined = false, holds = anyCurve && !IsStrict(op_), fails = false;
    for (std::size_t k = 0; k < values_.size(); ++k) {
      if (!sampled_[k] || std::isnan(values_[k])) continue;
      defined = true;
      (Holds(op_, values_[k]) ? holds : fails) = true;
    }
    if (!defined) return RelationCoverage::Undefined;
    if (!fails) return RelationCoverage::HoldsEverywhere;
    if (!holds) return RelationCoverage::HoldsNowhere;
    return RelationCoverage::Mixed;
  }

  int width_, height_;
  RelationOp op_;
  RowSampler& sampler_;
  int threads_;
  std::vector<int> columns_, rows_;  // the coarse lines
  int cellColumns_, cellRows_;
  std::vector<double> values_;         // every grid point, NaN until sampled or without a value
  std::vector<std::uint8_t> sampled_;  // which points were sampled
  std::vector<std::uint8_t> marched_;  // the coarse cells whose corners disagree
  std::vector<std::uint8_t> fine_;     // those and their neighbours: every point sampled
};

}  // namespace

RelationTrace TraceRelation(int width, int height, RelationOp op, RowSampler& sampler,
                            int threads) {
  return Tracer(width, height, op, sampler, threads).Run();
}

bool IsPoleCrossing(double aOuter, double a, double b, double bOuter) {
  const bool haveA = !std::isnan(aOuter), haveB = !std::isnan(bOuter);
  if (!haveA && !haveB) return false;
  return (!haveA || std::abs(a) > std::abs(aOuter)) && (!haveB || std::abs(b) > std::abs(bOuter));
}

void MarchCell(const double corner[4], const double outside[4][2], int c, int r,
               std::vector<GridSegment>& out) {
  for (int k = 0; k < 4; ++k) {
    if (std::isnan(corner[k])) return;
  }
  // Corner k at these offsets; edge k runs from corner k to corner k + 1.
  static constexpr int dc[4] = {0, 1, 1, 0}, dr[4] = {0, 0, 1, 1};
  struct Crossing {
    bool there = false;
    double c = 0, r = 0;
  };
  Crossing crossing[4];
  for (int k = 0; k < 4; ++k) {
    const int l = (k + 1) % 4;
    const double a = corner[k], b = corner[l];
    if ((a > 0) == (b > 0)) continue;
    // Edges 0 and 2 lie along a row, 1 and 3 along a column: the further points are there.
    const int along = k % 2;
    if (IsPoleCrossing(outside[k][along], a, b, outside[l][along])) continue;
    const double t = a / (a - b);
    crossing[k] = {true, c + dc[k] + t * (dc[l] - dc[k]), r + dr[k] + t * (dr[l] - dr[k])};
  }
  const auto join = [&](int e1, int e2) {
    if (crossing[e1].there && crossing[e2].there) {
      out.push_back({crossing[e1].c, crossing[e1].r, crossing[e2].c, crossing[e2].r});
    }
  };
  const bool inside[4] = {corner[0] > 0, corner[1] > 0, corner[2] > 0, corner[3] > 0};
  const int changes = (inside[0] != inside[1]) + (inside[1] != inside[2]) +
                      (inside[2] != inside[3]) + (inside[3] != inside[0]);
  if (changes == 2) {
    int first = -1;
    for (int k = 0; k < 4; ++k) {
      if (inside[k] == inside[(k + 1) % 4]) continue;
      if (first < 0) {
        first = k;
      } else {
        join(first, k);
      }
    }
  } else if (changes == 4) {
    // A saddle: the mean of the corners tells which pair of opposite corners is joined.
    const bool centre = (corner[0] + corner[1] + corner[2] + corner[3]) / 4 > 0;
    if (centre == inside[0]) {
      join(0, 1);  // corners 0 and 2 joined: the curve cuts off corners 1 and 3
      join(2, 3);
    } else {
      join(3, 0);
      join(1, 2);
    }
  }
}

bool IsDashGap(const GridSegment& segment) {
  const double c = (segment.c1 + segment.c2) / 2, r = (segment.r1 + segment.r2) / 2;
  const auto cell = [](double v) { return static_cast<long long>(std::floor(v / 4)); };
  return (cell(c) + cell(r)) % 2 != 0;
}
