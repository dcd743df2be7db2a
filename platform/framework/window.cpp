#include "platform/framework/window.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/framework/application.h"
#include "platform/framework/dc.h"
#include "platform/framework/module.h"
#include "platform/framework/scroller.h"
#include "platform/gdi/pens_brushes.h"
#include "platform/win/cursor.h"
#include "platform/win/focus.h"
#include "platform/win/message_queue.h"
#include "platform/win/painting.h"
#include "platform/win/system_colors.h"
#include "platform/win/timers.h"

namespace {

constexpr COLORREF kNoColor = 0xFFFFFFFFu;

std::unordered_map<HWND, TWindow*>& Objects() {
  static std::unordered_map<HWND, TWindow*> objects;
  return objects;
}

// The object whose window CreateWindowEx is making: its first messages
// arrive before the handle is known.
TWindow*& Creating() {
  static TWindow* creating = nullptr;
  return creating;
}

char* CopyText(const char* text) {
  if (text == nullptr) return nullptr;
  char* copy = new char[std::strlen(text) + 1];
  std::strcpy(copy, text);
  return copy;
}

bool IsOwnProc(WNDPROC proc) { return proc == nullptr || proc == ::DefWindowProc; }

}  // namespace

LRESULT RuvStandardWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto it = Objects().find(hwnd);
  TWindow* window = it == Objects().end() ? nullptr : it->second;
  if (window == nullptr && Creating() != nullptr) {
    window = Creating();
    Creating() = nullptr;
    window->HWindow = hwnd;
    Objects()[hwnd] = window;
  }
  if (window == nullptr) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  return window->ReceiveMessage(msg, wParam, lParam);
}

DEFINE_RESPONSE_TABLE1(TWindow, TEventHandler)
  EV_WM_PAINT,
  EV_WM_ERASEBKGND,
  EV_WM_SIZE,
  EV_WM_CLOSE,
  EV_WM_DESTROY,
  EV_WM_HSCROLL,
  EV_WM_VSCROLL,
  EV_WM_SYSCOMMAND,
  EV_WM_LBUTTONDOWN,
  EV_WM_INITMENUPOPUP,
  EV_WM_CTLCOLOR,
END_RESPONSE_TABLE;

TWindow::TWindow() : BkgndColor(kNoColor) {}

TWindow::TWindow(TWindow* parent, const char* title, TModule* module) : BkgndColor(kNoColor) {
  Init(parent, title, module);
}

void TWindow::Init(TWindow* parent, const char* title, TModule* module) {
  Parent = parent;
  Module = module ? module : GetProgramModule();
  delete[] Title;
  Title = CopyText(title);
  Attr.Style = parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW;
  Attr.X = Attr.Y = Attr.W = Attr.H = parent ? 0 : CW_USEDEFAULT;
  if (parent) {
    parent->AddChild(this);
    SetFlag(wfAutoCreate);
  }
}

TWindow::TWindow(HWND hwnd, TModule* module)
    : Module(module ? module : GetProgramModule()), BkgndColor(kNoColor) {
  SetFlag(wfAlias);
  AttachHandle(hwnd);
}

TWindow::~TWindow() {
  if (DeletedDuringDispatch) *DeletedDuringDispatch = true;
  // Children go first: each removes itself from this list.
  while (!Children.empty()) delete Children.back();
  if (HWindow != nullptr) {
    if (IsFlagSet(wfAlias)) {
      DetachHandle();
    } else {
      HWND hwnd = HWindow;
      DetachHandle();
      ::DestroyWindow(hwnd);
    }
  }
  if (Parent) Parent->RemoveChild(this);
  delete Scroller;
  delete[] Title;
}

void TWindow::AddChild(TWindow* child) { Children.push_back(child); }

void TWindow::RemoveChild(TWindow* child) {
  Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
}

TWindow* TWindow::FromHandle(HWND hwnd) {
  auto it = Objects().find(hwnd);
  return it == Objects().end() ? nullptr : it->second;
}

