#include "ui/glass/listed_names.h"

#include "platform/win/character_sets.h"

STRING ListedForm(const std::string& name) {
  STRING listed = name;
  CharLowerA(listed.data());
  return listed;
}

STRING ListedGlassName(const std::string& catalogName) {
  STRING listed = catalogName;
  OemToCharA(listed.c_str(), listed.data());
  CharLowerA(listed.data());
  return listed;
}

// Capitals first, in the ANSI set: the catalog's own upper-casing knows only
// the OEM letters of its Cyrillic catalogs, so an ANSI small letter converted
// as it is would stay small and miss the stored name.
STRING CatalogGlassName(const std::string& name) {
  STRING oem = name;
  CharUpperA(oem.data());
  CharToOemA(oem.c_str(), oem.data());
  return oem;
}
