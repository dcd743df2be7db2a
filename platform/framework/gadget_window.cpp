#include "platform/framework/gadget_window.h"

#include <algorithm>

#include "platform/framework/dc.h"
#include "platform/framework/gdi_object.h"
#include "platform/win/classic_painter.h"
#include "platform/win/focus.h"

DEFINE_RESPONSE_TABLE1(TGadgetWindow, TWindow)
  EV_WM_LBUTTONDOWN,
  EV_WM_LBUTTONUP,
  EV_WM_MOUSEMOVE,
  EV_WM_SIZE,
END_RESPONSE_TABLE;

TGadgetWindow::TGadgetWindow(TWindow* parent, TTileDirection direction, TFont* font, TModule* module)
    : TWindow(parent, nullptr, module), Direction(direction), Font(font) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  Attr.W = Attr.H = 0;
}

TGadgetWindow::~TGadgetWindow() {
  for (TGadget* g : Gadgets) delete g;
  delete Font;
}

void TGadgetWindow::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  // A quick second press on a button is a second press (two steps of
  // "Increase brightness"), never a double click the bar would drop.
  wc.style &= ~CS_DBLCLKS;
  wc.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
}

HFONT TGadgetWindow::GetFontHandle() const {
  return Font ? static_cast<HFONT>(*Font) : reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT));
}

void TGadgetWindow::SetupWindow() {
  TWindow::SetupWindow();
  LayoutSession();
  EnableGadgets();
}

void TGadgetWindow::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
  gadget.Window = this;
  auto at = sibling ? std::find(Gadgets.begin(), Gadgets.end(), sibling) : Gadgets.end();
  if (placement == Before && !sibling) at = Gadgets.begin();
  else if (placement == After && at != Gadgets.end()) ++at;
  Gadgets.insert(at, &gadget);
  if (HWindow) LayoutSession();
}

TGadget* TGadgetWindow::Remove(TGadget& gadget) {
  auto at = std::find(Gadgets.begin(), Gadgets.end(), &gadget);
  if (at == Gadgets.end()) return nullptr;
  Gadgets.erase(at);
  if (Captured == &gadget) Captured = nullptr;
  gadget.Window = nullptr;
  if (HWindow) LayoutSession();
  return &gadget;
}

TGadget* TGadgetWindow::NextGadget(TGadget& gadget) const {
  auto at = std::find(Gadgets.begin(), Gadgets.end(), &gadget);
  return at == Gadgets.end() || at + 1 == Gadgets.end() ? nullptr : *(at + 1);
}

TGadget* TGadgetWindow::GadgetFromPoint(const TPoint& point) const {
  for (TGadget* g : Gadgets)
    if (g->Bounds.Contains(point)) return g;
  return nullptr;
}

TGadget* TGadgetWindow::GadgetWithId(int id) const {
  for (TGadget* g : Gadgets)
    if (g->Id == id) return g;
  return nullptr;
}

void TGadgetWindow::SetDirection(TTileDirection direction) {
  Direction = direction;
  if (HWindow) LayoutSession();
}

TSize TGadgetWindow::GetDesiredSize() {
  int along = 0, across = 0, row = 0, rowAlong = 0, rows = 0;
  for (TGadget* g : Gadgets) {
    TSize s;
    g->GetDesiredSize(s);
    const int a = Direction == Vertical ? s.cy : s.cx;
    const int c = Direction == Vertical ? s.cx : s.cy;
    if (Direction == Rectangular) {
      rowAlong += a;
      across = std::max(across, c);
      if (++row == Columns) {
        along = std::max(along, rowAlong);
        row = rowAlong = 0;
        ++rows;
      }
    } else {
      along += a;
      across = std::max(across, c);
    }
  }
  if (Direction == Rectangular) {
    along = std::max(along, rowAlong);
    rows += row > 0;
    return TSize(along + 2 * Margin, across * rows + 2 * Margin);
  }
  return Direction == Vertical ? TSize(across + 2 * Margin, along + 2 * Margin)
                               : TSize(along + 2 * Margin, across + 2 * Margin);
}

