#pragma once
// Names as the chooser lists them. Catalogs keep glass names in the OEM
// character set and in capitals; the chooser lists them, and surfaces store
// them, in the ANSI set in small letters (CatalogGlassName goes back).

#include <string>

#include "foundation/string_class.h"

// A catalog name, or a glass name in the ANSI set, as listed: lower-cased.
STRING ListedForm(const std::string& name);
// A glass name as a catalog gives it, as listed: in the ANSI set, lower-cased.
STRING ListedGlassName(const std::string& catalogName);