void TWindow::SetParent(TWindow* newParent) {
  if (Parent == newParent) return;
  if (Parent) Parent->RemoveChild(this);
  Parent = newParent;
  if (Parent) Parent->AddChild(this);
  if (HWindow) ::SetParent(HWindow, Parent ? Parent->HWindow : nullptr);
}

HWND TWindow::GetParentH() const { return HWindow ? ::GetParent(HWindow) : nullptr; }

TApplication* TWindow::GetApplication() const { return ::GetApplicationObject(); }

TWindow* TWindow::ChildWithId(int id) const {
  for (TWindow* child : Children)
    if (child->Attr.Id == id) return child;
  return nullptr;
}

int TWindow::GetId() const { return HWindow ? ::GetDlgCtrlID(HWindow) : Attr.Id; }

void TWindow::AttachHandle(HWND hwnd) {
  HWindow = hwnd;
  Objects()[hwnd] = this;
  const WNDPROC current = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hwnd, GWL_WNDPROC));
  if (current != RuvStandardWindowProc) {
    DefaultProc = current;
    ::SetWindowLongPtr(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(RuvStandardWindowProc));
  }
  Attr.Id = ::GetDlgCtrlID(hwnd);
  Attr.Style = static_cast<DWORD>(::GetWindowLong(hwnd, GWL_STYLE));
  // The object holds the window's place as it was made: a child's in its
  // parent's client coordinates.
  RECT r{};
  ::GetWindowRect(hwnd, &r);
  POINT topLeft{r.left, r.top};
  if ((Attr.Style & WS_CHILD) && ::GetParent(hwnd)) ::ScreenToClient(::GetParent(hwnd), &topLeft);
  Attr.X = topLeft.x, Attr.Y = topLeft.y;
  Attr.W = r.right - r.left, Attr.H = r.bottom - r.top;
}

void TWindow::DetachHandle() {
  if (HWindow == nullptr) return;
  if (DefaultProc != nullptr && ::IsWindow(HWindow) &&
      reinterpret_cast<WNDPROC>(::GetWindowLongPtr(HWindow, GWL_WNDPROC)) == RuvStandardWindowProc)
    ::SetWindowLongPtr(HWindow, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(DefaultProc));
  Objects().erase(HWindow);
  HWindow = nullptr;
}

void TWindow::WindowDestroyed() {
  Objects().erase(HWindow);
  HWindow = nullptr;
  ClearFlag(wfFullyCreated);
}

const char* TWindow::GetClassName() { return "TWindow"; }

void TWindow::GetWindowClass(WNDCLASS& wc) {
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RuvStandardWindowProc;
  wc.hInstance = Module ? Module->GetInstance() : nullptr;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
  wc.lpszClassName = GetClassName();
}

bool TWindow::Create() {
  if (HWindow != nullptr) return true;
  const char* className = GetClassName();
  WNDCLASS wc;
  if (!::GetClassInfo(Module ? Module->GetInstance() : nullptr, className, &wc)) {
    GetWindowClass(wc);
    wc.lpszClassName = className;
    ::RegisterClass(&wc);
  }
  HMENU menuOrId = nullptr;
  if (Attr.Style & WS_CHILD)
    menuOrId = reinterpret_cast<HMENU>(static_cast<std::intptr_t>(Attr.Id));
  Creating() = this;
  HWND hwnd = ::CreateWindowEx(Attr.ExStyle, className, Title ? Title : "", Attr.Style, Attr.X, Attr.Y,
                               Attr.W, Attr.H, Parent ? Parent->HWindow : nullptr, menuOrId,
                               Module ? Module->GetInstance() : nullptr, Attr.Param);
  Creating() = nullptr;
  if (hwnd == nullptr) {
    HWindow = nullptr;
    return false;
  }
  if (HWindow != hwnd) {
    // A class of the platform's (a control): its messages come here from now on.
    AttachHandle(hwnd);
  }
  SetupWindow();
  if (Scroller) Scroller->SetPageSize();
  SetFlag(wfFullyCreated);
  return true;
}

