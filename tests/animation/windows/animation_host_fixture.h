#pragma once
// The editor as the animations meet it, over a document whose system is
// read from a copy of an example file in a scratch directory (the ".anm"
// file lies beside it): palette buttons and check marks held here, every
// refresh counted and handed to the test's script with the system it shows
// (a step's pose, or the document's), message boxes answered from a list.

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "animation/windows/animation_host.h"
#include "animation/windows/editor_animation.h"
#include "animation/windows/movie_compressor_dlg.h"
#include "editor/system_document.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/image/system_image.h"
#include "optics/system/surface_placement.h"
#include "platform/controls/message_box.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/win/message_queue.h"
#include "platform/win/messages.h"
#include "ui/dialogs/message_queue.h"

class TestAnimationHost : public TAnimationHost {
 public:
  TSystemDocument& Document() override { return *document; }
  std::string SystemFileName() const override { return systemFile; }
  HWND MessageOwner() const override { return nullptr; }
  bool PaletteExists() const override { return true; }
  bool ButtonDown(int id) const override {
    if (id == kAnimationPauseId && onPausePoll) onPausePoll();
    if (id == kAnimationPauseId && pausePolls > 0) {
      if (--pausePolls == 0) buttons[id] = false;  // the user lets go
    }
    auto it = buttons.find(id);
    return it != buttons.end() && it->second;
  }
  void SetButton(int id, bool down) override { buttons[id] = down; }
  void EnableButton(int id, bool enable) override { enabled[id] = enable; }
  void CheckMenuItem(int id, bool checked) override { checks[id] = checked; }
  void ShowPose(const TSystemImage& posed) override { Refreshed(&posed); }
  void Refresh() override { Refreshed(nullptr); }
  void UpdateCommandState() override {}
  TMessageQueue& AbortPoller() override { return poller; }
  void OpenTextEditor(const std::string& fileName) override { editorFiles.push_back(fileName); }

  // The system the refresh under way shows.
  const TSystemImage& Shown() const { return shown ? *shown : document->System(); }
  const TSystemImage& System() const { return document->System(); }
  const TUndoRing& UndoRing() const { return document->UndoRing(); }

  std::unique_ptr<TSystemDocument> document = std::make_unique<TSystemDocument>();
  std::string systemFile;
  mutable std::map<int, bool> buttons;
  std::map<int, bool> enabled, checks;
  int refreshes = 0;
  std::function<void(int)> onRefresh;
  TMessageQueue poller;
  std::vector<std::string> editorFiles;
  // Polls of the pause button until it comes up by itself (0: never).
  mutable int pausePolls = 0;
  std::function<void()> onPausePoll;

 private:
  void Refreshed(const TSystemImage* posed) {
    ++refreshes;
    shown = posed;
    if (onRefresh) onRefresh(refreshes);
    shown = nullptr;
  }
  const TSystemImage* shown = nullptr;
};

// Where every surface is and how it is turned, and the beams: what an
// animation must give back.
struct SystemState {
  std::vector<DPOINT3> origins, angles;
  std::vector<double> fields;
  int rays = 0;
  explicit SystemState(const TSystemImage& s) {
    for (int i = 0; i < s.Count(); ++i) {
      origins.push_back(s.Surface(i)->GetOrigin());
      angles.push_back(s.Surface(i)->GetAngles());
    }
    for (int i = 0; i < s.Info.AlfaM.Count(); ++i) fields.push_back(s.Info.AlfaM[i]);
    rays = s.Beams.NRays;
  }
  bool operator==(const SystemState& o) const {
    auto same = [](const std::vector<DPOINT3>& a, const std::vector<DPOINT3>& b) {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
      return true;
    };
    return same(origins, o.origins) && same(angles, o.angles) && fields == o.fields && rays == o.rays;
  }
};

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / ("ruv_anim_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const char* old = std::getenv("TMP");
    hadTmp_ = old != nullptr;
    if (old) oldTmp_ = old;
    ::setenv("TMP", dir_.c_str(), 1);
    SetProgramGlassCatalog(&catalog_);
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      messages += r.caption + ": " + r.text + "\n";
      if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
      }
      return MessageBoxDefaultAnswer(r.type);
    });
    // Movies take the compressor the dialog offers first.
    WhenDialogOpens(
        TMovieCompressorDlg::kResource, [](HWND dialog) { PostMessage(dialog, WM_COMMAND, IDOK, 0); }, INT_MAX);
  }
  void TearDown() override {
    ClearDialogScripts();
    SetMessageBoxAnswerer({});
    SetProgramGlassCatalog(nullptr);
    if (hadTmp_) ::setenv("TMP", oldTmp_.c_str(), 1);
    else ::unsetenv("TMP");
    std::filesystem::remove_all(dir_);
  }

  // The example copied into the scratch directory and read into the
  // document, which has no undo step yet.
  void Open(const std::string& example) {
    const std::string source = std::string(RUV_SOURCE_DIR) + "/data/os/" + example + ".os";
    host.systemFile = (dir_ / (example + ".os")).string();
    std::filesystem::copy_file(source, host.systemFile);
    ASSERT_TRUE(host.document->Restore([&](TSystemImage& s) { return s.Read(host.systemFile.c_str(), 1) != 0; }))
        << messages;
  }
  // The rays per beam of the view's beam set.
  void SetRays(int rays) {
    host.document->ChangeEditingState([rays](TSystemImage& s) { s.Beams.NRays = rays; });
  }
  // The document's design as a Save into its own file writes it.
  std::string SavedDesign() {
    EXPECT_EQ(host.document->Save(), 1);
    std::ifstream in(host.System().Name.c_str(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A fresh start within one test: the host forgets its buttons, marks and
  // counts, the scratch directory is emptied and the example read again
  // into a new document.
  void Reopen(const std::string& example) {
    host.buttons.clear();
    host.enabled.clear();
    host.checks.clear();
    host.refreshes = 0;
    host.onRefresh = {};
    host.editorFiles.clear();
    host.pausePolls = 0;
    host.onPausePoll = {};
    host.document = std::make_unique<TSystemDocument>();
    for (const auto& f : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(f.path());
    Open(example);
  }
  std::string AnimationFile() const { return AnimationFileName(host.systemFile); }
  void WriteAnimationFile(const std::string& text) { std::ofstream(AnimationFile()) << text; }
  std::string ReadAnimationFile() const {
    std::ifstream in(AnimationFile());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The element whose first surface is surface i of the system.
  int ElementOfSurface(int i) const {
    const TSystemImage& s = host.System();
    for (int e = 0; e < s.ElementCount(); ++e)
      if (s.Elements[e].Surface(0) == s.Surface(i)) return e;
    return -1;
  }
  static void PressEscape() {
    PostMessage(nullptr, WM_KEYDOWN, 27, 0);
  }

  TestAnimationHost host;
  TEditorAnimation animation{host};
  std::string messages;
  std::deque<int> answers;
  std::filesystem::path dir_;

 private:
  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  bool hadTmp_ = false;
  std::string oldTmp_;
};
