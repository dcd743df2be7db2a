#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/device_target.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pens_brushes.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "platform/win/painting.h"
#include "platform/win/rect.h"
#include "platform/win/system_colors.h"
#include "platform/win/timers.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

struct DcRecord {
  HDC dc = nullptr;
  HWND hwnd = nullptr;
  HWND top = nullptr;
  std::shared_ptr<Raster> raster;  // kept alive while the DC is out
  DeviceTarget target;
};

std::vector<DcRecord>& Dcs() {
  static std::vector<DcRecord> dcs;
  return dcs;
}

DcRecord* RecordOf(HDC dc) {
  for (DcRecord& r : Dcs())
    if (r.dc == dc) return &r;
  return nullptr;
}

RECT Offset(RECT r, POINT by) {
  OffsetRect(&r, by.x, by.y);
  return r;
}

// The window's part of its top-level raster, cut by every ancestor's client area.
RECT VisibleInRaster(const Window& w, bool client) {
  const POINT origin = RasterOrigin(w);
  RECT r = client ? Offset(Layout(w).client, origin) : RECT{origin.x, origin.y, origin.x + w.Width(), origin.y + w.Height()};
  const Window* cur = &w;
  while (cur->IsChild()) {
    const Window* p = Find(cur->parent);
    if (!p) break;
    const RECT pc = Offset(Layout(*p).client, RasterOrigin(*p));
    if (!IntersectRect(&r, &r, &pc)) return RECT{};
    cur = p;
  }
  if (const Window* top = TopLevelOf(const_cast<Window*>(&w))) {
    const RECT all{0, 0, top->Width(), top->Height()};
    if (!IntersectRect(&r, &r, &all)) return RECT{};
  }
  return r;
}

std::vector<RECT> Excluded(const Window& w) {
  std::vector<RECT> out;
  if (w.style & WS_CLIPCHILDREN) {
    for (HWND c : w.children) {
      const Window* cw = Find(c);
      if (cw && (cw->style & WS_VISIBLE)) out.push_back(Offset(RECT{0, 0, cw->Width(), cw->Height()}, RasterOrigin(*cw)));
    }
  }
  if (w.IsChild() && (w.style & WS_CLIPSIBLINGS)) {
    if (const Window* p = Find(w.parent)) {
      for (HWND s : p->children) {
        if (s == w.handle) break;  // siblings after it lie below
        const Window* sw = Find(s);
        if (sw && (sw->style & WS_VISIBLE)) out.push_back(Offset(RECT{0, 0, sw->Width(), sw->Height()}, RasterOrigin(*sw)));
      }
    }
  }
  return out;
}

DeviceTarget TargetFor(const Window& w, const Window& top, bool whole, const RECT* paint) {
  DeviceTarget t;
  t.raster = top.raster.get();
  const POINT origin = RasterOrigin(w);
  const RECT c = Layout(w).client;
  t.origin = whole ? origin : POINT{origin.x + c.left, origin.y + c.top};
  t.clip = IsShown(w) ? VisibleInRaster(w, !whole) : RECT{};
  if (paint) {
    const RECT p = Offset(*paint, t.origin);
    if (!IntersectRect(&t.clip, &t.clip, &p)) t.clip = RECT{};
  }
  t.excluded = Excluded(w);
  t.kind = whole ? DeviceKind::WholeWindow : DeviceKind::Client;
  t.device_size = ScreenSize();
  return t;
}

bool OwnsDc(const Window& w) { return (w.cls->wc.style & (CS_OWNDC | CS_CLASSDC)) != 0; }

std::vector<HWND>& OwnDcWindows() {
  static std::vector<HWND> windows;
  return windows;
}

// The window's own DC, made on first use, aimed at its client area (or at
// the part being painted).
HDC OwnDc(Window& w, Window& top, const RECT* paint) {
  const DeviceTarget t = TargetFor(w, top, false, paint);
  if (w.ownDc) {
    UpdateDeviceTarget(w.ownDc, t);
    return w.ownDc;
  }
  w.ownDc = CreateDeviceContext(t);
  if (w.ownDc) OwnDcWindows().push_back(w.handle);
  return w.ownDc;
}

Window* OwnerOfOwnDc(HDC dc) {
  for (HWND h : OwnDcWindows())
    if (Window* w = Find(h); w && w->ownDc == dc) return w;
  return nullptr;
}

