#pragma once
// The "Element view" of the "Insert element" folder: the element a page has
// built, drawn with the chief ray (yellow) and the two marginal rays (light
// grey) of the beam it goes into, traced through it.

#include "editor/editor_fwd.h"
#include "editor/inserted_element_info.h"
#include "optics/image/optics_image_fwd.h"
#include "platform/win/types.h"

class TWindow;

constexpr COLORREF kPreviewChiefRayColor = 0x00FFFF;     // COLORREF yellow
constexpr COLORREF kPreviewMarginalRayColor = 0xC0C0C0;  // light grey

// Prepares the element, draws it (world window from its extents) and the
// three rays, which start a fifteenth of the window's width in from its left
// edge. A ray across the axis (no axial direction) starts where it is.
void DrawElementPreview(TEditGraph& preview, TSystemImage& element,
                        const TInsertedElementInfo& info);

// The preview window of a dialog: an overlapped window with a caption at the
// dialog's right edge and top, kPreviewWidth pixels wide and as high as the
// dialog's client area, owned by the dialog. Null when it can't be made.
constexpr int kPreviewWidth = 200;
constexpr DWORD kPreviewStyle = 0x00C65000;
TEditGraph* OpenPreviewBeside(TWindow& dialog, const char* caption);
