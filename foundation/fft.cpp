#include "foundation/fft.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "foundation/fft_passes.h"
#include "foundation/thread_pool.h"

namespace {

// log2 of n, or -1 when n is not a positive power of two.
int Exponent(int n) {
  if (n <= 0 || (n & (n - 1)) != 0) return -1;
  int m = 0;
  while ((1 << m) < n) ++m;
  return m;
}

template <typename T>
std::unique_ptr<T[]> NewArray(std::size_t n) {
  return std::unique_ptr<T[]>(new (std::nothrow) T[n]);
}

// The twiddle tables of one length, made on its first transform and kept
// for the process: transforms of one size follow each other (every PSF of a
// run), and the tables cost more than a small transform.
struct TTwiddles {
  std::unique_ptr<float[]> cosines, sines;
};

// The tables of exponent m; null when the memory isn't there.
const TTwiddles* TwiddlesOf(int m) {
  static std::mutex mutex;
  static TTwiddles tables[32];
  std::lock_guard<std::mutex> lock(mutex);
  TTwiddles& t = tables[m];
  if (!t.cosines) {
    const auto count = static_cast<std::size_t>(FFTTwiddleCount(m)) + 1;
    auto cosines = NewArray<float>(count), sines = NewArray<float>(count);
    if (!cosines || !sines) return nullptr;
    FFTMakeTwiddles(m, cosines.get(), sines.get());
    t.sines = std::move(sines);
    t.cosines = std::move(cosines);
  }
  return &t;
}

void Reverse(float* data, int first, int last, int stride) {
  const auto at = [&](int i) -> float& {
    return data[static_cast<std::size_t>(i) * static_cast<std::size_t>(stride)];
  };
  while (first < last) {
    std::swap(at(first), at(last));
    ++first;
    --last;
  }
}

}  // namespace

int FFT1D(int n, float* re, float* im, int direction) {
  const int m = Exponent(n);
  if (m < 0) return 0;
  const TTwiddles* twiddles = TwiddlesOf(m);
  if (!twiddles) return 0;
  FFT1DPass(direction, m, n, twiddles->cosines.get(), twiddles->sines.get(), re, im);
  return 1;
}

namespace {

// Lines handed to a thread at a time: a whole cache line across the columns.
constexpr int kLinesPerSlice = 16;

// One thread's strip buffers, real and imaginary, of `size` floats each.
struct TStrip {
  std::size_t size = 0;
  std::unique_ptr<float[]> re, im;
};

// Strips left by finished transforms, for the next ones to take: a PSF run
// transforms one size after another on every core, and fresh buffers would
// cost their page faults every time. At most kKeptStrips stay.
class TStripStore {
 public:
  static TStripStore& Shared() {
    static TStripStore store;
    return store;
  }
  // A strip of at least size floats; null ones when the memory isn't there.
  TStrip Take(std::size_t size) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (auto it = kept_.begin(); it != kept_.end(); ++it)
        if (it->size >= size) {
          TStrip strip = std::move(*it);
          kept_.erase(it);
          return strip;
        }
    }
    TStrip strip;
    strip.re = NewArray<float>(size);
    strip.im = NewArray<float>(size);
    if (strip.re && strip.im) strip.size = size;
    return strip;
  }
  void Give(TStrip strip) {
    if (strip.size == 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (kept_.size() < kKeptStrips) kept_.push_back(std::move(strip));
  }

 private:
  static constexpr std::size_t kKeptStrips = 64;
  std::mutex mutex_;
  std::vector<TStrip> kept_;
};

// The strip buffers of the threads that transform lines at once, taken
// before any line is touched so that a lack of memory leaves the data as it
// was; back to the store when the transform is done.
class TStripBuffers {
 public:
  ~TStripBuffers() {
    for (TStrip& strip : strips_) TStripStore::Shared().Give(std::move(strip));
  }
  bool Make(int threads, int n) {
    const auto size = static_cast<std::size_t>(FFTStripBufferCount(n));
    for (int i = 0; i < threads; ++i) {
      strips_.push_back(TStripStore::Shared().Take(size));
      if (strips_.back().size == 0) return false;
      free_.push_back(i);
    }
    return true;
  }
  int Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    const int i = free_.back();
    free_.pop_back();
    return i;
  }
  void Give(int i) {
    std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(i);
  }
  float* Re(int i) const { return strips_[static_cast<std::size_t>(i)].re.get(); }
  float* Im(int i) const { return strips_[static_cast<std::size_t>(i)].im.get(); }

 private:
  std::vector<TStrip> strips_;
  std::vector<int> free_;
  std::mutex mutex_;
};

}  // namespace

int FFT2D(int width, int height, float* re, float* im, int direction, TThreadPool* pool) {
  const int mw = Exponent(width);
  const int mh = Exponent(height);
  if (mw < 0 || mh < 0) return 0;
  const TTwiddles* rows = TwiddlesOf(mw);
  const TTwiddles* columns = TwiddlesOf(mh);
  // A pool's threads run at most that many slices at once.
  const int longest = std::max(width, height);
  const int threads = pool ? std::min(pool->Threads(), std::max(1, longest / kLinesPerSlice)) : 1;
  TStripBuffers buffers;
  if (!rows || !columns || !buffers.Make(threads, longest)) return 0;

  // n-element lines, `lines` of them, line e at e * lineStride.
  const auto pass = [&](const TTwiddles& twiddles, int m, int n, int lines,
                        std::ptrdiff_t lineStride, std::ptrdiff_t elementStride) {
    const auto run = [&](std::ptrdiff_t first, std::ptrdiff_t last) {
      const int b = buffers.Take();
      const std::ptrdiff_t from = first * kLinesPerSlice;
      const int span = static_cast<int>(std::min<std::ptrdiff_t>(last * kLinesPerSlice, lines) - from);
      FFTLinesPass(direction, m, n, span, lineStride, elementStride, twiddles.cosines.get(),
                   twiddles.sines.get(), re + from * lineStride, im + from * lineStride,
                   buffers.Re(b), buffers.Im(b));
      buffers.Give(b);
    };
    const std::ptrdiff_t slices = (lines + kLinesPerSlice - 1) / kLinesPerSlice;
    if (threads > 1)
      pool->ParallelFor(slices, 1, run);
    else
      run(0, slices);
  };
  pass(*rows, mw, width, height, width, 1);
  pass(*columns, mh, height, width, 1, width);
  return 1;
}

void FFTShift2D(int width, int height, float* data) {
  // new[k] = old[(n/2 - k) mod n] is two reversals: of 0 ... n/2 and of
  // n/2 + 1 ... n - 1.
  for (int y = 0; y < height; ++y) {
    float* row = data + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    Reverse(row, 0, width / 2, 1);
    Reverse(row, width / 2 + 1, width - 1, 1);
  }
  for (int x = 0; x < width; ++x) {
    Reverse(data + x, 0, height / 2, width);
    Reverse(data + x, height / 2 + 1, height - 1, width);
  }
}
