#pragma once
// The glass catalog object of the running program: the editor creates it at
// start-up on GlassCatalogDirectory() with "misc" current, registers it here
// and unregisters it before deleting it. System preparation and the glass
// dialogs look glasses up through it.

#include <memory>

class TGlassCatalog;
class TGlassInfo;

// Null while no catalog object is registered.
TGlassCatalog* ProgramGlassCatalog();
void SetProgramGlassCatalog(TGlassCatalog* catalog);

// The glass a surface's glass string ("name_catalog") names in the
// registered catalogs, leaving the current catalog as it is, so that traces on
// several threads may bind glasses at once; null for bare indices,
// mirrors, unknown glasses and while no catalog object is registered. The
// string holds the name as the glass list shows it (the program's character
// set, any case); catalogs keep theirs in capitals of the OEM set.
std::unique_ptr<TGlassInfo> FindProgramCatalogGlass(const char* glass);
