#pragma once
// TNumberFields: the number edit fields of a properties page. Each value is
// shown in the page's format where that gives it back exactly, else in the
// shortest text that does; reading tells whether the user changed the text
// since it was shown, so that a value nobody touched is never rewritten, and
// refuses a text that is not a number instead of reading it as 0.

#include <map>
#include <string>

#include "platform/win/types.h"

class TNumberFields {
 public:
  explicit TNumberFields(HWND* dialog) : dialog_(dialog) {}

  // Shows the value in the control.
  void Show(int id, double value, const char* format);
  // The control's text without blanks at either end.
  std::string Text(int id) const;
  // 1 when the text differs from what was last shown.
  bool Changed(int id) const;
  // The text as a number (empty is 0); false, *value untouched, when it is
  // not one.
  bool Read(int id, double* value) const;

 private:
  HWND* dialog_;  // the page's window handle, which exists only once it is set up
  std::map<int, std::string> shown_;
};
