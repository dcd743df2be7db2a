#pragma once
// STRING: the program's string, a library string under a name of its own so
// that arrays created by count (Mem<STRING>) hold empty strings. It adds no
// data and compares case-sensitively, like the library string.

#include <string>
#include <utility>

class STRING : public std::string {
 public:
  STRING() = default;
  using std::string::string;
  STRING(const std::string& text) : std::string(text) {}
  STRING(std::string&& text) noexcept : std::string(std::move(text)) {}
  using std::string::operator=;
};
