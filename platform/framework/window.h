#pragma once
// TWindow: the C++ object behind a window. It creates the window (or binds
// to a control of a dialog resource), receives its messages through the
// response tables, and keeps the tree of child window objects, which it
// creates in SetupWindow and deletes with itself.

#include <string>
#include <vector>

#include "platform/framework/command_enabler.h"
#include "platform/framework/geometry.h"
#include "platform/framework/window_events.h"
#include "platform/win/window.h"

class TApplication;
class TDC;
class TModule;
class TScroller;

struct TWindowAttr {
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0, Y = 0, W = 0, H = 0;
  const char* Menu = nullptr;     // menu resource of a frame
  int Id = 0;                     // control identifier of a child
  void* Param = nullptr;          // creation parameter
  const char* AccelTable = nullptr;
};

// Flags of the object, not of the window.
enum TWindowFlag {
  wfAlias = 0x0001,           // bound to a window made elsewhere (a dialog's control)
  wfAutoCreate = 0x0002,      // created by its parent's SetupWindow
  wfFromResource = 0x0004,    // a control of the parent dialog's template
  wfShrinkToClient = 0x0008,  // a frame sized around its client window
  wfMainWindow = 0x0010,
  wfFullyCreated = 0x0020,
};

class TWindow : virtual public TEventHandler {
 public:
  TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
  // An object for a window that exists already.
  TWindow(HWND hwnd, TModule* module);
  ~TWindow() override;
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  HWND HWindow = nullptr;
  TWindowAttr Attr;
  TWindow* Parent = nullptr;
  char* Title = nullptr;  // owned copy
  TScroller* Scroller = nullptr;  // owned

  HWND GetHandle() const { return HWindow; }
  operator HWND() const { return HWindow; }
  TWindow* GetParentO() const { return Parent; }
  HWND GetParentH() const;
  TModule* GetModule() const { return Module; }
  TApplication* GetApplication() const;
  // The object of a window handle, or null.
  static TWindow* FromHandle(HWND hwnd);

  // Creation and destruction.
  virtual bool Create();
  virtual void SetupWindow();
  virtual void CleanupWindow();
  virtual bool CanClose();
  virtual void CloseWindow(int retVal = 0);
  virtual void Destroy(int retVal = 0);
  virtual const char* GetClassName();
  virtual void GetWindowClass(WNDCLASS& wc);
  virtual void Paint(TDC& dc, bool erase, TRect& rect);

  // Messages.
  virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
  virtual LRESULT EvCommand(UINT id, HWND hWndCtl, UINT notifyCode);
  virtual void EvCommandEnable(TCommandEnabler& commandEnabler);
  LRESULT DefaultProcessing();
  LRESULT HandleMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
  bool PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;

  // Flags.
  void SetFlag(unsigned mask) { Flags |= mask; }
  void ClearFlag(unsigned mask) { Flags &= ~mask; }
  bool IsFlagSet(unsigned mask) const { return (Flags & mask) != 0; }

  // Children, in the order they were constructed.
  const std::vector<TWindow*>& GetChildren() const { return Children; }
  TWindow* ChildWithId(int id) const;
  // Moves this object (and its window, if any) under another parent.
  void SetParent(TWindow* newParent);
  int GetId() const;

  // The window, through the platform.
  bool IsWindow() const;
  bool Show(int cmdShow);
  bool EnableWindow(bool enable);
  bool IsWindowEnabled() const;
  bool IsWindowVisible() const;
  void SetCaption(const char* title);
  bool SetWindowText(const char* text);
  int GetWindowText(char* buffer, int size) const;
  int GetWindowTextLength() const;
  TRect GetClientRect() const;
  TRect GetWindowRect() const;
  void ClientToScreen(TPoint& point) const;
  void ScreenToClient(TPoint& point) const;
  bool MoveWindow(int x, int y, int w, int h, bool repaint = false);
  bool MoveWindow(const TRect& rect, bool repaint = false);
  bool SetWindowPos(HWND insertAfter, int x, int y, int w, int h, UINT flags);
  void Invalidate(bool erase = true);
  void InvalidateRect(const TRect& rect, bool erase = true);
  void Validate();
  void UpdateWindow();
  HWND SetFocus();
  DWORD GetStyle() const;
  DWORD SetStyle(DWORD style);
  bool ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
  LONG GetWindowLong(int index) const;
  LONG SetWindowLong(int index, LONG value);
  void SetBkgndColor(COLORREF color);
  COLORREF GetBkgndColor() const { return BkgndColor; }
  UINT_PTR SetTimer(UINT_PTR id, UINT ms);
  bool KillTimer(UINT_PTR id);
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = 0);
  bool SetCursor(TModule* module, const char* cursorName);

  // Dialog controls of this window.
  HWND GetDlgItem(int id) const;
  LRESULT SendDlgItemMessage(int id, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void SetDlgItemText(int id, const char* text) const;
  int GetDlgItemText(int id, char* buffer, int size) const;
  void SetDlgItemInt(int id, UINT value, bool isSigned = true) const;
  UINT GetDlgItemInt(int id, bool* translated = nullptr, bool isSigned = true) const;
  void CheckDlgButton(int id, UINT check) const;
  UINT IsDlgButtonChecked(int id) const;

  // Default handlers that derived tables reach through TWindow's table.
  void EvPaint();
  bool EvEraseBkgnd(HDC dc);
  void EvSize(UINT sizeType, TSize& size);
  void EvClose();
  void EvDestroy();
  void EvHScroll(UINT code, UINT thumbPos, HWND control);
  void EvVScroll(UINT code, UINT thumbPos, HWND control);
  void EvSysCommand(UINT command, TPoint& point);
  void EvLButtonDown(UINT modKeys, TPoint& point);
  void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu);
  HBRUSH EvCtlColor(HDC dc, HWND control, UINT ctlType);

  // Binds this object to an existing window and routes its messages here.
  void AttachHandle(HWND hwnd);
  void DetachHandle();

 protected:
  // For classes with TWindow as a virtual base: their constructor calls Init.
  TWindow();
  void Init(TWindow* parent, const char* title, TModule* module);
  // Called when the platform's window is gone (WM_NCDESTROY).
  virtual void WindowDestroyed();
  // The procedure that messages go to after this object's tables.
  WNDPROC DefaultProc = nullptr;
  // Creates the children marked for automatic creation.
  void CreateChildren();

 private:
  friend LRESULT RuvStandardWindowProc(HWND, UINT, WPARAM, LPARAM);
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);
  LRESULT ReceiveMessage(UINT msg, WPARAM wParam, LPARAM lParam);

  TModule* Module = nullptr;
  unsigned Flags = 0;
  std::vector<TWindow*> Children;
  COLORREF BkgndColor;
  // Set while a message is being handled, so a handler may delete its own
  // window object: the dispatch then touches nothing of it afterwards.
  bool* DeletedDuringDispatch = nullptr;
  struct CurrentEvent {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
  } Current;

  DECLARE_RESPONSE_TABLE(TWindow);
};

// The window procedure of the framework's classes and of subclassed controls.
LRESULT RuvStandardWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
