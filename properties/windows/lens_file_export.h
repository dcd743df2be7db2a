#pragma once
// The ".len" lens description of a system: a plain text other lens programs
// read, one line per surface (gap, height, glass, holographic data, shape),
// every number with six significant digits. It is written beside the system
// file and opened in the program's text editor window; the system is only
// read.

#include <string>

#include "optics/system/optics_system_fwd.h"

class TSystemPropertiesFolder;

// The whole text of the description.
std::string LenFileText(const TOpticalSystem& system);
// The system file's directory and base name with the extension ".len".
std::string LenFileName(const TOpticalSystem& system);
// Writes the description of the folder's system and shows it in a text
// editor window; a beep, and nothing written, when the file cannot be.
void ExportLenFile(TSystemPropertiesFolder& folder);
