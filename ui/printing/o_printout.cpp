#include "ui/printing/o_printout.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/controls/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/win/rect.h"
#include "ui/graphs/graph_window.h"

namespace {

// The printouts' millimetre: 1/25.2 inch.
constexpr double kMmPerInch = 25.2;
constexpr int kNoPageRange = 0;
constexpr int kSelectionFrom = 1, kSelectionTo = 100;
constexpr double kScaleTolerance = 0.001;

// The banner's frame is sized for this text, whatever the time printed.
constexpr const char* kBannerMeasure = "Time     21:08:39";
constexpr double kBannerFontMm = 4.0;
constexpr double kBannerLineMm = 5.0;
constexpr int kBannerMarginX = 12, kBannerMarginY = 8;
constexpr int kBannerWidthChars = 9;

constexpr UINT kMeasureFormat = DT_CALCRECT | DT_NOCLIP | DT_EXPANDTABS;
constexpr UINT kTextFormat = DT_NOCLIP | DT_EXPANDTABS;

}  // namespace

TOPrintout::TOPrintout(const char* title) : TPrintout(title) { SetBanding(false); }

void TOPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = maxPage = kNoPageRange;
  selFromPage = kSelectionFrom;
  selToPage = kSelectionTo;
}

int TOPrintout::PrintPageContent(TDC&) { return 0; }

void TOPrintout::PrintPage(int page, TRect&, unsigned) {
  CurrentPage = page;
  TPrintDC& dc = *DC;
  const int horzRes = dc.GetDeviceCaps(HORZRES), vertRes = dc.GetDeviceCaps(VERTRES);
  const int logX = dc.GetDeviceCaps(LOGPIXELSX), logY = dc.GetDeviceCaps(LOGPIXELSY);

  // Logical units square on paper, however the device's resolutions differ.
  const int oldMode = ::SetMapMode(dc, MM_ANISOTROPIC);
  SIZE oldWindow, oldViewport;
  const int windowX = horzRes * logX / logY;
  ::SetWindowExtEx(dc, windowX, vertRes, &oldWindow);
  ::SetViewportExtEx(dc, horzRes, vertRes, &oldViewport);
  const double rx = static_cast<double>(horzRes) / windowX;
  const double ry = static_cast<double>(vertRes) / vertRes;
  UnitsPerMmX = logX / kMmPerInch * rx;
  UnitsPerMmY = logY / kMmPerInch * ry;

  POINT sheet;
  ::Escape(dc, GETPHYSPAGESIZE, 0, nullptr, &sheet);
  PageWidth = sheet.x;
  PageHeight = sheet.y;
  PageSize = TSize(static_cast<int>(PageWidth * rx), static_cast<int>(PageHeight * ry));

  MorePages = PrintPageContent(dc);
  ContentOffset -= PageSize.cy;

  ::SetMapMode(dc, oldMode);
  ::SetWindowExtEx(dc, oldWindow.cx, oldWindow.cy, nullptr);
  ::SetViewportExtEx(dc, oldViewport.cx, oldViewport.cy, nullptr);
}

void TOPrintout::GetScale(double& unitsPerMmX, double& unitsPerMmY) const {
  unitsPerMmX = UnitsPerMmX;
  unitsPerMmY = UnitsPerMmY;
}

void TOPrintout::PrintHeader(TDC& dc, int x, int y) {
  TOFont font("Arial", MmToY(kBannerFontMm), 0, 1);
  font.Create();
  font.SelectInto(dc);
  SIZE measure{};
  ::GetTextExtentPoint(dc, kBannerMeasure, static_cast<int>(std::strlen(kBannerMeasure)), &measure);
  dc.Rectangle(x, y, x + measure.cx + 20, y + 2 * measure.cy + 21);

  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The run-time library's short date: MM/DD/YY.
  char date[32], time[16];
  std::snprintf(date, sizeof date, "%02d/%02d/%02d", local.tm_mon + 1, local.tm_mday,
                local.tm_year % 100);
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  const std::string dateLine = std::string("Date    ") + date;
  const std::string timeLine = std::string("Time    ") + time;
  dc.TextOut(x + kBannerMarginX, y + kBannerMarginY, dateLine.c_str());
  dc.TextOut(x + kBannerMarginX, y + kBannerMarginY + MmToY(kBannerLineMm), timeLine.c_str());
  dc.RestoreFont();
}

void TOPrintout::GetHeaderSize(int& width, int& height) const {
  width = kBannerWidthChars * MmToY(kBannerFontMm);
  height = MmToY(kBannerLineMm) + 2 * MmToY(kBannerFontMm) + 3;
}

void TOPrintout::MeasureText(TDC& dc, const char* text, int& width, int& height) {
  RECT r{0, 0, PageSize.cx, 0};
  ::DrawText(dc, text, -1, &r, kMeasureFormat);
  width = r.right;
  height = r.bottom;
}

void TOPrintout::PrintText(TDC& dc, const char* text, int x, int y) {
  dc.SetBkMode(TRANSPARENT);
  RECT r{0, 0, PageSize.cx, 0};
  ::DrawText(dc, text, -1, &r, kMeasureFormat);
  ::OffsetRect(&r, x, y);
  ::DrawText(dc, text, -1, &r, kTextFormat);
}

TSize TOPrintout::PrintBitmap(TDC& dc, int x, int y, HDC source, const TRect& sourceRect,
                              double scaleX, double scaleY) {
  const int w = sourceRect.Width(), h = sourceRect.Height();
  const auto unscaled = [&] {
    return std::fabs(scaleX - 1.0) < kScaleTolerance && std::fabs(scaleY - 1.0) < kScaleTolerance;
  };
  if (!unscaled() && !(dc.GetDeviceCaps(RASTERCAPS) & RC_STRETCHBLT)) {
    ::MessageBox(nullptr, "Данный принтер не поддерживает\nмасштабирования изображений !",
                 "TOPrintout", MB_ICONINFORMATION);
    scaleX = scaleY = 1.0;
  }
  if (unscaled()) {
    ::BitBlt(dc, x, y, w, h, source, sourceRect.left, sourceRect.top, SRCCOPY);
    return TSize(w, h);
  }
  const TSize printed(static_cast<int>(w * scaleX), static_cast<int>(h * scaleY));
  ::StretchBlt(dc, x, y, printed.cx, printed.cy, source, sourceRect.left, sourceRect.top, w, h,
               SRCCOPY);
  return printed;
}

void TOPrintout::PrintGraphWindow(TDC& dc, TGraphWindow& window, int x, int y, double scaleX,
                                  double scaleY) {
  int w = 0, h = 0;
  GetWindowBitmapSize(window, w, h);
  if (!window.GetMemoryDC()) return;
  dc.SetBkMode(TRANSPARENT);
  const TSize printed =
      PrintBitmap(dc, x, y, *window.GetMemoryDC(), TRect(0, 0, w, h), scaleX, scaleY);
  // A graph's light-on-dark picture turns dark-on-light for paper: the
  // whole picture as printed, however it was scaled.
  const RECT r{x, y, x + printed.cx, y + printed.cy};
  ::InvertRect(dc, &r);
}

void TOPrintout::GetWindowBitmapSize(const TGraphWindow& window, int& width, int& height) const {
  const TSize size = window.GetBitmapSize();
  width = size.cx;
  height = size.cy;
}
