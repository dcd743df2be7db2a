#pragma once
// The analysis windows headless: a document holding an example system, the
// program's glass catalog, a private temporary directory and settings file,
// message boxes answered and kept, and a parent window that records the
// commands the windows post to it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "editor/system_document.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "platform/controls/message_box.h"
#include "platform/controls/message_box_reports.h"
#include "platform/framework/window.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "tests/support/scratch_directory.h"

inline std::string ExampleSystem(const std::string& name) {
  return std::string(RUV_SOURCE_DIR) + "/data/os/" + name + ".os";
}

// Keeps the commands posted to it.
class TCommandRecorder : public TWindow {
 public:
  TCommandRecorder() : TWindow(nullptr, "editor") { Attr.Style = WS_POPUP; }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_COMMAND) Commands.push_back(static_cast<int>(LOWORD(wParam)));
    return TWindow::WindowProc(msg, wParam, lParam);
  }
  std::vector<int> Commands;
};

class AnalysisWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMP");
    oldTmp_ = tmp ? std::optional<std::string>(tmp) : std::nullopt;
    ::setenv("TMP", scratch_.path().c_str(), 1);
    SetProgramGlassCatalog(&catalog_);
    InstallMessageBoxReports();
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      Boxes.push_back(r.caption + ": " + r.text);
      return MessageBoxDefaultAnswer(r.type);
    });
    ASSERT_TRUE(Editor.Create());
  }
  void TearDown() override {
    Editor.Destroy();
    SetMessageBoxAnswerer({});
    SetReportSink(nullptr);
    SetProgramGlassCatalog(nullptr);
    if (oldTmp_)
      ::setenv("TMP", oldTmp_->c_str(), 1);
    else
      ::unsetenv("TMP");
  }
  void Open(const std::string& name) {
    ASSERT_EQ(Document.Open(ExampleSystem(name).c_str()), 1) << name;
  }
  std::string Settings() const { return (scratch_.path() / "RizAzi2Z.ini").string(); }
  std::string Scratch(const std::string& name) const { return (scratch_.path() / name).string(); }
  void SavePng(HWND window, const std::string& name) {
    std::string error;
    EXPECT_TRUE(SaveWindowPng(window, name, &error)) << error;
  }

  ScratchDirectory scratch_;
  std::optional<std::string> oldTmp_;
  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  TSystemDocument Document;
  TCommandRecorder Editor;
  std::vector<std::string> Boxes;
};
