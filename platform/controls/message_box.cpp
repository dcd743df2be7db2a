#include "platform/controls/message_box.h"

#include <cstdio>
#include <utility>

namespace {

MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

}  // namespace

int MessageBoxDefaultAnswer(UINT type) {
  static constexpr int kButtons[][3] = {
      {IDOK, IDOK, IDOK},          {IDOK, IDCANCEL, IDCANCEL},  {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL},     {IDYES, IDNO, IDNO},         {IDRETRY, IDCANCEL, IDCANCEL},
  };
  const UINT set = type & MB_TYPEMASK;
  const UINT def = (type & MB_DEFMASK) >> 8;
  if (set >= std::size(kButtons) || def > 2) return IDOK;
  return kButtons[set][def];
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  MessageBoxRequest request{owner, text ? text : "", caption ? caption : "", type};
  if (Answerer()) return Answerer()(request);
  std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
  return MessageBoxDefaultAnswer(type);
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { Answerer() = std::move(answerer); }
