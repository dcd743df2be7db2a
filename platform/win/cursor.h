#pragma once
// Mouse cursors: the stock shapes and the cursor position.

#include <cstdint>
#include <vector>

#include "platform/resources/resource_name.h"
#include "platform/win/types.h"

inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCE(32515);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCE(32516);
inline const LPCSTR IDC_SIZE = MAKEINTRESOURCE(32640);
inline const LPCSTR IDC_ICON = MAKEINTRESOURCE(32641);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCE(32645);
inline const LPCSTR IDC_SIZEALL = MAKEINTRESOURCE(32646);
inline const LPCSTR IDC_NO = MAKEINTRESOURCE(32648);
inline const LPCSTR IDC_HAND = MAKEINTRESOURCE(32649);
inline const LPCSTR IDC_APPSTARTING = MAKEINTRESOURCE(32650);
inline const LPCSTR IDC_HELP = MAKEINTRESOURCE(32651);

// A stock id with a null instance gives the stock cursor; any other name the
// program's CURSOR resource of that name (the program is one module, so the
// instance does not choose among resources). Loading the same resource again
// gives the same cursor. Null, with a message on standard error, when there
// is no such resource or its file cannot be read.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// A cursor from monochrome AND and XOR masks (one bit a pixel, rows padded to
// 16 bits), as resource loaders and the program make them.
HCURSOR CreateCursor(HINSTANCE instance, int hotX, int hotY, int width, int height,
                     const void* andMask, const void* xorMask);
BOOL DestroyCursor(HCURSOR cursor);
// Returns the previous cursor; the display shows the new one at once.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// Returns the new display count; the cursor shows while it is 0 or more.
int ShowCursor(BOOL show);
BOOL GetCursorPos(POINT* point);
// Moves the cursor (screen coordinates); the window under it gets a mouse move.
BOOL SetCursorPos(int x, int y);

// What the display needs to show a cursor: a stock id (32512 ...) or the
// image of a created one (pixels 0x00RRGGBB, transparent where mask is 0).
struct CursorImage {
  int stockId = 0;
  int width = 0;
  int height = 0;
  POINT hotSpot;
  std::vector<std::uint32_t> pixels;
  std::vector<std::uint8_t> opaque;
};
const CursorImage* GetCursorImage(HCURSOR cursor);
