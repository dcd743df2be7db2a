// The light-source design folder as the settings page's "Generation" opens
// it: a modal folder on a light source of its own, whose Ok takes the page's
// values only when every one is usable and whose Cancel keeps the source;
// either way the synthesis run is left exactly as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/test_image.h"
#include "synthesis/windows/light_source_setup_folder.h"
#include "synthesis_folder_fixture.h"

namespace {

constexpr const char* kCaption = "Light source design";

struct Typed {
  int kind;
  std::vector<std::pair<int, std::string>> fields;
};

// The user types into the page, presses the buttons in order, and answers
// every message box with OK; the texts of those boxes are kept.
class LightSourceDesign : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      messages.push_back(r.text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxAnswerer({});
    ClearDialogScripts();
  }
  void Answer(const Typed& typed, std::vector<int> buttons) {
    WhenDialogOpens(kCaption, [this, typed, buttons](HWND dialog) {
      auto* folder = dynamic_cast<TLightSourceSetupFolder*>(TWindow::FromHandle(dialog));
      ASSERT_NE(folder, nullptr);
      const HWND page = folder->sourcePage->GetHandle();
      sizeZEnabledAtStart = ::IsWindowEnabled(::GetDlgItem(page, IDC_SOURCE_SIZE_Z)) != 0;
      if (typed.kind >= 0) {
        ::SendDlgItemMessage(page, IDC_SOURCE_KIND, CB_SETCURSEL, static_cast<WPARAM>(typed.kind), 0);
        ::SendMessage(page, WM_COMMAND, MAKEWPARAM(IDC_SOURCE_KIND, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_SOURCE_KIND)));
      }
      sizeZEnabled = ::IsWindowEnabled(::GetDlgItem(page, IDC_SOURCE_SIZE_Z)) != 0;
      for (const auto& [id, text] : typed.fields) ::SetDlgItemText(page, id, text.c_str());
      for (int button : buttons) ::PostMessage(dialog, WM_COMMAND, static_cast<WPARAM>(button), 0);
    });
  }

  std::vector<std::string> messages;
  bool sizeZEnabledAtStart = true, sizeZEnabled = false;
};

bool Same(const TLightSource& a, const TLightSource& b) {
  return a.kind == b.kind && a.sizeY == b.sizeY && a.sizeZ == b.sizeZ && a.lambdaMin == b.lambdaMin &&
         a.lambdaMax == b.lambdaMax && a.lines == b.lines;
}

