#pragma once
// The editor's clipboard system on the desktop clipboard, so that elements
// copied in one window or run of the program can be pasted in another. The
// system travels as the text of its system file (configuration sections
// included) under a clipboard format of the program's own.

#include "optics/image/system_image.h"
#include "platform/win/types.h"

// 1 when the system is on the clipboard.
int PutSystemOnClipboard(TSystemImage& system, HWND owner);
// 1 when the clipboard held a system and it was read into system; otherwise
// system is unchanged.
int GetSystemFromClipboard(TSystemImage& system, HWND owner);
// Whether a system can be pasted.
int ClipboardHasSystem();
