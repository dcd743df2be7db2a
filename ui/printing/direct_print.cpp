#include "ui/printing/direct_print.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/graphs/graph_window.h"

#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr std::size_t kLineRead = 254;
constexpr std::size_t kFormatRoom = 256;

std::string Formatted(const char* format, va_list args) {
  std::vector<char> buffer(std::max(kFormatRoom, std::strlen(format) + 1));
  va_list copy;
  va_copy(copy, args);
  std::vsnprintf(buffer.data(), buffer.size(), format, copy);
  va_end(copy);
  return buffer.data();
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
  auto isRule = [&](char c) {
    return c != '\0' && (c == VerticalRule || c == HorizontalRule || c == Crossing);
  };
  if (std::none_of(text.begin(), text.end(), isRule)) {
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    TextOut(dc, x, y, line.c_str(), static_cast<int>(line.size()));
    return;
  }
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int column = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (c == '\t') {
        column = (column / TabSize + 1) * TabSize;
        continue;
      }
      const int cx = x + column * cell;
      if (c != '\0' && c == Crossing) {
      } else if (c != '\0' && c == VerticalRule) {
        MoveToEx(dc, cx + cell / 2, y - lineHeight / 2, nullptr);
        LineTo(dc, cx + cell / 2, y + lineHeight + lineHeight / 2);
      } else if (c != '\0' && c == HorizontalRule) {
        MoveToEx(dc, cx - cell / 2, y + lineHeight / 2, nullptr);
        LineTo(dc, cx + cell + cell / 2, y + lineHeight / 2);
      } else if (!(i + 1 < line.size() && line[i + 1] != '\0' && line[i + 1] == HorizontalRule)) {
        TextOut(dc, cx, y, &line[i], 1);
      }
      ++column;
    }
    if (end == std::string::npos) break;
    start = end + 1;
    y += lineHeight;
  }
}

void TOPrinterOutput::PrintItem(HDC dc, const RECT& band, TPrintCollection& item) {
  const int printerX = GetDeviceCaps(dc, LOGPIXELSX), printerY = GetDeviceCaps(dc, LOGPIXELSY);
  double scaleX = printerX / kMmPerInch, scaleY = printerY / kMmPerInch;
  if (!item.inMillimetres) {
    HWND w = item.window ? item.window->GetHandle() : nullptr;
    HDC screen = GetWindowDC(w);
    const int screenX = std::max(GetDeviceCaps(screen, LOGPIXELSX), 1);
    const int screenY = std::max(GetDeviceCaps(screen, LOGPIXELSY), 1);
    ReleaseDC(w, screen);
    scaleX = static_cast<double>(static_cast<float>(printerX) / static_cast<float>(screenX));
    scaleY = static_cast<double>(static_cast<float>(printerY) / static_cast<float>(screenY));
  }
  const int x = static_cast<int>(item.x * scaleX), y = static_cast<int>(item.y * scaleY);
  if (item.alignment != kKeepAlignment) CurrentAlignment = item.alignment;

  TOFont* font = item.font ? item.font : CurrentFont;
  const double size = item.fontSize != 0.0f ? static_cast<double>(item.fontSize) : CurrentFontSize;
  const double width = item.charWidth != 0.0f ? static_cast<double>(item.charWidth) : CurrentCharWidth;
  TOFont fallback("Courier New", 0, 0, 0);
  if (!font) font = &fallback;  // the report always prints in some font
  const int saved = SaveDC(dc);
  font->SetSize(static_cast<int>(size * printerY / kMmPerInch), static_cast<int>(width * printerX / kMmPerInch));
  font->SetWeight(item.weight);
  font->Create();
  SelectObject(dc, static_cast<HFONT>(*font->GetHandle()));
  SetBkMode(dc, TRANSPARENT);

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
      StretchBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, *graph->GetMemoryDC(), 0, 0,
                 natural.cx, natural.cy, SRCCOPY);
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
      std::ifstream file(item.text);
      if (!file) break;
      TEXTMETRIC tm;
      GetTextMetrics(dc, &tm);
      int lineY = y;
      std::string line;
      // Lines are read in pieces of at most 254 characters, a piece a line.
      while (std::getline(file, line)) {
        std::size_t at = 0;
        do {
          PrintLine(dc, x, lineY, line.substr(at, kLineRead));
          lineY += tm.tmHeight;
          at += kLineRead;
        } while (at < line.size());
      }
      break;
    }
    case 2: {
      font->SetSize(static_cast<int>(size * printerY / kMmPerInch), 0);
      font->Create();
      SelectObject(dc, static_cast<HFONT>(*font->GetHandle()));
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
  for (auto& item : Items) PrintItem(*DC, rect, item);
}

