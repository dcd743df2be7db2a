#pragma once
// TThreadPool: a fixed set of worker threads for independent work (rays of a
// beam, PSFs of nodes, pixels). The range [0, count) is cut into contiguous
// slices, a few per thread, in the same places for the same count and thread
// number; threads (the caller among them) take the next slice as they come
// free, so a thread the system holds back delays only its own slice. Every
// slice writes only its own results, so results never depend on timing, and
// callers that keep each result in its own slot get the same bits for any
// number of threads.
//
// A call hands its work out with one atomic store and one wake; idle workers
// watch for it some tens of microseconds and then sleep on a futex, so back-to-back
// calls of a few thousand rays find every worker ready and an idle pool costs
// nothing.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TThreadPool {
 public:
  // threads counts the calling thread, which runs slices itself; values
  // below 1 are taken as 1 (no worker: everything on the caller).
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
  void Work();
  // Claims and runs one slice of the current job; false when none is left.
  bool RunOneSlice();

  // The words threads write during a job (claims_, finished_) share one
  // cache line, apart from the line idle workers watch (wake_) and from the
  // job's fields: a claim then takes neither from the watching workers, and
  // a slice's claim and its end touch the same line.
  static constexpr std::size_t kLine = 64;

  std::vector<std::jthread> workers_;
  std::mutex submit_;  // one ParallelFor at a time uses the workers
  // The job: written by the caller before it publishes the job in claims_,
  // read by a thread only after it claimed one of the job's slices (the job
  // can't end before that slice has run, so the fields stay put meanwhile).
  const std::function<void(std::ptrdiff_t, std::ptrdiff_t)>* body_ = nullptr;
  std::ptrdiff_t count_ = 0;
  // The job's number, its slice count and the next slice to take in one
  // word, so that a claim can never take a slice of a later job.
  alignas(kLine) std::atomic<std::uint64_t> claims_ = 0;
  std::atomic<int> finished_ = 0;  // slices of the job that have run
  alignas(kLine) std::atomic<std::uint32_t> wake_ = 0;  // moves on with every job, and at the end
  std::atomic<bool> stopping_ = false;
};

// The bounds of slice `slice` of `slices` over [0, count): contiguous, in
// order, sizes differing by at most one.
std::ptrdiff_t SliceBegin(std::ptrdiff_t count, int slices, int slice);
