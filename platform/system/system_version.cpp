#include "platform/system/system_version.h"

namespace {

constexpr DWORD kMajor = 4;
constexpr DWORD kMinor = 0;
constexpr DWORD kBuild = 950;

}  // namespace

DWORD GetVersion() { return kMajor | (kMinor << 8) | (kBuild << 16); }
