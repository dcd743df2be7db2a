#include "ui/dialogs/book_mark_folder.h"

#include <algorithm>

#include "platform/controls/message_box.h"
#include "platform/framework/dc.h"
#include "platform/framework/gdi_object.h"
#include "platform/gdi/gdi.h"
#include "platform/win/classic_painter.h"
#include "platform/win/win.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
// The program asked its raster face for 8 pixels and got the smallest size it
// has, 8 points in 13-pixel cells; the scalable face standing in for it draws
// what it is asked, so it is asked for that cell.
constexpr int kTabFontHeight = 13;
constexpr LRESULT kHitTransparent = -1;

COLORREF Face() { return GetSysColor(COLOR_BTNFACE); }

}  // namespace

// ---- pages ----

DEFINE_RESPONSE_TABLE1(TBookMarkDlg, TColorDlg)
  EV_WM_NCPAINT,
  EV_WM_NCHITTEST,
  EV_COMMAND(IDOK, CmIgnore),
  EV_COMMAND(IDCANCEL, CmIgnore),
END_RESPONSE_TABLE;

TBookMarkDlg::TBookMarkDlg(TBookMarkFolder* parent, const char* resId, TModule* module)
    : TColorDlg(parent, resId, module) {}

TBookMarkDlg::TBookMarkDlg(TBookMarkFolder* parent, int resId, TModule* module)
    : TColorDlg(parent, resId, module) {}

TBookMarkFolder* TBookMarkDlg::Folder() const { return dynamic_cast<TBookMarkFolder*>(Parent); }

void TBookMarkDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  ModifyStyle(0, WS_CLIPCHILDREN);
  TBookMarkFolder* folder = Folder();
  // The page's place in its template is where its client area was put; its
  // window goes there, so that the caption band with the tabs lies inside
  // the folder's client area where the mouse can reach them.
  TPoint at(0, 0);
  ClientToScreen(at);
  if (folder) {
    folder->ScreenToClient(at);
    if (folder->GetFrameId() != 0) {
      if (HWND frame = folder->GetDlgItem(folder->GetFrameId())) {
        RECT fr;
        ::GetWindowRect(frame, &fr);
        TPoint corner(fr.left, fr.top);
        folder->ScreenToClient(corner);
        at += corner;
      }
    }
  }
  SetWindowPos(HWND_BOTTOM, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TBookMarkDlg::SetTabVisible(int visible) {
  TBookMarkFolder* folder = Folder();
  if (!folder) return;
  const int i = folder->FindPage(this);
  if (i < 0) return;
  folder->Info(i).Visible = visible;
  folder->DrawTabs();
}

int TBookMarkDlg::IsTabVisible() const {
  TBookMarkFolder* folder = Folder();
  const int i = folder ? folder->FindPage(this) : -1;
  return i < 0 ? 0 : folder->Info(i).Visible;
}

void TBookMarkDlg::EvNcPaint() {
  if (IsIconic(GetHandle())) return;
  TBookMarkFolder* folder = Folder();
  TWindowDC dc(GetHandle());
  const int h = GetSystemMetrics(SM_CYCAPTION);
  const TRect outer = GetWindowRect();
  const int w = outer.Width(), v = outer.Height();
  const TBrush face(Face());
  const int stripLeft = folder ? folder->TabStripLeft() : 0;
  const int stripRight = folder ? folder->TabStripRight() : 0;
  dc.FillRect(TRect(stripRight, 0, w, h - 1), face);
  dc.FillRect(TRect(0, 0, stripLeft, h - 1), face);
  const TPen pen(Face(), 1, PS_SOLID);
  dc.SelectObject(pen);
  dc.MoveTo(0, h);
  dc.LineTo(0, v);
  dc.LineTo(w - 1, v);
  dc.LineTo(w - 1, h);
  dc.RestorePen();
}

UINT TBookMarkDlg::EvNcHitTest(TPoint& screenPoint) {
  const TRect r = GetWindowRect();
  const int h = GetSystemMetrics(SM_CYCAPTION);
  if (screenPoint.x >= r.left && screenPoint.x < r.right && screenPoint.y >= r.top &&
      screenPoint.y < r.top + h)
    return static_cast<UINT>(kHitTransparent);
  return static_cast<UINT>(DefaultProcessing());
}

// ---- folder ----

DEFINE_RESPONSE_TABLE1(TBookMarkFolder, TColorDlg)
  EV_WM_DESTROY,
  EV_COMMAND(IDOK, CmOk),
  EV_WM_LBUTTONDOWN,
  EV_WM_PAINT,
  EV_MESSAGE(WM_SELECT_PAGE, EvSelectPage),
END_RESPONSE_TABLE;

TBookMarkFolder::TBookMarkFolder(TWindow* parent, const char* resId, int frameId, int ownsPages,
                                 TModule* module)
    : TColorDlg(parent, resId, module), FrameId(frameId), OwnsPages(ownsPages) {}

TBookMarkFolder::TBookMarkFolder(TWindow* parent, int resId, int frameId, int ownsPages,
                                 TModule* module)
    : TColorDlg(parent, resId, module), FrameId(frameId), OwnsPages(ownsPages) {}

void TBookMarkFolder::AddPage(TBookMarkDlg* page, const char* title) {
  TBookMarkInfo info;
  info.Page = page;
  info.Title = title;
  Pages.Append(info);
}

void TBookMarkFolder::SetupWindow() {
  TColorDlg::SetupWindow();
  const int h = GetSystemMetrics(SM_CYCAPTION);
  int x = 1;
  TRect all;
  TWindowDC measure(GetHandle());
  for (int i = 0; i < PageCount(); ++i) {
    TBookMarkInfo& info = Info(i);
    info.TextColor = kBlack;
    info.ActiveTextColor = kBlack;
    TBookMarkDlg* page = info.Page;
    page->Create();
    page->Show(SW_HIDE);
    TRect textRect(0, 0, 0, 0);
    measure.DrawText(info.Title ? info.Title : "", -1, textRect, DT_CALCRECT | DT_SINGLELINE);
    const int w = textRect.Width(), th = textRect.Height();
    const TRect pr = page->GetWindowRect();
    TPoint origin = pr.TopLeft();
    ScreenToClient(origin);
    TRect tab;
    if (page->GetStyle() & WS_CAPTION) {
      tab.top = origin.y;
      tab.bottom = origin.y + h;
    } else {
      tab.top = origin.y - th - 2;
      tab.bottom = origin.y;
    }
    tab.left = origin.x + x;
    tab.right = tab.left + w;
    x += w;
    if (x > pr.Width()) {
      // A title that does not fit is cut at the page's right edge.
      x = pr.Width();
      tab.right = origin.x + pr.Width();
      tab.left = std::min(tab.left, tab.right);
    }
    info.TabRect = tab;
    all = all | pr;
  }
  const TRect outer = GetWindowRect();
  PagesRect = all.OffsetBy(-outer.left, -outer.top);
  InSetup = 1;
  SelectPage(StartPage);
  InSetup = 0;
}

int TBookMarkFolder::SelectPage(int index) {
  if (index < 0 || index >= PageCount()) return 0;
  if (!Info(index).Visible) return 0;
  const int old = Current;
  if (Current >= 0 && Current < PageCount()) {
    TBookMarkInfo& current = Info(Current);
    if (!current.Page->LeavePage()) return 0;
    const bool wasVisible = current.Page->IsWindowVisible();
    current.Page->Show(SW_HIDE);
    current.Active = 0;
    EraseTab(Current);
    if (wasVisible) {
      current.TabRect.left += 2;
      current.TabRect.top += 2;
      current.TabRect.right -= 2;
    }
  }
  Current = index;
  DrawTabs();
  TBookMarkInfo& next = Info(index);
  const int entered = next.Page->EnterPage();
  if (!entered) {
    PostSelectPage(old);
  } else {
    next.Page->Show(SW_SHOW);
    next.Active = 1;
    next.TabRect.left -= 2;
    next.TabRect.top -= 2;
    next.TabRect.right += 2;
    next.Page->PageShown();
  }
  DrawTabs();
  return entered;
}

void TBookMarkFolder::SelectPageByDialog(TBookMarkDlg* page) {
  SelectPage(std::max(FindPage(page), 0));
}

void TBookMarkFolder::PostSelectPage(int index) {
  PostMessage(WM_SELECT_PAGE, static_cast<WPARAM>(index), 0);
}

void TBookMarkFolder::PostSelectPageByDialog(TBookMarkDlg* page) {
  PostMessage(WM_SELECT_PAGE, 0, reinterpret_cast<LPARAM>(page));
}

LRESULT TBookMarkFolder::EvSelectPage(WPARAM index, LPARAM page) {
  if (page)
    SelectPageByDialog(reinterpret_cast<TBookMarkDlg*>(page));
  else
    SelectPage(static_cast<int>(index));
  return DefaultProcessing();
}

void TBookMarkFolder::SetStartPage(TBookMarkDlg* page) { StartPage = std::max(FindPage(page), 0); }

void TBookMarkFolder::SetStartPageIndex(int index) {
  StartPage = (index < 0 || index >= PageCount()) ? 0 : index;
}

TBookMarkDlg* TBookMarkFolder::CurrentPage() const {
  if (Current < 0 || Current >= PageCount()) return nullptr;
  return Pages[Current].Page;
}

TBookMarkDlg* TBookMarkFolder::PageAt(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return Pages[index].Page;
}

int TBookMarkFolder::FindPage(const TBookMarkDlg* page) const {
  for (int i = 0; i < PageCount(); ++i)
    if (Pages[i].Page == page) return i;
  return -1;
}

void TBookMarkFolder::SetTabColors(TBookMarkDlg* page, COLORREF color, COLORREF activeColor) {
  const int i = FindPage(page);
  if (i >= 0) SetTabColorsAt(i, color, activeColor);
}

void TBookMarkFolder::SetTabColorsAt(int index, COLORREF color, COLORREF activeColor) {
  for (int i = 0; i < PageCount(); ++i) {
    if (index != -1 && i != index) continue;
    Info(i).TextColor = color;
    Info(i).ActiveTextColor = activeColor;
  }
}

void TBookMarkFolder::SetGreyTextColor(int index, COLORREF color) {
  for (int i = 0; i < PageCount(); ++i)
    if (index == -1 || i == index) Info(i).GreyTextColor = color;
}

void TBookMarkFolder::EraseTab(int index) {
  if (index < 0 || index >= PageCount() || !GetHandle()) return;
  TClientDC dc(GetHandle());
  dc.FillRect(Info(index).TabRect, TBrush(Face()));
}

int TBookMarkFolder::TabStripLeft() const {
  if (PageCount() == 0) return 0;
  TPoint p(Pages[0].TabRect.left, 0);
  ClientToScreen(p);
  const TRect page = Pages[0].Page->GetWindowRect();
  return p.x - page.left;
}

int TBookMarkFolder::TabStripRight() const {
  if (PageCount() == 0) return 0;
  TPoint p(Pages[PageCount() - 1].TabRect.right, 0);
  ClientToScreen(p);
  const TRect page = Pages[0].Page->GetWindowRect();
  return p.x - page.left;
}

void TBookMarkFolder::DrawTab(TDC& dc, int index, int dx, int dy) {
  TBookMarkInfo& info = Info(index);
  const bool current = index == Current;
  const TRect r = info.TabRect.OffsetBy(dx, dy);
  const COLORREF face = Face();
  if (current || InSetup) dc.FillRect(r, TBrush(face));
  const TFont font("MS Sans Serif", kTabFontHeight, 0, 0, 0, info.Active ? FW_BOLD : FW_NORMAL);
  dc.SelectObject(font);
  const COLORREF color = info.Active ? info.ActiveTextColor
                                     : (info.Visible ? info.TextColor : info.GreyTextColor);
  dc.SetTextAlign(TA_CENTER | TA_BASELINE);
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const char* title = info.Title ? info.Title : "";
  const int oldMode = dc.GetBkMode();
  if (!info.Visible) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.TextOut(cx + 1, cy + 5, title);
  } else {
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(face);
  }
  dc.SetTextColor(color);
  dc.TextOut(cx, cy + 4, title);
  dc.SetBkMode(oldMode);
  dc.RestoreFont();
  DrawFolderTab(dc, r, current);
}

