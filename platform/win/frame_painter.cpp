#include "platform/win/frame_painter.h"

#include <algorithm>

#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/text.h"
#include "platform/win/classic_painter.h"
#include "platform/win/messages.h"
#include "platform/win/rect.h"
#include "platform/win/system_colors.h"
#include "platform/win/window_styles.h"

namespace {

void Fill(HDC dc, const RECT& r, int colorIndex) {
  if (!IsRectEmpty(&r)) ::FillRect(dc, &r, ::GetSysColorBrush(colorIndex));
}

// The caption's text: bold, left-aligned after the system menu box, cut
// before the caption buttons.
void PaintCaptionText(HDC dc, const FrameLayout& layout, const std::string& text, bool active) {
  constexpr int kCaptionFontHeight = -11;  // 8 points at 96 pixels per inch
  constexpr int kGap = 4;
  const HFONT font = CreateFont(kCaptionFontHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  const HFONT old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  RECT r = layout.caption;
  if (!IsRectEmpty(&layout.systemMenu)) r.left = layout.systemMenu.right;
  r.left += kGap;
  for (const RECT* b : {&layout.minButton, &layout.maxButton, &layout.closeButton})
    if (!IsRectEmpty(b)) r.right = std::min(r.right, b->left - kGap);
  DrawText(dc, text.c_str(), -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  DeleteObject(font);
}

void PaintCaption(HDC dc, const FrameLayout& f, const FramePaintState& s) {
  Fill(dc, f.caption, s.active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  if (!IsRectEmpty(&f.systemMenu)) DrawCaptionButton(dc, f.systemMenu, CaptionButton::SystemMenu, true, false);
  if (!IsRectEmpty(&f.closeButton))
    DrawCaptionButton(dc, f.closeButton, CaptionButton::Close, true, s.heldButton == HTCLOSE);
  if (!IsRectEmpty(&f.maxButton)) {
    DrawCaptionButton(dc, f.maxButton, (s.style & WS_MAXIMIZE) ? CaptionButton::Restore : CaptionButton::Maximize,
                      (s.style & WS_MAXIMIZEBOX) != 0, s.heldButton == HTMAXBUTTON);
    DrawCaptionButton(dc, f.minButton, CaptionButton::Minimize, (s.style & WS_MINIMIZEBOX) != 0,
                      s.heldButton == HTMINBUTTON);
  }
  if (!s.title.empty()) PaintCaptionText(dc, f, s.title, s.active);
}

void PaintScrollBar(HDC dc, const RECT& bar, bool vertical, const FramePaintState::Bar& b, bool enabled) {
  if (IsRectEmpty(&bar)) return;
  const ScrollBarLayout parts = ComputeScrollBarLayout(bar, vertical, b.min, b.max, b.page, b.pos);
  DrawScrollBar(dc, parts, vertical, enabled && b.max > b.min, ScrollBarPart::None);
}

}  // namespace

void PaintFrame(HDC dc, const FrameLayout& f, const FramePaintState& s) {
  const RECT& edge = f.clientEdge;
  const RECT outer{0, 0, f.width, f.height};
  // The frame band around the client edge, leaving the client alone.
  Fill(dc, RECT{outer.left, outer.top, outer.right, edge.top}, COLOR_BTNFACE);
  Fill(dc, RECT{outer.left, edge.bottom, outer.right, outer.bottom}, COLOR_BTNFACE);
  Fill(dc, RECT{outer.left, edge.top, edge.left, edge.bottom}, COLOR_BTNFACE);
  Fill(dc, RECT{edge.right, edge.top, outer.right, edge.bottom}, COLOR_BTNFACE);
  if (f.border == 1) {
    ::FrameRect(dc, &outer, ::GetSysColorBrush(COLOR_WINDOWFRAME));
  } else if (f.border > 1) {
    DrawBevel(dc, outer, Bevel::Raised);
  }
  if (!IsRectEmpty(&f.caption)) PaintCaption(dc, f, s);
  Fill(dc, f.menuBar, COLOR_MENU);
  if (s.exStyle & WS_EX_CLIENTEDGE) {
    RECT well = edge;
    InflateRect(&well, BevelWidth(Bevel::Field), BevelWidth(Bevel::Field));
    DrawBevel(dc, well, Bevel::Field);
  }
  PaintScrollBar(dc, f.vscroll, true, s.vscroll, s.enabled);
  PaintScrollBar(dc, f.hscroll, false, s.hscroll, s.enabled);
  Fill(dc, f.sizeBox, COLOR_BTNFACE);
}
