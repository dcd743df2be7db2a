#include "editor/palette_settings.h"

#include <cstdio>

#include "editor/tool_bar_wnd.h"

int ReadPaletteSection(TRead1NF& file, const char* section, TPalettePlacement& placement) {
  if (!file.FindSection(section)) return 0;
  file.AddInt("x", "y", "Direction", &placement.x, &placement.y, &placement.direction);
  file.ReadSection();
  return 1;
}

void WritePaletteSection(TRead1NF& file, const char* section, const TToolBarWnd& palette) {
  const TRect r = palette.GetWindowRect();
  file.RewriteSection(section);
  std::fprintf(file.temp, "Direction=%d\n", palette.GetDirection());
  std::fprintf(file.temp, "x=%d; y=%d\n\n", r.left, r.top);
  file.EndSection();
}
