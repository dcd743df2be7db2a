#include "ui/dialogs/hint_window.h"

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace {

constexpr DWORD kHintStyle = 0x90801000;    // pop-up, visible, thin border; stretch graph
constexpr DWORD kShadowStyle = 0x90001000;  // pop-up, visible; stretch graph
constexpr int kBelowMouse = 17;
constexpr int kRightOfMouse = 13;
constexpr int kShadowOffset = 4;

// The text's extent in the hint's font, on the screen.
SIZE Extent(TOFont& font, const char* text) {
  font.Create();
  HDC screen = GetDC(nullptr);
  HFONT old = SelectObject(screen, static_cast<HFONT>(*font.GetHandle()));
  SIZE size{0, 0};
  GetTextExtentPoint32(screen, text, static_cast<int>(std::strlen(text)), &size);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return size;
}

}  // namespace

TShowHelpWnd::TShowHelpWnd(TWindow* parent, int mouseX, int mouseY, const char* text,
                           COLORREF background, COLORREF shadowColor, TOPalette* palette)
    : TGraph(parent, 0, 0, 1, 1, kHintStyle, background, palette), Text(text),
      ShadowColor(shadowColor) {
  const SIZE extent = Extent(font_, text);
  const int n = std::max(static_cast<int>(std::strlen(text)), 1);
  const int width = static_cast<int>(extent.cx * (n + 2) / n);
  const int height = extent.cy + 2;
  int x = mouseX - width / 2 + kRightOfMouse, y = mouseY + kBelowMouse;
  const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // The thin border lies outside the client size given to the graph.
  const int border = 2 * GetSystemMetrics(SM_CXBORDER);
  x = std::max(x, 0);
  y = std::max(y, 0);
  if (x + width + border > screen.cx) x = screen.cx - width - border;
  if (y + height + border > screen.cy) y = screen.cy - height - border;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = width;
  Attr.H = height;
}

TShowHelpWnd::~TShowHelpWnd() {
  if (Shadow) {
    if (Shadow->GetHandle()) Shadow->Destroy();
    delete Shadow;
  }
}

bool TShowHelpWnd::Create() {
  // The shadow first, so that the hint lies over it.
  Shadow = new TGraph(Parent, Attr.X + kShadowOffset, Attr.Y + kShadowOffset, Attr.W, Attr.H,
                      kShadowStyle, ShadowColor);
  Shadow->Create();
  return TGraph::Create();
}

void TShowHelpWnd::SetupWindow() {
  TGraph::SetupWindow();
  SelectFont(font_);
  SetViewport(1, 1, -1, -1, 0, 0);
  SetTextColor(RGB(0, 0, 0));
  TextOut(GetBitmapSize().cx / 2, 1, Text, TA_CENTER | TA_TOP);
  CopyBitmapToWindow();
  SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}
