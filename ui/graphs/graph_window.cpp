#include "ui/graphs/graph_window.h"

#include <algorithm>

#include "foundation/windows_version.h"
#include "platform/controls/common_dialogs/choose_color.h"
#include "platform/framework/application.h"
#include "platform/framework/control.h"
#include "platform/framework/dialog.h"
#include "platform/framework/scroller.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/graphs/transparent_registry.h"
#include "ui/pictures/o_palette.h"

namespace {

constexpr DWORD kSrcCopy = 0x00CC0020;
constexpr DWORD kSrcAnd = 0x008800C6;
constexpr DWORD kMergePaint = 0x00BB0226;
constexpr DWORD kPatInvert = 0x005A0049;
// Backgrounds with a component this dark are inverted while transparent, so
// that they combine with the screen by MERGEPAINT.
constexpr int kLightComponent = 192;
// A window without a requested size gets this much of its parent.
constexpr int kDefaultSize = 0;
// From this version on the scroll bars lie outside the size asked for.
constexpr double kScrollBarsOutside = 3.95;
// The low four bits of a system command are the system's own.
constexpr UINT kSystemCommandBits = 0xFFF0;
// SetWindowPos flags of a capture: hidden or shown again where it stands.
constexpr UINT kHideInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW;
constexpr UINT kShowInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;

COLORREF Complement(COLORREF c) {
  return RGB(static_cast<BYTE>(255 - GetRValue(c)), static_cast<BYTE>(255 - GetGValue(c)),
             static_cast<BYTE>(255 - GetBValue(c)));
}

// The framework object of the dialog's control. A dialog that is up binds
// its template's controls no more, so a late one is bound here.
TControl* MakeHostControl(TDialog* dialog, int controlId, TModule* module) {
  auto* control = new TControl(dialog, controlId, module);
  if (dialog->GetHandle()) {
    if (const HWND placeholder = dialog->GetDlgItem(controlId)) {
      control->AttachHandle(placeholder);
      control->SetFlag(wfFullyCreated);
    }
  }
  return control;
}

// Lets the windows that a hidden graph uncovered repaint.
void Poll(const TWindow& window) {
  if (TApplication* app = window.GetApplication()) app->PumpWaitingMessages();
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TGraphWindow, TWindow)
  EV_COMMAND(CM_GRAPH_TRANSPARENT, CmTransparent),
  EV_COMMAND(CM_GRAPH_BACKGROUND, CmBackgroundColor),
  EV_COMMAND(CM_GRAPH_DUPLICATE, CmDuplicate),
  EV_COMMAND(CM_GRAPH_REFRESH, CmRefresh),
  EV_WM_ERASEBKGND,
  EV_WM_HSCROLL,
  EV_WM_VSCROLL,
  EV_WM_RBUTTONDOWN,
  EV_WM_LBUTTONDOWN,
  EV_WM_LBUTTONUP,
  EV_WM_MOUSEMOVE,
  EV_WM_SIZE,
  EV_WM_MOVE,
  EV_WM_SETFOCUS,
  EV_WM_TIMER,
  EV_WM_SYSCOMMAND,
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TGraphWindow::TGraphWindow(TWindow* parent, DWORD style, COLORREF background, TOPalette* palette,
                           TModule* module)
    : TGraphWindow(parent, CW_USEDEFAULT, CW_USEDEFAULT, kDefaultSize, kDefaultSize, style,
                   background, palette, module) {}

TGraphWindow::TGraphWindow(TWindow* parent, int x, int y, int width, int height, DWORD style,
                           COLORREF background, TOPalette* palette, TModule* module)
    : TWindow(parent, nullptr, module), background_(background), copyRop_(kSrcCopy),
      palette_(palette) {
  Attr.X = x;
  Attr.Y = y;
  Attr.W = width;
  Attr.H = height;
  initialX_ = x;
  initialY_ = y;
  SplitStyle(style);
  // Scrolled a pixel at a time; the ranges follow the bitmap. A stretched
  // window given scroll bars keeps them without a range, so hidden.
  if (Attr.Style & (WS_HSCROLL | WS_VSCROLL)) Scroller = new TScroller(this, 1, 1, 0, 0);
}

TGraphWindow::TGraphWindow(TDialog* dialog, int controlId, COLORREF background, DWORD style,
                           TOPalette* palette, TModule* module)
    : TGraphWindow(dialog, controlId, 0, 0, kDefaultSize, kDefaultSize, background, style,
                   palette, module) {}

// The graph lives inside the control, so it is a child window whatever the
// style asks.
TGraphWindow::TGraphWindow(TDialog* dialog, int controlId, int x, int y, int width, int height,
                           COLORREF background, DWORD style, TOPalette* palette,
                           TModule* module)
    : TGraphWindow(MakeHostControl(dialog, controlId, module), x, y, width, height,
                   style | WS_CHILD, background, palette, module) {
  hostControl_ = static_cast<TControl*>(Parent);
}

TGraphWindow::~TGraphWindow() { ReleaseDCs(); }

void TGraphWindow::SplitStyle(DWORD style) {
  graphFlags_ = style & kGraphFlagBits;
  DWORD windowStyle = style & ~kGraphFlagBits;
  if (windowStyle & (WS_HSCROLL | WS_VSCROLL)) graphFlags_ |= kGraphHasScrollBars;
  if (!(graphFlags_ & (kGraphOuterSize | kGraphClientSize))) graphFlags_ |= kGraphClientSize;
  if (graphFlags_ & kGraphBitmapOnly)
    windowStyle &= ~WS_VISIBLE;
  else
    windowStyle |= WS_VISIBLE;
  SetStyle(graphFlags_);
  if (scrollMode_) windowStyle |= WS_HSCROLL | WS_VSCROLL;
  Attr.Style = windowStyle;
}

void TGraphWindow::SetStyle(DWORD flags) {
  if (flags & kGraphBitmapOnly) {
    toBitmap_ = 1;
    toScreen_ = 0;
  } else {
    toBitmap_ = (flags & kGraphToBitmap) ? 1 : 0;
    toScreen_ = (flags & kGraphToScreen) ? 1 : 0;
    if (!toBitmap_ && !toScreen_) toBitmap_ = toScreen_ = 1;
  }
  scrollMode_ = (flags & kGraphStretch) ? 0 : 1;
}

bool TGraphWindow::Create() {
  const bool made = TWindow::Create();
  if (made && palette_) SetPalette(palette_);
  return made;
}

void TGraphWindow::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  wc.style = CS_OWNDC;
}

