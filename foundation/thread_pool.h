#pragma once
// TThreadPool: a fixed set of worker threads for independent work (rays of a
// beam, PSFs of nodes, pixels). The range [0, count) is cut into contiguous
// slices, a few per thread, in the same places for the same count and thread
// number; threads take the next slice as they come free, so a thread the
// system holds back delays only its own slice. Every slice writes only its
// own results, so results never depend on timing, and callers that keep each
// result in its own slot get the same bits for any number of threads.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TThreadPool {
 public:
  // threads counts the calling thread, which runs the first slice itself;
  // values below 1 are taken as 1 (no worker: everything on the caller).
  explicit TThreadPool(int threads);
  TThreadPool(const TThreadPool&) = delete;
  TThreadPool& operator=(const TThreadPool&) = delete;
  ~TThreadPool();

  int Threads() const { return static_cast<int>(workers_.size()) + 1; }

  // Calls body(begin, end) once for every non-empty slice of [0, count), on
  // whichever thread is free, and returns when all have run. Slices hold at least minSlice items, so small
  // ranges stay on fewer threads. A call from inside a body, or while another
  // thread's call is running, runs its slices on the calling thread in order.
  void ParallelFor(std::ptrdiff_t count, std::ptrdiff_t minSlice,
                   const std::function<void(std::ptrdiff_t, std::ptrdiff_t)>& body);

  // The process's pool, one thread per core; made on first use.
  static TThreadPool& Shared();

 private:
  struct Job {
    const std::function<void(std::ptrdiff_t, std::ptrdiff_t)>* body = nullptr;
    std::ptrdiff_t count = 0;
    int slices = 0;
  };

  void Work(std::stop_token stop);
  // Runs slices of the job until none is left to take.
  void RunSlices(const Job& job);

  std::vector<std::jthread> workers_;
  std::mutex submit_;  // one ParallelFor at a time uses the workers
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  Job job_;
  // Written under mutex_; read without it while a thread spins for a change.
  std::atomic<unsigned long long> generation_ = 0;
  std::atomic<int> next_ = 0;      // the next slice of the job to take
  std::atomic<int> finished_ = 0;  // slices of the job that have run
  // Workers that took the job and may still take slices; the caller returns
  // only when none is left, so no worker ever takes a slice of a later job.
  int joined_ = 0;
  bool open_ = false;  // the job can still be joined
};

// The bounds of slice `slice` of `slices` over [0, count): contiguous, in
// order, sizes differing by at most one.
std::ptrdiff_t SliceBegin(std::ptrdiff_t count, int slices, int slice);
