#pragma once
// The image-synthesis folder open headless over a perfect mirror with three
// wavelengths and two field values.

#include <gtest/gtest.h>

#include <string>

#include "editor/system_document.h"
#include "mirror_document.h"
#include "optics/system/system_preparation.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "synthesis/windows/object_page.h"
#include "synthesis/windows/settings_page.h"
#include "synthesis/windows/test_object_folder.h"

// The mirror of the window tests with three wavelengths and two beams.
inline bool PrepareMirror(TSystemImage& system) {
  AddMirrorSurfaces(system);
  system.Info.MonochromeSystem = 0;
  system.Info.Spectrum.Allocate(3, 1);
  system.Info.Spectrum[0] = {0.4358, 1.0};
  system.Info.Spectrum[1] = {0.5461, 1.0};
  system.Info.Spectrum[2] = {0.7, 1.0};
  system.Info.LambdaW = 0.5461;
  system.Info.AlfaM.Allocate(2, 1);
  system.Info.AlfaM[0] = 0.0;
  system.Info.AlfaM[1] = 0.02;
  PrepareSystem(system, 0.0, 1, 0);
  return true;
}

class SynthesisFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(document_.Restore(PrepareMirror));
    const TSystemImage& system = document_.System();
    savedNd_ = system.Info.Nd;
    savedDiscrete_ = system.Info.Discrete;
    savedDifrac_ = system.Info.Difrac;
    folder_ = new TTestObjectFolder(nullptr, document_, synthesis_);
    ASSERT_TRUE(folder_->Create());
    RunUntilIdle();
  }
  void TearDown() override {
    if (folder_) {
      folder_->Destroy();
      delete folder_;
    }
  }
  void Save(HWND window, const std::string& name) {
    std::string error;
    EXPECT_TRUE(SaveWindowPng(window, name, &error)) << error;
  }
  // A small, fast run of the radial mira: 64 x 64 cells.
  void SmallRun() {
    folder_->settingsPage->matrixSizeList = 0;
    folder_->settingsPage->TransferToControls();
    folder_->objectType = 1;
    folder_->objectPage->TransferToControls();
  }

  TSystemDocument document_;
  TSynthesisSession synthesis_;
  TTestObjectFolder* folder_ = nullptr;
  int savedNd_ = 0;
  double savedDiscrete_ = 0.0;
  int savedDifrac_ = 0;
};

