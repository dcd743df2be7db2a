#pragma once
// TGraphWindow: the back-buffered window under every graph. Drawing goes
// into an off-screen bitmap (through the memory DC), onto the window
// (through its own client DC), or both; the bitmap is copied to the window
// on paint, 1:1 with scroll bars (scroll mode) or stretched onto the client
// area (stretch mode). Mouse handlers of derived classes receive bitmap
// coordinates. A transparent graph combines its picture with what lies
// under it (background kept where the picture has its background colour):
// to see what lies there it hides itself, takes that area from the screen
// once the windows under it have repainted, and shows itself again.
//
// A graph can also be placed over a control of a dialog (a placeholder of
// the dialog's template): it becomes a child of that control and fills it,
// or the part of it given by a position and size inside the control.
//
// Style word of the constructors: the bits 0x0000FF00 are graph flags, the
// rest is the window style.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/framework/dc.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/window.h"

class TControl;
class TDialog;
class TOPalette;

constexpr DWORD kGraphBitmapOnly = 0x0100;   // invisible, draws into the bitmap only
constexpr DWORD kGraphToBitmap = 0x0200;
constexpr DWORD kGraphToScreen = 0x0400;
constexpr DWORD kGraphHasScrollBars = 0x0800;
constexpr DWORD kGraphStretch = 0x1000;      // without it: scroll mode
constexpr DWORD kGraphOuterSize = 0x2000;    // width and height are the outer size
constexpr DWORD kGraphClientSize = 0x4000;   // width and height are the client size
constexpr DWORD kGraphPopupMenu = 0x8000;
constexpr DWORD kGraphFlagBits = 0x0000FF00;

// Commands of the graph's popup menu.
constexpr UINT CM_GRAPH_TRANSPARENT = 1025;
constexpr UINT CM_GRAPH_BACKGROUND = 1026;
constexpr UINT CM_GRAPH_DUPLICATE = 1027;
constexpr UINT CM_GRAPH_REFRESH = 1028;

// The timer that ends the hidden phase of a background capture.
constexpr UINT kCaptureTimer = 1;
constexpr UINT kCaptureDelayMs = 1;

class TGraphWindow;

struct TDuplicateParameters {
  TGraphWindow* last = nullptr;
  TWindow* parent = nullptr;  // null: the graph's own parent
  std::string title;
};

class TGraphWindow : public TWindow {
 public:
  TGraphWindow(TWindow* parent, DWORD style, COLORREF background, TOPalette* palette = nullptr,
               TModule* module = nullptr);
  TGraphWindow(TWindow* parent, int x, int y, int width, int height, DWORD style,
               COLORREF background, TOPalette* palette = nullptr, TModule* module = nullptr);
  // Over the dialog's control controlId (note: background before style).
  TGraphWindow(TDialog* dialog, int controlId, COLORREF background, DWORD style,
               TOPalette* palette = nullptr, TModule* module = nullptr);
  TGraphWindow(TDialog* dialog, int controlId, int x, int y, int width, int height,
               COLORREF background, DWORD style, TOPalette* palette = nullptr,
               TModule* module = nullptr);
  ~TGraphWindow() override;

  bool Create() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void GetWindowClass(WNDCLASS& wc) override;
  const char* GetClassName() override { return "TGraphWindow"; }
  void SetupWindow() override;

  int CreateBitmap(int width, int height);
  int SetBitmapSize(int width, int height);
  virtual void CopyBitmapToWindow();
  void CopyWindowToBitmap();
  void Redraw();
  void ResetClip();
  virtual void FillBackground();
  void ReplaceBackgroundColor(COLORREF color);
  void SetStyle(DWORD flags);
  // While a picture is drawn (DrawPicture) the graph draws into it alone.
  bool DrawsToBitmap() const { return picture_ || toBitmap_ != 0; }
  bool DrawsToScreen() const { return !picture_ && toScreen_ != 0; }
  bool IsScrollMode() const { return scrollMode_ != 0; }
  int SetROP2(int mode);
  int GetROP2() const;
  void SetCopyROP(DWORD rop) { copyRop_ = rop; }
  DWORD GetCopyROP() const { return copyRop_; }
  TOPalette* SetPalette(TOPalette* palette);
  TOPalette* GetPalette() const { return palette_; }

  // (window DC, memory DC); null before the window is set up. While a
  // picture is drawn the picture's DC stands for the memory DC and there is
  // no window DC.
  TDC* GetWindowDC() const { return picture_ ? nullptr : windowDc_.get(); }
  TDC* GetMemoryDC() const { return picture_ ? picture_.get() : memoryDc_.get(); }
  TSize GetBitmapSize() const { return TSize(bitmapWidth_, bitmapHeight_); }
  TSize GetClientSize() const;
  TPoint GetScrollOffset() const { return TPoint(scrollX_, scrollY_); }
  COLORREF GetBackgroundColor() const { return background_; }
  COLORREF SetBackgroundColor(COLORREF color);
  bool IsCreated() const { return created_ != 0; }
  bool IsTransparent() const { return transparent_ != 0; }
  void SetTransparent(int on);
  // now = 1 schedules a capture (hide, then the capture timer takes the
  // screen and shows the window); now = 0 paints the captured background.
  void CaptureBackground(int now);
  // The control the graph was placed over; null otherwise.
  TControl* GetHostControl() const { return hostControl_; }