// ---- the report ----

TDirectPrint::TDirectPrint(TWindow* parent, const char* title) : out_(title), parent_(parent) {}

TPrintCollection& TDirectPrint::Add(int kind, TWindow* window, double x, double y, int millimetres) {
  TPrintCollection item;
  item.kind = kind;
  item.window = window;
  item.x = x;
  item.y = y;
  item.inMillimetres = millimetres;
  item.alignment = out_.CurrentAlignment;
  item.font = out_.CurrentFont;
  item.rules = out_.CurrentRules;
  out_.Items.push_back(item);
  return out_.Items.back();
}

void TDirectPrint::AddText(const char* fileName, int x, int y) {
  Add(1, parent_, x, y, 0).text = fileName ? fileName : "";
}

void TDirectPrint::AddTextAt(const char* fileName, double x, double y) {
  Add(1, parent_, x, y, 1).text = fileName ? fileName : "";
}

int TDirectPrint::AddTextF(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = Formatted(format, args);
  va_end(args);
  TPrintCollection& item = Add(2, parent_, x, y, 0);
  item.text = text;
  item.font = nullptr;
  item.alignment = kKeepAlignment;
  return static_cast<int>(text.size());
}

int TDirectPrint::AddTextAtF(double x, double y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = Formatted(format, args);
  va_end(args);
  TPrintCollection& item = Add(2, parent_, x, y, 1);
  item.text = text;
  item.font = nullptr;
  item.alignment = kKeepAlignment;
  return static_cast<int>(text.size());
}

void TDirectPrint::AddPicture(TGraphWindow* window, int x, int y, int frame) {
  Add(0, window, x, y, 0).frame = frame;
}

void TDirectPrint::AddPictureSized(TGraphWindow* window, int x, int y, int width, int height,
                                   int frame) {
  TPrintCollection& item = Add(0, window, x, y, 0);
  item.width = width;
  item.height = height;
  item.frame = frame;
}

void TDirectPrint::AddPictureAt(TGraphWindow* window, double x, double y, int frame) {
  Add(0, window, x, y, 1).frame = frame;
}

void TDirectPrint::AddPictureSizedAt(TGraphWindow* window, double x, double y, double width,
                                     double height, int frame) {
  TPrintCollection& item = Add(0, window, x, y, 1);
  item.width = width;
  item.height = height;
  item.frame = frame;
}

void TDirectPrint::SetFont(TOFont* font, float size, float width, int weight) {
  if (!out_.Items.empty()) {
    TPrintCollection& item = out_.Items.back();
    if (font) item.font = font;
    item.fontSize = size;
    item.charWidth = width;
    item.weight = weight;
  }
  out_.CurrentFont = font;
  out_.CurrentFontSize = static_cast<double>(size);
  out_.CurrentCharWidth = static_cast<double>(width);
}

void TDirectPrint::SetFontSize(double size) {
  if (!out_.Items.empty()) out_.Items.back().fontSize = static_cast<float>(size);
  out_.CurrentFontSize = size;
}

void TDirectPrint::SetFlags(int alignment) {
  if (!out_.Items.empty()) out_.Items.back().alignment = alignment;
  out_.CurrentAlignment = alignment;
}

void TDirectPrint::SetRules(int flag) {
  if (!out_.Items.empty()) out_.Items.back().rules = flag;
  out_.CurrentRules = flag;
}

bool TDirectPrint::Print() {
  const bool printed = TPrinter::Print(parent_, out_, false);
  out_.Items.clear();
  return printed;
}