TEST_F(LightSourceDesign, OkTakesUsableValuesAndCancelOrABadValueKeepsTheSource) {
  const TLightSource fresh;
  TLightSource disk;
  disk.kind = 1;
  disk.sizeY = 2.5;
  disk.lambdaMin = 0.5;
  disk.lambdaMax = 0.6;
  disk.lines = 5;
  const Typed diskTyped{1, {{IDC_SOURCE_SIZE_Y, "2.5"}, {IDC_SOURCE_LAMBDA_MIN, " 0.5"},
                            {IDC_SOURCE_LAMBDA_MAX, "0.6 "}, {IDC_SOURCE_LINES, "5"}}};
  const struct Case {
    const char* what;
    Typed typed;
    std::vector<int> buttons;
    int result;
    TLightSource source;
    std::vector<std::string> messages;
  } cases[] = {
      {"Ok as it opened", {-1, {}}, {IDOK}, IDOK, fresh, {}},
      {"Ok with a disk", diskTyped, {IDOK}, IDOK, disk, {}},
      {"Cancel after typing", diskTyped, {IDCANCEL}, IDCANCEL, fresh, {}},
      {"size not a number", {1, {{IDC_SOURCE_SIZE_Y, "2,5"}}}, {IDOK, IDCANCEL}, IDCANCEL, fresh,
       {"\"Size Y\" is not a number: \"2,5\""}},
      {"empty field", {-1, {{IDC_SOURCE_LINES, ""}}}, {IDOK, IDCANCEL}, IDCANCEL, fresh,
       {"\"Lines\" is not a number: \"\""}},
      {"rectangle without depth", {2, {{IDC_SOURCE_SIZE_Z, "0"}}}, {IDOK, IDCANCEL}, IDCANCEL, fresh,
       {"Size Z must be greater than 0 mm, not 0."}},
      {"band upside down", {-1, {{IDC_SOURCE_LAMBDA_MIN, "0.7"}, {IDC_SOURCE_LAMBDA_MAX, "0.5"}}},
       {IDOK, IDCANCEL}, IDCANCEL, fresh,
       {"The longest wavelength 0.5 mkm is shorter than the shortest, 0.7 mkm."}},
      {"half a line", {-1, {{IDC_SOURCE_LINES, "2.5"}}}, {IDOK, IDCANCEL}, IDCANCEL, fresh,
       {"\"Lines\" must be a whole number, not 2.5."}},
      {"negative size", {1, {{IDC_SOURCE_SIZE_Y, "-1"}}}, {IDOK, IDCANCEL}, IDCANCEL, fresh,
       {"Size Y must be greater than 0 mm, not -1."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    TLightSourceSetupFolder folder(nullptr);
    Answer(c.typed, c.buttons);
    EXPECT_EQ(folder.Execute(), c.result);
    EXPECT_EQ(UnansweredDialogs(), 0);
    EXPECT_TRUE(Same(folder.Source(), c.source));
    EXPECT_EQ(messages, c.messages);
    EXPECT_FALSE(sizeZEnabledAtStart);  // a point source has no size
    EXPECT_EQ(sizeZEnabled, c.typed.kind == 2);
  }
}

// Everything of the run a light-source design could touch.
std::string RunRecord(const TTestImage& run) {
  return std::to_string(run.matrixSize) + " " + std::to_string(run.pixelSize) + " " +
         std::to_string(run.fieldSize) + " " + std::to_string(run.objectSize) + " " +
         std::to_string(run.realImage) + " " + std::to_string(run.units) + " " + std::to_string(run.space) +
         " " + std::to_string(run.distance) + " " + std::to_string(run.colourMode) + " " +
         std::to_string(run.customObject);
}

class GenerationButton : public SynthesisFolder {
 protected:
  void TearDown() override {
    ClearDialogScripts();
    SynthesisFolder::TearDown();
  }
};

TEST_F(GenerationButton, OpensTheDesignModallyAndLeavesTheRunAsItWas) {
  const HWND page = folder_->settingsPage->GetHandle();
  const HWND button = ::GetDlgItem(page, IDC_SETTINGS_GENERATION);
  ASSERT_TRUE(::IsWindowEnabled(button));
  const TTestImage& run = *synthesis_.run;
  const std::string before = RunRecord(run);
  for (int press : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(press);
    HWND owner = nullptr;
    bool pageDisabled = false;
    WhenDialogOpens(kCaption, [&, press](HWND dialog) {
      owner = ::GetParent(dialog);
      pageDisabled = !::IsWindowEnabled(folder_->GetHandle());
      auto* design = dynamic_cast<TLightSourceSetupFolder*>(TWindow::FromHandle(dialog));
      ASSERT_NE(design, nullptr);
      ::SetDlgItemText(design->sourcePage->GetHandle(), IDC_SOURCE_LINES, "7");
      RunUntilIdle();
      Save(dialog, "gallery_light_source_design.png");
      ::PostMessage(dialog, WM_COMMAND, static_cast<WPARAM>(press), 0);
    });
    ::SendMessage(page, WM_COMMAND, MAKEWPARAM(IDC_SETTINGS_GENERATION, BN_CLICKED),
                  reinterpret_cast<LPARAM>(button));
    RunUntilIdle();
    EXPECT_EQ(UnansweredDialogs(), 0);
    EXPECT_NE(owner, nullptr);
    EXPECT_TRUE(pageDisabled);  // modal: the folder waits for it
    EXPECT_EQ(RunRecord(run), before);
    EXPECT_EQ(folder_->state, 0);
    EXPECT_TRUE(::IsWindowEnabled(folder_->GetHandle()));
  }
}

}  // namespace
