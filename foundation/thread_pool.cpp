#include "foundation/thread_pool.h"

#include <algorithm>
#include <chrono>

namespace {

// Set on a pool's worker threads and on a caller while it runs its slices, so
// that a nested ParallelFor runs inline instead of waiting for busy workers.
thread_local bool insideParallelFor = false;

// Waking a sleeping thread costs tens of microseconds, as long as a short
// batch takes on all cores; calls often follow each other closely (batches
// of a beam, the start rays and then the trace of a PSF), so a thread first
// watches for the change this long before it sleeps.
constexpr std::chrono::microseconds kSpinBeforeSleep{100};

// Slices a thread's share is cut into: enough that threads coming free take
// over the share of one held back, few enough that per-slice set-up stays
// small.
constexpr int kSlicesPerThread = 4;

template <typename Ready>
void SpinUntil(Ready ready) {
  const auto until = std::chrono::steady_clock::now() + kSpinBeforeSleep;
  while (!ready() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
}

}  // namespace

std::ptrdiff_t SliceBegin(std::ptrdiff_t count, int slices, int slice) {
  const std::ptrdiff_t base = count / slices, extra = count % slices;
  return slice * base + std::min<std::ptrdiff_t>(slice, extra);
}

TThreadPool::TThreadPool(int threads) {
  const int workers = std::max(threads, 1) - 1;
  workers_.reserve(static_cast<std::size_t>(workers));
  for (int i = 0; i < workers; ++i)
    workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
}

TThreadPool::~TThreadPool() {
  for (std::jthread& worker : workers_) worker.request_stop();
  wake_.notify_all();
  workers_.clear();  // joins
}

TThreadPool& TThreadPool::Shared() {
  static TThreadPool pool(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  return pool;
}

void TThreadPool::ParallelFor(std::ptrdiff_t count, std::ptrdiff_t minSlice,
                              const std::function<void(std::ptrdiff_t, std::ptrdiff_t)>& body) {
  if (count <= 0) return;
  const std::ptrdiff_t most = std::max<std::ptrdiff_t>(1, count / std::max<std::ptrdiff_t>(minSlice, 1));
  const int slices =
      static_cast<int>(std::min<std::ptrdiff_t>(std::ptrdiff_t{Threads()} * kSlicesPerThread, most));
  std::unique_lock<std::mutex> submit(submit_, std::defer_lock);
  if (slices == 1 || Threads() == 1 || insideParallelFor || !submit.try_lock()) {
    // The same slices, one after the other, so that a caller that reduces per
    // slice sees the same partition.
    for (int s = 0; s < slices; ++s) {
      const std::ptrdiff_t begin = SliceBegin(count, slices, s);
      const std::ptrdiff_t end = SliceBegin(count, slices, s + 1);
      if (begin < end) body(begin, end);
    }
    return;
  }
  const Job job{&body, count, slices};
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = job;
    next_ = 0;
    finished_ = 0;
    joined_ = 0;
    open_ = true;
    ++generation_;
  }
  wake_.notify_all();
  insideParallelFor = true;
  RunSlices(job);
  insideParallelFor = false;
  SpinUntil([&] { return finished_.load() == slices; });
  std::unique_lock<std::mutex> lock(mutex_);
  open_ = false;
  done_.wait(lock, [&] { return finished_ == slices && joined_ == 0; });
  job_ = Job{};
}

void TThreadPool::RunSlices(const Job& job) {
  for (int s = next_.fetch_add(1); s < job.slices; s = next_.fetch_add(1)) {
    const std::ptrdiff_t begin = SliceBegin(job.count, job.slices, s);
    const std::ptrdiff_t end = SliceBegin(job.count, job.slices, s + 1);
    if (begin < end) (*job.body)(begin, end);
    if (finished_.fetch_add(1) + 1 == job.slices) {
      std::lock_guard<std::mutex> lock(mutex_);
      done_.notify_one();
    }
  }
}

void TThreadPool::Work(std::stop_token stop) {
  insideParallelFor = true;
  unsigned long long seen = 0;
  for (;;) {
    Job job;
    SpinUntil([&] { return generation_.load() != seen || stop.stop_requested(); });
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (!wake_.wait(lock, stop, [&] { return generation_ != seen; })) return;
      seen = generation_;
      if (!open_) continue;
      job = job_;
      ++joined_;
    }
    RunSlices(job);
    std::lock_guard<std::mutex> lock(mutex_);
    if (--joined_ == 0) done_.notify_one();
  }
}