void TWindow::CreateChildren() {
  // Controls of this dialog's template are bound first, so a window made
  // here with the same id (a gauge over its placeholder) can't take its place.
  const std::vector<TWindow*> children(Children);
  for (TWindow* child : children) {
    if (child->HWindow != nullptr || !child->IsFlagSet(wfAutoCreate) || !child->IsFlagSet(wfFromResource)) continue;
    if (HWND control = ::GetDlgItem(HWindow, child->Attr.Id)) {
      child->AttachHandle(control);
      child->SetupWindow();
      child->SetFlag(wfFullyCreated);
    }
  }
  for (TWindow* child : children)
    if (child->HWindow == nullptr && child->IsFlagSet(wfAutoCreate) && !child->IsFlagSet(wfFromResource))
      child->Create();
}

void TWindow::SetupWindow() { CreateChildren(); }

void TWindow::CleanupWindow() {}

bool TWindow::CanClose() {
  for (TWindow* child : Children)
    if (child->HWindow != nullptr && !child->CanClose()) return false;
  return true;
}

void TWindow::CloseWindow(int retVal) {
  if (CanClose()) Destroy(retVal);
}

void TWindow::Destroy(int) {
  if (HWindow == nullptr) return;
  CleanupWindow();
  HWND hwnd = HWindow;
  if (IsFlagSet(wfAlias)) {
    DetachHandle();
    return;
  }
  ::DestroyWindow(hwnd);
}

void TWindow::Paint(TDC&, bool, TRect&) {}

LRESULT TWindow::ReceiveMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  const CurrentEvent saved = Current;
  Current = {msg, wParam, lParam};
  bool deleted = false;
  bool* outer = DeletedDuringDispatch;
  DeletedDuringDispatch = &deleted;
  const LRESULT result = WindowProc(msg, wParam, lParam);
  if (deleted) {
    if (outer) *outer = true;
    return result;
  }
  DeletedDuringDispatch = outer;
  Current = saved;
  if (msg == WM_NCDESTROY && HWindow != nullptr) WindowDestroyed();
  return result;
}

LRESULT TWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND)
    return EvCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
  if (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) {
    TCtlColorRequest request{reinterpret_cast<HWND>(lParam), msg - WM_CTLCOLORMSGBOX};
    TEventInfo info(TEventKind::Message, WM_CTLCOLOR);
    if (Find(info)) return Dispatch(info, wParam, reinterpret_cast<LPARAM>(&request));
    return DefWindowProc(msg, wParam, lParam);
  }
  TEventInfo info(TEventKind::Message, msg);
  if (Find(info)) return Dispatch(info, wParam, lParam);
  return DefWindowProc(msg, wParam, lParam);
}

LRESULT TWindow::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (HWindow == nullptr) return 0;
  return DefaultProc ? ::CallWindowProc(DefaultProc, HWindow, msg, wParam, lParam)
                     : ::DefWindowProc(HWindow, msg, wParam, lParam);
}

LRESULT TWindow::DefaultProcessing() {
  return DefWindowProc(Current.Msg, Current.WParam, Current.LParam);
}

LRESULT TWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return ReceiveMessage(msg, wParam, lParam);
}

LRESULT TWindow::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessage(HWindow, msg, wParam, lParam);
}

bool TWindow::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessage(HWindow, msg, wParam, lParam) != 0;
}

LRESULT TWindow::EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) {
  if (hWndCtl != nullptr) {
    // A control's notification: the control's own table, then this one's
    // notification entries, then a click as the command of its id.
    if (TWindow* child = FromHandle(hWndCtl); child != nullptr && child != this) {
      TEventInfo atChild(TEventKind::NotifyAtChild, notifyCode);
      if (child->Find(atChild)) return Dispatch(atChild, notifyCode, 0);
    }
    TEventInfo notify(TEventKind::ChildNotify, notifyCode, id);
    if (Find(notify)) return Dispatch(notify, notifyCode, 0);
    if (notifyCode != 0) return DefaultProcessing();
  }
  TEventInfo command(TEventKind::Command, 0, id);
  if (Find(command)) return Dispatch(command, id, 0);
  return DefaultProcessing();
}

