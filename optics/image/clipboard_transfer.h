#pragma once
// The editor's clipboard system as text, so that elements copied in one
// window or run of the program can be pasted in another: the text of its
// system file, configuration sections included. The user interface puts the
// text on the desktop clipboard and takes it from there.

#include <optional>
#include <string>

#include "optics/image/system_image.h"

// Nothing when the system could not be written.
std::optional<std::string> SystemClipboardText(TSystemImage& system);
// 1 when the text held a system and it was read into system; otherwise
// system is unchanged.
int ReadSystemClipboardText(TSystemImage& system, const std::string& text);