void TGraphWindow::Paint(TDC&, bool, TRect&) {
  FollowScroller();
  Redraw();
}

void TGraphWindow::FollowScroller() {
  if (!Scroller) return;
  scrollX_ = static_cast<int>(Scroller->XPos);
  scrollY_ = static_cast<int>(Scroller->YPos);
}

void TGraphWindow::SetupWindow() {
  TWindow::SetupWindow();
  int width = Attr.W, height = Attr.H;
  int x = Attr.X, y = Attr.Y;
  const bool child = (GetStyle() & WS_CHILD) != 0;
  if (hostControl_) {
    // A size not given (or negative) is taken from the control, less the
    // position inside it.
    const TRect control = hostControl_->GetWindowRect();
    if (width < 1) width += control.Width() - x;
    if (height < 1) height += control.Height() - y;
  } else {
    RECT parentClient;
    ::GetClientRect(Parent ? Parent->GetHandle() : GetDesktopWindow(), &parentClient);
    if (width < 1) width += parentClient.right - (child ? x : 0);
    if (height < 1) height += parentClient.bottom - (child ? y : 0);
  }
  TRect outer = GetWindowRect();
  if (!Parent || !child) {
    // Top-level positions are screen coordinates already.
  } else {
    TPoint topLeft = outer.TopLeft();
    Parent->ScreenToClient(topLeft);
    outer = TRect(topLeft, outer.Size());
  }
  if (graphFlags_ & kGraphClientSize) {
    const TRect client = GetClientRect();
    width += outer.Width() - client.Width();
    height += outer.Height() - client.Height();
  }
  if (child) {
    if (x < 1) x = 0;
    if (y < 1) y = 0;
  }
  // A client size asked for lies inside the scroll bars of the style asked
  // for; the live style may have lost them already, as the scroller hides
  // bars without a range as soon as the window gets a size.
  if (GetWindowsVersion() >= kScrollBarsOutside && (graphFlags_ & kGraphClientSize)) {
    if (Attr.Style & WS_VSCROLL) width += GetSystemMetrics(SM_CXVSCROLL);
    if (Attr.Style & WS_HSCROLL) height += GetSystemMetrics(SM_CYHSCROLL);
  }
  if (x == CW_USEDEFAULT) x = outer.left;
  if (y == CW_USEDEFAULT) y = outer.top;
  MoveWindow(x, y, width, height, true);

  const TRect client = GetClientRect();
  clientWidth_ = client.Width();
  clientHeight_ = client.Height();
  bitmapWidth_ = clientWidth_;
  bitmapHeight_ = clientHeight_;
  windowDc_ = std::make_unique<TClientDC>(GetHandle());
  CreateBitmap(bitmapWidth_, bitmapHeight_);
  ::SetMapMode(*windowDc_, MM_ANISOTROPIC);
  ::SetWindowOrgEx(*windowDc_, 0, 0, nullptr);
  ::SetWindowExtEx(*windowDc_, bitmapWidth_, bitmapHeight_, nullptr);
  ::SetViewportExtEx(*windowDc_, bitmapWidth_, bitmapHeight_, nullptr);
  SetBkgndColor(background_);
  drawMode_ = windowDc_->GetROP2();
  ResetClip();
  if (palette_) SetPalette(palette_);
  if (graphFlags_ & kGraphPopupMenu) EnablePopupMenu(1);
}

