// The index of an element page's glass field: catalog glasses through the
// program's catalog, plain numbers only from 1 to 10.

#include "editor/element_glass.h"

#include <gtest/gtest.h>

#include <string>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"

namespace {

TEST(GlassIndex, PlainNumbersAreTakenOnlyInRange) {
  const struct {
    const char* glass;
    double index;
    bool refused;
  } cases[] = {
      {"1.5", 1.5, false}, {"1.", 1.0, false},  {"10", 10.0, false}, {"0.5", 1.0, true},
      {"-1.5", 1.0, true}, {"10.5", 1.0, true}, {"abc", 1.0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.glass);
    std::string refusal = "old";
    EXPECT_EQ(GlassIndex(c.glass, 0.54, &refusal), c.index);
    EXPECT_EQ(refusal.empty(), !c.refused) << refusal;
    if (c.refused) {
      EXPECT_NE(refusal.find(c.glass), std::string::npos) << refusal;
    }
  }
}

TEST(GlassIndex, CatalogGlassesComeFromTheCatalog) {
  TGlassCatalog catalog{GlassCatalogDirectory().c_str(), "misc"};
  SetProgramGlassCatalog(&catalog);
  EXPECT_EQ(GlassIndex("NO_SUCH_GLASS_misc", 0.54), 1.0);
  SetProgramGlassCatalog(nullptr);
  EXPECT_EQ(GlassIndex("NO_SUCH_GLASS_misc", 0.54), 1.0);  // no catalog at all
}

}  // namespace
