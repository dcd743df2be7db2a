#include "editor/windows/tool_bar_wnd.h"

#include <algorithm>

#include "platform/controls/menu.h"
#include "platform/controls/system_menu.h"
#include "platform/framework/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/resources/resource_registry.h"
#include "platform/win/classic_painter.h"
#include "platform/win/win.h"

namespace {

// The tiny caption is this part of a normal caption's height.
constexpr double kCaptionFraction = 0.7;
// The tip appears this many pixels below the pointer.
constexpr int kTipBelowPointer = 3;

}  // namespace

DEFINE_RESPONSE_TABLE1(TToolBarWnd, TFloatingFrame)
  EV_WM_TIMER,
  EV_WM_SYSCOMMAND,
  EV_WM_NCHITTEST,
  EV_COMMAND(kPaletteAlwaysOnTop, CmAlwaysOnTop),
  EV_COMMAND(kPaletteHorizontal, CmHorizontal),
  EV_COMMAND(kPaletteVertical, CmVertical),
  EV_COMMAND(kPaletteDefaultLayout, CmDefaultLayout),
  EV_COMMAND(kPaletteClose, CmClose),
END_RESPONSE_TABLE;

TToolBarWnd::TToolBarWnd(TWindow* parent, const char* title, TOToolBox* toolBox)
    : TFloatingFrame(parent, title, toolBox, true), ToolBox(toolBox) {
  // The palette draws its own tiny caption in place of the frame's.
  Attr.Style &= ~WS_CAPTION;
  Attr.Style |= WS_POPUP | WS_BORDER | WS_SYSMENU;
  // The tip's delay counts where the client DC sees the tool box.
  Attr.Style &= ~WS_CLIPCHILDREN;
}

TToolBarWnd::~TToolBarWnd() {
  DropTip();
  if (HWindow) KillTimer(kPaletteTimer);
}

void TToolBarWnd::SetupWindow() {
  TFloatingFrame::SetupWindow();
  ToolBox->LayoutSession();
  FitToToolBox();
  SetBkgndColor(GetSysColor(COLOR_BTNFACE));
  ToolBox->SetBkgndColor(GetSysColor(COLOR_BTNFACE));
  SetTimer(kPaletteTimer, kPaletteTickMs);
  HMENU menu = GetSystemMenu(HWindow, FALSE);
  while (DeleteMenu(menu, 0, MF_BYPOSITION)) {
  }
  AppendMenu(menu, MF_STRING, kPaletteAlwaysOnTop, "&Always on top");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, kPaletteHorizontal, "&Horizontal");
  AppendMenu(menu, MF_STRING, kPaletteVertical, "&Vertical");
  AppendMenu(menu, MF_STRING, kPaletteDefaultLayout, "&Default");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, kPaletteClose, "&Close");
}

LRESULT TToolBarWnd::EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) {
  TEventInfo own(TEventKind::Command, 0, id);
  if (hWndCtl != nullptr || Find(own) || !Parent) return TFloatingFrame::EvCommand(id, hWndCtl, notifyCode);
  // A button's command: the view takes it, or passes it on to the frame.
  return Parent->EvCommand(id, nullptr, 0);
}

void TToolBarWnd::EvCommandEnable(TCommandEnabler& commandEnabler) {
  // The palette's own menu items are always there; a button asks the view.
  TEventInfo own(TEventKind::Command, 0, commandEnabler.GetId());
  if (Find(own))
    commandEnabler.Enable(true);
  else if (Parent)
    Parent->EvCommandEnable(commandEnabler);
}

void TToolBarWnd::EvSysCommand(UINT command, TPoint& point) {
  switch (command) {
    case kPaletteAlwaysOnTop: CmAlwaysOnTop(); return;
    case kPaletteHorizontal: CmHorizontal(); return;
    case kPaletteVertical: CmVertical(); return;
    case kPaletteDefaultLayout: CmDefaultLayout(); return;
    case kPaletteClose: CmClose(); return;
    default: TWindow::EvSysCommand(command, point);
  }
}

TButtonGadget* TToolBarWnd::Button(int id) const {
  return dynamic_cast<TButtonGadget*>(ToolBox->GadgetWithId(id));
}

int TToolBarWnd::GetButtonState(int id) const {
  const TButtonGadget* button = Button(id);
  return button ? static_cast<int>(button->GetButtonState()) : -1;
}

void TToolBarWnd::SetButtonState(int id, int state) {
  if (TButtonGadget* button = Button(id))
    button->SetButtonState(static_cast<TButtonGadget::TState>(state));
}

void TToolBarWnd::EnableButton(int id, bool enable) {
  if (TButtonGadget* button = Button(id)) button->SetEnabled(enable);
}

void TToolBarWnd::EnableAllButtons(bool enable) {
  for (TGadget* g = ToolBox->FirstGadget(); g; g = ToolBox->NextGadget(*g)) g->SetEnabled(enable);
}

void TToolBarWnd::SetDirection(int direction) {
  Direction = direction;
  switch (direction) {
    case kPaletteGrid: CmDefaultLayout(); break;
    case kPaletteColumn: CmVertical(); break;
    case kPaletteRow: CmHorizontal(); break;
    default: break;
  }
}

void TToolBarWnd::ShowStatusText(const char*) {}

void TToolBarWnd::ClosePalette() { CloseWindow(0); }

void TToolBarWnd::DropTip() {
  if (Tip && Tip->GetHandle()) Tip->Destroy();
  Tip.reset();
}

bool TToolBarWnd::LoadText(int id) {
  TextBuffer[0] = '\0';
  if (LoadString(nullptr, static_cast<UINT>(id), TextBuffer, sizeof TextBuffer) <= 0)
    TextBuffer[0] = '\0';
  return TextBuffer[0] != '\0';
}

