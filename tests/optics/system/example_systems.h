#pragma once
// The example systems that come with the program, opened with the program's
// glass catalog; messages are answered and kept.

#include <gtest/gtest.h>

#include <string>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/optical_system.h"
#include "optics/system/system_file.h"
#include "platform/controls/message_box.h"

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
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      messages_ += r.text;
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxAnswerer({});
    SetProgramGlassCatalog(nullptr);
  }
  void Open(TOpticalSystem& system, const std::string& name) {
    ASSERT_EQ(ReadSystemFile(system, Example(name).c_str(), 1), 1) << name << ": " << messages_;
  }

  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  std::string messages_;
};
