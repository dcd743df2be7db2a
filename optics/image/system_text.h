#pragma once
// The edited system as the text of its system file, configuration sections
// included: what the desktop clipboard carries between windows and runs of
// the program, and what the editor keeps to put a system back as it was.

#include <optional>
#include <string>

#include "optics/image/optics_image_fwd.h"

// Nothing when the system could not be written.
std::optional<std::string> SystemFileText(const TSystemImage& system);
// 1 when the text held a system and it was read into system (its name
// kept); otherwise system is unchanged.
int ReadSystemFileText(TSystemImage& system, const std::string& text);
