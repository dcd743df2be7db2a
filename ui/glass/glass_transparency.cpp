#include "ui/glass/glass_transparency.h"

#include "optics/glass/glass_catalog.h"

int IsTransparentOver(TGlassInfo& glass, double smallest, double largest) {
  return glass.GetLambdaMin() <= smallest && glass.GetLambdaMax() >= largest;
}

int CountTransparentGlasses(const TGlassCatalog& catalog, double smallest, double largest) {
  int count = 0;
  TGlassNameCursor cursor = catalog.FirstGlassName();
  while (cursor.Position < cursor.EntryCount) {
    const STRING name = catalog.GetNextGlassName(cursor);
    std::unique_ptr<TGlassInfo> glass = catalog.CreateGlassInfo(name.c_str());
    if (glass && IsTransparentOver(*glass, smallest, largest)) ++count;
  }
  return count;
}
