#include "foundation/windows_version.h"

#include <cstdio>
#include <cstdlib>

#include "platform/system/system_version.h"

double GetWindowsVersion() {
  const DWORD version = GetVersion();
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d", static_cast<int>(version & 0xFF),
                static_cast<int>((version >> 8) & 0xFF));
  return std::strtod(text, nullptr);
}
