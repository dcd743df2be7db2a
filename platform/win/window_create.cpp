#include <algorithm>

#include "platform/win/display.h"
#include "platform/win/focus.h"
#include "platform/win/message_queue.h"
#include "platform/win/system_metrics.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

// Successive default positions step down and right, as windows cascade.
POINT NextCascadePosition() {
  static int step = 0;
  constexpr int kStep = 24;
  constexpr int kSteps = 10;
  const POINT p{kStep * (1 + step), kStep * (1 + step)};
  step = (step + 1) % kSteps;
  return p;
}

// Destroys the windows a top-level window owns, before the owner itself.
void DestroyOwnedWindows(HWND owner) {
  const std::vector<HWND> tops = TopLevels();
  for (HWND h : tops) {
    const Window* w = Find(h);
    if (w && w->owner == owner) DestroyWindow(h);
  }
}

void SendDestroy(HWND hwnd) {
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  Window* w = Find(hwnd);
  if (!w) return;
  const std::vector<HWND> children = w->children;
  for (HWND c : children) {
    if (Window* cw = Find(c)) {
      cw->destroying = true;
      SendDestroy(c);
    }
  }
}

void SendNcDestroyAndFree(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  const std::vector<HWND> children = w->children;
  for (HWND c : children) SendNcDestroyAndFree(c);
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  w = Find(hwnd);
  if (!w) return;
  ForgetTimers(hwnd);
  ForgetPostedMessages(hwnd);
  ForgetCaret(hwnd);
  ForgetClipboardOwner(hwnd);
  ForgetOwnDc(hwnd);
  if (w->IsChild()) {
    if (Window* p = Find(w->parent)) std::erase(p->children, hwnd);
  } else if (w->announced) {
    if (DisplayBackend* d = CurrentDisplay()) d->TopLevelDestroyed(hwnd);
  }
  RemoveWindow(hwnd);
}

}  // namespace

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    void* param) {
  auto cls = FindClass(className);
  if (!cls) return nullptr;
  const bool child = (style & WS_CHILD) != 0;
  // Owned by the desktop is owned by no one.
  if (parent == kDesktopWindow && !child) parent = nullptr;
  Window* parentWindow = Find(parent);
  if (child && !parentWindow) return nullptr;
  if (!child && parent && !parentWindow) return nullptr;

  auto w = std::make_unique<Window>();
  w->cls = cls;
  w->proc = cls->wc.lpfnWndProc;
  w->style = style & ~WS_VISIBLE;
  w->exStyle = exStyle;
  w->instance = instance;
  if (child) {
    w->parent = parent;
    w->id = reinterpret_cast<LONG_PTR>(menu);
  } else {
    // The owner of a top-level window is always a top-level window.
    w->owner = parentWindow ? TopLevelOf(parentWindow)->handle : nullptr;
    w->menu = menu;
    // An overlapped window always has a caption.
    if (!(style & WS_POPUP)) w->style |= WS_CAPTION | WS_CLIPSIBLINGS;
  }
  w->extra.assign((static_cast<std::size_t>(cls->wc.cbWndExtra) + sizeof(LONG_PTR) - 1) / sizeof(LONG_PTR), 0);

  const SIZE screen = ScreenSize();
  if (x == CW_USEDEFAULT) {
    const POINT p = child ? POINT{0, 0} : NextCascadePosition();
    x = p.x;
    y = p.y;
  }
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : screen.cx * 3 / 4;
    height = child ? 0 : screen.cy * 3 / 4;
  }
  width = std::max(0, width);
  height = std::max(0, height);

  w->rect = RECT{x, y, x + width, y + height};
  Window* record = w.get();
  const HWND hwnd = AddWindow(std::move(w));
  if (child) {
    PushFront(parentWindow->children, hwnd);
  } else {
    record->raster = std::make_shared<Raster>();
    record->raster->Resize(width, height);
    TopLevels().push_back(hwnd);
    RaiseTopLevel(hwnd);
    if (record->style & WS_THICKFRAME) {
      SIZE size{width, height};
      LimitTrackSize(hwnd, &size);
      if (!(record = Find(hwnd))) return nullptr;
      width = size.cx;
      height = size.cy;
      record->rect = RECT{x, y, x + width, y + height};
      record->raster->Resize(width, height);
    }
  }

  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.cx = width;
  cs.cy = height;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || !IsWindow(hwnd)) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !IsWindow(hwnd)) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  Window* made = Find(hwnd);
  const RECT client = ClientRect(*made);
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  if (!IsWindow(hwnd)) return nullptr;
  made = Find(hwnd);
  const POINT origin = made->IsChild() ? POINT{made->rect.left + Layout(*made).client.left,
                                              made->rect.top + Layout(*made).client.top}
                                       : ClientOriginOnScreen(*made);
  SendMessage(hwnd, WM_MOVE, 0, MAKEPOINTLPARAM(origin.x, origin.y));
  if (!IsWindow(hwnd)) return nullptr;
  if (style & WS_VISIBLE) {
    ShowWindow(hwnd, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
  }
  return IsWindow(hwnd) ? hwnd : nullptr;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu,
                        instance, param);
}

BOOL DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || w->destroying) return FALSE;
  w->destroying = true;
  const bool topLevel = !w->IsChild();
  const HWND owner = w->owner;
  const bool wasActive = GetActiveWindow() == hwnd;
  if (w->style & WS_VISIBLE) {
    ShowWindow(hwnd, SW_HIDE);
    if (!Find(hwnd)) return TRUE;
  }
  if (topLevel) DestroyOwnedWindows(hwnd);
  ForgetFocusAndCapture(hwnd);
  SendDestroy(hwnd);
  SendNcDestroyAndFree(hwnd);
  RefreshOwnDcs();
  // Activation passes to the owner, else to the topmost visible window.
  if (topLevel && wasActive && GetActiveWindow() == nullptr) {
    HWND next = IsWindow(owner) && IsWindowVisible(owner) ? owner : nullptr;
    if (!next)
      for (HWND h : TopLevels())
        if (IsWindowVisible(h) && IsWindowEnabled(h)) {
          next = h;
          break;
        }
    if (next) SetActiveWindow(next);
  }
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return hwnd == kDesktopWindow || Find(hwnd) != nullptr; }
