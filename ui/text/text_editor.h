#pragma once
// TTextEditor: a report text (aberration tables, MTF sections) shown in the
// text editor and printed through the report printer, rules drawn as lines:
// '|' and '=' of the report's tables become real lines on the page.

#include <string>

#include "ui/graphs/o_font.h"
#include "ui/text/o_editor.h"

class TTextEditor : public TOEditor {
 public:
  TTextEditor(TWindow* parent, const char* title, const char* text, const char* reportFile,
              int x = 0, int y = 0, int width = 0, int height = 0);

  void SetFont(const TOFont& font) { printFont_ = font; }
  void SetTitle(const std::string& title) { printTitle_ = title; }
  void SetPrintFontSize(double size) { printFontSize_ = size; }
  // Saves the edited text, then prints the file it was saved to; false
  // when it has no file or the job failed.
  bool CmPrint();

 private:
  std::string reportFile_;
  std::string printTitle_;
  double printFontSize_ = 4.0;
  TOFont printFont_{"Courier New", 9, 0, 1};

  DECLARE_RESPONSE_TABLE(TTextEditor);
};
