#pragma once
// Tabbed folders: TBookMarkFolder shows one of its page dialogs at a time
// and paints a row of tabs with the page titles into the caption band of the
// pages. Switching pages runs the page protocol: the current page's
// LeavePage (which may refuse), then the new page's EnterPage (which may
// refuse too: the folder then goes back to the old page through a posted
// message), then PageShown once the page is visible with its tab raised.
//
// The folder's template holds a hidden static control, the page frame,
// whose top-left corner is where the pages go. A page's template is a
// child with a caption bar, placed at (0, 0).

#include "foundation/mem.h"
#include "ui/dialogs/color_dialog.h"

// The page frame of the program's folders, and the message that asks a
// folder to select a page (wParam the index, or lParam the page).
constexpr int IDC_PAGE_FRAME = 10220;
constexpr UINT WM_SELECT_PAGE = 0x0414;

class TBookMarkFolder;

class TBookMarkDlg : public TColorDlg {
 public:
  TBookMarkDlg(TBookMarkFolder* parent, const char* resId, TModule* module = nullptr);
  TBookMarkDlg(TBookMarkFolder* parent, int resId, TModule* module = nullptr);

  void SetupWindow() override;
  // The protocol: 0 refuses.
  virtual int EnterPage() { return 1; }
  virtual int LeavePage() { return 1; }
  virtual void PageShown() {}
  virtual int ApplyPage() { return 0; }
  virtual int CanApplyPage() { return 0; }

  void SetTabVisible(int visible);
  int IsTabVisible() const;
  TBookMarkFolder* Folder() const;

  void EvNcPaint();
  UINT EvNcHitTest(TPoint& screenPoint);
  void CmIgnore() {}

  DECLARE_RESPONSE_TABLE(TBookMarkDlg);
};

struct TBookMarkInfo {
  TBookMarkDlg* Page = nullptr;
  TRect TabRect{0, 0, 0, 0};  // folder client coordinates
  const char* Title = nullptr;  // the caller's text, kept alive by it
  int Active = 0;
  COLORREF TextColor = 0;
  COLORREF ActiveTextColor = 0;
  COLORREF GreyTextColor = RGB(128, 128, 128);
  int Visible = 1;  // 0: drawn greyed, cannot be selected
};

class TBookMarkFolder : public TColorDlg {
 public:
  TBookMarkFolder(TWindow* parent, const char* resId, int frameId, int ownsPages,
                  TModule* module = nullptr);
  TBookMarkFolder(TWindow* parent, int resId, int frameId, int ownsPages,
                  TModule* module = nullptr);

  void AddPage(TBookMarkDlg* page, const char* title);
  void SetupWindow() override;
  int SelectPage(int index);
  void SelectPageByDialog(TBookMarkDlg* page);
  void PostSelectPage(int index);
  void PostSelectPageByDialog(TBookMarkDlg* page);
  LRESULT EvSelectPage(WPARAM index, LPARAM page);
  void SetStartPage(TBookMarkDlg* page);
  void SetStartPageIndex(int index);
  TBookMarkDlg* CurrentPage() const;
  int CurrentIndex() const { return Current; }
  TBookMarkDlg* PageAt(int index) const;
  int FindPage(const TBookMarkDlg* page) const;
  int PageCount() const { return Pages.Count(); }
  TBookMarkInfo& Info(int index) { return Pages[index]; }
  void SetTabColors(TBookMarkDlg* page, COLORREF color, COLORREF activeColor);
  void SetTabColorsAt(int index, COLORREF color, COLORREF activeColor);
  void SetGreyTextColor(int index, COLORREF color);
  void DrawTabs();
  void EraseTab(int index);
  int GetFrameId() const { return FrameId; }
  int TabStripLeft() const;
  int TabStripRight() const;
  virtual int ApplyCurrentPage();
  virtual int CanApplyCurrentPage();

  void EvDestroy();
  void EvLButtonDown(UINT modKeys, TPoint& point);
  void EvPaint();

 protected:
  Mem<TBookMarkInfo> Pages;
  TRect PagesRect;  // relative to the folder's window rectangle
  int Current = -1;
  int StartPage = 0;
  int FrameId = 0;
  int OwnsPages = 0;
  int InSetup = 0;

 private:
  void DrawTab(TDC& dc, int index, int dx, int dy);

  DECLARE_RESPONSE_TABLE(TBookMarkFolder);
};
