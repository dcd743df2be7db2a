#pragma once
// Glass names as catalogs store and look them up, and the split of a
// surface's glass string "glass_catalog" into its two names.

#include <string>

#include "foundation/string_class.h"

// In place: Cyrillic letters of code page 866 that look like Latin capitals
// become those capitals, then letters are upper-cased, so that a name typed
// in either alphabet or in any case finds the same glass.
void NormalizeGlassName(char* name);

// Bucket of a normalised name in a catalog index of entry_count entries.
int HashGlassName(const char* normalized_name, int entry_count);

// The text before the first "_" (the whole string when there is none), and
// the text after it (empty when there is none).
STRING GlassNameOf(const std::string& glass);
STRING CatalogNameOf(const std::string& glass);

// A glass name as the glass list shows it or a surface stores it (the
// program's character set, any case) as a catalog looks it up: upper-cased,
// then in the OEM set. Capitals come first, in the program's set: the
// catalog's own upper-casing knows only the OEM letters of its Cyrillic
// catalogs, so a small letter converted as it is would miss the stored name.
STRING CatalogGlassName(const std::string& name);
