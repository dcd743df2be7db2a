#pragma once
// TOPrintout: the base of the program's printouts. Every page is laid out in
// millimetres of 1/25.2 inch, the printouts' own unit; pages are printed one
// after another until the content hook says that nothing is left, page n
// showing the content shifted up by n-1 page heights. It also draws the
// furniture of a printout: a date and time banner, text blocks, bitmaps and
// pictures of graph windows.

#include "platform/framework/printer.h"
#include "ui/graphs/o_font.h"

class TGraphWindow;

class TOPrintout : public TPrintout {
 public:
  explicit TOPrintout(const char* title);

  // No page range; a selection range 1 to 100.
  void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
  bool HasPage(int page) override { return page == 1 || MorePages; }
  void PrintPage(int page, TRect& rect, unsigned flags) override;
  // Draws the page's share of the content; non-zero when it goes on past
  // this page.
  virtual int PrintPageContent(TDC& dc);

  TPrintDC* GetPrintDC() const { return DC; }
  void GetPageSize(TSize& size) const { size = PageSize; }
  void GetScale(double& unitsPerMmX, double& unitsPerMmY) const;
  int MmToX(double mm) const { return static_cast<int>(mm * UnitsPerMmX); }
  int MmToY(double mm) const { return static_cast<int>(mm * UnitsPerMmY); }
  double XToMm(int x) const { return x / UnitsPerMmX; }
  double YToMm(int y) const { return y / UnitsPerMmY; }

  void SelectFont(TDC& dc, TOFont& font) { font.SelectInto(dc); }
  // The date and time banner with its frame, top-left corner at (x, y).
  void PrintHeader(TDC& dc, int x, int y);
  void GetHeaderSize(int& width, int& height) const;
  // A block of lines (tabs expanded) as wide as the page, from (x, y).
  void PrintText(TDC& dc, const char* text, int x, int y);
  void MeasureText(TDC& dc, const char* text, int& width, int& height);
  // Copies the source rectangle to (x, y), stretched by the scales unless
  // both are within 0.001 of 1; the size it printed.
  TSize PrintBitmap(TDC& dc, int x, int y, HDC source, const TRect& sourceRect, double scaleX,
                    double scaleY);
  // The graph's picture at (x, y), scaled and inverted.
  void PrintGraphWindow(TDC& dc, TGraphWindow& window, int x, int y, double scaleX, double scaleY);
  void GetWindowBitmapSize(const TGraphWindow& window, int& width, int& height) const;

 protected:
  int ContentOffset = 0;  // logical units, added to the content's y
  int CurrentPage = 0;
  int PageWidth = 0, PageHeight = 0;  // device units
  double UnitsPerMmX = 0.0, UnitsPerMmY = 0.0;
  int MorePages = 0;
};
