#pragma once
// The colour dialog as the program calls it: 48 basic colours, the caller's
// 16 custom colours, and (opened in full) red, green and blue fields with
// "Add to Custom Colors". The display is true colour, so every colour is
// solid as chosen.

#include "platform/win/types.h"

constexpr DWORD CC_RGBINIT = 0x0001;
constexpr DWORD CC_FULLOPEN = 0x0002;
constexpr DWORD CC_PREVENTFULLOPEN = 0x0004;
constexpr DWORD CC_SHOWHELP = 0x0008;
constexpr DWORD CC_ENABLEHOOK = 0x0010;
constexpr DWORD CC_ENABLETEMPLATE = 0x0020;
constexpr DWORD CC_SOLIDCOLOR = 0x0080;
constexpr DWORD CC_ANYCOLOR = 0x0100;

constexpr int kCustomColorCount = 16;

using LPCCHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct CHOOSECOLOR {
  DWORD lStructSize = sizeof(CHOOSECOLOR);
  HWND hwndOwner = nullptr;
  HWND hInstance = nullptr;
  COLORREF rgbResult = 0;            // in with CC_RGBINIT; out: the colour chosen
  COLORREF* lpCustColors = nullptr;  // 16 colours, written back on OK
  DWORD Flags = 0;
  LPARAM lCustData = 0;
  LPCCHOOKPROC lpfnHook = nullptr;
  LPCSTR lpTemplateName = nullptr;
};

// TRUE on OK; FALSE on Cancel, or with CDERR_INITIALIZATION when there are
// no custom colours to show.
BOOL ChooseColor(CHOOSECOLOR* cc);