void TWindow::EvCommandEnable(TCommandEnabler& commandEnabler) {
  TEventInfo info(TEventKind::CommandEnable, 0, commandEnabler.GetId());
  if (Find(info)) Dispatch(info, 0, reinterpret_cast<LPARAM>(&commandEnabler));
}

void TWindow::EvPaint() {
  if (!IsOwnProc(DefaultProc)) {
    DefaultProcessing();
    return;
  }
  TPaintDC dc(HWindow);
  TRect rect(dc.Ps.rcPaint);
  if (Scroller) Scroller->BeginView(dc, rect);
  Paint(dc, dc.Ps.fErase != 0, rect);
  if (Scroller) Scroller->EndView();
}

bool TWindow::EvEraseBkgnd(HDC dc) {
  if (BkgndColor == kNoColor || !IsOwnProc(DefaultProc)) return DefaultProcessing() != 0;
  HBRUSH brush = ::CreateSolidBrush(BkgndColor);
  RECT client;
  ::GetClientRect(HWindow, &client);
  ::FillRect(dc, &client, brush);
  ::DeleteObject(brush);
  return true;
}

void TWindow::EvSize(UINT, TSize&) {
  if (Scroller) Scroller->SetPageSize();
  DefaultProcessing();
}

void TWindow::EvHScroll(UINT code, UINT thumbPos, HWND control) {
  if (Scroller && control == nullptr) Scroller->HScroll(code, static_cast<int>(thumbPos));
  else DefaultProcessing();
}

void TWindow::EvVScroll(UINT code, UINT thumbPos, HWND control) {
  if (Scroller && control == nullptr) Scroller->VScroll(code, static_cast<int>(thumbPos));
  else DefaultProcessing();
}

void TWindow::EvClose() {
  if (IsFlagSet(wfMainWindow)) {
    if (TApplication* app = GetApplication(); app == nullptr || app->CanClose()) ::PostQuitMessage(0);
    else return;
  }
  CloseWindow();
}

void TWindow::EvDestroy() { DefaultProcessing(); }

void TWindow::EvSysCommand(UINT, TPoint&) { DefaultProcessing(); }

void TWindow::EvLButtonDown(UINT, TPoint&) { DefaultProcessing(); }

void TWindow::EvInitMenuPopup(HMENU, UINT, bool) { DefaultProcessing(); }

HBRUSH TWindow::EvCtlColor(HDC, HWND, UINT) {
  return reinterpret_cast<HBRUSH>(DefaultProcessing());
}

bool TWindow::IsWindow() const { return HWindow != nullptr && ::IsWindow(HWindow); }
bool TWindow::Show(int cmdShow) { return ::ShowWindow(HWindow, cmdShow) != 0; }
bool TWindow::EnableWindow(bool enable) { return ::EnableWindow(HWindow, enable) != 0; }
bool TWindow::IsWindowEnabled() const { return ::IsWindowEnabled(HWindow) != 0; }
bool TWindow::IsWindowVisible() const { return ::IsWindowVisible(HWindow) != 0; }

void TWindow::SetCaption(const char* title) {
  delete[] Title;
  Title = CopyText(title);
  if (HWindow) ::SetWindowText(HWindow, title ? title : "");
}

bool TWindow::SetWindowText(const char* text) { return ::SetWindowText(HWindow, text) != 0; }
int TWindow::GetWindowText(char* buffer, int size) const { return ::GetWindowText(HWindow, buffer, size); }
int TWindow::GetWindowTextLength() const { return ::GetWindowTextLength(HWindow); }

TRect TWindow::GetClientRect() const {
  RECT r{};
  ::GetClientRect(HWindow, &r);
  return r;
}

TRect TWindow::GetWindowRect() const {
  RECT r{};
  ::GetWindowRect(HWindow, &r);
  return r;
}

void TWindow::ClientToScreen(TPoint& point) const { ::ClientToScreen(HWindow, &point); }
void TWindow::ScreenToClient(TPoint& point) const { ::ScreenToClient(HWindow, &point); }

