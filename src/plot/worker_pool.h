// SPDX-License-Identifier: GPL-3.0-or-later
// A small pool of threads for the sampling of a drawing run: the caller hands it a number of
// independent tasks and takes part in running them itself; the call returns when every task
// has run. The threads are started once, on first use, and sleep between runs; the shared pool
// has one thread for each processor the program may run on.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A thread count meaning every core the program may run on.
inline constexpr int kAllCores = 0;

class WorkerPool {
 public:
  // `helpers` threads besides the callers'.
  explicit WorkerPool(int helpers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The pool shared by every drawing run: one helper fewer than AvailableCores() at its start.
  static WorkerPool& Shared();
  // The processors the calling thread may run on (its affinity, as `taskset` sets it), at least
  // 1: a pool larger than that only makes its threads take turns on the same cores.
  static int AvailableCores();
  // The helper threads, the callers' not counted.
  int Helpers() const { return static_cast<int>(threads_.size()); }

  // The threads a run of `threads` (kAllCores or a positive count) may use, the caller's
  // included: at least 1, at most the helpers plus the caller.
  int ThreadsFor(int threads) const;

  // Calls task(index, worker) for every index in [0, count), on at most ThreadsFor(threads)
  // threads; `worker` tells the running threads apart (0 is the caller, the others count from
  // 1), so that each may keep working memory of its own. `callerFirst`, when given, runs on
  // the calling thread while the helpers start on the tasks. Calls from several threads at
  // once run one after the other.
  void Run(int count, int threads, const std::function<void(int, int)>& task,
           const std::function<void()>& callerFirst = {});

 private:
  struct Job;
  void Serve();
  void RunTasks(Job& job, int worker);

  std::mutex runMutex_;  // one run at a time
  std::mutex mutex_;     // guards the fields below and a job's helper count
  std::condition_variable wake_, finished_;
  std::vector<std::thread> threads_;
  std::vector<std::unique_ptr<Job>> jobs_;
  Job* job_ = nullptr;
  std::atomic<unsigned long long> generation_{0};  // changed only under mutex_
  bool stopping_ = false;
};
