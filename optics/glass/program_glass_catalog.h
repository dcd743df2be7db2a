#pragma once
// Which glass catalogs a glass look-up reads. The editor creates the program's
// catalog object at start-up on GlassCatalogDirectory() with "misc" current,
// registers it here and unregisters it before deleting it; the glass dialogs
// look glasses up through it. A computation handed catalogs of its own (a
// system prepared on other catalogs) binds them to its thread for its
// duration, so that every look-up it makes reads them.

#include <memory>

class TGlassCatalog;
class TGlassInfo;

// Null while no catalog object is registered.
TGlassCatalog* ProgramGlassCatalog();
void SetProgramGlassCatalog(TGlassCatalog* catalog);

// The glass a surface's glass string ("name_catalog") names in catalogs,
// leaving their current catalog as it is, so that traces on several threads
// may bind glasses at once; null for bare indices, mirrors, unknown glasses
// and null catalogs. The string holds the name as the glass list shows it
// (the program's character set, any case); catalogs keep theirs in capitals
// of the OEM set.
std::unique_ptr<TGlassInfo> FindCatalogGlass(const TGlassCatalog* catalogs, const char* glass);

// The catalogs the look-ups of this thread read: the innermost bound ones,
// else the program's.
const TGlassCatalog* ThreadGlassCatalog();
// FindCatalogGlass in the catalogs of this thread.
std::unique_ptr<TGlassInfo> FindProgramCatalogGlass(const char* glass);

// Binds catalogs (null: none, every catalog glass is missing) to the look-ups
// of the constructing thread while it lives; bindings nest.
class TGlassCatalogBinding {
 public:
  explicit TGlassCatalogBinding(const TGlassCatalog* catalogs);
  ~TGlassCatalogBinding();
  TGlassCatalogBinding(const TGlassCatalogBinding&) = delete;
  TGlassCatalogBinding& operator=(const TGlassCatalogBinding&) = delete;

 private:
  const TGlassCatalog* outer_;
  bool outer_bound_;
};
