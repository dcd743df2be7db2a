#include "foundation/thread_pool.h"

#include <algorithm>
#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

// Set on a pool's worker threads and on a caller while it runs its slices, so
// that a nested ParallelFor runs inline instead of waiting for busy workers.
thread_local bool insideParallelFor = false;

// Waking a sleeping thread costs tens of microseconds, as long as a batch of
// a few thousand rays takes on all cores; the calls of an analysis follow each
// other within microseconds, so a thread watches this long for the next job
// (pausing, not giving its core away) before it sleeps.
constexpr std::chrono::microseconds kWatchBeforeSleep{50};

// Slices a thread's share is cut into: enough that threads coming free take
// over the share of one held back, few enough that per-slice set-up stays
// small.
constexpr int kSlicesPerThread = 4;

// The fields of TThreadPool::claims_: job number, slice count, next slice.
// A claim adds one to the next slice whether or not one is left, and each
// thread stops after its first claim that finds none, so the next slice
// stays within its field as long as the slices and the threads together do:
// half the field is kept for the threads.
constexpr int kSliceBits = 20;
constexpr std::uint64_t kSliceMask = (std::uint64_t{1} << kSliceBits) - 1;
constexpr int kMostSlices = static_cast<int>(kSliceMask / 2);

std::uint64_t Claims(std::uint64_t job, int slices, int next) {
  return (job << (2 * kSliceBits)) | (static_cast<std::uint64_t>(slices) << kSliceBits) |
         static_cast<std::uint64_t>(next);
}
int NextOf(std::uint64_t claims) { return static_cast<int>(claims & kSliceMask); }
int SlicesOf(std::uint64_t claims) { return static_cast<int>((claims >> kSliceBits) & kSliceMask); }
std::uint64_t JobOf(std::uint64_t claims) { return claims >> (2 * kSliceBits); }

inline void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#endif
}

// Watches value until it differs from seen, at most kWatchBeforeSleep, then
// sleeps on it; returns the value seen last.
template <typename T>
T WaitForChange(const std::atomic<T>& value, T seen) {
  const auto until = std::chrono::steady_clock::now() + kWatchBeforeSleep;
  for (;;) {
    for (int i = 0; i < 64; ++i) {
      const T now = value.load(std::memory_order_acquire);
      if (now != seen) return now;
      Relax();
    }
    if (std::chrono::steady_clock::now() >= until) break;
  }
  value.wait(seen, std::memory_order_acquire);
  return value.load(std::memory_order_acquire);
}

}  // namespace

std::ptrdiff_t SliceBegin(std::ptrdiff_t count, int slices, int slice) {
  const std::ptrdiff_t base = count / slices, extra = count % slices;
  return slice * base + std::min<std::ptrdiff_t>(slice, extra);
}

TThreadPool::TThreadPool(int threads) {
  const int workers = std::max(threads, 1) - 1;
  workers_.reserve(static_cast<std::size_t>(workers));
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

TThreadPool::~TThreadPool() {
  stopping_.store(true);
  wake_.fetch_add(1, std::memory_order_release);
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
  const int slices = static_cast<int>(std::min<std::ptrdiff_t>(
      {std::ptrdiff_t{Threads()} * kSlicesPerThread, most, std::ptrdiff_t{kMostSlices}}));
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
  body_ = &body;
  count_ = count;
  finished_.store(0, std::memory_order_relaxed);
  const std::uint64_t job = JobOf(claims_.load(std::memory_order_relaxed)) + 1;
  claims_.store(Claims(job, slices, 0), std::memory_order_release);
  wake_.fetch_add(1, std::memory_order_release);
  wake_.notify_all();
  insideParallelFor = true;
  while (RunOneSlice()) {
  }
  insideParallelFor = false;
  for (int done = finished_.load(std::memory_order_acquire); done != slices;)
    done = WaitForChange(finished_, done);
  body_ = nullptr;
}

bool TThreadPool::RunOneSlice() {
  // A look first, so that threads with nothing left don't take the line
  // from those still claiming; then one addition claims, never retried
  // as a compare-and-swap is when threads claim at once.
  if (const std::uint64_t seen = claims_.load(std::memory_order_acquire);
      NextOf(seen) >= SlicesOf(seen))
    return false;
  const std::uint64_t claims = claims_.fetch_add(1, std::memory_order_acq_rel);
  const int slices = SlicesOf(claims), slice = NextOf(claims);
  if (slice >= slices) return false;
  const std::ptrdiff_t begin = SliceBegin(count_, slices, slice);
  const std::ptrdiff_t end = SliceBegin(count_, slices, slice + 1);
  if (begin < end) (*body_)(begin, end);
  if (finished_.fetch_add(1, std::memory_order_acq_rel) + 1 == slices) finished_.notify_one();
  return true;
}

void TThreadPool::Work() {
  insideParallelFor = true;
  std::uint32_t seen = wake_.load(std::memory_order_acquire);
  while (!stopping_.load(std::memory_order_acquire)) {
    while (RunOneSlice()) {
    }
    seen = WaitForChange(wake_, seen);
  }
}
