#pragma once
// Invalidation and painting. Each window keeps an update rectangle (the bounds
// of everything invalidated) and whether its background needs erasing; the
// queue generates WM_PAINT for it when nothing else waits. Invalidating a
// window without WS_CLIPCHILDREN invalidates the children it covers too, as
// its painting covers theirs.
//
// Device contexts: a window draws into the raster of its top-level window.
// GetDC and BeginPaint describe the part it may touch (client area, children
// left out under WS_CLIPCHILDREN, overlapping siblings under WS_CLIPSIBLINGS)
// and ask the drawing layer for a DC over it.

#include "platform/gdi/device_target.h"
#include "platform/win/types.h"

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;  // the background still needs erasing (WM_ERASEBKGND returned 0)
  RECT rcPaint;         // the update rectangle, client coordinates
  BOOL fRestore = FALSE;
  BOOL fIncUpdate = FALSE;
};

// A null rect means the whole client area; erase marks the background.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
// Paints the window now (WM_NCPAINT, then WM_PAINT) when it has an update
// region, then its children the same way.
BOOL UpdateWindow(HWND hwnd);
// The update rectangle in client coordinates; returns whether it is non-empty.
// With erase, a pending erase is done now.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);

constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);

// Sends WM_NCPAINT when the frame needs it and WM_ERASEBKGND when the
// background does; the update region is validated.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// A DC over the client area (a null window: the whole screen, composed from
// the top-level windows).
HDC GetDC(HWND hwnd);
// A DC over the whole window, frame included.
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
// The window a DC from GetDC/GetWindowDC/BeginPaint belongs to.
HWND WindowFromDC(HDC dc);

// The pixels of the window's top-level window, frame included (what the
// display shows); null for a stale handle.
const Raster* GetTopLevelRaster(HWND hwnd);

// Moves the client area's pixels and invalidates what is uncovered.
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip);
