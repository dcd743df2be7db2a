#pragma once
// The editor's clipboard system on the desktop clipboard, under a clipboard
// format of the program's own; the optical core gives and takes its text.

#include "optics/image/optics_image_fwd.h"
#include "platform/win/types.h"

// 1 when the system is on the clipboard.
int PutSystemOnClipboard(TSystemImage& system, HWND owner);
// 1 when the clipboard held a system and it was read into system; otherwise
// system is unchanged.
int GetSystemFromClipboard(TSystemImage& system, HWND owner);
// Whether a system can be pasted.
int ClipboardHasSystem();
