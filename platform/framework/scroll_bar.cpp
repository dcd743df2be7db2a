#include "platform/framework/scroll_bar.h"

#include <algorithm>

#include "platform/controls/scroll_bar.h"

TScrollBar::TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, bool isHScrollBar, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module) {
  Attr.Style = (Attr.Style & ~WS_TABSTOP) | (isHScrollBar ? SBS_HORZ : SBS_VERT);
}

TScrollBar::TScrollBar(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

void TScrollBar::SetupWindow() {
  TControl::SetupWindow();
  SetRange(0, 100);
}

void TScrollBar::GetRange(int& min, int& max) const {
  SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(&min), reinterpret_cast<LPARAM>(&max));
}

void TScrollBar::SetRange(int min, int max) {
  SendMessage(SBM_SETRANGEREDRAW, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
}

int TScrollBar::GetPosition() const { return static_cast<int>(SendMessage(SBM_GETPOS)); }

void TScrollBar::SetPosition(int position) { SendMessage(SBM_SETPOS, static_cast<WPARAM>(position), TRUE); }

void TScrollBar::Scroll(UINT code, int thumbPos) {
  int min = 0, max = 0;
  GetRange(min, max);
  int pos = GetPosition();
  switch (code) {
    case SB_LINEUP: pos -= LineMagnitude; break;
    case SB_LINEDOWN: pos += LineMagnitude; break;
    case SB_PAGEUP: pos -= PageMagnitude; break;
    case SB_PAGEDOWN: pos += PageMagnitude; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = thumbPos; break;
    case SB_TOP: pos = min; break;
    case SB_BOTTOM: pos = max; break;
    default: return;
  }
  SetPosition(std::clamp(pos, min, max));
}
