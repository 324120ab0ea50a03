// The worker pool. Each run is a generation: the caller publishes the task and the number of
// helpers it wants, and helpers that wake for that generation take tasks from a shared counter
// until none is left. The caller runs tasks too and waits until every task is done and no
// helper is still inside the generation, so that the next run starts from a quiet pool.
#include "plot/worker_pool.h"

#include <algorithm>

WorkerPool::WorkerPool(int helpers) {
  threads_.reserve(static_cast<std::size_t>(std::max(helpers, 0)));
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Serve(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) - 1);
  return pool;
}

int WorkerPool::ThreadsFor(int threads) const {
  const int most = static_cast<int>(threads_.size()) + 1;
  return threads == kAllCores ? most : std::clamp(threads, 1, most);
}

void WorkerPool::RunTasks(const std::function<void(int, int)>& task, int count, int worker) {
  for (int index = next_++; index < count; index = next_++) {
    task(index, worker);
    ++done_;
  }
}

void WorkerPool::Serve() {
  std::unique_lock lock(mutex_);
  unsigned long long seen = 0;
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    if (helpersJoined_ >= helpersWanted_) continue;
    const int worker = ++helpersJoined_;
    const std::function<void(int, int)>& task = *task_;
    const int count = count_;
    ++active_;
    lock.unlock();
    RunTasks(task, count, worker);
    lock.lock();
    if (--active_ == 0) finished_.notify_all();
  }
}

void WorkerPool::Run(int count, int threads, const std::function<void(int, int)>& task,
                     const std::function<void()>& callerFirst) {
  const int helpers = std::min(ThreadsFor(threads) - 1, count);
  if (helpers <= 0) {
    if (callerFirst) callerFirst();
    for (int index = 0; index < count; ++index) task(index, 0);
    return;
  }
  const std::lock_guard run(runMutex_);
  {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return active_ == 0; });
    task_ = &task;
    count_ = count;
    helpersWanted_ = helpers;
    helpersJoined_ = 0;
    next_ = 0;
    done_ = 0;
    ++generation_;
  }
  wake_.notify_all();
  if (callerFirst) callerFirst();
  RunTasks(task, count, 0);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return done_ == count && active_ == 0; });
  // Helpers that wake only now find the generation's tasks taken and no task to run.
  helpersWanted_ = 0;
}
