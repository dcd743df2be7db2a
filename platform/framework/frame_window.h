#pragma once
// TFrameWindow: a top-level window with a menu bar, accelerators and an
// optional client window that fills its client area. Commands go to the
// window with the focus and its parents first, then to the client, then to
// the frame; menus ask the same chain whether each item is enabled.

#include "platform/framework/window.h"

class TFrameWindow : virtual public TWindow {
 public:
  TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
               bool shrinkToClient = false, TModule* module = nullptr);
  ~TFrameWindow() override;

  TWindow* GetClientWindow() const { return ClientWnd; }
  // Returns the previous client, which the caller now owns.
  virtual TWindow* SetClientWindow(TWindow* clientWnd);
  virtual bool AssignMenu(const char* menuResId);
  bool SetMenu(HMENU menu);
  HMENU GetMenu() const;
  HACCEL GetAccelerators() const { return Accelerators; }

  void SetupWindow() override;
  LRESULT EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) override;
  void EvCommandEnable(TCommandEnabler& commandEnabler) override;
  // Accelerators of this frame; true when the message became a command.
  virtual bool PreProcessMsg(MSG& msg);

  void EvSize(UINT sizeType, TSize& size);
  void EvSetFocus(HWND lostFocus);
  void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu);

 protected:
  TFrameWindow();
  void Init(TWindow* clientWnd, bool shrinkToClient);
  // The client area left for the client window (decorations take the rest).
  virtual TRect ClientArea();
  // Places the client (and, in derived frames, the decorations).
  virtual void LayoutClient();
  // The windows a command is offered to, in order.
  std::vector<TWindow*> CommandTargets();

  TWindow* ClientWnd = nullptr;
  HACCEL Accelerators = nullptr;

  DECLARE_RESPONSE_TABLE(TFrameWindow);
};
