#pragma once
// The optical system file ".os": a keyword text file with the sections
// "[Common]", "[Surfaces]" (one record line per surface), "[Surface_N]" for
// each surface with coefficients, holographic data or lens-array zones,
// "[Surf_N_Zone_M]" for each zone, and a free-text "[Remark]". Sections the
// writer does not own ("[Remark]", the configurations "[Config_N]" of the
// edited system, unknown ones) survive a rewrite unchanged.

#include <cstdio>

#include "optics/system/optics_system_fwd.h"
#include "platform/system/file_replacement.h"

// Writes into fileName, or into the file named by the system's Name when
// fileName is null. A value read and not changed is written as it was read:
// in the shortest text that reads back to the same double, or, for a value
// the writer computes (a relative position, which is a difference of
// vertices; a length taken back from the temperature of use), the shortest
// within the rounding of that computation. The old file is replaced
// only when the new one is complete; safety as that replacement's. 1 when
// written, 0 when the file is read-only or cannot be written.
int WriteSystemFile(TOpticalSystem& system, const char* fileName,
                    TReplacementSafety safety = TReplacementSafety::Durable);

// The file as a write into a new file gives it (no section of an old file
// kept), printed into out, whose owner makes it the file. 1 when printed,
// 0 when out failed.
int PrintNewSystemFile(const TOpticalSystem& system, std::FILE* out);

// Replaces the content of the system by the file and prepares it. nameMode:
// 0 the file's "Name" (when not empty), 1 the file name, 2 the system's own
// name. 1 when read and prepared; 0 when the file cannot be opened (the
// system is then left as it was) or the preparation failed.
int ReadSystemFile(TOpticalSystem& system, const char* fileName, int nameMode);

// Two plane surfaces 10 apart, each 10 x 10 in full aperture.
void NewDefaultSystem(TOpticalSystem& system);