  void ScrollTo(int x, int y);
  void UpdateScrollRanges();
  void EnablePopupMenu(int on) { popupMenu_ = on; }
  void SetFollowMoveX(int on) { followMoveX_ = on; }
  void SetFollowMoveY(int on) { followMoveY_ = on; }
  void SetDuplicateParent(TWindow* parent) { duplicate_.parent = parent; }
  void SetDuplicateTitle(const std::string& title) { duplicate_.title = title; }
  TGraphWindow* GetLastDuplicate() const { return duplicate_.last; }
  TGraphWindow* Duplicate(TWindow* parent, DWORD extraFlags);

  // How the graph's owner draws its picture anew, as it drew the bitmap
  // last; empty: the graph can't be drawn again, only copied.
  void SetPictureDrawer(std::function<void()> draw) { pictureDrawer_ = std::move(draw); }
  const std::function<void()>& GetPictureDrawer() const { return pictureDrawer_; }
  // The picture drawn anew over the block (logical units of the printer DC)
  // of the printer's open page, as lines, shapes and text scaled from the
  // bitmap's pixels, on the graph's background; the bitmap and the window
  // stay as they are. False when the graph has no drawer or the printer no
  // open page.
  bool DrawPicture(HDC printer, const RECT& block);

  // Handlers; the mouse ones add the scroll offset, so derived classes that
  // override them work in bitmap pixels.
  void CmTransparent();
  void CmBackgroundColor();
  void CmDuplicate();
  void CmRefresh();
  bool EvEraseBkgnd(HDC dc);
  void EvHScroll(UINT code, UINT thumb, HWND control);
  void EvVScroll(UINT code, UINT thumb, HWND control);
  virtual void EvRButtonDown(UINT modKeys, TPoint& point);
  virtual void EvLButtonDown(UINT modKeys, TPoint& point);
  virtual void EvLButtonUp(UINT modKeys, TPoint& point);
  virtual void EvMouseMove(UINT modKeys, TPoint& point);
  void EvSize(UINT sizeType, TSize& size);
  void EvMove(TPoint& clientOrigin);
  void EvSetFocus(HWND lostFocus);
  void EvTimer(UINT timerId);
  // A graph closed from its system menu deletes its own object: graphs are
  // made with new and shown by themselves.
  void EvSysCommand(UINT command, TPoint& point);
  void EvDestroy();

 protected:
  // A new memory DC starts with a DC's defaults: what the graph draws with
  // is put into it again, so that a resized bitmap is drawn as before. The
  // window DC, which outlives every bitmap, holds the font, text colour and
  // drawing mode the graph last chose.
  virtual void SelectDrawingObjects(TDC& memoryDc);

  DWORD graphFlags_ = 0;
  int clipSelected_ = 0;  // the primitives' clip regions are in the DCs
  int drawMode_ = 0;      // the last mode given to SetROP2

 private:
  void SplitStyle(DWORD style);
  // The scroll offset is the scroller's position, in bitmap pixels.
  void FollowScroller();
  void Scrolled();
  void ReleaseDCs();
  // Whether captures cover the whole window: a stretched window without
  // caption or border shows no frame of its own.
  bool CapturesWholeWindow() const;
  void CreateCaptureSurface();
  void TakeScreenUnderWindow();
  void BringForwardAndRecapture();

  std::unique_ptr<TClientDC> windowDc_;
  std::unique_ptr<TMemoryDC> memoryDc_;
  std::unique_ptr<TBitmap> bitmap_;
  std::unique_ptr<TDC> picture_;            // present only inside DrawPicture
  std::function<void()> pictureDrawer_;
  std::unique_ptr<TMemoryDC> captureDc_;    // present only while transparent
  std::unique_ptr<TBitmap> captureBitmap_;
  int created_ = 0;
  COLORREF background_;
  TControl* hostControl_ = nullptr;  // a child object of the dialog, which deletes it
  int initialX_ = 0, initialY_ = 0;
  int bitmapWidth_ = 0, bitmapHeight_ = 0;
  int clientWidth_ = 0, clientHeight_ = 0;
  int focusGuard_ = 1;  // 0 while the window gives itself the focus
  int transparent_ = 0;
  int followMoveX_ = 1, followMoveY_ = 1;
  int popupMenu_ = 0;
  int scrollMode_ = 1;
  int scrollX_ = 0, scrollY_ = 0;
  DWORD copyRop_;
  TDuplicateParameters duplicate_;
  int toBitmap_ = 1, toScreen_ = 1;
  TOPalette* palette_ = nullptr;

  DECLARE_RESPONSE_TABLE(TGraphWindow);
};

// Allocates a graph window of the given kind, sets its caption when a title
// is given, creates it and paints it: the body of every factory.
TGraphWindow* CreateAndShowGraph(TGraphWindow* window, const char* title);
template <class Graph, class... Args>
Graph* NewShownGraph(const char* title, Args&&... args) {
  auto* graph = new Graph(std::forward<Args>(args)...);
  CreateAndShowGraph(graph, title);
  return graph;
}

// Factories: each allocates a graph window, creates it, paints it and
// returns it.
TGraphWindow* NewGraphWindow(TWindow* parent, DWORD style, COLORREF background,
                             TOPalette* palette = nullptr, TModule* module = nullptr);
TGraphWindow* NewGraphWindow(TWindow* parent, int x, int y, int width, int height, DWORD style,
                             COLORREF background, TOPalette* palette = nullptr,
                             TModule* module = nullptr);
TGraphWindow* NewGraphWindow(TWindow* parent, const char* title, DWORD style, COLORREF background,
                             TOPalette* palette = nullptr, TModule* module = nullptr);
TGraphWindow* NewGraphWindow(TWindow* parent, const char* title, int x, int y, int width,
                             int height, DWORD style, COLORREF background,
                             TOPalette* palette = nullptr, TModule* module = nullptr);
