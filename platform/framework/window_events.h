#pragma once
// Response-table entries for window messages, each calling a handler of a
// fixed name and signature with the message's parameters unpacked:
//
//   EV_WM_PAINT           void EvPaint()
//   EV_WM_ERASEBKGND      bool EvEraseBkgnd(HDC)
//   EV_WM_SIZE            void EvSize(UINT sizeType, TSize& size)
//   EV_WM_MOVE            void EvMove(TPoint& clientOrigin)
//   EV_WM_CLOSE           void EvClose()
//   EV_WM_DESTROY         void EvDestroy()
//   EV_WM_TIMER           void EvTimer(UINT timerId)
//   EV_WM_xBUTTONyy       void EvLButtonDown(UINT modKeys, TPoint& point), ...
//   EV_WM_MOUSEMOVE       void EvMouseMove(UINT modKeys, TPoint& point)
//   EV_WM_KEYDOWN, ...    void EvKeyDown(UINT key, UINT repeatCount, UINT flags)
//   EV_WM_SETFOCUS        void EvSetFocus(HWND lostFocus)
//   EV_WM_KILLFOCUS       void EvKillFocus(HWND getsFocus)
//   EV_WM_HSCROLL, VSCROLL  void EvHScroll(UINT code, UINT thumbPos, HWND control)
//   EV_WM_CTLCOLOR        HBRUSH EvCtlColor(HDC, HWND control, UINT ctlColorCode)
//   EV_WM_SYSCOMMAND      void EvSysCommand(UINT command, TPoint& point)
//   EV_WM_NCPAINT         void EvNcPaint()
//   EV_WM_NCHITTEST       UINT EvNcHitTest(TPoint& screenPoint)
//   EV_WM_GETMINMAXINFO   void EvGetMinMaxInfo(MINMAXINFO&)
//   EV_WM_MEASUREITEM     void EvMeasureItem(UINT ctrlId, MEASUREITEMSTRUCT&)
//   EV_WM_DRAWITEM        void EvDrawItem(UINT ctrlId, DRAWITEMSTRUCT&)
//   EV_WM_INITMENUPOPUP   void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu)
//   EV_WM_MENUSELECT      void EvMenuSelect(UINT itemId, UINT flags, HMENU menu)
//   EV_WM_SETCURSOR       bool EvSetCursor(HWND window, UINT hitTest, UINT mouseMsg)
//   EV_WM_ACTIVATE        void EvActivate(UINT active, bool minimized, HWND other)
//   EV_WM_SHOWWINDOW      void EvShowWindow(bool show, UINT status)
//   EV_WM_QUERYNEWPALETTE bool EvQueryNewPalette()
//   EV_WM_PALETTECHANGED  void EvPaletteChanged(HWND changer)
//   EV_WM_GETDLGCODE      UINT EvGetDlgCode(MSG* msg)

#include "platform/controls/owner_draw.h"
#include "platform/framework/geometry.h"
#include "platform/framework/response_table.h"
#include "platform/win/messages.h"

// The control-colour messages reach EvCtlColor through one entry; lParam
// carries this, since the handler needs three values.
struct TCtlColorRequest {
  HWND Control;
  UINT CtlType;  // CTLCOLOR_* code
};

#define RUV_EV(msg, call) {TEventKind::Message, msg, 0, RUV_HANDLER(call)}
#define RUV_EV_VOID(msg, call) RUV_EV(msg, self->call; return 0)
#define RUV_LPARAM_POINT TPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))
#define RUV_EV_MOUSE(msg, method) \
  RUV_EV(msg, RUV_LPARAM_POINT; self->method(static_cast<UINT>(wParam), point); return 0)
#define RUV_EV_KEY(msg, method)                                                        \
  RUV_EV(msg, self->method(static_cast<UINT>(wParam), static_cast<UINT>(lParam & 0xFFFF), \
                           static_cast<UINT>((lParam >> 16) & 0xFFFF));                \
         return 0)

#define EV_WM_PAINT RUV_EV_VOID(WM_PAINT, EvPaint())
#define EV_WM_ERASEBKGND RUV_EV(WM_ERASEBKGND, return self->EvEraseBkgnd(reinterpret_cast<HDC>(wParam)) ? 1 : 0)
#define EV_WM_SIZE \
  RUV_EV(WM_SIZE, TSize size(LOWORD(lParam), HIWORD(lParam)); self->EvSize(static_cast<UINT>(wParam), size); return 0)
