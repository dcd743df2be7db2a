#pragma once
// The example systems that come with the program, opened with the program's
// glass catalog; reports are kept, questions answered Yes.

#include <gtest/gtest.h>

#include <string>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/optical_system.h"
#include "optics/system/system_file.h"
#include "tests/support/report_log.h"

// Every example system, by file name without ".os".
inline const char* const kExampleSystems[] = {
    "singlet",   "achromatic_doublet", "cooke_triplet", "double_gauss",    "newtonian_telescope",
    "prism",     "cylindrical_lens",   "lens_array",    "holographic_lens"};

inline std::string Example(const std::string& name) {
  return std::string(RUV_SOURCE_DIR) + "/data/os/" + name + ".os";
}

class ExampleSystems : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramGlassCatalog(&catalog_);
  }
  void TearDown() override {
    SetProgramGlassCatalog(nullptr);
  }
  void Open(TOpticalSystem& system, const std::string& name) {
    ASSERT_EQ(ReadSystemFile(system, Example(name).c_str(), 1), 1) << name << ": " << Messages();
  }

  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  // The texts of every report so far, run together.
  std::string Messages() const {
    std::string texts;
    for (const TReport& r : reports_.Reports()) texts += r.text;
    return texts;
  }
  ReportLog reports_;
};
