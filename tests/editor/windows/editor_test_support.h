#pragma once
// An editing view drawing into its bitmap only, the program's glass catalog,
// a private temporary directory, and the example systems of the program.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "editor/system_document.h"
#include "editor/windows/edit_graph.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "platform/controls/message_box.h"
#include "platform/controls/message_box_reports.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/png_writer.h"

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 400;

inline std::string Example(const std::string& name) {
  return std::string(RUV_SOURCE_DIR) + "/data/os/" + name + ".os";
}

class EditViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    base_ = std::filesystem::temp_directory_path() /
            ("ruv_editor_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(base_);
    const char* old = std::getenv("TMP");
    hadTmp_ = old != nullptr;
    if (old) oldTmp_ = old;
    ::setenv("TMP", base_.c_str(), 1);
    SetProgramGlassCatalog(&catalog_);
    // The core's reports reach the user as the program shows them.
    InstallMessageBoxReports();
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      messages_ += r.text;
      return MessageBoxDefaultAnswer(r.type);
    });
  }
  void TearDown() override {
    view_.reset();
    SetMessageBoxAnswerer({});
    SetReportSink(nullptr);
    SetProgramGlassCatalog(nullptr);
    if (hadTmp_)
      ::setenv("TMP", oldTmp_.c_str(), 1);
    else
      ::unsetenv("TMP");
    std::filesystem::remove_all(base_);
  }

  TEditGraph& View(COLORREF background = kBlack) {
    view_ = std::make_unique<TEditGraph>(nullptr, 0, 0, kViewWidth, kViewHeight,
                                         kGraphBitmapOnly | kGraphStretch | WS_POPUP, background);
    EXPECT_TRUE(view_->Create());
    return *view_;
  }
  void Open(TSystemImage& system, const std::string& name) {
    ASSERT_NE(system.Read(Example(name).c_str(), 1), 0) << name << ": " << messages_;
    system.BuildElements(1);
  }
  // The editor's full redraw in the normal look.
  void Redraw(TSystemImage& system) {
    const COLORREF contrast = view_->ContrastColor();
    view_->Draw(system, contrast, contrast, kEditFill, 1);
  }
  COLORREF Pixel(int x, int y) const {
    view_->ResetClip();
    return view_->GetMemoryDC()->GetPixel(x, y);
  }
  int Count(COLORREF color) const {
    view_->ResetClip();
    const TDC& dc = *view_->GetMemoryDC();
    int n = 0;
    for (int y = 0; y < kViewHeight; ++y)
      for (int x = 0; x < kViewWidth; ++x) n += dc.GetPixel(x, y) == color;
    return n;
  }
  void Save(const std::string& name) const {
    std::string error;
    EXPECT_TRUE(WriteDcPng(*view_->GetMemoryDC(), name + ".png", &error)) << error;
  }
  TPoint Device(double x, double y) const { return view_->WorldToDevice(x, y); }

  std::unique_ptr<TEditGraph> view_;
  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  std::string messages_;

 private:
  std::filesystem::path base_;
  bool hadTmp_ = false;
  std::string oldTmp_;
};