#define EV_WM_MOVE RUV_EV(WM_MOVE, RUV_LPARAM_POINT; self->EvMove(point); return 0)
#define EV_WM_CLOSE RUV_EV_VOID(WM_CLOSE, EvClose())
#define EV_WM_DESTROY RUV_EV_VOID(WM_DESTROY, EvDestroy())
#define EV_WM_TIMER RUV_EV_VOID(WM_TIMER, EvTimer(static_cast<UINT>(wParam)))
#define EV_WM_LBUTTONDOWN RUV_EV_MOUSE(WM_LBUTTONDOWN, EvLButtonDown)
#define EV_WM_LBUTTONUP RUV_EV_MOUSE(WM_LBUTTONUP, EvLButtonUp)
#define EV_WM_LBUTTONDBLCLK RUV_EV_MOUSE(WM_LBUTTONDBLCLK, EvLButtonDblClk)
#define EV_WM_RBUTTONDOWN RUV_EV_MOUSE(WM_RBUTTONDOWN, EvRButtonDown)
#define EV_WM_RBUTTONUP RUV_EV_MOUSE(WM_RBUTTONUP, EvRButtonUp)
#define EV_WM_RBUTTONDBLCLK RUV_EV_MOUSE(WM_RBUTTONDBLCLK, EvRButtonDblClk)
#define EV_WM_MBUTTONDOWN RUV_EV_MOUSE(WM_MBUTTONDOWN, EvMButtonDown)
#define EV_WM_MBUTTONUP RUV_EV_MOUSE(WM_MBUTTONUP, EvMButtonUp)
#define EV_WM_MOUSEMOVE RUV_EV_MOUSE(WM_MOUSEMOVE, EvMouseMove)
#define EV_WM_KEYDOWN RUV_EV_KEY(WM_KEYDOWN, EvKeyDown)
#define EV_WM_KEYUP RUV_EV_KEY(WM_KEYUP, EvKeyUp)
#define EV_WM_CHAR RUV_EV_KEY(WM_CHAR, EvChar)
#define EV_WM_SYSKEYDOWN RUV_EV_KEY(WM_SYSKEYDOWN, EvSysKeyDown)
#define EV_WM_SYSKEYUP RUV_EV_KEY(WM_SYSKEYUP, EvSysKeyUp)
#define EV_WM_SYSCHAR RUV_EV_KEY(WM_SYSCHAR, EvSysChar)
#define EV_WM_SETFOCUS RUV_EV_VOID(WM_SETFOCUS, EvSetFocus(reinterpret_cast<HWND>(wParam)))
#define EV_WM_KILLFOCUS RUV_EV_VOID(WM_KILLFOCUS, EvKillFocus(reinterpret_cast<HWND>(wParam)))
#define RUV_EV_SCROLL(msg, method)                                                       \
  RUV_EV(msg, self->method(LOWORD(wParam), static_cast<UINT>(static_cast<SHORT>(HIWORD(wParam))), \
                           reinterpret_cast<HWND>(lParam));                              \
         return 0)
#define EV_WM_HSCROLL RUV_EV_SCROLL(WM_HSCROLL, EvHScroll)
#define EV_WM_VSCROLL RUV_EV_SCROLL(WM_VSCROLL, EvVScroll)
#define EV_WM_CTLCOLOR                                                                  \
  RUV_EV(WM_CTLCOLOR, const auto* request = reinterpret_cast<const TCtlColorRequest*>(lParam); \
         return reinterpret_cast<LRESULT>(                                              \
             self->EvCtlColor(reinterpret_cast<HDC>(wParam), request->Control, request->CtlType)))
#define EV_WM_SYSCOMMAND \
  RUV_EV(WM_SYSCOMMAND, RUV_LPARAM_POINT; self->EvSysCommand(static_cast<UINT>(wParam), point); return 0)
#define EV_WM_NCPAINT RUV_EV_VOID(WM_NCPAINT, EvNcPaint())
#define EV_WM_NCHITTEST \
  RUV_EV(WM_NCHITTEST, RUV_LPARAM_POINT; return static_cast<LRESULT>(static_cast<int>(self->EvNcHitTest(point))))
#define EV_WM_GETMINMAXINFO RUV_EV_VOID(WM_GETMINMAXINFO, EvGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)))
#define EV_WM_MEASUREITEM \
  RUV_EV_VOID(WM_MEASUREITEM, EvMeasureItem(static_cast<UINT>(wParam), *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)))
#define EV_WM_DRAWITEM \
  RUV_EV_VOID(WM_DRAWITEM, EvDrawItem(static_cast<UINT>(wParam), *reinterpret_cast<DRAWITEMSTRUCT*>(lParam)))
#define EV_WM_INITMENUPOPUP                                                           \
  RUV_EV_VOID(WM_INITMENUPOPUP, EvInitMenuPopup(reinterpret_cast<HMENU>(wParam), LOWORD(lParam), \
                                                HIWORD(lParam) != 0))
#define EV_WM_MENUSELECT                                                                \
  RUV_EV_VOID(WM_MENUSELECT, EvMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam)))
#define EV_WM_SETCURSOR                                                                  \
  RUV_EV(WM_SETCURSOR, return self->EvSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam), \
                                                HIWORD(lParam)) ? 1 : 0)
#define EV_WM_ACTIVATE                                                                  \
  RUV_EV_VOID(WM_ACTIVATE, EvActivate(LOWORD(wParam), HIWORD(wParam) != 0, reinterpret_cast<HWND>(lParam)))
#define EV_WM_SHOWWINDOW RUV_EV_VOID(WM_SHOWWINDOW, EvShowWindow(wParam != 0, static_cast<UINT>(lParam)))
#define EV_WM_QUERYNEWPALETTE RUV_EV(WM_QUERYNEWPALETTE, return self->EvQueryNewPalette() ? 1 : 0)
#define EV_WM_PALETTECHANGED RUV_EV_VOID(WM_PALETTECHANGED, EvPaletteChanged(reinterpret_cast<HWND>(wParam)))
#define EV_WM_GETDLGCODE \
  RUV_EV(WM_GETDLGCODE, return static_cast<LRESULT>(self->EvGetDlgCode(reinterpret_cast<MSG*>(lParam))))
