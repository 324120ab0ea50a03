// SPDX-License-Identifier: GPL-3.0-or-later
// A small pool of threads for the sampling of a drawing run: the caller hands it a number of
// independent tasks and takes part in running them itself; the call returns when every task
// has run. The threads are started once, on first use, and wait between runs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A thread count meaning every core of the machine.
inline constexpr int kAllCores = 0;

class WorkerPool {
 public:
  // `helpers` threads besides the callers'.
  explicit WorkerPool(int helpers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The pool shared by every drawing run: one helper fewer than the machine has cores.
  static WorkerPool& Shared();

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