void TBookMarkFolder::DrawTabs() {
  if (!GetHandle()) return;
  TWindowDC dc(GetHandle());
  const int h = GetSystemMetrics(SM_CYCAPTION);
  dc.SetBkColor(Face());
  // The frame's lines lie just outside the pages, below their caption band.
  DrawFolderFrame(dc, RECT{PagesRect.left - 1, PagesRect.top + h - 1, PagesRect.right + 1, PagesRect.bottom + 1});
  TPoint origin(0, 0);
  ClientToScreen(origin);
  const TRect outer = GetWindowRect();
  const int dx = origin.x - outer.left, dy = origin.y - outer.top;
  for (int i = 0; i < PageCount(); ++i)
    if (i != Current) DrawTab(dc, i, dx, dy);
  if (Current >= 0 && Current < PageCount()) DrawTab(dc, Current, dx, dy);
}

int TBookMarkFolder::ApplyCurrentPage() {
  if (!CanApplyCurrentPage()) return 0;
  return CurrentPage()->ApplyPage();
}

int TBookMarkFolder::CanApplyCurrentPage() {
  TBookMarkDlg* page = CurrentPage();
  return page ? page->CanApplyPage() : 0;
}

void TBookMarkFolder::EvLButtonDown(UINT modKeys, TPoint& point) {
  TWindow::EvLButtonDown(modKeys, point);
  for (int i = 0; i < PageCount(); ++i) {
    if (!Info(i).TabRect.Contains(point)) continue;
    if (i != Current) SelectPage(i);
    return;
  }
}

void TBookMarkFolder::EvPaint() {
  TWindow::EvPaint();
  if (!IsIconic(GetHandle())) DrawTabs();
}

void TBookMarkFolder::EvDestroy() {
  if (OwnsPages == 1) {
    for (int i = 0; i < PageCount(); ++i) {
      TBookMarkDlg* page = Info(i).Page;
      if (!page) continue;
      if (page->GetHandle()) page->CloseWindow(IDCANCEL);
      delete page;
      Info(i).Page = nullptr;
    }
  }
  TWindow::EvDestroy();
}
