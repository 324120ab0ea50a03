// SPDX-License-Identifier: GPL-3.0-or-later
// The worker pool. Each run is a job: the caller publishes it with the number of helpers it
// wants, and helpers that wake for it take tasks from the job's counter until none is left.
// The tasks are taken without the lock, by one atomic index into the run's tasks. The caller runs
// tasks too and waits only until every task is done, never for a helper that woke too late to
// find one: on a busy machine a sleeping helper must not hold up the drawing.
// A helper that is still leaving a job when the next run starts holds on to its own job's
// counter, not to the new one's: a run takes a job that no helper is inside, and makes a new one
// only when every job is still held, so runs allocate nothing once the pool has its jobs.
//
// Between runs every helper sleeps on the condition variable, and the caller sleeps on another
// while the last tasks finish: nobody spins. Waiting a little for the next round instead saved
// some of the wake-up of each round, but a helper that spins burns a core that another program
// (or the caller itself, on a machine with fewer cores than helpers) needed, and the processor
// time of a replot came to several times the work in it.
#include "plot/worker_pool.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>

struct WorkerPool::Job {
  const std::function<void(int, int)>* task = nullptr;
  int count = 0;
  int helpersWanted = 0;
  int helpersJoined = 0;  // guarded by the pool's mutex
  int helpersInside = 0;  // guarded by the pool's mutex
  std::atomic<int> next{0};
  std::atomic<int> done{0};
};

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

int WorkerPool::AvailableCores() {
  // The mask may be larger than a cpu_set_t on machines with very many processors: grow it.
  for (int cpus = CPU_SETSIZE; cpus <= (1 << 16); cpus *= 2) {
    cpu_set_t* const set = CPU_ALLOC(static_cast<unsigned>(cpus));
    if (set == nullptr) break;
    const std::size_t size = CPU_ALLOC_SIZE(static_cast<unsigned>(cpus));
    CPU_ZERO_S(size, set);
    const bool read = sched_getaffinity(0, size, set) == 0;
    const int error = errno;
    const int count = read ? CPU_COUNT_S(size, set) : 0;
    CPU_FREE(set);
    if (read) return std::max(1, count);
    if (error != EINVAL) break;
  }
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(AvailableCores() - 1);
  return pool;
}

int WorkerPool::ThreadsFor(int threads) const {
  const int most = static_cast<int>(threads_.size()) + 1;
  return threads == kAllCores ? most : std::clamp(threads, 1, most);
}

void WorkerPool::RunTasks(Job& job, int worker) {
  for (int index = job.next++; index < job.count; index = job.next++) {
    (*job.task)(index, worker);
    if (++job.done == job.count) {
      const std::lock_guard lock(mutex_);  // so that the caller cannot miss the wake-up
      finished_.notify_all();
    }
  }
}

void WorkerPool::Serve() {
  std::unique_lock lock(mutex_);
  unsigned long long seen = 0;
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    Job* const job = job_;
    if (!job || job->helpersJoined >= job->helpersWanted) continue;
    const int worker = ++job->helpersJoined;
    ++job->helpersInside;
    lock.unlock();
    RunTasks(*job, worker);
    lock.lock();
    --job->helpersInside;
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
  Job* job = nullptr;
  {
    const std::lock_guard lock(mutex_);
    for (const std::unique_ptr<Job>& free : jobs_) {
      if (free->helpersInside == 0) job = free.get();
    }
    if (job == nullptr) job = jobs_.emplace_back(std::make_unique<Job>()).get();
    job->task = &task;
    job->count = count;
    job->helpersWanted = helpers;
    job->helpersJoined = 0;
    job->next = 0;
    job->done = 0;
    job_ = job;
    ++generation_;
  }
  // As many as are wanted: the others sleep on.
  for (int i = 0; i < helpers; ++i) wake_.notify_one();
  if (callerFirst) callerFirst();
  RunTasks(*job, 0);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return job->done == count; });
  job_ = nullptr;  // helpers that wake only now find no job
}
