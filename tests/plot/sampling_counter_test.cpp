// SPDX-License-Identifier: GPL-3.0-or-later
// The sampling loop taken in batches must give the counters, the end and the final value that
// taking them one at a time gives, whatever the batch size: every round of the drawing takes
// as many as it has room for.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "plot/sampling.h"

namespace {

struct Loop {
  double start, end, step;
};

const Loop Loops[] = {
    {-9, 9, 0.025},         // a default plot
    {0, 720, 1},            // ends exactly on the last counter
    {5, 1, 1},              // against the range: no counter
    {1, 1, 0.5},            // one counter
    {3, 0, -0.75},          // downwards
    {1e17, 1e17 + 1e5, 1},  // stalls at once: 1e17 + 1 is 1e17
    {0, 1, 0},              // no step
    {0, 2e6, 1},            // stopped at the most samples a curve takes
};

std::vector<std::uint64_t> OneAtATime(const Loop& loop, double& final) {
  SamplingCounter counter(loop.start, loop.end, loop.step);
  std::vector<std::uint64_t> bits;
  double c = 0;
  while (counter.Next(c)) bits.push_back(std::bit_cast<std::uint64_t>(c));
  final = counter.Final();
  return bits;
}

TEST(SamplingCounter, BatchesTakeWhatSingleStepsTake) {
  for (const Loop& loop : Loops) {
    double expectedFinal = 0;
    const std::vector<std::uint64_t> expected = OneAtATime(loop, expectedFinal);
    for (const std::size_t room : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{720},
                                   std::size_t{721}, std::size_t{32768}}) {
      SCOPED_TRACE(testing::Message()
                   << loop.start << " to " << loop.end << " by " << loop.step << ", room " << room);
      SamplingCounter counter(loop.start, loop.end, loop.step);
      std::vector<std::uint64_t> bits;
      std::size_t taken = 0;
      std::vector<double> batch(room);
      do {
        taken = counter.Take(room, [&](std::size_t i, double c) { batch[i] = c; });
        ASSERT_LE(taken, room);
        for (std::size_t i = 0; i < taken; ++i)
          bits.push_back(std::bit_cast<std::uint64_t>(batch[i]));
      } while (taken == room);
      double c = 0;
      EXPECT_FALSE(counter.Next(c));  // a short batch means the loop has ended
      EXPECT_EQ(bits, expected);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(counter.Final()),
                std::bit_cast<std::uint64_t>(expectedFinal));
    }
  }
}

}  // namespace
