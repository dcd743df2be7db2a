#include "platform/framework/validator.h"

#include <cstring>

#include "platform/controls/message_box.h"
#include "platform/framework/window.h"

TFilterValidator::TFilterValidator(const char* validChars) {
  const std::size_t n = validChars ? std::strlen(validChars) : 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto first = static_cast<unsigned char>(validChars[i]);
    if (i + 2 < n && validChars[i + 1] == '-') {
      const auto last = static_cast<unsigned char>(validChars[i + 2]);
      for (unsigned c = first; c <= last; ++c) Valid.set(c);
      i += 2;
    } else {
      Valid.set(first);
    }
  }
}

bool TFilterValidator::IsValidInput(const char* text) {
  for (const char* p = text; p && *p; ++p)
    if (!Valid.test(static_cast<unsigned char>(*p))) return false;
  return true;
}

void TFilterValidator::Error(TWindow* owner) {
  ::MessageBox(owner ? owner->HWindow : nullptr, "Invalid character in input", "Validator Error",
               MB_OK | MB_ICONEXCLAMATION);
}
