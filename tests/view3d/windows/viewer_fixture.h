#pragma once
// The 3-D viewer as a user meets it: the program's glass catalog, a private
// temporary directory, message boxes answered and logged, and the example
// systems of the program opened into viewers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/image/system_image.h"
#include "platform/controls/message_box.h"
#include "platform/controls/message_box_reports.h"
#include "platform/testing/run_queue.h"
#include "platform/win/win.h"
#include "tests/view3d/windows/pictures.h"
#include "view3d/windows/scene_builder.h"
#include "view3d/windows/software_rasteriser.h"

inline std::string Example(const std::string& name) {
  return std::string(RUV_SOURCE_DIR) + "/data/os/" + name + ".os";
}

inline const char* const kExamples[] = {"singlet",           "achromatic_doublet", "cooke_triplet",
                                        "double_gauss",      "cylindrical_lens",   "holographic_lens",
                                        "lens_array",        "newtonian_telescope", "prism"};

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    base_ = std::filesystem::temp_directory_path() /
            ("ruv_view3d_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(base_);
    const char* old = std::getenv("TMP");
    hadTmp_ = old != nullptr;
    if (old) oldTmp_ = old;
    ::setenv("TMP", base_.c_str(), 1);
    SetProgramGlassCatalog(&catalog_);
    InstallMessageBoxReports();
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      messages_ += r.caption + ": " + r.text + "\n";
      return MessageBoxDefaultAnswer(r.type);
    });
  }
  void TearDown() override {
    CloseViewer();
    SetMessageBoxAnswerer({});
    SetReportSink(nullptr);
    SetProgramGlassCatalog(nullptr);
    if (hadTmp_) ::setenv("TMP", oldTmp_.c_str(), 1);
    else ::unsetenv("TMP");
    std::filesystem::remove_all(base_);
  }
  void Open(TSystemImage& system, const std::string& name) {
    ASSERT_NE(system.Read(Example(name).c_str(), 1), 0) << name << ": " << messages_;
    system.BuildElements(1);
  }
  TOpticalViewer3DForEdit2D* Show(TSystemImage& system) {
    viewer_ = ShowViewer3D(nullptr, &system, viewer_, beams_);
    RunUntilIdle();
    return viewer_;
  }
  void CloseViewer() {
    if (!viewer_) return;
    viewer_->Destroy();
    delete viewer_;
    viewer_ = nullptr;
    RunUntilIdle();
  }
  void Command(UINT id) {
    viewer_->SendMessage(WM_COMMAND, id, 0);
    RunUntilIdle();
  }
  Raster Picture() const { return ToRaster(*viewer_->Client()->Driver()); }
  // Pixels not of the background.
  int Painted() const {
    const Raster r = Picture();
    int n = 0;
    for (std::uint32_t p : r.pixels) n += (p & 0xFFFFFF) != 0x00005A;
    return n;
  }

  TOpticalViewer3DForEdit2D* viewer_ = nullptr;
  bool beams_ = false;  // Show draws the beams too
  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  std::string messages_;

 private:
  std::filesystem::path base_;
  bool hadTmp_ = false;
  std::string oldTmp_;
};
