#include "foundation/keyword_section.h"

namespace keyword_section_detail {

void AddValues(TRead1NF& file, const char* name, int* values, int count) {
  file.AddInt(name, values, count);
}
void AddValues(TRead1NF& file, const char* name, float* values, int count) {
  file.AddFloat(name, values, count);
}
void AddValues(TRead1NF& file, const char* name, double* values, int count) {
  file.AddDouble(name, values, count);
}
void AddValues(TRead1NF& file, const char* name, std::string* values, int count) {
  file.AddString(name, values, count);
}

void AppendValue(std::string& text, int value) { text += std::to_string(value); }

void AppendValue(std::string& text, double value) {
  char number[32];
  std::snprintf(number, sizeof number, "%g", value);
  text += number;
}

void AppendValue(std::string& text, float value) { AppendValue(text, static_cast<double>(value)); }

void AppendValue(std::string& text, const std::string& value) { text += value; }

void AppendRecords(std::string& text, const char* name, const Mem<STRING>& list, int limit) {
  int written = 0;
  for (int i = 0; i < list.Count() && written < limit; ++i) {
    if (list[i].empty()) continue;
    text += std::string("{ ") + name + "=\"" + list[i] + "\"; }\n";
    ++written;
  }
}

}  // namespace keyword_section_detail
