#pragma once
// The basic types and value helpers that the program's code uses for windows,
// messages and drawing. Handles are opaque: their values are identifiers that
// the platform layer looks up, never pointers that anyone dereferences.

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;
using SHORT = std::int16_t;
using ATOM = WORD;
using LONG_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LPSTR = char*;
using LPCSTR = const char*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

#define RUV_DECLARE_HANDLE(name) \
  struct name##__;               \
  using name = name##__*
RUV_DECLARE_HANDLE(HWND);
RUV_DECLARE_HANDLE(HDC);
RUV_DECLARE_HANDLE(HGDIOBJ);
RUV_DECLARE_HANDLE(HPEN);
RUV_DECLARE_HANDLE(HBRUSH);
RUV_DECLARE_HANDLE(HFONT);
RUV_DECLARE_HANDLE(HBITMAP);
RUV_DECLARE_HANDLE(HPALETTE);
RUV_DECLARE_HANDLE(HRGN);
RUV_DECLARE_HANDLE(HMENU);
RUV_DECLARE_HANDLE(HCURSOR);
RUV_DECLARE_HANDLE(HICON);
RUV_DECLARE_HANDLE(HINSTANCE);
RUV_DECLARE_HANDLE(HACCEL);
RUV_DECLARE_HANDLE(HANDLE);
#undef RUV_DECLARE_HANDLE

struct POINT {
  LONG x = 0;
  LONG y = 0;
};

struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};

struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
  return static_cast<LPARAM>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
  return static_cast<WPARAM>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
constexpr LONG MAKELONG(WORD lo, WORD hi) {
  return static_cast<LONG>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
// Mouse coordinates travel as signed 16-bit halves of lParam: a point left of
// or above a window's client area under capture is negative.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lp))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lp))); }
constexpr LPARAM MAKEPOINTLPARAM(int x, int y) {
  return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}
