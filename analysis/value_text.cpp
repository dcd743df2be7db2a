#include "analysis/value_text.h"

#include <cstdio>

std::string GText(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}
