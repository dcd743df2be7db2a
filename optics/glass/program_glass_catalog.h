#pragma once
// The glass catalog object of the running program: the editor creates it at
// start-up on GlassCatalogDirectory() with "misc" current, registers it here
// and unregisters it before deleting it. System preparation and the glass
// dialogs look glasses up through it.

class TGlassCatalog;

// Null while no catalog object is registered.
TGlassCatalog* ProgramGlassCatalog();
void SetProgramGlassCatalog(TGlassCatalog* catalog);
