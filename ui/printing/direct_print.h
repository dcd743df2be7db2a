#pragma once
// One-page reports printed through the framework's printer with its current
// settings, without a print dialog: a list of items (text files, formatted lines, pictures of graph
// windows: drawn anew as vector drawing where their owner can draw them, else
// their bitmaps), each with a position in millimetres or screen pixels, an
// alignment, a font and a size. Text may carry box drawing: the vertical
// rule, horizontal rule and crossing characters are drawn as lines.

#include <cstdarg>
#include <string>

#include "foundation/mem.h"
#include "platform/framework/printer.h"
#include "platform/framework/window.h"
#include "ui/graphs/o_font.h"

class TGraphWindow;

// An item's alignment that keeps the one of the item before it.
constexpr int kKeepAlignment = 1000;

struct TPrintCollection {
  TWindow* window = nullptr;  // the picture's graph window, or the report's parent
  std::string text;           // file name (kind 1) or formatted text (kind 2)
  int kind = -1;              // 0 picture, 1 text file, 2 formatted text
  int alignment = kKeepAlignment;
  double x = 0.0, y = 0.0;
  double width = 0.0, height = 0.0;
  int inMillimetres = 0;
  TOFont* font = nullptr;  // not owned
  int frame = 0;
  int rules = 1;
  float fontSize = 0.0f;   // mm
  float charWidth = 0.0f;  // mm
  int weight = 400;
};

// The page of a report: lays every item out on the printer's DC, band by
// band. The framework's defaults give it exactly one page.
class TOPrinterOutput : public TPrintout {
 public:
  explicit TOPrinterOutput(const char* title);
  // rect: the band in logical units of the printer's DC.
  void PrintPage(int page, TRect& rect, unsigned flags) override;

  Mem<TPrintCollection> Items;  // one row, in the order added
  int TabSize = 8;
  TOFont* CurrentFont = nullptr;
  double CurrentFontSize = 3.0;  // mm
  double CurrentCharWidth = 0.0;
  int CurrentAlignment = 0;
  char VerticalRule = '|';
  char HorizontalRule = '_';
  char Crossing = '+';
  int CurrentRules = 1;

 private:
  void PrintItem(HDC dc, const RECT& band, const TPrintCollection& item);
  void PrintLine(HDC dc, int x, int y, const std::string& text);
  RECT Place(int x, int y, int w, int h) const;
};

class TDirectPrint : public TPrinter {
 public:
  TDirectPrint(TWindow* parent, const char* title);

  using TPrinter::Print;
  // Prints the page with the printer's current settings and empties the
  // list, so the object can build another report. False, reported by the
  // printer, when the job failed.
  bool Print();

  void AddText(const char* fileName, int x, int y);
  void AddTextAt(const char* fileName, double x, double y);
  int AddTextF(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
  int AddTextAtF(double x, double y, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void AddPicture(TGraphWindow* window, int x, int y, int frame);
  void AddPictureSized(TGraphWindow* window, int x, int y, int width, int height, int frame);
  void AddPictureAt(TGraphWindow* window, double x, double y, int frame);
  void AddPictureSizedAt(TGraphWindow* window, double x, double y, double width, double height,
                         int frame);

  void SetFont(TOFont* font, float size, float width, int weight);
  void SetFontSize(double size);
  void SetFlags(int alignment);
  void SetRules(int flag);
  void SetVerticalRuleChar(char c) { out_.VerticalRule = c; }
  void SetRuleChar(char c) { out_.HorizontalRule = c; }
  void SetCrossChar(char c) { out_.Crossing = c; }
  void SetTabSize(int size) { out_.TabSize = size; }
  const Mem<TPrintCollection>& Items() const { return out_.Items; }

 private:
  // A new item of the kind with the current alignment, font and rules flag.
  TPrintCollection NewItem(int kind, TWindow* window, double x, double y, int millimetres) const;
  void Add(const TPrintCollection& item);
  TPrintCollection* LastItem();
  int AddFormatted(double x, double y, int millimetres, const char* format, va_list args);
  void AddPictureItem(TGraphWindow* window, double x, double y, double width, double height,
                      int frame, int millimetres);

  TOPrinterOutput out_;
  TWindow* parent_;
};
