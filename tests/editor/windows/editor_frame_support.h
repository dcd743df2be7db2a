#pragma once
// The editor frame as its user meets it, on the headless display: a program
// directory and a private temporary directory of the test's own (its
// settings file, its snapshots), message boxes answered from a script and
// recorded, and the example systems copied beside the program.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "editor/windows/edit_graph.h"
#include "editor/windows/optical_editor.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/controls/message_box_reports.h"
#include "platform/display/headless_display.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"

inline std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteWhole(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class EditorFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool attached = [] {
      AttachDisplay(std::make_unique<HeadlessDisplay>());
      return true;
    }();
    (void)attached;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    program_ = std::filesystem::temp_directory_path() /
               ("ruv_frame_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(program_);
    std::filesystem::create_directories(program_ / "os");
    std::filesystem::create_directories(program_ / "tmp");
    for (const char* name : {"cooke_triplet", "double_gauss", "achromatic_doublet"})
      std::filesystem::copy_file(std::string(RUV_SOURCE_DIR) + "/data/os/" + name + ".os",
                                 program_ / "os" / (std::string(name) + ".os"));
    const char* old = std::getenv("TMP");
    hadTmp_ = old != nullptr;
    if (old) oldTmp_ = old;
    ::setenv("TMP", (program_ / "tmp").c_str(), 1);
    SetEditorProgramDirectory(program_.string());
    InstallMessageBoxReports();
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      messages.push_back(r.text);
      if (answers.empty()) return MessageBoxDefaultAnswer(r.type);
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }

  void TearDown() override {
    frame.reset();
    RunUntilIdle();
    ClearDialogScripts();
    SetMessageBoxAnswerer({});
    SetReportSink(nullptr);
    SetEditorProgramDirectory("");
    if (hadTmp_)
      ::setenv("TMP", oldTmp_.c_str(), 1);
    else
      ::unsetenv("TMP");
    std::filesystem::remove_all(program_);
  }

  // The frame on the start-up file (empty: none), made with the hooks,
  // set up and shown.
  TOpticalEditor& Start(const std::string& startup = "") {
    frame = std::make_unique<TOpticalEditor>(nullptr, kApplicationTitle, startup.c_str(), hooks);
    EXPECT_TRUE(frame->Create());
    frame->Show(SW_SHOW);
    RunUntilIdle();
    return *frame;
  }
  // A menu command, as the menu sends it.
  void Command(int id) {
    ::PostMessage(frame->GetHandle(), WM_COMMAND, static_cast<WPARAM>(id), 0);
    RunUntilIdle();
  }
  void SavePng(const std::string& name) {
    RunUntilIdle();
    std::string error;
    EXPECT_TRUE(SaveWindowPng(frame->GetHandle(), name + ".png", &error)) << error;
  }
  std::string Example(const std::string& name) const { return (program_ / "os" / (name + ".os")).string(); }
  std::filesystem::path Path(const std::string& name) const { return program_ / name; }
  std::filesystem::path Temporary() const { return program_ / "tmp"; }
  std::string MenuText(int id) const {
    char text[300] = "";
    ::GetMenuString(frame->GetMenu(), static_cast<UINT>(id), text, sizeof text, MF_BYCOMMAND);
    return text;
  }
  bool AnyMessage(const std::string& part) const {
    for (const std::string& m : messages)
      if (m.find(part) != std::string::npos) return true;
    return false;
  }

  // The windows of the layers above the editor: none unless a test sets them.
  TEditorHooks hooks;
  std::unique_ptr<TOpticalEditor> frame;
  std::vector<std::string> messages;
  std::deque<int> answers;

 private:
  std::filesystem::path program_;
  bool hadTmp_ = false;
  std::string oldTmp_;
};
