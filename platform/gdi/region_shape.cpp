#include "platform/gdi/region_shape.h"

#include <algorithm>

namespace gdi {
namespace {

bool Inside(const std::vector<Span>& spans, int x) {
  auto it = std::upper_bound(spans.begin(), spans.end(), x,
                             [](int v, const Span& s) { return v < s.x1; });
  return it != spans.end() && it->x0 <= x;
}

bool Apply(CombineOp op, bool a, bool b) {
  switch (op) {
    case CombineOp::And: return a && b;
    case CombineOp::Or: return a || b;
    case CombineOp::Xor: return a != b;
    case CombineOp::Diff: return a && !b;
  }
  return false;
}

// The spans of a row of the combination into out; edges is scratch.
void CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, CombineOp op,
                  std::vector<int>& edges, std::vector<Span>& out) {
  edges.clear();
  for (const Span& s : a) edges.insert(edges.end(), {s.x0, s.x1});
  for (const Span& s : b) edges.insert(edges.end(), {s.x0, s.x1});
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  out.clear();
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    int x = edges[i];
    if (!Apply(op, Inside(a, x), Inside(b, x))) continue;
    if (!out.empty() && out.back().x1 == x) {
      out.back().x1 = edges[i + 1];
    } else {
      out.push_back({x, edges[i + 1]});
    }
  }
}

}  // namespace

void NormaliseSpans(std::span<const Span> spans, std::vector<Span>& out) {
  out.assign(spans.begin(), spans.end());
  std::sort(out.begin(), out.end(), [](const Span& a, const Span& b) { return a.x0 < b.x0; });
  std::size_t n = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const Span s = out[i];
    if (s.x1 <= s.x0) continue;
    if (n > 0 && s.x0 <= out[n - 1].x1) {
      out[n - 1].x1 = std::max(out[n - 1].x1, s.x1);
    } else {
      out[n++] = s;
    }
  }
  out.resize(n);
}

void SpanRows::Add(int y, int x0, int x1) {
  if (y < limit.top || y >= limit.bottom) return;
  x0 = std::max<int>(x0, limit.left);
  x1 = std::min<int>(x1, limit.right);
  if (x1 <= x0) return;
  if (rows.empty()) top = y;
  if (y < top) {
    rows.insert(rows.begin(), static_cast<std::size_t>(top - y), {});
    top = y;
  }
  std::size_t index = static_cast<std::size_t>(y - top);
  if (index >= rows.size()) rows.resize(index + 1);
  rows[index].push_back({x0, x1});
}

RegionShape RegionShape::FromRect(int left, int top, int right, int bottom) {
  RegionShape r;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left < right && top < bottom) r.bands_.push_back({top, bottom, {{left, right}}});
  return r;
}

RegionShape RegionShape::FromRows(const SpanRows& rows) {
  RegionShape r;
  std::vector<Span> spans;
  for (std::size_t i = 0; i < rows.rows.size(); ++i) {
    int y = rows.top + static_cast<int>(i);
    NormaliseSpans(rows.rows[i], spans);
    r.AppendBand(y, y + 1, spans);
  }
  return r;
}

void RegionShape::AppendBand(int top, int bottom, const std::vector<Span>& spans) {
  if (spans.empty() || bottom <= top) return;
  if (!bands_.empty() && bands_.back().bottom == top && bands_.back().spans == spans) {
    bands_.back().bottom = bottom;
    return;
  }
  bands_.push_back({top, bottom, spans});
}

RegionShape RegionShape::ClippedTo(const RECT& r) const {
  RegionShape out;
  std::vector<Span> spans;
  for (const Band& band : bands_) {
    const int top = std::max<int>(band.top, r.top);
    const int bottom = std::min<int>(band.bottom, r.bottom);
    if (top >= bottom) continue;
    spans.clear();
    for (const Span& s : band.spans) {
      const int x0 = std::max<int>(s.x0, r.left);
      const int x1 = std::min<int>(s.x1, r.right);
      if (x0 < x1) spans.push_back({x0, x1});
    }
    // Bands that differed only outside the rectangle join here.
    out.AppendBand(top, bottom, spans);
  }
  return out;
}

