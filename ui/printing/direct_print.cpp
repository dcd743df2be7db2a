#include "ui/printing/direct_print.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/system/files.h"
#include "platform/win/win.h"
#include "ui/graphs/graph_window.h"

#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace {

constexpr double kMmPerInch = 25.4;
// A text file is read in pieces of at most this many characters, line feed
// included; each piece is printed as a line of its own.
constexpr int kLineRead = 254;
constexpr std::size_t kFormatRoom = 256;

// The text and what the formatter returned. The buffer has room for the
// format itself, so a text the format alone makes is never cut.
std::pair<std::string, int> Formatted(const char* format, va_list args) {
  std::vector<char> buffer(std::max(kFormatRoom, std::strlen(format) + 1));
  va_list copy;
  va_copy(copy, args);
  const int result = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
  va_end(copy);
  return {buffer.data(), result};
}

// The line up to the first line feed, without a carriage return before it.
std::string FirstLine(const std::string& text, std::size_t start = 0) {
  const std::size_t end = text.find('\n', start);
  if (end == std::string::npos) return text.substr(start);
  std::string line = text.substr(start, end - start);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

// ---- the page ----

RECT TOPrinterOutput::Place(int x, int y, int w, int h) const {
  int left = x, top = y;
  if ((CurrentAlignment & TA_CENTER) == TA_CENTER)
    left = x - w / 2;
  else if ((CurrentAlignment & TA_RIGHT) == TA_RIGHT)
    left = x - w;
  if ((CurrentAlignment & TA_BASELINE) == TA_BASELINE)
    top = y - h / 2;
  else if ((CurrentAlignment & TA_BOTTOM) == TA_BOTTOM)
    top = y - h;
  return RECT{left, top, left + w, top + h};
}

void TOPrinterOutput::PrintLine(HDC dc, int x, int y, const std::string& text) {
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  const int cell = tm.tmAveCharWidth, lineHeight = tm.tmHeight;
  // A rule character set to zero matches nothing.
  const auto is = [](char c, char rule) { return rule != '\0' && c == rule; };
  const auto isRule = [&](char c) {
    return is(c, VerticalRule) || is(c, HorizontalRule) || is(c, Crossing);
  };
  if (std::none_of(text.begin(), text.end(), isRule)) {
    const std::string line = FirstLine(text);
    TextOut(dc, x, y, line.c_str(), static_cast<int>(line.size()));
    return;
  }
  for (std::size_t start = 0;; y += lineHeight) {
    const std::string line = FirstLine(text, start);
    int column = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (c == '\t') {
        column = (column / TabSize + 1) * TabSize;
        continue;
      }
      const int cx = x + column * cell;
      if (is(c, Crossing)) {
      } else if (is(c, VerticalRule)) {
        // Two line heights long, so that the rules of consecutive lines join.
        MoveToEx(dc, cx + cell / 2, y - lineHeight / 2, nullptr);
        LineTo(dc, cx + cell / 2, y + lineHeight + lineHeight / 2);
      } else if (is(c, HorizontalRule)) {
        // Two cells long, so that a run of rule characters makes one line.
        MoveToEx(dc, cx - cell / 2, y + lineHeight / 2, nullptr);
        LineTo(dc, cx + cell + cell / 2, y + lineHeight / 2);
      } else if (!(i + 1 < line.size() && is(line[i + 1], HorizontalRule))) {
        // A character before a horizontal rule lies under the rule's left half.
        TextOut(dc, cx, y, &line[i], 1);
      }
      ++column;
    }
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void TOPrinterOutput::PrintItem(HDC dc, const RECT& band, const TPrintCollection& item) {
  const int printerX = GetDeviceCaps(dc, LOGPIXELSX), printerY = GetDeviceCaps(dc, LOGPIXELSY);
  HWND window = item.window ? item.window->GetHandle() : nullptr;
  HDC screen = GetWindowDC(window);
  const int screenX = std::max(GetDeviceCaps(screen, LOGPIXELSX), 1);
  const int screenY = std::max(GetDeviceCaps(screen, LOGPIXELSY), 1);
  ReleaseDC(window, screen);
  double scaleX = printerX * (1.0 / kMmPerInch), scaleY = printerY * (1.0 / kMmPerInch);
  if (!item.inMillimetres) {
    scaleX = static_cast<double>(static_cast<float>(printerX) / static_cast<float>(screenX));
    scaleY = static_cast<double>(static_cast<float>(printerY) / static_cast<float>(screenY));
  }
  const int x = static_cast<int>(item.x * scaleX), y = static_cast<int>(item.y * scaleY);
  if (item.alignment != kKeepAlignment) CurrentAlignment = item.alignment;

  TOFont* font = item.font ? item.font : CurrentFont;
  const double size = item.fontSize != 0.0f ? static_cast<double>(item.fontSize) : CurrentFontSize;
  const double width =
      item.charWidth != 0.0f ? static_cast<double>(item.charWidth) : CurrentCharWidth;
  // A printer DC's own font is a screen font of a few pixels, unreadable at
  // the printer's resolution: items without a font print in this one.
  TOFont fixedPitch("Courier New", 0, 0, 0);
  if (!font) font = &fixedPitch;
  const auto createAndSelect = [&](int charWidth) {
    font->SetSize(static_cast<int>(size * printerY / kMmPerInch), charWidth);
    font->Create();
    SelectObject(dc, static_cast<HFONT>(*font->GetHandle()));
  };
  const int saved = SaveDC(dc);
  font->SetWeight(item.weight);
  createAndSelect(static_cast<int>(width * printerX / kMmPerInch));

  const char rules[3] = {VerticalRule, HorizontalRule, Crossing};
  if (!item.rules) VerticalRule = HorizontalRule = Crossing = '\0';
  switch (item.kind) {
    case 0: {
      auto* graph = dynamic_cast<TGraphWindow*>(item.window);
      if (!graph || !graph->GetMemoryDC()) break;
      const TSize natural = graph->GetBitmapSize();
      int w = natural.cx, h = natural.cy;
      if (item.width != 0.0 && item.height != 0.0) {
        w = static_cast<int>(item.width);
        h = static_cast<int>(item.height);
      }
      const RECT r = Place(x, y, static_cast<int>(w * scaleX), static_cast<int>(h * scaleY));
      // A graph that can draw its picture again draws it onto the page as
      // lines, shapes and text; the bitmap of any other is copied.
      if (!graph->DrawPicture(dc, r))
        StretchBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, *graph->GetMemoryDC(),
                   0, 0, natural.cx, natural.cy, SRCCOPY);
      if (item.frame) {
        MoveToEx(dc, r.left, r.top, nullptr);
        LineTo(dc, r.right, r.top);
        LineTo(dc, r.right, r.bottom);
        LineTo(dc, r.left, r.bottom);
        LineTo(dc, r.left, r.top);
      }
      break;
    }
    case 1: {
      std::FILE* file = OpenFile(item.text, "r");
      if (!file) break;
      TEXTMETRIC tm;
      GetTextMetrics(dc, &tm);
      char piece[kLineRead + 1];
      // No page break: lines past the bottom of the page are lost.
      for (int lineY = y; std::fgets(piece, sizeof piece, file); lineY += tm.tmHeight)
        PrintLine(dc, x, lineY, piece);
      std::fclose(file);
      break;
    }
    case 2: {
      // The font's own width for formatted lines.
      createAndSelect(0);
      RECT measure = band;
      DrawText(dc, item.text.c_str(), -1, &measure, DT_CALCRECT);
      const RECT r = Place(x, y, measure.right - measure.left, measure.bottom - measure.top);
      PrintLine(dc, r.left, r.top, item.text);
      break;
    }
    default: break;
  }
  RestoreDC(dc, saved);
  font->ReleaseFont();
  VerticalRule = rules[0];
  HorizontalRule = rules[1];
  Crossing = rules[2];
}

TOPrinterOutput::TOPrinterOutput(const char* title) : TPrintout(title) { SetBanding(true); }

void TOPrinterOutput::PrintPage(int, TRect& rect, unsigned) {
  RECT band = rect;
  LPtoDP(*DC, reinterpret_cast<POINT*>(&band), 2);
  for (int i = 0; i < Items.Count(); ++i) PrintItem(*DC, band, Items[i]);
}

// ---- the report ----

TDirectPrint::TDirectPrint(TWindow* parent, const char* title) : out_(title), parent_(parent) {}

TPrintCollection TDirectPrint::NewItem(int kind, TWindow* window, double x, double y,
                                       int millimetres) const {
  TPrintCollection item;
  item.kind = kind;
  item.window = window;
  item.x = x;
  item.y = y;
  item.inMillimetres = millimetres;
  item.alignment = out_.CurrentAlignment;
  item.font = out_.CurrentFont;
  item.rules = out_.CurrentRules;
  return item;
}

void TDirectPrint::Add(const TPrintCollection& item) { out_.Items.Append(item); }

TPrintCollection* TDirectPrint::LastItem() {
  const int n = out_.Items.Count();
  return n > 0 ? &out_.Items[n - 1] : nullptr;
}

void TDirectPrint::AddText(const char* fileName, int x, int y) {
  TPrintCollection item = NewItem(1, parent_, x, y, 0);
  item.text = fileName ? fileName : "";
  Add(item);
}

void TDirectPrint::AddTextAt(const char* fileName, double x, double y) {
  TPrintCollection item = NewItem(1, parent_, x, y, 1);
  item.text = fileName ? fileName : "";
  Add(item);
}

int TDirectPrint::AddFormatted(double x, double y, int millimetres, const char* format,
                               va_list args) {
  auto [text, result] = Formatted(format, args);
  TPrintCollection item = NewItem(2, parent_, x, y, millimetres);
  item.text = std::move(text);
  // The font current when printing, and the alignment of the item before.
  item.font = nullptr;
  item.alignment = kKeepAlignment;
  Add(item);
  return result;
}

int TDirectPrint::AddTextF(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = AddFormatted(x, y, 0, format, args);
  va_end(args);
  return result;
}

int TDirectPrint::AddTextAtF(double x, double y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = AddFormatted(x, y, 1, format, args);
  va_end(args);
  return result;
}

void TDirectPrint::AddPicture(TGraphWindow* window, int x, int y, int frame) {
  AddPictureItem(window, x, y, 0.0, 0.0, frame, 0);
}

void TDirectPrint::AddPictureSized(TGraphWindow* window, int x, int y, int width, int height,
                                   int frame) {
  AddPictureItem(window, x, y, width, height, frame, 0);
}

void TDirectPrint::AddPictureAt(TGraphWindow* window, double x, double y, int frame) {
  AddPictureItem(window, x, y, 0.0, 0.0, frame, 1);
}

void TDirectPrint::AddPictureSizedAt(TGraphWindow* window, double x, double y, double width,
                                     double height, int frame) {
  AddPictureItem(window, x, y, width, height, frame, 1);
}

void TDirectPrint::AddPictureItem(TGraphWindow* window, double x, double y, double width,
                                  double height, int frame, int millimetres) {
  TPrintCollection item = NewItem(0, window, x, y, millimetres);
  item.width = width;
  item.height = height;
  item.frame = frame;
  Add(item);
}

void TDirectPrint::SetFont(TOFont* font, float size, float width, int weight) {
  if (TPrintCollection* item = LastItem()) {
    if (font) item->font = font;
    item->fontSize = size;
    item->charWidth = width;
    item->weight = weight;
  }
  out_.CurrentFont = font;
  out_.CurrentFontSize = static_cast<double>(size);
  out_.CurrentCharWidth = static_cast<double>(width);
}

void TDirectPrint::SetFontSize(double size) {
  if (TPrintCollection* item = LastItem()) item->fontSize = static_cast<float>(size);
  out_.CurrentFontSize = size;
}

void TDirectPrint::SetFlags(int alignment) {
  if (TPrintCollection* item = LastItem()) item->alignment = alignment;
  out_.CurrentAlignment = alignment;
}

void TDirectPrint::SetRules(int flag) {
  if (TPrintCollection* item = LastItem()) item->rules = flag;
  out_.CurrentRules = flag;
}

bool TDirectPrint::Print() {
  const bool printed = TPrinter::Print(parent_, out_, false);
  out_.Items = Mem<TPrintCollection>();
  return printed;
}
