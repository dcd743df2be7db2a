#include "platform/framework/gadget.h"

#include <algorithm>

#include "platform/controls/bitmap_resources.h"
#include "platform/framework/command_enabler.h"
#include "platform/framework/dc.h"
#include "platform/framework/gadget_window.h"
#include "platform/framework/gdi_object.h"
#include "platform/resources/resource_name.h"
#include "platform/win/classic_painter.h"
#include "platform/win/focus.h"
#include "platform/win/message_queue.h"

namespace {

constexpr int kBorder = 2;  // pixels of a gadget's border

}  // namespace

TGadget::TGadget(int id, TBorderStyle style) : Id(id), BorderStyle(style) {}

void TGadget::GetDesiredSize(TSize& size) {
  const int border = BorderStyle == None ? 0 : 2 * kBorder;
  size = TSize(border, border);
}

TRect TGadget::Inner() const {
  return BorderStyle == None ? Bounds : Bounds.InflatedBy(-kBorder, -kBorder);
}

void TGadget::PaintBorder(TDC& dc) {
  switch (BorderStyle) {
    case None: break;
    case Plain: dc.FrameRect(Bounds, TBrush(::GetSysColor(COLOR_WINDOWFRAME))); break;
    case Raised: DrawBevel(dc, Bounds, Bevel::Raised); break;
    case Recessed: DrawBevel(dc, Bounds, Bevel::Field); break;
    case Embossed: DrawBevel(dc, Bounds, Bevel::Etched); break;
  }
}

void TGadget::Paint(TDC& dc) { PaintBorder(dc); }

void TGadget::SetEnabled(bool enabled) {
  if (Enabled == enabled) return;
  Enabled = enabled;
  Invalidate();
}

void TGadget::Invalidate() {
  if (Window && Window->HWindow) Window->InvalidateRect(Bounds, false);
}

void TGadget::LButtonDown(UINT, const TPoint&) {}
void TGadget::LButtonUp(UINT, const TPoint&) {}
void TGadget::MouseMove(UINT, const TPoint&) {}

TSeparatorGadget::TSeparatorGadget(int size) : TGadget(0, None), Size(size > 0 ? size : 6) {}

void TSeparatorGadget::GetDesiredSize(TSize& size) { size = TSize(Size, Size); }

TTextGadget::TTextGadget(int id, TBorderStyle style, TAlign align, UINT numChars, const char* text)
    : TGadget(id, style), Align(align), NumChars(numChars), Text(text ? text : "") {}

void TTextGadget::GetDesiredSize(TSize& size) {
  TGadget::GetDesiredSize(size);
  TScreenDC dc;
  if (Window) ::SelectObject(dc, Window->GetFontHandle());
  TEXTMETRIC tm;
  dc.GetTextMetrics(tm);
  size.cx += static_cast<int>(NumChars) * tm.tmAveCharWidth + 4;
  size.cy += tm.tmHeight + 2;
}

void TTextGadget::SetText(const char* text) {
  const std::string next = text ? text : "";
  if (next == Text) return;
  Text = next;
  Invalidate();
}

void TTextGadget::Paint(TDC& dc) {
  PaintBorder(dc);
  TRect inner = Inner();
  dc.FillRect(inner, ::GetSysColorBrush(COLOR_BTNFACE));
  inner.Inflate(-2, 0);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(::GetSysColor(Enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  const UINT align = Align == Left ? DT_LEFT : Align == Center ? DT_CENTER : DT_RIGHT;
  dc.DrawText(Text.c_str(), -1, inner, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

TButtonGadget::TButtonGadget(const char* bitmapResource, int id, TType type, bool enabled, TState state, bool)
    : TGadget(id, None), Type(type), State(state) {
  if (bitmapResource && !IS_INTRESOURCE(bitmapResource)) {
    BitmapCopy = bitmapResource;
    BitmapName = BitmapCopy.c_str();
  } else {
    BitmapName = bitmapResource;
  }
  Bitmap = ::LoadBitmap(nullptr, BitmapName);
  Enabled = enabled;
}

TButtonGadget::~TButtonGadget() {
  if (Bitmap) ::DeleteObject(Bitmap);
}

void TButtonGadget::GetDesiredSize(TSize& size) {
  BITMAP info{};
  if (Bitmap) ::GetObject(Bitmap, sizeof info, &info);
  size = TSize(std::max<int>(info.bmWidth, 16) + 7, std::max<int>(info.bmHeight, 15) + 7);
}

void TButtonGadget::Paint(TDC& dc) {
  const bool down = Pressed || State == Down;
  DrawPushButton(dc, Bounds, down, false);
  if (!Bitmap) return;
  BITMAP info{};
  ::GetObject(Bitmap, sizeof info, &info);
  const int x = Bounds.left + (Bounds.Width() - info.bmWidth) / 2 + (down ? 1 : 0);
  const int y = Bounds.top + (Bounds.Height() - info.bmHeight) / 2 + (down ? 1 : 0);
  if (!Enabled) {
    DrawDisabledImage(dc, x, y, Bitmap);
    return;
  }
  TMemoryDC memory(dc);
  HGDIOBJ old = ::SelectObject(memory, ToGdiObject(Bitmap));
  dc.BitBlt(x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  ::SelectObject(memory, old);
}

void TButtonGadget::SetButtonState(TState state) {
  if (State == state) return;
  State = state;
  Invalidate();
}

void TButtonGadget::CommandEnable() {
  if (!Window || !Window->HWindow) return;
  TWindow* target = Window->GetParentO();
  if (!target) return;
  TCommandEnabler ce(static_cast<UINT>(Id), Window->HWindow);
  target->EvCommandEnable(ce);
  if (!ce.GetHandled()) return;
  SetEnabled(ce.IsEnabled());
  if (ce.GetCheck() && Type != Command) SetButtonState(*ce.GetCheck() == TCommandEnabler::Checked ? Down : Up);
}

void TButtonGadget::LButtonDown(UINT, const TPoint&) {
  if (!Enabled) return;
  Tracking = true;
  Pressed = true;
  Invalidate();
}

void TButtonGadget::MouseMove(UINT, const TPoint& point) {
  if (!Tracking) return;
  const bool inside = Bounds.Contains(point);
  if (inside != Pressed) {
    Pressed = inside;
    Invalidate();
  }
}

void TButtonGadget::LButtonUp(UINT, const TPoint& point) {
  if (!Tracking) return;
  Tracking = false;
  Pressed = false;
  const bool clicked = Bounds.Contains(point);
  if (clicked && Type == NonExclusive) State = State == Down ? Up : Down;
  if (clicked && Type == Exclusive) {
    State = Down;
    // The other exclusive buttons of the window pop up.
    for (TGadget* g = Window->FirstGadget(); g; g = Window->NextGadget(*g))
      if (auto* b = dynamic_cast<TButtonGadget*>(g); b && b != this && b->Type == Exclusive) b->SetButtonState(Up);
  }
  Invalidate();
  if (clicked && Window->GetParentO())
    ::PostMessage(Window->GetParentO()->HWindow, WM_COMMAND, static_cast<WPARAM>(Id), 0);
}
