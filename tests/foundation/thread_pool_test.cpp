// The pool's static partition: every item once, slices in order, nested and
// concurrent calls run inline.
#include "foundation/thread_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

TEST(ThreadPool, SlicesCoverTheRangeOnceInOrder) {
  struct Case {
    int threads;
    std::ptrdiff_t count, minSlice;
    int slices;  // expected number of slices that run
  };
  for (const Case c : {Case{1, 10, 1, 1}, Case{4, 10, 1, 4}, Case{4, 3, 1, 3}, Case{7, 100, 30, 3},
                       Case{3, 0, 1, 0}}) {
    TThreadPool pool(c.threads);
    std::vector<int> hits(static_cast<std::size_t>(c.count), 0);
    std::vector<std::ptrdiff_t> begins(static_cast<std::size_t>(c.threads), -1);
    std::mutex mutex;
    pool.ParallelFor(c.count, c.minSlice, [&](std::ptrdiff_t b, std::ptrdiff_t e) {
      for (std::ptrdiff_t i = b; i < e; ++i) ++hits[static_cast<std::size_t>(i)];
      std::lock_guard<std::mutex> lock(mutex);
      for (auto& slot : begins)
        if (slot < 0) {
          slot = b;
          break;
        }
    });
    for (const int h : hits) EXPECT_EQ(h, 1);
    EXPECT_EQ(std::count_if(begins.begin(), begins.end(), [](auto b) { return b >= 0; }),
              c.slices)
        << c.threads << " threads, " << c.count;
  }
}

// Jobs in quick succession find the workers still watching; jobs after a
// pause find them asleep. Either way every item runs once, and the caller
// returns only when all have run. With more threads than slices, claims
// that come too late for one job must take nothing from the next.
TEST(ThreadPool, JobsBackToBackAndAfterPausesRunEveryItemOnce) {
  struct Case {
    int threads;
    std::size_t items;
    int rounds;
  };
  for (const Case c : {Case{6, 997, 40}, Case{16, 3, 400}, Case{16, 40, 400}}) {
    TThreadPool pool(c.threads);
    std::vector<std::atomic<int>> hits(c.items);
    for (int round = 0; round < c.rounds; ++round) {
      if (round % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      pool.ParallelFor(static_cast<std::ptrdiff_t>(hits.size()), 1, [&](std::ptrdiff_t b, std::ptrdiff_t e) {
        for (std::ptrdiff_t i = b; i < e; ++i) hits[static_cast<std::size_t>(i)].fetch_add(1);
      });
      for (const auto& h : hits)
        ASSERT_EQ(h.load(), round + 1) << c.threads << " threads, " << c.items << " items, round " << round;
    }
  }
}

TEST(ThreadPool, NestedAndConcurrentCallsRunInline) {
  TThreadPool pool(4);
  std::vector<long> sums(8, 0);
  pool.ParallelFor(8, 1, [&](std::ptrdiff_t b, std::ptrdiff_t e) {
    for (std::ptrdiff_t i = b; i < e; ++i)
      pool.ParallelFor(100, 1, [&](std::ptrdiff_t ib, std::ptrdiff_t ie) {
        for (std::ptrdiff_t k = ib; k < ie; ++k) sums[static_cast<std::size_t>(i)] += k;
      });
  });
  for (const long s : sums) EXPECT_EQ(s, 4950);

  // Two callers at once: one gets the workers, the other runs its slices
  // itself; both see every item once.
  std::vector<int> a(1000, 0), b(1000, 0);
  {
    auto fill = [&pool](std::vector<int>& v) {
      for (int round = 0; round < 50; ++round)
        pool.ParallelFor(static_cast<std::ptrdiff_t>(v.size()), 1,
                         [&](std::ptrdiff_t from, std::ptrdiff_t to) {
                           for (std::ptrdiff_t i = from; i < to; ++i) ++v[static_cast<std::size_t>(i)];
                         });
    };
    std::jthread first([&] { fill(a); });
    std::jthread second([&] { fill(b); });
  }
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i] == 50 && b[i] == 50) << i;
}

}  // namespace