int TGraphWindow::CreateBitmap(int width, int height) {
  if (!windowDc_) return 0;
  memoryDc_.reset();
  memoryDc_ = std::make_unique<TMemoryDC>(*windowDc_);
  if (width > 0) bitmapWidth_ = width;
  if (height > 0) bitmapHeight_ = height;
  bitmap_ = std::make_unique<TBitmap>(*windowDc_, bitmapWidth_, bitmapHeight_);
  if (clientWidth_ == 0 && clientHeight_ == 0) {
    const TSize client = GetClientSize();
    clientWidth_ = client.cx;
    clientHeight_ = client.cy;
  }
  if (!memoryDc_->GetHDC() || !bitmap_->IsValid()) {
    ::MessageBox(GetHandle(), "Create - too few memory!", "Warning", MB_OK | MB_ICONHAND);
    created_ = 0;
  } else {
    memoryDc_->SelectObject(*bitmap_);
    FillBackground();
    for (TDC* dc : {static_cast<TDC*>(windowDc_.get()), static_cast<TDC*>(memoryDc_.get())}) {
      dc->SetBkMode(TRANSPARENT);
      dc->SetBkColor(background_);
    }
    SelectDrawingObjects(*memoryDc_);
    created_ = 1;
  }
  if (transparent_) {
    CreateCaptureSurface();
    CaptureBackground(1);
  }
  ResetClip();
  ScrollTo(0, 0);
  UpdateScrollRanges();
  Redraw();
  return created_;
}

void TGraphWindow::SelectDrawingObjects(TDC& memoryDc) {
  if (palette_) palette_->Realize(memoryDc);
  ::SelectObject(memoryDc, ::GetCurrentObject(*windowDc_, OBJ_FONT));
  memoryDc.SetTextColor(windowDc_->GetTextColor());
  memoryDc.SetROP2(windowDc_->GetROP2());
}

int TGraphWindow::SetBitmapSize(int width, int height) {
  const int made = CreateBitmap(width, height);
  ResetClip();
  return made;
}

void TGraphWindow::ResetClip() {
  clipSelected_ = 0;
  const TRegion whole(TRect(0, 0, bitmapWidth_, bitmapHeight_));
  if (TDC* dc = GetWindowDC()) dc->SelectClipRgn(whole);
  if (TDC* dc = GetMemoryDC()) dc->SelectClipRgn(whole);
}

