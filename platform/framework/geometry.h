#pragma once
// Points, sizes and rectangles with the helpers the window classes use.
// They derive from the platform's plain structures, so they pass wherever
// those are expected. Rectangles exclude their right and bottom edges.

#include <algorithm>

#include "platform/win/types.h"

class TPoint : public POINT {
 public:
  TPoint() = default;
  TPoint(int px, int py) { x = px, y = py; }
  TPoint(const POINT& p) : POINT(p) {}
  TPoint operator+(const TPoint& o) const { return TPoint(x + o.x, y + o.y); }
  TPoint operator-(const TPoint& o) const { return TPoint(x - o.x, y - o.y); }
  TPoint& operator+=(const TPoint& o) { x += o.x, y += o.y; return *this; }
  TPoint& operator-=(const TPoint& o) { x -= o.x, y -= o.y; return *this; }
  TPoint OffsetBy(int dx, int dy) const { return TPoint(x + dx, y + dy); }
  bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
};

class TSize : public SIZE {
 public:
  TSize() = default;
  TSize(int w, int h) { cx = w, cy = h; }
  TSize(const SIZE& s) : SIZE(s) {}
  bool operator==(const TSize& o) const { return cx == o.cx && cy == o.cy; }
};

class TRect : public RECT {
 public:
  TRect() = default;
  TRect(int l, int t, int r, int b) { Set(l, t, r, b); }
  TRect(const RECT& r) : RECT(r) {}
  TRect(const TPoint& origin, const TSize& extent) {
    Set(origin.x, origin.y, origin.x + extent.cx, origin.y + extent.cy);
  }
  TRect(const TPoint& topLeft, const TPoint& bottomRight) {
    Set(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
  }

  void Set(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  TSize Size() const { return TSize(Width(), Height()); }
  TPoint TopLeft() const { return TPoint(left, top); }
  TPoint BottomRight() const { return TPoint(right, bottom); }
  bool IsEmpty() const { return left >= right || top >= bottom; }
  bool Contains(const TPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  TRect& Offset(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; return *this; }
  TRect OffsetBy(int dx, int dy) const { return TRect(*this).Offset(dx, dy); }
  TRect& Inflate(int dx, int dy) { left -= dx, right += dx, top -= dy, bottom += dy; return *this; }
  TRect InflatedBy(int dx, int dy) const { return TRect(*this).Inflate(dx, dy); }
  TRect operator&(const TRect& o) const {
    TRect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom));
    return r.IsEmpty() ? TRect() : r;
  }
  TRect operator|(const TRect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return TRect(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom));
  }
  bool operator==(const TRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};
