#pragma once
// A set of pixels as horizontal bands of sorted, disjoint spans: the form of
// regions, clip areas and the output of the shape rasterisers.

#include <span>
#include <vector>

#include "platform/win/types.h"

namespace gdi {

struct Span {
  int x0 = 0;  // first pixel
  int x1 = 0;  // one past the last pixel
  bool operator==(const Span&) const = default;
};

// Shapes are rasterised only within a million pixels of the device origin,
// so that wild coordinates cost no more than sane ones.
constexpr int kCoordinateLimit = 1 << 20;

// The spans of one row of SpanRows. Most rows of a shape hold one or two:
// those stay inside, so that filling a shape costs no allocation per row.
class SpanRow {
 public:
  void push_back(const Span& s) {
    if (count_ < kInside) {
      inside_[count_++] = s;
      return;
    }
    if (count_ == kInside) more_.assign(inside_, inside_ + kInside);
    more_.push_back(s);
    ++count_;
  }
  const Span* begin() const { return count_ <= kInside ? inside_ : more_.data(); }
  const Span* end() const { return begin() + count_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  operator std::span<const Span>() const { return {begin(), count_}; }

 private:
  static constexpr std::size_t kInside = 2;
  Span inside_[kInside];
  std::vector<Span> more_;
  std::size_t count_ = 0;
};

// Rows of spans, one list per row starting at `top`; lists may overlap and
// come unsorted. Shapes collect pixels here before they become a region;
// whatever lies outside `limit` is dropped, and the rasterisers skip it.
struct SpanRows {
  int top = 0;
  std::vector<SpanRow> rows;
  RECT limit{-kCoordinateLimit, -kCoordinateLimit, kCoordinateLimit, kCoordinateLimit};
  void Add(int y, int x0, int x1);
};

// The spans of one row sorted, without empty ones, overlapping and touching
// ones joined: the form a band holds. out is overwritten; reused from row to
// row, it spares each row an allocation.
void NormaliseSpans(std::span<const Span> spans, std::vector<Span>& out);

enum class CombineOp { And, Or, Xor, Diff };

class RegionShape {
 public:
  struct Band {
    int top = 0;
    int bottom = 0;
    std::vector<Span> spans;
    bool operator==(const Band&) const = default;
  };

  RegionShape() = default;
  static RegionShape FromRect(int left, int top, int right, int bottom);
  static RegionShape FromRows(const SpanRows& rows);
  static RegionShape Combine(const RegionShape& a, const RegionShape& b, CombineOp op);

  bool Empty() const { return bands_.empty(); }
  bool IsRect() const { return bands_.size() == 1 && bands_[0].spans.size() == 1; }
  RECT Bounds() const;
  bool Contains(int x, int y) const;
  bool Intersects(const RECT& rect) const;
  void Offset(int dx, int dy);
  const std::vector<Band>& Bands() const { return bands_; }
  // The spans of row y, or null when the row is empty.
  const std::vector<Span>* Row(int y) const;
  bool operator==(const RegionShape&) const = default;

  // Calls f(x0, x1) for each part of the span [x0, x1) of row y inside the region.
  template <class F>
  void ClipSpan(int y, int x0, int x1, F&& f) const {
    const std::vector<Span>* row = Row(y);
    if (row == nullptr) return;
    for (const Span& s : *row) {
      if (s.x1 <= x0) continue;
      if (s.x0 >= x1) break;
      f(s.x0 > x0 ? s.x0 : x0, s.x1 < x1 ? s.x1 : x1);
    }
  }

 private:
  void AppendBand(int top, int bottom, const std::vector<Span>& spans);
  // The part inside the rectangle, as Combine with And makes it.
  RegionShape ClippedTo(const RECT& r) const;
  // The rest outside the rectangle, as Combine with Diff makes it.
  RegionShape WithoutRect(const RECT& r) const;
  std::vector<Band> bands_;
};

}  // namespace gdi