void TGraphWindow::FillBackground() {
  const TPen pen(background_, 1, PS_SOLID);
  const TBrush brush(background_);
  // The pen and brush the graph draws with are put back afterwards.
  auto fill = [&](TDC& dc) {
    const HPEN oldPen = ::SelectObject(dc, static_cast<HPEN>(pen));
    const HBRUSH oldBrush = ::SelectObject(dc, static_cast<HBRUSH>(brush));
    dc.Rectangle(0, 0, bitmapWidth_, bitmapHeight_);
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
  };
  if (DrawsToBitmap() && GetMemoryDC()) fill(*GetMemoryDC());
  if (DrawsToScreen() && GetWindowDC()) fill(*GetWindowDC());
}

void TGraphWindow::CopyBitmapToWindow() {
  ResetClip();
  if (picture_ || !created_ || !windowDc_) return;
  ::SetViewportOrgEx(*windowDc_, -scrollX_, -scrollY_, nullptr);
  if (scrollMode_) {
    windowDc_->BitBlt(0, 0, bitmapWidth_, bitmapHeight_, *memoryDc_, 0, 0, copyRop_);
  } else {
    windowDc_->StretchBlt(0, 0, clientWidth_, clientHeight_, *memoryDc_, 0, 0, bitmapWidth_,
                          bitmapHeight_, copyRop_);
  }
}

void TGraphWindow::CopyWindowToBitmap() {
  if (picture_ || !created_ || !windowDc_) return;
  if (scrollMode_) {
    memoryDc_->BitBlt(scrollX_, scrollY_, clientWidth_, clientHeight_, *windowDc_, scrollX_,
                      scrollY_, kSrcCopy);
  } else {
    memoryDc_->StretchBlt(0, 0, bitmapWidth_, bitmapHeight_, *windowDc_, 0, 0, clientWidth_,
                          clientHeight_, kSrcCopy);
  }
}

void TGraphWindow::Redraw() {
  if (transparent_ && !picture_) CaptureBackground(0);
  CopyBitmapToWindow();
}

