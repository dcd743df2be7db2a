#pragma once
// Internal to the window layer: the window and class records behind the
// handles, and the generation-checked table that hands out the handles.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/device_target.h"
#include "platform/win/frame_layout.h"
#include "platform/win/window.h"

namespace win_internal {

struct WindowClass {
  std::string name;
  ATOM atom = 0;
  WNDCLASS wc;  // lpszClassName and lpszMenuName point into the strings here
  std::string menuName;
  std::vector<LONG_PTR> extra;  // cbClsExtra
};

struct ScrollState {
  int min = 0;
  int max = 0;
  unsigned page = 0;
  int pos = 0;
  int trackPos = 0;
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;  // children only
  HWND owner = nullptr;   // top-level windows only
  std::vector<HWND> children;  // z-order, topmost first
  RECT rect;  // the window rectangle: parent's client coordinates, or screen
  std::string text;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  HMENU menu = nullptr;  // menu bar of a top-level window
  std::vector<LONG_PTR> extra;  // cbWndExtra
  std::map<std::string, HANDLE> props;
  ScrollState hscroll, vscroll;

  // Painting: the bounds of the invalid part of the client area.
  bool hasUpdate = false;
  RECT update;
  bool erase = false;
  bool frameDirty = false;
  bool redraw = true;  // WM_SETREDRAW
  bool ncActive = false;  // the caption shows active (WM_NCACTIVATE)
  HDC ownDc = nullptr;    // CS_OWNDC: the one client DC, kept for the window's life

  bool destroying = false;
  bool minimized = false;
  bool maximized = false;
  RECT restoreRect;

  // Top-level windows: the pixels of the whole window, frame included.
  std::shared_ptr<Raster> raster;  // shared with DCs still out when it is destroyed
  bool announced = false;  // the display knows it
  bool raised = false;     // brought to the front since the display last heard

  bool IsChild() const { return (style & WS_CHILD) != 0; }
  int Width() const { return rect.right - rect.left; }
  int Height() const { return rect.bottom - rect.top; }
};

// The desktop's handle: no slot ever has this number, so Find never sees it.
inline const HWND kDesktopWindow = reinterpret_cast<HWND>(std::uintptr_t{0xFFFFFFFF});

// Looks a handle up; null for a stale or foreign one.
Window* Find(HWND hwnd);
HWND AddWindow(std::unique_ptr<Window> window);
void RemoveWindow(HWND hwnd);
// Top-level windows in z-order, topmost first.
std::vector<HWND>& TopLevels();
// Every live window, for sweeps that must see them all.
std::vector<HWND> AllWindows();

std::shared_ptr<WindowClass> FindClass(LPCSTR name);

// Geometry of a window record.
FrameLayout Layout(const Window& w);
RECT ClientRect(const Window& w);           // client coordinates (0, 0, cx, cy)
POINT WindowOriginOnScreen(const Window& w);
POINT ClientOriginOnScreen(const Window& w);
Window* TopLevelOf(Window* w);
// The window's top-left corner in its top-level window's raster.
POINT RasterOrigin(const Window& w);
bool IsShown(const Window& w);  // it and its parents are visible

// The display learns about the top-level window's state.
void AnnounceTopLevel(Window& top);
// Pixels of the window's raster inside rect (raster coordinates) changed.
void PresentRaster(Window& top, const RECT& rect);

// Painting helpers used across the layer.
void InvalidateWindowArea(Window& w, const RECT* clientRect, bool erase, bool children);
void InvalidateFrame(Window& w);
// Paints the frame now when it needs it (WM_NCPAINT) and redraw is on.
void PaintFrameIfDirty(HWND hwnd);
// A window in the paint order (parents first) that wants WM_PAINT; null if none.
HWND NextWindowToPaint(HWND within);
// Windows with their own DC draw through it at any time, not only between
// GetDC and ReleaseDC: its target follows every change of place, and what it
// drew is shown when the queue runs dry.
void RefreshOwnDcs();
void PresentOwnDcWindows();
void ForgetOwnDc(HWND hwnd);

// Erases the background of the DC's part with the class brush.
bool EraseWithClassBrush(HWND hwnd, HDC dc);

// Forgets state that refers to a window being destroyed.
void ForgetFocusAndCapture(HWND hwnd);
void ForgetTimers(HWND hwnd);
void ForgetPostedMessages(HWND hwnd);
void ForgetCaret(HWND hwnd);
// The caret is taken off the raster while its window draws.
void HideCaretForPainting(HWND hwnd);
void ShowCaretAfterPainting(HWND hwnd);
void ForgetClipboardOwner(HWND hwnd);

// The queue's side of input. Raw input (hwnd null; a mouse message with the
// screen point in pt, or a key message) waits in the queue and is routed to a
// window when the queue reaches it. The synchronous key state follows the
// messages as they are retrieved.
void PostRawInput(const MSG& raw);
void RouteRawInput(const MSG& raw, std::vector<MSG>& routed);
void NoteInputRetrieved(const MSG& msg);
void NoteKeyInjected(int virtualKey, bool down);
// The cursor position the input last reported.
void NoteCursorPosition(POINT screen);

// Timers: a due timer's WM_TIMER (rescheduled when removed), and the wait
// until the next one (-1: no timer).
bool TakeDueTimer(HWND filter, MSG* msg, bool remove);
int MillisecondsToNextTimer();
bool ManualClockOn();

// Follows the mouse with capture until the left button is released:
// step gets each move and finally the release (released true), in screen
// coordinates. Returns false when the loop ended otherwise (capture taken,
// window destroyed, quit).
using TrackStep = void (*)(HWND hwnd, POINT screen, bool released, void* context);
// With a tick, it also runs every repeatMs while the button is held (the
// first time after a longer delay), at the last position seen.
using TrackTick = void (*)(HWND hwnd, POINT screen, void* context);
bool TrackMouse(HWND hwnd, TrackStep step, void* context, TrackTick tick = nullptr);
// GetMessage for a loop inside a handler (mouse tracking, keyboard
// placement): false when that loop must end, nothing more being able to
// arrive or WM_QUIT having come; WM_QUIT is posted again for the loop that
// waits for it.
bool GetNestedMessage(MSG* message);
// The default handling of a press on a standard scroll bar.
void TrackScrollBar(HWND hwnd, int bar, POINT screen);

// The scroll state of a standard bar.
ScrollState* BarState(Window& w, int bar);

// Asks a sizable window for its limits (WM_GETMINMAXINFO) and keeps size in them.
void LimitTrackSize(HWND hwnd, SIZE* size);

// The default of WM_WINDOWPOSCHANGED: WM_MOVE and WM_SIZE as the client area changed.
void SendMoveAndSize(HWND hwnd, const WINDOWPOS& wp);

// The deepest shown window under a screen point, passing over those in skip
// (windows transparent to the mouse).
HWND WindowUnder(POINT screen, const std::vector<HWND>& skip);

// Puts a window first in a z-order list.
void PushFront(std::vector<HWND>& list, HWND hwnd);

// Moves a top-level window to the top of the z-order.
void RaiseTopLevel(HWND hwnd);

}  // namespace win_internal
