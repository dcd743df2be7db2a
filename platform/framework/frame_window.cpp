#include "platform/framework/frame_window.h"

#include <algorithm>

#include "platform/controls/accelerators.h"
#include "platform/controls/menu.h"
#include "platform/framework/module.h"
#include "platform/win/focus.h"

DEFINE_RESPONSE_TABLE1(TFrameWindow, TWindow)
  EV_WM_SIZE,
  EV_WM_SETFOCUS,
  EV_WM_INITMENUPOPUP,
END_RESPONSE_TABLE;

TFrameWindow::TFrameWindow() = default;

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd,
                           bool shrinkToClient, TModule* module) {
  TWindow::Init(parent, title, module);
  Init(clientWnd, shrinkToClient);
}

void TFrameWindow::Init(TWindow* clientWnd, bool shrinkToClient) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  Attr.X = Attr.Y = Attr.W = Attr.H = static_cast<int>(CW_USEDEFAULT);
  ClearFlag(wfAutoCreate);  // a frame is created by its creator, even with a parent
  if (shrinkToClient) SetFlag(wfShrinkToClient);
  SetClientWindow(clientWnd);
}

TFrameWindow::~TFrameWindow() {
  if (Accelerators) ::DestroyAcceleratorTable(Accelerators);
}

TWindow* TFrameWindow::SetClientWindow(TWindow* clientWnd) {
  TWindow* old = ClientWnd;
  ClientWnd = clientWnd;
  if (ClientWnd) {
    ClientWnd->SetParent(this);
    ClientWnd->ClearFlag(wfAutoCreate);  // created by the frame, after its own window
    ClientWnd->Attr.Style |= WS_CHILD | WS_VISIBLE;
    ClientWnd->Attr.Style &= ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME);
    if (HWindow) {
      ClientWnd->Create();
      LayoutClient();
    }
  }
  return old;
}

bool TFrameWindow::AssignMenu(const char* menuResId) {
  Attr.Menu = menuResId;
  if (!HWindow) return true;
  HMENU menu = GetModule() ? GetModule()->LoadMenu(menuResId) : ::LoadMenu(nullptr, menuResId);
  return menu != nullptr && SetMenu(menu);
}

bool TFrameWindow::SetMenu(HMENU menu) {
  HMENU old = ::GetMenu(HWindow);
  if (!::SetMenu(HWindow, menu)) return false;
  if (old && old != menu) ::DestroyMenu(old);
  return true;
}

HMENU TFrameWindow::GetMenu() const { return ::GetMenu(HWindow); }

void TFrameWindow::SetupWindow() {
  TWindow::SetupWindow();
  if (Attr.Menu) AssignMenu(Attr.Menu);
  if (Attr.AccelTable && !Accelerators)
    Accelerators = GetModule() ? GetModule()->LoadAccelerators(Attr.AccelTable)
                               : ::LoadAccelerators(nullptr, Attr.AccelTable);
  if (ClientWnd && !ClientWnd->HWindow) ClientWnd->Create();
  if (IsFlagSet(wfShrinkToClient) && ClientWnd) {
    // The client's own set-up may have sized it (a tool box fits its buttons).
    const TRect client = ClientWnd->GetWindowRect();
    RECT want{0, 0, client.Width(), client.Height()};
    ::AdjustWindowRect(&want, GetStyle(), ::GetMenu(HWindow) != nullptr);
    ::SetWindowPos(HWindow, nullptr, 0, 0, want.right - want.left, want.bottom - want.top,
                   SWP_NOMOVE | SWP_NOZORDER);
  }
  LayoutClient();
}

TRect TFrameWindow::ClientArea() { return GetClientRect(); }

void TFrameWindow::LayoutClient() {
  if (!HWindow || !ClientWnd || !ClientWnd->HWindow) return;
  const TRect area = ClientArea();
  ClientWnd->MoveWindow(area, true);
}

std::vector<TWindow*> TFrameWindow::CommandTargets() {
  std::vector<TWindow*> targets;
  for (HWND h = ::GetFocus(); h && h != HWindow; h = ::GetParent(h)) {
    if (!::IsChild(HWindow, h)) break;
    if (TWindow* w = FromHandle(h)) targets.push_back(w);
  }
  if (ClientWnd && std::find(targets.begin(), targets.end(), ClientWnd) == targets.end())
    targets.push_back(ClientWnd);
  return targets;
}

LRESULT TFrameWindow::EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) {
  if (hWndCtl == nullptr) {
    for (TWindow* target : CommandTargets()) {
      TEventInfo info(TEventKind::Command, 0, id);
      if (target->Find(info)) return Dispatch(info, id, 0);
    }
  }
  return TWindow::EvCommand(id, hWndCtl, notifyCode);
}

void TFrameWindow::EvCommandEnable(TCommandEnabler& commandEnabler) {
  for (TWindow* target : CommandTargets()) {
    TEventInfo info(TEventKind::CommandEnable, 0, commandEnabler.GetId());
    if (target->Find(info)) {
      Dispatch(info, 0, reinterpret_cast<LPARAM>(&commandEnabler));
      return;
    }
  }
  TWindow::EvCommandEnable(commandEnabler);
  if (commandEnabler.GetHandled()) return;
  // Nobody answered: a command is available when someone handles it.
  bool handled = false;
  std::vector<TWindow*> targets = CommandTargets();
  targets.push_back(this);
  for (TWindow* target : targets) {
    TEventInfo info(TEventKind::Command, 0, commandEnabler.GetId());
    if (target->Find(info)) handled = true;
  }
  commandEnabler.Enable(handled);
}

bool TFrameWindow::PreProcessMsg(MSG& msg) {
  return Accelerators && ::TranslateAccelerator(HWindow, Accelerators, &msg);
}

void TFrameWindow::EvSize(UINT sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  LayoutClient();
}

void TFrameWindow::EvSetFocus(HWND) {
  if (ClientWnd && ClientWnd->HWindow) ::SetFocus(ClientWnd->HWindow);
}

void TFrameWindow::EvInitMenuPopup(HMENU popup, UINT, bool sysMenu) {
  if (sysMenu) return;
  const int count = ::GetMenuItemCount(popup);
  for (int i = 0; i < count; ++i) {
    const UINT id = ::GetMenuItemID(popup, i);
    if (id == 0 || id == static_cast<UINT>(-1)) continue;
    TCommandEnabler ce(id, HWindow);
    EvCommandEnable(ce);
    ::EnableMenuItem(popup, static_cast<UINT>(i), MF_BYPOSITION | (ce.IsEnabled() ? MF_ENABLED : MF_GRAYED));
    if (ce.GetCheck())
      ::CheckMenuItem(popup, static_cast<UINT>(i),
                      MF_BYPOSITION | (*ce.GetCheck() == TCommandEnabler::Checked ? MF_CHECKED : MF_UNCHECKED));
    if (ce.GetText()) {
      const UINT state = ::GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION);
      ::ModifyMenu(popup, static_cast<UINT>(i), MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_CHECKED)), id,
                   ce.GetText()->c_str());
    }
  }
}