bool TGraphWindow::DrawPicture(HDC printer, const RECT& block) {
  if (!pictureDrawer_ || !created_ || picture_) return false;
  POINT corners[2] = {{block.left, block.top}, {block.right, block.bottom}};
  ::LPtoDP(printer, corners, 2);
  const RECT device{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  HDC handle = ::CreatePrintPictureDC(printer, &device, bitmapWidth_, bitmapHeight_);
  if (!handle) return false;
  // The picture starts as a new memory DC does: what the graph draws with
  // goes into it first.
  picture_ = std::make_unique<TPrintDC>(handle);
  picture_->SetBkMode(TRANSPARENT);
  picture_->SetBkColor(background_);
  SelectDrawingObjects(*picture_);
  ResetClip();
  pictureDrawer_();
  picture_.reset();
  // The clip the drawing left was the picture's; the bitmap's is selected
  // again at the next drawing.
  ResetClip();
  return true;
}

void TGraphWindow::ReplaceBackgroundColor(COLORREF color) {
  ResetClip();
  // pixel ^ old ^ new: the background becomes the new colour and every other
  // pixel changes by the same bits, so a second replacement undoes it.
  auto invert = [&](COLORREF with) {
    const TBrush brush(with);
    for (TDC* dc : {DrawsToBitmap() ? GetMemoryDC() : nullptr,
                    DrawsToScreen() ? GetWindowDC() : nullptr}) {
      if (!dc) continue;
      dc->SelectObject(brush);
      dc->PatBlt(TRect(0, 0, bitmapWidth_, bitmapHeight_), kPatInvert);
      dc->RestoreBrush();
    }
  };
  invert(background_);
  background_ = color;
  invert(background_);
}

COLORREF TGraphWindow::SetBackgroundColor(COLORREF color) {
  const COLORREF old = background_;
  background_ = color;
  return old;
}

int TGraphWindow::SetROP2(int mode) {
  drawMode_ = mode;
  if (TDC* dc = GetMemoryDC()) dc->SetROP2(mode);
  if (!windowDc_) return -1;
  return windowDc_->SetROP2(mode);
}

int TGraphWindow::GetROP2() const { return windowDc_ ? windowDc_->GetROP2() : -1; }

TOPalette* TGraphWindow::SetPalette(TOPalette* palette) {
  TOPalette* old = palette_;
  palette_ = palette;
  if (palette_) {
    if (TDC* dc = GetMemoryDC()) palette_->Realize(*dc);
    if (windowDc_) palette_->Realize(*windowDc_);
  }
  return old;
}

TSize TGraphWindow::GetClientSize() const {
  if (!GetHandle()) return TSize(clientWidth_, clientHeight_);
  return GetClientRect().Size();
}

bool TGraphWindow::CapturesWholeWindow() const {
  return !scrollMode_ && !(GetStyle() & (WS_DLGFRAME | WS_BORDER));
}

void TGraphWindow::SetTransparent(int on) {
  // Switching on twice would invert a dark background back while the
  // picture is still combined by MERGEPAINT.
  if ((on ? 1 : 0) == transparent_) return;
  transparent_ = on ? 1 : 0;
  captureDc_.reset();
  captureBitmap_.reset();
  if (!transparent_) {
    TransparentGraphs().Remove(this);
    if (copyRop_ == kMergePaint) ReplaceBackgroundColor(Complement(background_));
    copyRop_ = kSrcCopy;
  } else {
    const bool dark = GetRValue(background_) < kLightComponent ||
                      GetGValue(background_) < kLightComponent ||
                      GetBValue(background_) < kLightComponent;
    if (dark) {
      copyRop_ = kMergePaint;
      ReplaceBackgroundColor(Complement(background_));
    } else {
      copyRop_ = kSrcAnd;
    }
    CreateCaptureSurface();
    TransparentGraphs().BringToFront(this);
    CaptureBackground(1);
  }
  CopyBitmapToWindow();
}

// The capture holds as much as the window can show: the bitmap size, plus
// the frame when the whole window is taken.
void TGraphWindow::CreateCaptureSurface() {
  captureDc_.reset();
  captureBitmap_.reset();
  if (!windowDc_) return;
  if (CapturesWholeWindow()) {
    const TWindowDC whole(GetHandle());
    const TRect outer = GetWindowRect();
    const TRect client = GetClientRect();
    captureDc_ = std::make_unique<TMemoryDC>(whole);
    captureBitmap_ = std::make_unique<TBitmap>(
        whole, bitmapWidth_ + outer.Width() - client.Width(),
        bitmapHeight_ + outer.Height() - client.Height());
  } else {
    captureDc_ = std::make_unique<TMemoryDC>(*windowDc_);
    captureBitmap_ = std::make_unique<TBitmap>(*windowDc_, bitmapWidth_, bitmapHeight_);
  }
  captureDc_->SelectObject(*captureBitmap_);
}

void TGraphWindow::CaptureBackground(int now) {
  if (!GetHandle()) return;
  if (now) {
    // Hidden, the window lets what lies under it repaint; the timer takes
    // the picture once those paints are done.
    SetWindowPos(nullptr, 0, 0, 0, 0, kHideInPlace);
    SetTimer(kCaptureTimer, kCaptureDelayMs);
    return;
  }
  if (!captureDc_ || !windowDc_) return;
  ResetClip();
  ::SetViewportOrgEx(*windowDc_, 0, 0, nullptr);
  if (CapturesWholeWindow()) {
    TPoint client(0, 0);
    ClientToScreen(client);
    const TPoint offset = client - GetWindowRect().TopLeft();
    windowDc_->BitBlt(-offset.x, -offset.y, captureBitmap_->Width(), captureBitmap_->Height(),
                      *captureDc_, 0, 0, kSrcCopy);
  } else {
    windowDc_->BitBlt(0, 0, clientWidth_, clientHeight_, *captureDc_, 0, 0, kSrcCopy);
  }
}

void TGraphWindow::TakeScreenUnderWindow() {
  TPoint origin(0, 0);
  TSize size(clientWidth_, clientHeight_);
  if (CapturesWholeWindow()) {
    origin = GetWindowRect().TopLeft();
    size = TSize(captureBitmap_->Width(), captureBitmap_->Height());
  } else {
    ClientToScreen(origin);
  }
  const TScreenDC screen;
  captureDc_->BitBlt(0, 0, size.cx, size.cy, screen, origin.x, origin.y, kSrcCopy);
}

void TGraphWindow::EvTimer(UINT timerId) {
  if (timerId != kCaptureTimer) return;
  KillTimer(timerId);
  if (captureDc_) TakeScreenUnderWindow();
  // Shown even when transparency went off meanwhile: the window was hidden
  // only for the capture.
  SetWindowPos(nullptr, 0, 0, 0, 0, kShowInPlace);
}

void TGraphWindow::EvSysCommand(UINT command, TPoint& point) {
  TWindow::EvSysCommand(command, point);
  // Only once the close went through: a window that refused stays.
  if ((command & kSystemCommandBits) == SC_CLOSE && !GetHandle()) delete this;
}

void TGraphWindow::EvMove(TPoint&) {
  if (!transparent_) {
    DefaultProcessing();
    return;
  }
  CaptureBackground(1);
  TRect outer = GetWindowRect();
  if ((GetStyle() & WS_CHILD) && Parent) {
    TPoint topLeft = outer.TopLeft();
    Parent->ScreenToClient(topLeft);
    outer = TRect(topLeft, outer.Size());
  }
  // A window that does not follow the move in a direction is held at its
  // first position there.
  SetWindowPos(nullptr, followMoveX_ ? outer.left : initialX_, followMoveY_ ? outer.top : initialY_,
               0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void TGraphWindow::EvSetFocus(HWND) {
  DefaultProcessing();
  if (transparent_ && focusGuard_ == 1) BringForwardAndRecapture();
}

// This window comes to the front of the transparent ones: it and those that
// were in front of it hide, then each takes its background again, this one
// first, so that every window captures the ones now behind it.
void TGraphWindow::BringForwardAndRecapture() {
  TGraphWindowRegistry& registry = TransparentGraphs();
  const int index = registry.IndexOf(this);
  for (int i = 0; i <= index && i < registry.Count(); ++i) {
    ::ShowWindow(registry.At(i)->GetHandle(), SW_HIDE);
    Poll(*this);
  }
  CaptureBackground(1);
  for (int i = 0; i < index && i < registry.Count(); ++i) {
    registry.At(i)->CaptureBackground(1);
    Poll(*this);
  }
  registry.BringToFront(this);
  focusGuard_ = 0;
  SetFocus();
  focusGuard_ = 1;
  Poll(*this);
  ::ReleaseCapture();
}

void TGraphWindow::ScrollTo(int x, int y) {
  if (!scrollMode_ || !GetHandle()) return;
  scrollX_ = x;
  scrollY_ = y;
  if (Scroller) {
    Scroller->XPos = x;
    Scroller->YPos = y;
  }
  ::SetScrollPos(GetHandle(), SB_HORZ, x, TRUE);
  ::SetScrollPos(GetHandle(), SB_VERT, y, TRUE);
  UpdateScrollRanges();
  CopyBitmapToWindow();
}

void TGraphWindow::UpdateScrollRanges() {
  if (!GetHandle()) return;
  const TSize client = GetClientSize();
  clientWidth_ = client.cx;
  clientHeight_ = client.cy;
  int rangeX = 0, rangeY = 0;
  if (scrollMode_) {
    rangeX = std::max(bitmapWidth_ - clientWidth_, 0);
    rangeY = std::max(bitmapHeight_ - clientHeight_, 0);
    // A bitmap that overhangs by no more than the bars themselves needs none.
    if (rangeX <= GetSystemMetrics(SM_CXVSCROLL) && rangeY <= GetSystemMetrics(SM_CYHSCROLL))
      rangeX = rangeY = 0;
    // A bar about to appear will cover the edge of the picture along the
    // other direction, which then needs a bar of its own to reach it. A bar
    // already shown lies outside the client area measured above, so it
    // covers nothing: counting it again would scroll past the picture.
    if (GetWindowsVersion() >= kScrollBarsOutside) {
      const DWORD shown = GetStyle();
      if (rangeX == 0 && rangeY > 0 && !(shown & WS_VSCROLL)) rangeX = GetSystemMetrics(SM_CXVSCROLL);
      if (rangeY == 0 && rangeX > 0 && !(shown & WS_HSCROLL)) rangeY = GetSystemMetrics(SM_CYHSCROLL);
    }
  }
  if (!Scroller) return;
  // The scroller holds its position inside the new ranges.
  Scroller->SetRange(rangeX, rangeY);
  FollowScroller();
}

void TGraphWindow::EvHScroll(UINT code, UINT thumb, HWND control) {
  TWindow::EvHScroll(code, thumb, control);
  Scrolled();
}

void TGraphWindow::EvVScroll(UINT code, UINT thumb, HWND control) {
  TWindow::EvVScroll(code, thumb, control);
  Scrolled();
}

void TGraphWindow::Scrolled() {
  FollowScroller();
  if (transparent_) CaptureBackground(1);
  CopyBitmapToWindow();
}

bool TGraphWindow::EvEraseBkgnd(HDC dc) {
  if (transparent_) return true;
  return TWindow::EvEraseBkgnd(dc);
}

void TGraphWindow::EvRButtonDown(UINT, TPoint& point) {
  const TPoint screenPoint = [&] {
    TPoint p = point;
    ClientToScreen(p);
    return p;
  }();
  point += TPoint(scrollX_, scrollY_);
  if (!popupMenu_) return;
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, CM_GRAPH_DUPLICATE, "Duplicate");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  if (!(GetStyle() & WS_CHILD)) {
    AppendMenu(menu, MF_STRING | (transparent_ ? MF_CHECKED : 0), CM_GRAPH_TRANSPARENT,
               "Transparent");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  }
  AppendMenu(menu, MF_STRING, CM_GRAPH_BACKGROUND, "Background color");
  AppendMenu(menu, MF_STRING, CM_GRAPH_REFRESH, "Refresh window");
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, 0, GetHandle(), nullptr);
  DestroyMenu(menu);
}

void TGraphWindow::EvLButtonDown(UINT, TPoint& point) { point += TPoint(scrollX_, scrollY_); }
void TGraphWindow::EvLButtonUp(UINT, TPoint& point) { point += TPoint(scrollX_, scrollY_); }
void TGraphWindow::EvMouseMove(UINT, TPoint& point) { point += TPoint(scrollX_, scrollY_); }

void TGraphWindow::EvSize(UINT sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  if (!windowDc_) return;
  TSize client = GetClientSize();
  // The client area never exceeds the bitmap: the window snaps back.
  const int excessX = std::max(client.cx - bitmapWidth_, 0);
  const int excessY = std::max(client.cy - bitmapHeight_, 0);
  if (excessX || excessY) {
    const TRect outer = GetWindowRect();
    SetWindowPos(nullptr, 0, 0, outer.Width() - excessX, outer.Height() - excessY,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    client = GetClientSize();
  }
  clientWidth_ = client.cx;
  clientHeight_ = client.cy;
  ::SetWindowExtEx(*windowDc_, bitmapWidth_, bitmapHeight_, nullptr);
  ::SetViewportExtEx(*windowDc_, bitmapWidth_, bitmapHeight_, nullptr);
  UpdateScrollRanges();
  // A grown window has no picture of what its new part covers.
  if (transparent_) CaptureBackground(1);
  Redraw();
  if ((GetStyle() & WS_CHILD) && Parent) Parent->Invalidate(true);
}

void TGraphWindow::CmTransparent() {
  ResetClip();
  SetTransparent(!transparent_);
}

void TGraphWindow::CmBackgroundColor() {
  // The custom colours offered are a grey ramp from black.
  COLORREF custom[kCustomColorCount];
  for (int i = 0; i < kCustomColorCount; ++i) custom[i] = static_cast<COLORREF>(0x101010 * i);
  CHOOSECOLOR cc;
  cc.hwndOwner = GetHandle();
  cc.rgbResult = background_;
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT;
  if (!ChooseColor(&cc)) return;
  ReplaceBackgroundColor(cc.rgbResult);
  CopyBitmapToWindow();
}

void TGraphWindow::CmRefresh() {
  if (transparent_) CaptureBackground(1);
}

void TGraphWindow::CmDuplicate() {
  DWORD style = (GetStyle() | graphFlags_) & ~(WS_CHILD | kGraphOuterSize);
  style |= WS_OVERLAPPEDWINDOW | kGraphClientSize;
  if (!duplicate_.parent) duplicate_.parent = Parent;
  TRect origin(0, 0, 0, 0);
  if (Parent) origin = Parent->GetWindowRect();
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  auto* copy = new TGraphWindow(duplicate_.parent, origin.left + caption, origin.top + caption,
                                clientWidth_, clientHeight_, style, background_, nullptr,
                                GetModule());
  duplicate_.last = copy;
  copy->Create();
  copy->SetCaption(duplicate_.title.c_str());
  copy->CreateBitmap(bitmapWidth_, bitmapHeight_);
  copy->GetWindowDC()->BitBlt(0, 0, bitmapWidth_, bitmapHeight_, *memoryDc_, 0, 0, copyRop_);
  copy->GetMemoryDC()->BitBlt(0, 0, bitmapWidth_, bitmapHeight_, *memoryDc_, 0, 0, copyRop_);
  copy->Redraw();
  const TRect outer = copy->GetWindowRect();
  copy->SetWindowPos(nullptr, 0, 0, outer.Width() + 1, outer.Height() + 1, SWP_NOMOVE | SWP_NOZORDER);
  copy->EnablePopupMenu(1);
}

TGraphWindow* TGraphWindow::Duplicate(TWindow* parent, DWORD extraFlags) {
  SetDuplicateParent(parent);
  const DWORD saved = graphFlags_;
  graphFlags_ |= extraFlags;
  CmDuplicate();
  graphFlags_ = saved;
  return duplicate_.last;
}

void TGraphWindow::ReleaseDCs() {
  if (transparent_) TransparentGraphs().Remove(this);
  transparent_ = 0;
  captureDc_.reset();
  captureBitmap_.reset();
  memoryDc_.reset();
  bitmap_.reset();
  windowDc_.reset();
  created_ = 0;
}

void TGraphWindow::EvDestroy() {
  ReleaseDCs();
  TWindow::EvDestroy();
}

TGraphWindow* CreateAndShowGraph(TGraphWindow* window, const char* title) {
  if (title) window->SetCaption(title);
  window->Create();
  ::UpdateWindow(window->GetHandle());
  return window;
}

TGraphWindow* NewGraphWindow(TWindow* parent, DWORD style, COLORREF background,
                             TOPalette* palette, TModule* module) {
  return NewShownGraph<TGraphWindow>(nullptr, parent, style, background, palette, module);
}

TGraphWindow* NewGraphWindow(TWindow* parent, int x, int y, int width, int height, DWORD style,
                             COLORREF background, TOPalette* palette, TModule* module) {
  return NewShownGraph<TGraphWindow>(nullptr, parent, x, y, width, height, style, background,
                                     palette, module);
}

TGraphWindow* NewGraphWindow(TWindow* parent, const char* title, DWORD style, COLORREF background,
                             TOPalette* palette, TModule* module) {
  return NewShownGraph<TGraphWindow>(title, parent, style, background, palette, module);
}

TGraphWindow* NewGraphWindow(TWindow* parent, const char* title, int x, int y, int width,
                             int height, DWORD style, COLORREF background, TOPalette* palette,
                             TModule* module) {
  return NewShownGraph<TGraphWindow>(title, parent, x, y, width, height, style, background, palette,
                                     module);
}
