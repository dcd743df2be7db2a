#include "ui/tables/dotted_line.h"

namespace {

struct DotWalk {
  HDC dc;
  COLORREF on, off;
  int period;
  int counter = 0;
};

void Dot(int x, int y, LPARAM data) {
  auto& walk = *reinterpret_cast<DotWalk*>(data);
  if (walk.counter == 0) {
    ::SetPixel(walk.dc, x, y, walk.on);
    walk.counter = walk.period;
  } else {
    --walk.counter;
    ::SetPixel(walk.dc, x, y, walk.off);
  }
}

}  // namespace

void DottedLine(HDC dc, POINT a, POINT b, COLORREF on, COLORREF off, int period, int phase) {
  // The counter counts the "off" points left before the next "on" one.
  const int into = phase % (period + 1);
  DotWalk walk{dc, on, off, period, into == 0 ? 0 : period + 1 - into};
  ::LineDDA(a.x, a.y, b.x, b.y, Dot, reinterpret_cast<LPARAM>(&walk));
}

void DottedFrame(HDC dc, const RECT& r, COLORREF on, COLORREF off, int period) {
  DottedLine(dc, {r.left, r.top}, {r.right - 1, r.top}, on, off, period);
  DottedLine(dc, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, on, off, period);
  DottedLine(dc, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}, on, off, period);
  DottedLine(dc, {r.left, r.bottom - 1}, {r.left, r.top}, on, off, period);
}