HDC MakeDc(HWND hwnd, bool whole, const RECT* paint) {
  Window* w = Find(hwnd);
  Window* top = TopLevelOf(w);
  if (!w || !top || !top->raster) return nullptr;
  if (!whole && OwnsDc(*w)) return OwnDc(*w, *top, paint);
  HideCaretForPainting(hwnd);
  DcRecord r;
  r.hwnd = hwnd;
  r.top = top->handle;
  r.raster = top->raster;
  r.target = TargetFor(*w, *top, whole, paint);
  r.dc = CreateDeviceContext(r.target);
  if (!r.dc) {
    ShowCaretAfterPainting(hwnd);
    return nullptr;
  }
  Dcs().push_back(std::move(r));
  return Dcs().back().dc;
}

// The screen: the shown top-level windows over the desktop colour.
Raster& ScreenRaster() {
  static Raster screen;
  const SIZE size = ScreenSize();
  screen.Resize(size.cx, size.cy, gdi::ToPixel(GetSysColor(COLOR_BACKGROUND)));
  const std::vector<HWND>& tops = TopLevels();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    const Window* w = Find(*it);
    if (!w || !(w->style & WS_VISIBLE) || !w->raster) continue;
    const Raster& src = *w->raster;
    for (int y = 0; y < src.height; ++y) {
      const int sy = w->rect.top + y;
      if (sy < 0 || sy >= screen.height) continue;
      for (int x = 0; x < src.width; ++x) {
        const int sx = w->rect.left + x;
        if (sx >= 0 && sx < screen.width) screen.At(sx, sy) = src.At(x, y);
      }
    }
  }
  return screen;
}

}  // namespace

namespace win_internal {

void RefreshOwnDcs() {
  for (HWND h : OwnDcWindows()) {
    Window* w = Find(h);
    Window* top = TopLevelOf(w);
    if (w && top && w->ownDc) UpdateDeviceTarget(w->ownDc, TargetFor(*w, *top, false, nullptr));
  }
}

void PresentOwnDcWindows() {
  // At most this often: polling loops run dry many times a frame.
  constexpr DWORD kFrameMs = 16;
  static DWORD last = 0;
  if (OwnDcWindows().empty() || !CurrentDisplay() || GetTickCount() - last < kFrameMs) return;
  last = GetTickCount();
  for (HWND h : OwnDcWindows()) {
    Window* w = Find(h);
    Window* top = TopLevelOf(w);
    if (w && top && IsShown(*w)) PresentRaster(*top, TargetFor(*w, *top, false, nullptr).clip);
  }
}

void ForgetOwnDc(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !w->ownDc) return;
  DestroyDeviceContext(w->ownDc);
  w->ownDc = nullptr;
  std::erase(OwnDcWindows(), hwnd);
}

bool EraseWithClassBrush(HWND hwnd, HDC dc) {
  const Window* w = Find(hwnd);
  if (!w || !dc) return false;
  HBRUSH brush = w->cls->wc.hbrBackground;
  if (!brush) return false;
  // A system colour index stands for a brush of that colour.
  const bool temporary = IsSysColorBrush(brush);
  if (temporary) brush = CreateSolidBrush(GetSysColor(SysColorOfBrush(brush)));
  const RECT client = ClientRect(*w);
  FillRect(dc, &client, brush);
  if (temporary) DeleteObject(brush);
  return true;
}

}  // namespace win_internal

HDC GetDC(HWND hwnd) {
  if (!hwnd || hwnd == kDesktopWindow) {
    DeviceTarget t;
    Raster& screen = ScreenRaster();
    t.raster = &screen;
    t.clip = RECT{0, 0, screen.width, screen.height};
    t.kind = DeviceKind::Screen;
    const HDC dc = CreateDeviceContext(t);
    if (dc) {
      DcRecord r;
      r.dc = dc;
      r.target = t;
      Dcs().push_back(std::move(r));
    }
    return dc;
  }
  return MakeDc(hwnd, false, nullptr);
}

// Without a window (or for the desktop) the whole screen, as GetDC gives it.
HDC GetWindowDC(HWND hwnd) {
  return !hwnd || hwnd == kDesktopWindow ? GetDC(hwnd) : MakeDc(hwnd, true, nullptr);
}

