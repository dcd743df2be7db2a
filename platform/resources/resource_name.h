#pragma once
// Resource names that are numbers travel as pointers whose value is below
// 0x10000, so one `const char*` parameter takes either kind.

#include <cstdint>

#include "platform/win/types.h"

inline const char* MAKEINTRESOURCE(int id) {
  return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(static_cast<WORD>(id)));
}
inline bool IS_INTRESOURCE(const char* name) {
  return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}
inline int RESOURCE_ID(const char* name) {
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
}
