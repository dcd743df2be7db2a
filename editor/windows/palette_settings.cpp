#include "editor/windows/palette_settings.h"

#include <array>

#include "editor/windows/tool_bar_wnd.h"
#include "foundation/keyword_section.h"

namespace {

using P = TPalettePlacement;
// Every palette's section has these keys; only the section's name differs.
constexpr std::array kPaletteKeys{KeywordKey<&P::direction>("Direction"),
                                  KeywordKey<&P::x>("x", "; "),
                                  KeywordKey<&P::y>("y", "\n\n")};

TKeywordSection<P, kPaletteKeys.size()> PaletteSection(const char* name) { return {name, kPaletteKeys}; }

}  // namespace

int ReadPaletteSection(TRead1NF& file, const char* section, TPalettePlacement& placement) {
  return PaletteSection(section).Read(file, placement) ? 1 : 0;
}

void WritePaletteSection(TRead1NF& file, const char* section, const TToolBarWnd& palette) {
  const TRect r = palette.GetWindowRect();
  PaletteSection(section).Write(file, TPalettePlacement{r.left, r.top, palette.GetDirection()});
}
