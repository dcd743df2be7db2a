#include "platform/framework/gauge.h"

#include <algorithm>

#include "platform/framework/dc.h"
#include "platform/win/classic_painter.h"
#include "platform/win/message_queue.h"

TGauge::TGauge(TWindow* parent, const char* title, int id, int x, int y, int w, int h, bool isHorizontal,
               int margin, TModule* module)
    : TWindow(parent, nullptr, module), Format(title ? title : "%d %%"), IsHorizontal(isHorizontal),
      Margin(margin) {
  Attr.Id = id;
  Attr.X = x, Attr.Y = y, Attr.W = w, Attr.H = h;
  Attr.Style = WS_CHILD | WS_VISIBLE;
}

void TGauge::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  wc.hbrBackground = nullptr;
}

void TGauge::SetRange(int min, int max) {
  Min = min;
  Max = std::max(min + 1, max);
  SetValue(Value);
}

void TGauge::SetValue(int value) {
  value = std::clamp(value, Min, Max);
  if (value == Value) return;
  Value = value;
  if (HWindow) Invalidate(false);
}

std::string TGauge::Label(int percent) const {
  // Only %d and %% of the format are replaced: the format comes from the
  // caller and is never handed to printf.
  std::string text;
  for (std::size_t i = 0; i < Format.size(); ++i) {
    if (Format[i] == '%' && i + 1 < Format.size() && Format[i + 1] == 'd') {
      text += std::to_string(percent);
      ++i;
    } else if (Format[i] == '%' && i + 1 < Format.size() && Format[i + 1] == '%') {
      text += '%';
      ++i;
    } else {
      text += Format[i];
    }
  }
  return text;
}

void TGauge::Paint(TDC& dc, bool, TRect&) {
  TRect client = GetClientRect();
  TRect inside = DrawBevel(dc, client, Bevel::ThinSunken);
  FillSolid(dc, inside, ::GetSysColor(COLOR_BTNFACE));
  inside.Inflate(-Margin, -Margin);
  const int percent = (Value - Min) * 100 / (Max - Min);
  TRect bar = inside;
  if (IsHorizontal) bar.right = inside.left + inside.Width() * percent / 100;
  else bar.top = inside.bottom - inside.Height() * percent / 100;
  FillSolid(dc, bar, ::GetSysColor(COLOR_HIGHLIGHT));
  if (Format.empty() || !IsHorizontal) return;
  const std::string label = Label(percent);
  const char* text = label.c_str();
  dc.SetBkMode(TRANSPARENT);
  // The text is in the font of the dialog or window the gauge sits in.
  if (auto font = reinterpret_cast<HFONT>(::SendMessage(GetParentH(), WM_GETFONT, 0, 0)))
    ::SelectObject(dc, font);
  // The text reads in the face colour over the bar and in black beside it.
  dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
  TRect all = inside;
  dc.DrawText(text, -1, all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SaveDC();
  dc.IntersectClipRect(bar);
  dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
  dc.DrawText(text, -1, all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.RestoreDC();
}