bool TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
  if (HWindow == nullptr) {
    Attr.X = x, Attr.Y = y, Attr.W = w, Attr.H = h;
    return true;
  }
  return ::MoveWindow(HWindow, x, y, w, h, repaint) != 0;
}

bool TWindow::MoveWindow(const TRect& rect, bool repaint) {
  return MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

bool TWindow::SetWindowPos(HWND insertAfter, int x, int y, int w, int h, UINT flags) {
  return ::SetWindowPos(HWindow, insertAfter, x, y, w, h, flags) != 0;
}

void TWindow::Invalidate(bool erase) { ::InvalidateRect(HWindow, nullptr, erase); }
void TWindow::InvalidateRect(const TRect& rect, bool erase) { ::InvalidateRect(HWindow, &rect, erase); }
void TWindow::Validate() { ::ValidateRect(HWindow, nullptr); }
void TWindow::UpdateWindow() { ::UpdateWindow(HWindow); }
HWND TWindow::SetFocus() { return ::SetFocus(HWindow); }

DWORD TWindow::GetStyle() const {
  return HWindow ? static_cast<DWORD>(::GetWindowLong(HWindow, GWL_STYLE)) : Attr.Style;
}

DWORD TWindow::SetStyle(DWORD style) {
  const DWORD old = GetStyle();
  Attr.Style = style;
  if (HWindow) ::SetWindowLong(HWindow, GWL_STYLE, static_cast<LONG>(style));
  return old;
}

bool TWindow::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
  const DWORD old = GetStyle();
  const DWORD style = (old & ~remove) | add;
  if (style == old) return false;
  SetStyle(style);
  if (swpFlags && HWindow)
    ::SetWindowPos(HWindow, nullptr, 0, 0, 0, 0, swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
  return true;
}

LONG TWindow::GetWindowLong(int index) const { return ::GetWindowLong(HWindow, index); }
LONG TWindow::SetWindowLong(int index, LONG value) { return ::SetWindowLong(HWindow, index, value); }

void TWindow::SetBkgndColor(COLORREF color) { BkgndColor = color; }

UINT_PTR TWindow::SetTimer(UINT_PTR id, UINT ms) { return ::SetTimer(HWindow, id, ms, nullptr); }
bool TWindow::KillTimer(UINT_PTR id) { return ::KillTimer(HWindow, id) != 0; }

int TWindow::MessageBox(const char* text, const char* caption, UINT type) {
  return ::MessageBox(HWindow, text, caption ? caption : (Title ? Title : ""), type);
}

bool TWindow::SetCursor(TModule* module, const char* cursorName) {
  HCURSOR cursor = ::LoadCursor(module ? module->GetInstance() : nullptr, cursorName);
  if (cursor == nullptr) return false;
  if (HWindow) ::SetClassLongPtr(HWindow, GCL_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
  ::SetCursor(cursor);
  return true;
}

HWND TWindow::GetDlgItem(int id) const { return ::GetDlgItem(HWindow, id); }

LRESULT TWindow::SendDlgItemMessage(int id, UINT msg, WPARAM wParam, LPARAM lParam) const {
  return ::SendDlgItemMessage(HWindow, id, msg, wParam, lParam);
}

void TWindow::SetDlgItemText(int id, const char* text) const { ::SetDlgItemText(HWindow, id, text); }

int TWindow::GetDlgItemText(int id, char* buffer, int size) const {
  return static_cast<int>(::GetDlgItemText(HWindow, id, buffer, size));
}

void TWindow::SetDlgItemInt(int id, UINT value, bool isSigned) const {
  ::SetDlgItemInt(HWindow, id, value, isSigned);
}

UINT TWindow::GetDlgItemInt(int id, bool* translated, bool isSigned) const {
  BOOL ok = FALSE;
  const UINT value = ::GetDlgItemInt(HWindow, id, &ok, isSigned);
  if (translated) *translated = ok != 0;
  return value;
}

void TWindow::CheckDlgButton(int id, UINT check) const { ::CheckDlgButton(HWindow, id, check); }
UINT TWindow::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(HWindow, id); }
