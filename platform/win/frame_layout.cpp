#include "platform/win/frame_layout.h"

#include <algorithm>

#include "platform/win/messages.h"
#include "platform/win/rect.h"
#include "platform/win/system_metrics.h"
#include "platform/win/window_styles.h"

namespace {

int FrameWidth(DWORD style, DWORD exStyle) {
  if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return GetSystemMetrics(SM_CXDLGFRAME);
  if (style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
  return 0;
}

bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

// Caption buttons: square-ish boxes two pixels inside the caption bar.
constexpr int kButtonInset = 2;

}  // namespace

FrameLayout ComputeFrameLayout(DWORD style, DWORD exStyle, bool hasMenu, int width, int height) {
  FrameLayout f;
  f.width = width;
  f.height = height;
  f.border = FrameWidth(style, exStyle);
  RECT inner{f.border, f.border, std::max(f.border, width - f.border),
             std::max(f.border, height - f.border)};
  if (HasCaption(style)) {
    const int captionHeight = GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
    f.caption = RECT{inner.left, inner.top, inner.right, std::min(inner.bottom, inner.top + captionHeight)};
    inner.top = std::min(inner.bottom, inner.top + GetSystemMetrics(SM_CYCAPTION));
    const int bh = captionHeight - 2 * kButtonInset;
    const int bw = GetSystemMetrics(SM_CXSIZE) - 2;
    if (style & WS_SYSMENU) {
      f.systemMenu = RECT{f.caption.left + kButtonInset, f.caption.top + kButtonInset,
                          f.caption.left + kButtonInset + bh, f.caption.top + kButtonInset + bh};
      f.closeButton = RECT{f.caption.right - kButtonInset - bw, f.caption.top + kButtonInset,
                           f.caption.right - kButtonInset, f.caption.top + kButtonInset + bh};
      int right = f.closeButton.left - kButtonInset;
      if (style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) {
        f.maxButton = RECT{right - bw, f.closeButton.top, right, f.closeButton.bottom};
        f.minButton = RECT{right - 2 * bw, f.closeButton.top, right - bw, f.closeButton.bottom};
      }
    }
  }
  if (hasMenu) {
    f.menuBar = RECT{inner.left, inner.top, inner.right,
                     std::min(inner.bottom, inner.top + GetSystemMetrics(SM_CYMENU))};
    inner.top = f.menuBar.bottom;
  }
  if (exStyle & WS_EX_CLIENTEDGE) InflateRect(&inner, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
  if (inner.right < inner.left) inner.right = inner.left;
  if (inner.bottom < inner.top) inner.bottom = inner.top;
  f.clientEdge = inner;
  const int sv = GetSystemMetrics(SM_CXVSCROLL);
  const int sh = GetSystemMetrics(SM_CYHSCROLL);
  const bool v = (style & WS_VSCROLL) && inner.right - inner.left >= sv;
  const bool h = (style & WS_HSCROLL) && inner.bottom - inner.top >= sh;
  if (v) f.vscroll = RECT{inner.right - sv, inner.top, inner.right, h ? inner.bottom - sh : inner.bottom};
  if (h) f.hscroll = RECT{inner.left, inner.bottom - sh, v ? inner.right - sv : inner.right, inner.bottom};
  if (v && h) f.sizeBox = RECT{inner.right - sv, inner.bottom - sh, inner.right, inner.bottom};
  f.client = inner;
  if (v) f.client.right -= sv;
  if (h) f.client.bottom -= sh;
  return f;
}

LRESULT FrameHitTest(const FrameLayout& f, DWORD style, POINT p) {
  const int width = f.width, height = f.height;
  const RECT whole{0, 0, width, height};
  if (!PtInRect(&whole, p)) return HTNOWHERE;
  if (PtInRect(&f.client, p)) return HTCLIENT;
  if (PtInRect(&f.vscroll, p)) return HTVSCROLL;
  if (PtInRect(&f.hscroll, p)) return HTHSCROLL;
  if (PtInRect(&f.sizeBox, p)) return HTSIZE;
  if (PtInRect(&f.menuBar, p)) return HTMENU;
  if (PtInRect(&f.caption, p)) {
    if (PtInRect(&f.closeButton, p)) return HTCLOSE;
    if (PtInRect(&f.maxButton, p)) return HTMAXBUTTON;
    if (PtInRect(&f.minButton, p)) return HTMINBUTTON;
    if (PtInRect(&f.systemMenu, p)) return HTSYSMENU;
    return HTCAPTION;
  }
  const bool onFrame = p.x < f.border || p.y < f.border || p.x >= width - f.border ||
                       p.y >= height - f.border;
  if (!onFrame || !(style & WS_THICKFRAME)) return HTBORDER;
  // Corners reach along each edge as far as a caption button is wide.
  const int corner = GetSystemMetrics(SM_CXSIZE);
  const bool left = p.x < corner, right = p.x >= width - corner;
  const bool top = p.y < corner, bottom = p.y >= height - corner;
  if (p.y < f.border) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
  if (p.y >= height - f.border) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
  if (p.x < f.border) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
  return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
}

namespace {

struct Track {
  int start = 0;   // first pixel of the track along the bar
  int length = 0;  // pixels between the arrow buttons
  int thumb = 0;   // thumb length, 0 without a thumb
  int span = 0;    // positions the thumb can take, beyond the first
};

Track TrackOf(const RECT& bar, bool vertical, int min, int max, unsigned page) {
  const int along = vertical ? bar.bottom - bar.top : bar.right - bar.left;
  const int across = vertical ? bar.right - bar.left : bar.bottom - bar.top;
  const int arrow = std::min(across, along / 2);
  Track t;
  t.start = arrow;
  t.length = std::max(0, along - 2 * arrow);
  const int range = max - min;
  const int lastPos = page > 0 ? max - static_cast<int>(page) + 1 : max;
  t.span = std::max(0, lastPos - min);
  if (range <= 0 || t.span <= 0) return t;
  constexpr int kMinThumb = 8;
  int thumb = page > 0 ? static_cast<int>(static_cast<long long>(t.length) * page / (range + 1))
                       : GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
  thumb = std::max(thumb, kMinThumb);
  if (thumb > t.length) return t;  // too short for a thumb
  t.thumb = thumb;
  return t;
}

RECT Span(const RECT& bar, bool vertical, int from, int to) {
  if (vertical) return RECT{bar.left, bar.top + from, bar.right, bar.top + to};
  return RECT{bar.left + from, bar.top, bar.left + to, bar.bottom};
}

}  // namespace

ScrollBarLayout ComputeScrollBarLayout(const RECT& bar, bool vertical, int min, int max,
                                       unsigned page, int pos) {
  const Track t = TrackOf(bar, vertical, min, max, page);
  ScrollBarLayout s;
  s.lineUp = Span(bar, vertical, 0, t.start);
  s.lineDown = Span(bar, vertical, t.start + t.length, 2 * t.start + t.length);
  if (t.thumb == 0) {
    s.pageUp = Span(bar, vertical, t.start, t.start + t.length);
    return s;
  }
  const int clamped = std::clamp(pos - min, 0, t.span);
  const int offset = static_cast<int>(static_cast<long long>(t.length - t.thumb) * clamped / t.span);
  s.pageUp = Span(bar, vertical, t.start, t.start + offset);
  s.thumb = Span(bar, vertical, t.start + offset, t.start + offset + t.thumb);
  s.pageDown = Span(bar, vertical, t.start + offset + t.thumb, t.start + t.length);
  return s;
}

int ScrollPosFromThumb(const RECT& bar, bool vertical, int min, int max, unsigned page, int along) {
  const Track t = TrackOf(bar, vertical, min, max, page);
  if (t.thumb == 0 || t.length == t.thumb) return min;
  const int offset = std::clamp(along - t.start, 0, t.length - t.thumb);
  const long long free = t.length - t.thumb;
  return min + static_cast<int>((static_cast<long long>(offset) * t.span + free / 2) / free);
}
