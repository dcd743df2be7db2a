#pragma once
// Windows: classes, creation and destruction, the parent/child/owner tree,
// window data, geometry, showing and enabling, and window text.
//
// A window handle is an identifier with a generation: a handle whose window
// was destroyed is recognised as stale by every function here (they fail,
// returning 0/FALSE/null), and is never reused for a later window.

#include <string>

#include "platform/resources/resource_name.h"
#include "platform/win/messages.h"
#include "platform/win/types.h"
#include "platform/win/window_styles.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

struct WNDCLASS {
  UINT style = 0;                  // CS_*
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;              // bytes of class data
  int cbWndExtra = 0;              // bytes of data per window (GetWindowLong with index >= 0)
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;       // shown over the client area by DefWindowProc
  HBRUSH hbrBackground = nullptr;  // erased with by DefWindowProc; COLOR_* + 1 allowed
  LPCSTR lpszMenuName = nullptr;
  LPCSTR lpszClassName = nullptr;
};

// Returns the class atom, or 0 when the name is already registered or missing.
ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
// Class names compare without regard to case; a name may also be the atom
// returned by RegisterClass (MAKEINTRESOURCE(atom)).
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wc);
int GetClassName(HWND hwnd, LPSTR buffer, int size);

constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

// Sends WM_GETMINMAXINFO (sizable top-level windows), WM_NCCREATE, WM_CREATE,
// WM_SIZE and WM_MOVE, then shows the window when WS_VISIBLE is given. For a
// child, parent is the parent and menu its control identifier; for other
// windows parent is the owner. A WM_NCCREATE of 0 or WM_CREATE of -1 destroys
// the window and the result is null.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    void* param);
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);

// Hides the window, destroys the windows it owns, then sends WM_DESTROY to it
// and to its children (parents first) and WM_NCDESTROY (children first). The
// handle is stale afterwards. A second call while the first runs is refused.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

// The window procedure every class's procedure passes unhandled messages to.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Window data. Negative indexes are the fields below; an index of 0 or more
// addresses the class's cbWndExtra bytes (LONG_PTR sized slots).
constexpr int GWL_WNDPROC = -4;
constexpr int GWL_HINSTANCE = -6;
constexpr int GWL_HWNDPARENT = -8;
constexpr int GWL_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_USERDATA = -21;
constexpr int GWLP_WNDPROC = GWL_WNDPROC;
constexpr int GWLP_HINSTANCE = GWL_HINSTANCE;
constexpr int GWLP_HWNDPARENT = GWL_HWNDPARENT;
constexpr int GWLP_ID = GWL_ID;
constexpr int GWLP_USERDATA = GWL_USERDATA;
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
// Returns the previous value. Setting GWL_STYLE changes the frame (the client
// area is recomputed) but not the window's kind (child or top-level).
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);

constexpr int GCL_HBRBACKGROUND = -10;
constexpr int GCL_HCURSOR = -12;
constexpr int GCL_HICON = -14;
constexpr int GCL_WNDPROC = -24;
constexpr int GCL_STYLE = -26;
LONG_PTR GetClassLongPtr(HWND hwnd, int index);
LONG_PTR SetClassLongPtr(HWND hwnd, int index, LONG_PTR value);

// Named values attached to a window, removed when it is destroyed.
BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data);
HANDLE GetProp(HWND hwnd, LPCSTR name);
HANDLE RemoveProp(HWND hwnd, LPCSTR name);

// The tree. A child's parent is GetParent; a top-level window's GetParent is
// its owner, as usual. Children are kept in z-order, topmost first; a new
// window, child or not, goes above its siblings.
HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND newParent);
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetTopWindow(HWND hwnd);
// The desktop: a handle that stands for the whole screen (its window and
// client rectangles, the origin of screen coordinates, the screen DC); it is
// no one's parent and is never destroyed.
HWND GetDesktopWindow();
// The top-level window a window belongs to (itself when it is one).
HWND GetAncestorTopLevel(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);  // hwnd is a descendant of parent
// Every descendant, parents before their children; windows destroyed during
// the enumeration are skipped.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);
// Top-level windows in z-order.
BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam);
// A top-level window by class and caption; a null argument matches any.
HWND FindWindow(LPCSTR className, LPCSTR windowName);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
// The deepest visible, enabled-or-not window under a screen point. Mouse
// input also passes through windows whose hit test says HTTRANSPARENT.
HWND WindowFromPoint(POINT screen);
constexpr UINT CWP_ALL = 0x0000;
constexpr UINT CWP_SKIPINVISIBLE = 0x0001;
constexpr UINT CWP_SKIPDISABLED = 0x0002;
HWND ChildWindowFromPoint(HWND parent, POINT client);
HWND ChildWindowFromPointEx(HWND parent, POINT client, UINT flags);

// Geometry. Window rectangles are in screen coordinates; a child's position
// arguments are in its parent's client coordinates.
BOOL GetWindowRect(HWND hwnd, RECT* rect);
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
// Maps points from the client coordinates of one window (null: the screen) to
// another's; the result packs the horizontal and vertical offsets.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
// The window rectangle that gives the client rectangle for these styles.
BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu);
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(std::intptr_t{1});
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(std::intptr_t{-1});
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(std::intptr_t{-2});
// Sends WM_WINDOWPOSCHANGING (the handler may change the WINDOWPOS) and
// WM_WINDOWPOSCHANGED, whose default sends WM_MOVE and WM_SIZE.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL BringWindowToTop(HWND hwnd);

// Showing and enabling.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;
// Returns whether the window was visible before.
BOOL ShowWindow(HWND hwnd, int command);
BOOL IsWindowVisible(HWND hwnd);  // it and all its parents have WS_VISIBLE
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
// Sends WM_ENABLE; a disabled window gets no mouse or keyboard input, and
// disabling the window with the focus takes the focus away. Returns whether it
// was disabled before.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

// Window text goes through WM_SETTEXT / WM_GETTEXT, so controls may keep it.
BOOL SetWindowText(HWND hwnd, LPCSTR text);
int GetWindowText(HWND hwnd, LPSTR buffer, int size);
int GetWindowTextLength(HWND hwnd);
// The same as a string, for our own code.
std::string GetWindowTextString(HWND hwnd);
// One item's text of a list as a string: its length by the first message, then
// the text by the second (LB_GETTEXTLEN and LB_GETTEXT, or the combo box's
// pair); empty for an index the list does not have.
std::string GetItemTextString(HWND list, UINT lengthMessage, UINT textMessage, int index);

// A window's menu bar: the non-client area keeps SM_CYMENU for it; the menu
// code draws and tracks it.
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);