void TGadgetWindow::LayoutGadgets() {
  const TRect client = HWindow ? GetClientRect() : TRect();
  const TSize desired = GetDesiredSize();
  int spare = Direction == Horizontal ? client.Width() - desired.cx : 0;
  int x = Margin, y = Margin, column = 0, rowHeight = 0;
  for (TGadget* g : Gadgets) {
    TSize s;
    g->GetDesiredSize(s);
    if (Direction == Horizontal) {
      if (g->WideAsPossible && spare > 0) {
        s.cx += spare;
        spare = 0;
      }
      g->SetBounds(TRect(x, Margin, x + s.cx, client.Height() - Margin));
      x += s.cx;
    } else if (Direction == Vertical) {
      g->SetBounds(TRect(Margin, y, client.Width() - Margin, y + s.cy));
      y += s.cy;
    } else {
      g->SetBounds(TRect(x, y, x + s.cx, y + s.cy));
      x += s.cx;
      rowHeight = std::max<int>(rowHeight, s.cy);
      if (++column == Columns) {
        column = 0;
        x = Margin;
        y += rowHeight;
        rowHeight = 0;
      }
    }
  }
}

void TGadgetWindow::LayoutSession() {
  if (!HWindow) return;
  // A bar keeps the length its frame gives it and takes the thickness it
  // needs; a tool box, which its frame shrinks to, takes its whole grid.
  const TSize desired = GetDesiredSize();
  const TRect window = GetWindowRect();
  const bool child = (GetStyle() & WS_CHILD) != 0;
  const int w = Direction == Horizontal && child ? window.Width() : desired.cx;
  const int h = Direction == Vertical && child ? window.Height() : desired.cy;
  if (w != window.Width() || h != window.Height())
    ::SetWindowPos(HWindow, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  LayoutGadgets();
  Invalidate(true);
}

void TGadgetWindow::EnableGadgets() {
  for (TGadget* g : Gadgets) g->CommandEnable();
}

void TGadgetWindow::Paint(TDC& dc, bool, TRect&) {
  ::SelectObject(dc, GetFontHandle());
  for (TGadget* g : Gadgets) g->Paint(dc);
}

void TGadgetWindow::EvLButtonDown(UINT modKeys, TPoint& point) {
  Captured = GadgetFromPoint(point);
  if (!Captured || !Captured->Enabled) {
    Captured = nullptr;
    return;
  }
  ::SetCapture(HWindow);
  Captured->LButtonDown(modKeys, point);
}

void TGadgetWindow::EvMouseMove(UINT modKeys, TPoint& point) {
  if (Captured) Captured->MouseMove(modKeys, point);
}

void TGadgetWindow::EvLButtonUp(UINT modKeys, TPoint& point) {
  if (!Captured) return;
  TGadget* gadget = Captured;
  Captured = nullptr;
  ::ReleaseCapture();
  gadget->LButtonUp(modKeys, point);
  EnableGadgets();
}

void TGadgetWindow::EvSize(UINT sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  LayoutGadgets();
}

TControlBar::TControlBar(TWindow* parent, TTileDirection direction, TFont* font, TModule* module)
    : TGadgetWindow(parent, direction, font, module) {
  Margin = 3;
}

void TControlBar::Paint(TDC& dc, bool erase, TRect& rect) {
  DrawBevel(dc, GetClientRect(), Bevel::ThinRaised);
  TGadgetWindow::Paint(dc, erase, rect);
}

TToolBox::TToolBox(TWindow* parent, int numColumns, int, TTileDirection direction, TModule* module)
    : TGadgetWindow(parent, direction, nullptr, module) {
  Columns = std::max(1, numColumns);
}

TMessageBar::TMessageBar(TWindow* parent, TFont* font, TModule* module)
    : TGadgetWindow(parent, Horizontal, font, module) {
  TextGadget = new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 10);
  TextGadget->WideAsPossible = true;
  TGadgetWindow::Insert(*TextGadget);
}

void TMessageBar::SetText(const char* text) {
  SavedText = text ? text : "";
  if (!ShowingHint) TextGadget->SetText(text);
}

void TMessageBar::SetHintText(const char* text) {
  ShowingHint = text != nullptr;
  TextGadget->SetText(text ? text : SavedText.c_str());
}

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle borderStyle, UINT, TFont* font, TModule* module)
    : TMessageBar(parent, font, module), BorderStyle(borderStyle) {
  TextGadget->SetBorderStyle(borderStyle);
}

void TStatusBar::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
  gadget.SetBorderStyle(BorderStyle);
  TGadgetWindow::Insert(gadget, placement, sibling);
}
