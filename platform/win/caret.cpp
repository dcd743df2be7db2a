#include "platform/win/caret.h"

#include "platform/win/focus.h"
#include "platform/win/rect.h"
#include "platform/win/system_metrics.h"
#include "platform/win/timers.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

struct Caret {
  HWND owner = nullptr;
  int width = 0;
  int height = 0;
  POINT pos;
  int hideCount = 1;  // a new caret is hidden until ShowCaret
  bool drawn = false;  // inverted on the raster now
  int paintHolds = 0;  // DCs of its window that are out
  UINT_PTR blinkTimer = 0;
};

Caret& TheCaret() {
  static Caret caret;
  return caret;
}

// Inverts the caret's rectangle on the raster: done twice, it leaves nothing.
void Invert() {
  Caret& c = TheCaret();
  Window* w = Find(c.owner);
  Window* top = TopLevelOf(w);
  if (!w || !top || !top->raster || !IsShown(*w)) return;
  const POINT o = ClientOriginOnScreen(*w);
  RECT r{o.x - top->rect.left + c.pos.x, o.y - top->rect.top + c.pos.y, 0, 0};
  r.right = r.left + c.width;
  r.bottom = r.top + c.height;
  RECT client = ClientRect(*w);
  OffsetRect(&client, o.x - top->rect.left, o.y - top->rect.top);
  if (!IntersectRect(&r, &r, &client)) return;
  const RECT all{0, 0, top->raster->width, top->raster->height};
  if (!IntersectRect(&r, &r, &all)) return;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) top->raster->At(x, y) ^= 0xFFFFFF;
  PresentRaster(*top, r);
}

void SetDrawn(bool drawn) {
  Caret& c = TheCaret();
  if (c.drawn == drawn) return;
  Invert();
  c.drawn = drawn;
}

bool ShouldShow() {
  const Caret& c = TheCaret();
  return c.owner && c.hideCount == 0 && c.paintHolds == 0;
}

void Blink(HWND, UINT, UINT_PTR, DWORD) {
  if (ShouldShow()) SetDrawn(!TheCaret().drawn);
}

void Restart() {
  Caret& c = TheCaret();
  if (ShouldShow()) {
    SetDrawn(true);
    c.blinkTimer = SetTimer(nullptr, c.blinkTimer, GetCaretBlinkTime(), Blink);
  } else {
    SetDrawn(false);
  }
}

}  // namespace

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
  if (!IsWindow(hwnd)) return FALSE;
  DestroyCaret();
  Caret& c = TheCaret();
  c.owner = hwnd;
  c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
  c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
  c.pos = POINT{};
  c.hideCount = 1;
  c.drawn = false;
  c.paintHolds = 0;
  return TRUE;
}

BOOL DestroyCaret() {
  Caret& c = TheCaret();
  if (!c.owner) return FALSE;
  SetDrawn(false);
  if (c.blinkTimer) KillTimer(nullptr, c.blinkTimer);
  c = Caret{};
  return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
  Caret& c = TheCaret();
  if (!c.owner || (hwnd && hwnd != c.owner) || c.hideCount == 0) return FALSE;
  --c.hideCount;
  Restart();
  return TRUE;
}

BOOL HideCaret(HWND hwnd) {
  Caret& c = TheCaret();
  if (!c.owner || (hwnd && hwnd != c.owner)) return FALSE;
  ++c.hideCount;
  Restart();
  return TRUE;
}

BOOL SetCaretPos(int x, int y) {
  Caret& c = TheCaret();
  if (!c.owner) return FALSE;
  const bool was = c.drawn;
  SetDrawn(false);
  c.pos = POINT{x, y};
  if (was || ShouldShow()) Restart();
  return TRUE;
}

BOOL GetCaretPos(POINT* point) {
  const Caret& c = TheCaret();
  if (!c.owner || !point) return FALSE;
  *point = c.pos;
  return TRUE;
}

namespace win_internal {

void ForgetCaret(HWND hwnd) {
  if (TheCaret().owner == hwnd) DestroyCaret();
}

void HideCaretForPainting(HWND hwnd) {
  Caret& c = TheCaret();
  if (!c.owner) return;
  const HWND top = GetAncestorTopLevel(c.owner);
  if (GetAncestorTopLevel(hwnd) != top) return;
  ++c.paintHolds;
  SetDrawn(false);
}

void ShowCaretAfterPainting(HWND hwnd) {
  Caret& c = TheCaret();
  if (!c.owner || c.paintHolds == 0 || GetAncestorTopLevel(hwnd) != GetAncestorTopLevel(c.owner)) return;
  --c.paintHolds;
  Restart();
}

}  // namespace win_internal
