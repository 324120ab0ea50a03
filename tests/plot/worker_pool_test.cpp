// SPDX-License-Identifier: GPL-3.0-or-later
// The worker pool: its size follows the processors the program may run on, every task runs
// once whatever the thread count, results do not depend on it, and runs one after another
// (thousands of short ones, as a replot makes, and runs from several threads at once) never
// lose a task or a wake-up.
#include "plot/worker_pool.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// The processors the calling thread may run on now.
std::vector<int> AllowedCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  std::vector<int> cpus;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
  }
  return cpus;
}

bool RestrictTo(const std::vector<int>& cpus) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (const int cpu : cpus) CPU_SET(cpu, &set);
  return sched_setaffinity(0, sizeof set, &set) == 0;
}

TEST(WorkerPoolSize, FollowsTheAffinity) {
  const std::vector<int> allowed = AllowedCpus();
  ASSERT_FALSE(allowed.empty());
  EXPECT_EQ(WorkerPool::AvailableCores(), static_cast<int>(allowed.size()));
  // On a thread of its own, so that the test's own affinity stays as it was.
  for (const std::size_t count : {std::size_t{1}, std::size_t{2}}) {
    if (count > allowed.size()) continue;
    int seen = -1;
    std::thread([&] {
      if (RestrictTo({allowed.begin(), allowed.begin() + static_cast<long>(count)})) {
        seen = WorkerPool::AvailableCores();
      }
    }).join();
    EXPECT_EQ(seen, static_cast<int>(count)) << count << " processors allowed";
  }
}

TEST(WorkerPoolSize, SharedPoolStartedUnderOneProcessorHasNoHelpers) {
  // In a fresh process, so that the shared pool is started there, under the restriction.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::vector<int> allowed = AllowedCpus();
        if (allowed.empty() || !RestrictTo({allowed.front()})) std::_Exit(100);
        WorkerPool& pool = WorkerPool::Shared();
        std::_Exit(pool.Helpers() == 0 && pool.ThreadsFor(kAllCores) == 1 && pool.ThreadsFor(8) == 1
                       ? 0
                       : 1);
      },
      testing::ExitedWithCode(0), "");
}

// A result of every task that depends on its index only: any thread count gives the same.
TEST(WorkerPoolRun, SameResultsOnOneThreadAndOnMany) {
  WorkerPool pool(7);
  constexpr int Count = 5000;
  std::vector<std::vector<double>> results;
  for (const int threads : {1, 2, 3, 8, kAllCores}) {
    std::vector<double> out(Count, 0);
    std::vector<std::vector<int>> byWorker(static_cast<std::size_t>(pool.ThreadsFor(threads)));
    pool.Run(Count, threads, [&](int index, int worker) {
      double v = index;
      for (int k = 0; k < 50; ++k) v = std::sin(v) + index * 1e-3;
      out[static_cast<std::size_t>(index)] = v;
      byWorker[static_cast<std::size_t>(worker)].push_back(index);
    });
    results.push_back(out);
    // Each worker takes its tasks in rising order: the index is one counter.
    for (const std::vector<int>& taken : byWorker) {
      for (std::size_t i = 1; i < taken.size(); ++i) EXPECT_LT(taken[i - 1], taken[i]);
    }
  }
  for (std::size_t i = 1; i < results.size(); ++i) EXPECT_EQ(results[i], results[0]) << i;
}

TEST(WorkerPoolRun, ManyShortRunsFromSeveralThreadsLoseNothing) {
  WorkerPool pool(3);
  std::atomic<long long> total{0};
  const auto runs = [&](int seed) {
    for (int run = 0; run < 2000; ++run) {
      const int count = (run * 7 + seed) % 9;  // 0 to 8 tasks, fewer than or as many as threads
      std::vector<int> ran(static_cast<std::size_t>(count), 0);
      pool.Run(count, run % 2 == 0 ? kAllCores : 2,
               [&](int index, int) { ++ran[static_cast<std::size_t>(index)]; });
      for (const int times : ran) {
        if (times != 1) std::abort();  // reported by the count below as well
      }
      total += count;
    }
  };
  long long expected = 0;
  for (const int seed : {0, 1, 2}) {
    for (int run = 0; run < 2000; ++run) expected += (run * 7 + seed) % 9;
  }
  std::thread a(runs, 1), b(runs, 2);
  runs(0);
  a.join();
  b.join();
  EXPECT_EQ(total.load(), expected);
}

}  // namespace