int ReleaseDC(HWND, HDC dc) {
  if (Window* w = OwnerOfOwnDc(dc)) {
    // An own DC stays; it shows what it drew and aims at the whole client again.
    Window* top = TopLevelOf(w);
    if (top) {
      PresentRaster(*top, TargetFor(*w, *top, false, nullptr).clip);
      UpdateDeviceTarget(dc, TargetFor(*w, *top, false, nullptr));
    }
    return 1;
  }
  auto& dcs = Dcs();
  auto it = std::find_if(dcs.begin(), dcs.end(), [dc](const DcRecord& r) { return r.dc == dc; });
  if (it == dcs.end()) return 0;
  DcRecord r = std::move(*it);
  dcs.erase(it);
  DestroyDeviceContext(dc);
  if (Window* top = Find(r.top)) {
    if (top->raster == r.raster) PresentRaster(*top, r.target.clip);
  }
  if (r.hwnd) ShowCaretAfterPainting(r.hwnd);
  return 1;
}

HWND WindowFromDC(HDC dc) {
  if (const Window* w = OwnerOfOwnDc(dc)) return w->handle;
  const DcRecord* r = RecordOf(dc);
  return r && IsWindow(r->hwnd) ? r->hwnd : nullptr;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  Window* w = Find(hwnd);
  if (!w || !ps) return nullptr;
  PaintFrameIfDirty(hwnd);
  if (!(w = Find(hwnd))) return nullptr;
  *ps = PAINTSTRUCT{};
  ps->rcPaint = w->hasUpdate ? w->update : RECT{};
  const bool erase = w->hasUpdate && w->erase;
  w->hasUpdate = false;
  w->erase = false;
  w->update = RECT{};
  const RECT paint = ps->rcPaint;
  ps->hdc = MakeDc(hwnd, false, &paint);
  if (ps->hdc && erase) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(ps->hdc), 0) ? FALSE : TRUE;
  return ps->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return FALSE;
  return ReleaseDC(hwnd, ps->hdc) ? TRUE : FALSE;
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
  Window* w = Find(hwnd);
  Window* top = TopLevelOf(w);
  if (!w || !top || !top->raster) return FALSE;
  const RECT client = ClientRect(*w);
  RECT area = scroll ? *scroll : client;
  if (!IntersectRect(&area, &area, &client)) return TRUE;
  if (clip && !IntersectRect(&area, &area, clip)) return TRUE;
  if (IsShown(*w)) {
    HideCaretForPainting(hwnd);
    const POINT o = ClientOriginOnScreen(*w);
    const POINT base{o.x - top->rect.left, o.y - top->rect.top};
    RECT visible = VisibleInRaster(*w, true);
    RECT src = Offset(area, base);
    IntersectRect(&src, &src, &visible);
    Raster& raster = *top->raster;
    const Raster copy = raster;
    RECT dst = Offset(src, POINT{dx, dy});
    IntersectRect(&dst, &dst, &src);
    for (int y = dst.top; y < dst.bottom; ++y)
      for (int x = dst.left; x < dst.right; ++x) raster.At(x, y) = copy.At(x - dx, y - dy);
    PresentRaster(*top, src);
    ShowCaretAfterPainting(hwnd);
  }
  // What the move uncovered is painted anew.
  RECT strip;
  if (dx != 0) {
    strip = dx > 0 ? RECT{area.left, area.top, std::min(area.right, area.left + dx), area.bottom}
                   : RECT{std::max(area.left, area.right + dx), area.top, area.right, area.bottom};
    InvalidateWindowArea(*w, &strip, true, false);
  }
  if (dy != 0) {
    strip = dy > 0 ? RECT{area.left, area.top, area.right, std::min(area.bottom, area.top + dy)}
                   : RECT{area.left, std::max(area.top, area.bottom + dy), area.right, area.bottom};
    InvalidateWindowArea(*w, &strip, true, false);
  }
  if (!scroll) {
    for (HWND c : w->children) {
      if (Window* cw = Find(c)) {
        OffsetRect(&cw->rect, dx, dy);
        InvalidateFrame(*cw);
        InvalidateWindowArea(*cw, nullptr, true, true);
      }
    }
    RefreshOwnDcs();
  }
  return TRUE;
}

const Raster* GetTopLevelRaster(HWND hwnd) {
  const Window* top = TopLevelOf(Find(hwnd));
  return top ? top->raster.get() : nullptr;
}