RegionShape RegionShape::WithoutRect(const RECT& r) const {
  RegionShape out;
  std::vector<Span> spans;
  for (const Band& band : bands_) {
    const int top = std::max<int>(band.top, r.top);
    const int bottom = std::min<int>(band.bottom, r.bottom);
    if (top >= bottom) {
      out.AppendBand(band.top, band.bottom, band.spans);
      continue;
    }
    spans.clear();
    for (const Span& s : band.spans) {
      if (s.x1 <= r.left || s.x0 >= r.right) {
        spans.push_back(s);
        continue;
      }
      if (s.x0 < r.left) spans.push_back({s.x0, static_cast<int>(r.left)});
      if (s.x1 > r.right) spans.push_back({static_cast<int>(r.right), s.x1});
    }
    // Above, beside and below the rectangle; pieces alike join.
    out.AppendBand(band.top, top, band.spans);
    out.AppendBand(top, bottom, spans);
    out.AppendBand(bottom, band.bottom, band.spans);
  }
  return out;
}

RegionShape RegionShape::Combine(const RegionShape& a, const RegionShape& b, CombineOp op) {
  // An empty side leaves the other or nothing; clips and the areas of
  // children are mostly rectangles, cut without a split at every edge.
  if (a.Empty() || b.Empty()) {
    if (op == CombineOp::And) return RegionShape();
    if (op == CombineOp::Diff) return a;
    return a.Empty() ? b : a;
  }
  if (op == CombineOp::And && b.IsRect()) return a.ClippedTo(b.Bounds());
  if (op == CombineOp::And && a.IsRect()) return b.ClippedTo(a.Bounds());
  if (op == CombineOp::Diff && b.IsRect()) return a.WithoutRect(b.Bounds());
  std::vector<int> ys;
  for (const Band& band : a.bands_) ys.insert(ys.end(), {band.top, band.bottom});
  for (const Band& band : b.bands_) ys.insert(ys.end(), {band.top, band.bottom});
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  static const std::vector<Span> kNone;
  RegionShape out;
  std::vector<int> edges;
  std::vector<Span> spans;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    const std::vector<Span>* ra = a.Row(ys[i]);
    const std::vector<Span>* rb = b.Row(ys[i]);
    CombineSpans(ra ? *ra : kNone, rb ? *rb : kNone, op, edges, spans);
    out.AppendBand(ys[i], ys[i + 1], spans);
  }
  return out;
}

RECT RegionShape::Bounds() const {
  RECT r;
  if (bands_.empty()) return r;
  r.top = bands_.front().top;
  r.bottom = bands_.back().bottom;
  r.left = bands_.front().spans.front().x0;
  r.right = bands_.front().spans.back().x1;
  for (const Band& band : bands_) {
    r.left = std::min<LONG>(r.left, band.spans.front().x0);
    r.right = std::max<LONG>(r.right, band.spans.back().x1);
  }
  return r;
}

const std::vector<Span>* RegionShape::Row(int y) const {
  auto it = std::upper_bound(bands_.begin(), bands_.end(), y,
                             [](int v, const Band& b) { return v < b.bottom; });
  if (it == bands_.end() || it->top > y) return nullptr;
  return &it->spans;
}

bool RegionShape::Contains(int x, int y) const {
  const std::vector<Span>* row = Row(y);
  return row != nullptr && Inside(*row, x);
}

bool RegionShape::Intersects(const RECT& rect) const {
  for (const Band& band : bands_) {
    if (band.bottom <= rect.top || band.top >= rect.bottom) continue;
    for (const Span& s : band.spans) {
      if (s.x1 > rect.left && s.x0 < rect.right) return true;
    }
  }
  return false;
}

void RegionShape::Offset(int dx, int dy) {
  for (Band& band : bands_) {
    band.top += dy;
    band.bottom += dy;
    for (Span& s : band.spans) {
      s.x0 += dx;
      s.x1 += dx;
    }
  }
}

}  // namespace gdi
