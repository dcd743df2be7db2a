#pragma once
// The "Insert element" folder opened on a document as the interactive
// insertion leaves it: an object plane at 0 and an image plane at 300, with
// the flat surface of the insertion at x = 10 after the object, in a
// parallel beam of diameter 10 along the axis. A test acts in the folder as
// a user does (types into the fields of a page, picks from combo boxes,
// presses the buttons) from the script that runs once the folder is open.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/system_document.h"
#include "editor/windows/base_element_dlg.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/element_folder.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/display/headless_display.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_finder.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/display.h"
#include "platform/win/focus.h"
#include "platform/win/message_queue.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window.h"
#include "tests/optics/image/test_systems.h"

constexpr double kFlatX = 10.0;
constexpr double kBeamDiameter = 10.0;

class ElementFolderTest : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    if (CurrentDisplay() == nullptr) AttachDisplay(std::make_unique<HeadlessDisplay>());
    SetProgramGlassCatalog(&catalog_);
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      boxes_.push_back(r.text);
      return MessageBoxDefaultAnswer(r.type);
    });
    Prepare();
  }
  // The document as the insertion leaves it, anew.
  void Prepare() {
    document_.Restore([](TSystemImage& system) {
      system.Clear();
      BuildSystem(system, {{0.0, "1", 10.0}, {300.0, "1", 40.0}});
      system.Info.ObjectFinite = 0;
      system.Info.ImageFinite = 1;
      return true;
    });
    before_ = Bytes("before.os");
    // The interactive insertion's flat surface, and the beam it found there.
    document_.Restore([](TSystemImage& system) {
      system.InsertSurface(new TSurface(kFlatX, 0.0, 0.0), 1);
      return true;
    });
    info_.InsertionIndex = 0;
    info_.ClickedPoint = {kFlatX, 2.0, 0.0};
    info_.ChiefRay = {{kFlatX, 0.0, 0.0}, {1.0, 0.0, 0.0}};
    info_.Rays[0] = {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}};
    info_.Rays[1] = {{0.0, 0.5 * kBeamDiameter, 0.0}, {1.0, 0.0, 0.0}};
    info_.Rays[2] = {{0.0, -0.5 * kBeamDiameter, 0.0}, {1.0, 0.0, 0.0}};
    info_.BeamDiameter = kBeamDiameter;
  }
  void TearDown() override {
    ClearDialogScripts();
    SetMessageBoxAnswerer({});
    SetProgramGlassCatalog(nullptr);
    ImageTest::TearDown();
  }

  std::string Bytes(const std::string& name) {
    const std::string path = Path(name);
    EXPECT_NE(document_.System().Write(path.c_str()), 0);
    return ReadBytes(path);
  }

  // Opens the folder on the page and runs the script in it; what the folder
  // returned. A script that leaves the folder open has it cancelled.
  int Run(int page, const std::function<void()>& script) {
    WhenDialogOpens("Insert element", [this, script](HWND dialog) {
      RunUntilIdle();
      folder_ = dynamic_cast<TElementFolder*>(TWindow::FromHandle(dialog));
      ASSERT_NE(folder_, nullptr);
      script();
      if (::IsWindow(dialog)) PostMessage(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    });
    const int result = RunElementFolder(nullptr, document_, info_, page);
    folder_ = nullptr;
    return result;
  }

  HWND PageWindow() const { return folder_->CurrentPage()->GetHandle(); }
  HWND Field(int id) const { return GetDlgItem(PageWindow(), id); }
  std::string Text(HWND control) const { return GetWindowTextString(control); }
  std::string FieldText(int id) const { return Text(Field(id)); }

  // Replaces the field's text by typing, as the user does after selecting it.
  void TypeInto(HWND edit, const std::string& text) {
    SetFocus(edit);
    PressKey(VK_HOME);
    PressKey(VK_END, kShift);
    ASSERT_TRUE(Type(edit, text));
    RunUntilIdle();
  }
  void TypeInto(int id, const std::string& text) { TypeInto(Field(id), text); }
  void Press(HWND button) {
    PostMessage(button, BM_CLICK, 0, 0);
    RunUntilIdle();
  }
  void PressFolder(int id) { Press(GetDlgItem(folder_->GetHandle(), id)); }
  // Picks the row of a combo box as a click in its list does.
  void Pick(HWND combo, int row) {
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessage(GetParent(combo), WM_COMMAND,
                MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(combo)), CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(combo));
    RunUntilIdle();
  }
  void PickPage(int page) { Pick(folder_->ElementTypeBox(), page); }
  bool Enabled(int folderControl) const {
    return ::IsWindowEnabled(GetDlgItem(folder_->GetHandle(), folderControl)) != 0;
  }
  // The folder with its preview beside it, as the user sees them.
  void Picture(const std::string& name) {
    RunUntilIdle();
    EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), name + ".png"));
    if (TEditGraph* preview = folder_->Info().Preview)
      EXPECT_TRUE(SaveWindowPng(preview->GetHandle(), name + "_preview.png"));
  }

  TSystemDocument document_;
  TInsertedElementInfo info_;
  TElementFolder* folder_ = nullptr;
  std::string before_;
  std::vector<std::string> boxes_;
  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
};