void TToolBarWnd::EvTimer(UINT) {
  if (!HintsOn) {
    DropTip();
    return;
  }
  POINT screen;
  GetCursorPos(&screen);
  TPoint client(screen);
  ScreenToClient(client);
  TPoint inBox(screen);
  ToolBox->ScreenToClient(inBox);
  TGadget* button = ToolBox->GadgetFromPoint(inBox);
  if (!button) {
    TickCounter = 0;
    DropTip();
    return;
  }
  if (button != LastButton) {
    LoadText(button->GetId());
    ShowStatusText(TextBuffer);
    TickCounter = 0;
    LastButton = button;
    DropTip();
    return;
  }
  if (TickCounter < TipDelay) {
    if (HintMode == 1) {
      POINT now;
      GetCursorPos(&now);
      TPoint p(now);
      ScreenToClient(p);
      TClientDC dc(*this);
      if (PtVisible(dc, p.x, p.y))
        TickCounter = ChildWindowFromPoint(HWindow, p) ? TickCounter + 1 : 0;
    } else {
      TickCounter = ToolBox->HWindow && GetFocus() == ToolBox->HWindow ? TickCounter + 1 : 0;
    }
    return;
  }
  if (Tip) return;
  TPoint at(client);
  ClientToScreen(at);
  at.y += kTipBelowPointer;
  if (button->GetId() <= 0) return;
  if (!LoadText(button->GetId() + HintOffset)) return;
  HWND focus = GetFocus();
  Tip = std::make_unique<TShowHelpWnd>(this, at.x, at.y, TextBuffer, TipBackground, TipShadow);
  Tip->Create();
  if (focus) ::SetFocus(focus);
}

int TToolBarWnd::CaptionHeight() {
  return static_cast<int>(kCaptionFraction * GetSystemMetrics(SM_CYCAPTION));
}

TRect TToolBarWnd::CaptionRect() const {
  return TRect(0, 0, GetClientRect().right, CaptionHeight());
}

TRect TToolBarWnd::MenuBoxRect() const {
  const int h = CaptionHeight();
  return TRect(0, 0, h, h);
}

TRect TToolBarWnd::ClientArea() {
  TRect area = GetClientRect();
  area.top = std::min(area.bottom, area.top + CaptionHeight());
  return area;
}

void TToolBarWnd::Paint(TDC& dc, bool erase, TRect& rect) {
  TFloatingFrame::Paint(dc, erase, rect);
  const TRect caption = CaptionRect();
  char title[64] = {};
  GetWindowText(title, sizeof title);
  const TFont font("MS Sans Serif", -(caption.Height() - 2));
  const HFONT old = static_cast<HFONT>(::SelectObject(dc, static_cast<HFONT>(font)));
  DrawToolCaption(dc, caption, title);
  ::SelectObject(dc, old);
}

UINT TToolBarWnd::EvNcHitTest(TPoint& screenPoint) {
  TPoint p(screenPoint);
  ScreenToClient(p);
  if (MenuBoxRect().Contains(p)) return HTSYSMENU;
  if (CaptionRect().Contains(p)) return HTCAPTION;
  return static_cast<UINT>(DefaultProcessing());
}

void TToolBarWnd::FitToToolBox() {
  if (!HWindow || !ToolBox->HWindow) return;
  const TRect box = ToolBox->GetWindowRect();
  RECT want{0, 0, box.Width(), box.Height() + CaptionHeight()};
  AdjustWindowRectEx(&want, GetStyle(), FALSE, static_cast<DWORD>(GetWindowLong(GWL_EXSTYLE)));
  SetWindowPos(nullptr, 0, 0, want.right - want.left, want.bottom - want.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  LayoutClient();
}

void TToolBarWnd::Relayout(int direction, int columns, int rows) {
  Direction = direction;
  const TRect before = GetWindowRect();
  ToolBox->SetGrid(columns, rows);
  FitToToolBox();
  SetWindowPos(nullptr, before.left, before.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void TToolBarWnd::CmVertical() { Relayout(kPaletteColumn, 1, kAsManyAsNeeded); }

void TToolBarWnd::CmHorizontal() { Relayout(kPaletteRow, kAsManyAsNeeded, 1); }

void TToolBarWnd::CmDefaultLayout() {
  Relayout(kPaletteGrid, ToolBox->DefaultColumns, ToolBox->DefaultRows);
}

void TToolBarWnd::PlaceOnScreen(int x, int y) {
  const TRect r = GetWindowRect();
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  x = std::max(x, 0);
  y = std::max(y, 0);
  if (x + r.Width() > screenWidth) x = screenWidth - r.Width();
  if (y + r.Height() > screenHeight) y = screenHeight - r.Height();
  SetWindowPos(nullptr, x, y, r.Width(), r.Height(), SWP_NOZORDER);
  Invalidate();
}

bool TToolBarWnd::IsAlwaysOnTop() const {
  return (GetMenuState(GetSystemMenu(HWindow, FALSE), kPaletteAlwaysOnTop, MF_BYCOMMAND) &
          MF_CHECKED) != 0;
}

void TToolBarWnd::CmAlwaysOnTop() {
  HMENU menu = GetSystemMenu(HWindow, FALSE);
  const DWORD previous = CheckMenuItem(menu, kPaletteAlwaysOnTop, MF_BYCOMMAND | MF_CHECKED);
  if (previous == MF_CHECKED) {
    CheckMenuItem(menu, kPaletteAlwaysOnTop, MF_BYCOMMAND | MF_UNCHECKED);
    SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  } else {
    SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
}
