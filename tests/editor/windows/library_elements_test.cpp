// The "Element library" dialog driven as a user drives it: a new library,
// two components added from selections of the edited system with their
// titles and comments, the list, the preview, rename and delete, and the
// library opened again.

#include "editor/windows/library_elements.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "editor/component_view_3d.h"
#include "editor/system_document.h"
#include "editor/windows/edit_graph.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "platform/display/headless_display.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"
#include "resources/new_element_ids.h"
#include "tests/optics/image/test_systems.h"
#include "tests/ui/text/answer_file_dialog.h"

namespace {

class LibraryDialog : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    if (CurrentDisplay() == nullptr) AttachDisplay(std::make_unique<HeadlessDisplay>());
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      boxes_.push_back(r.text);
      return MessageBoxDefaultAnswer(r.type);
    });
    document_.Restore([](TSystemImage& s) {
      BuildSystem(s, ZoomSpecs());
      return true;
    });
  }
  void TearDown() override {
    ClearDialogScripts();
    SetMessageBoxAnswerer({});
    ImageTest::TearDown();
  }
  void Select(int first, int last) {
    document_.ChangeSelection([&](TSystemImage& system, TEditorSelection& selection) {
      for (int i = 0; i < system.Count(); ++i)
        system.Surface(i)->EditData->Selected = i >= first && i <= last;
      selection.SelectionFlag = 1;
    });
  }
  // Runs the dialog with the script in it.
  void Run(const std::function<void()>& script) {
    WhenDialogOpens("Element library", [this, script](HWND dialog) {
      RunUntilIdle();
      dialog_ = dynamic_cast<TLibraryElements*>(TWindow::FromHandle(dialog));
      ASSERT_NE(dialog_, nullptr);
      script();
      if (::IsWindow(dialog)) PostMessage(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(RunComponentLibrary(nullptr, document_), IDOK);
    dialog_ = nullptr;
  }
  HWND Control(int id) const { return GetDlgItem(dialog_->GetHandle(), id); }
  void Press(int id) {
    PostMessage(Control(id), BM_CLICK, 0, 0);
    RunUntilIdle();
  }
  // The title dialog, answered with these fields.
  void AnswerTitle(const std::string& title, const std::string& comment) {
    WhenDialogOpens("Inserted component", [=](HWND d) {
      RunUntilIdle();
      SetWindowText(GetDlgItem(d, IDC_ELEMENT_TITLE), title.c_str());
      SetWindowText(GetDlgItem(d, IDC_LIBRARY_COMMENT), comment.c_str());
      PostMessage(GetDlgItem(d, IDOK), BM_CLICK, 0, 0);
    });
  }
  std::vector<std::string> ListTitles() const {
    std::vector<std::string> titles;
    const HWND list = Control(IDC_LIBRARY_ELEMENTS);
    const int n = static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[64] = {};
      SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      titles.push_back(text);
    }
    return titles;
  }
  void Pick(int row) {
    const HWND list = Control(IDC_LIBRARY_ELEMENTS);
    SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessage(dialog_->GetHandle(), WM_COMMAND,
                MAKEWPARAM(IDC_LIBRARY_ELEMENTS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    RunUntilIdle();
  }
  std::string Comment() const { return GetWindowTextString(Control(IDC_LIBRARY_COMMENT)); }
  bool Enabled(int id) const { return ::IsWindowEnabled(Control(id)) != 0; }
  std::string SystemBytes(const TSystemImage& system, const std::string& name) {
    const std::string path = Path(name);
    EXPECT_NE(system.Write(path.c_str()), 0);
    return ReadBytes(path);
  }

  TSystemDocument document_;
  TLibraryElements* dialog_ = nullptr;
  std::vector<std::string> boxes_;
};

TEST_F(LibraryDialog, ComponentsAddedRenamedDeletedAndReopened) {
  const std::string path = Path("parts.lct");
  std::string singletBytes;
  Run([&] {
    EXPECT_FALSE(Enabled(IDC_LIBRARY_ADD));  // no library yet
    EXPECT_FALSE(Enabled(IDC_LIBRARY_ELEMENTS));
    Select(1, 2);
    AnswerFileDialog(path);
    Press(IDC_LIBRARY_NEW);
    EXPECT_EQ(GetWindowTextString(Control(IDC_LIBRARY_PATH)), path);
    EXPECT_TRUE(Enabled(IDC_LIBRARY_ADD));
    EXPECT_FALSE(Enabled(IDC_LIBRARY_DELETE));  // an empty list

    // The component as the selection gives it, to compare with the stored one.
    TSystemImage singlet;
    BuildComponentSystem(document_.System(), "Singlet", singlet);
    singletBytes = SystemBytes(singlet, "singlet.os");
    AnswerTitle("Singlet", "f = 20, one glass");
    Press(IDC_LIBRARY_ADD);
    ASSERT_NE(dialog_->Component(), nullptr);
    EXPECT_EQ(SystemBytes(*dialog_->Component(), "added.os"), singletBytes);
    Select(3, 5);
    AnswerTitle("Doublet", "cemented");
    Press(IDC_LIBRARY_ADD);
    EXPECT_EQ(ListTitles(), (std::vector<std::string>{"Doublet", "Singlet"}));  // sorted
    EXPECT_EQ(Comment(), "cemented");
    EXPECT_TRUE(Enabled(IDC_LIBRARY_DELETE));
    EXPECT_FALSE(Enabled(IDC_LIBRARY_VIEW_3D));  // no 3-D view handed in

    Press(IDC_LIBRARY_VIEW);
    ASSERT_NE(dialog_->Preview(), nullptr);
    EXPECT_EQ(GetWindowTextString(dialog_->Preview()->GetHandle()), "Component view");
    EXPECT_TRUE(SaveWindowPng(dialog_->GetHandle(), "library_elements.png"));
    EXPECT_TRUE(SaveWindowPng(dialog_->Preview()->GetHandle(), "library_elements_preview.png"));

    // A title the library holds already is made unique.
    AnswerTitle("Singlet", "again");
    Select(1, 2);
    Press(IDC_LIBRARY_ADD);
    EXPECT_EQ(ListTitles(), (std::vector<std::string>{"Doublet", "Singlet", "Singlet (2)"}));
    Press(IDC_LIBRARY_DELETE);  // the one just added and selected
    EXPECT_EQ(ListTitles(), (std::vector<std::string>{"Doublet", "Singlet"}));
  });

  document_.ChangeSelection(
      [](TSystemImage& s, TEditorSelection& selection) { selection.ClearSelection(s); });
  Run([&] {
    AnswerFileDialog(path);
    Press(IDC_LIBRARY_OPEN);
    EXPECT_EQ(ListTitles(), (std::vector<std::string>{"Doublet", "Singlet"}));
    EXPECT_FALSE(Enabled(IDC_LIBRARY_ADD));  // nothing selected in the system
    Pick(1);
    EXPECT_EQ(Comment(), "f = 20, one glass");
    Press(IDC_LIBRARY_VIEW);
    ASSERT_NE(dialog_->Component(), nullptr);
    EXPECT_EQ(SystemBytes(*dialog_->Component(), "singlet_again.os"), singletBytes);
    // Rename keeps the system and moves the record to the end of the file.
    AnswerTitle("Lens A", "renamed");
    Press(IDC_LIBRARY_RENAME);
    EXPECT_EQ(ListTitles(), (std::vector<std::string>{"Doublet", "Lens A"}));
    EXPECT_EQ(dialog_->Library().Titles(), (std::vector<std::string>{"Doublet", "Lens A"}));
    EXPECT_EQ(Comment(), "renamed");
    Pick(0);
    Press(IDC_LIBRARY_DELETE);
    Press(IDC_LIBRARY_DELETE);
    EXPECT_TRUE(ListTitles().empty());
    EXPECT_FALSE(Enabled(IDC_LIBRARY_ELEMENTS));
    EXPECT_FALSE(Enabled(IDC_LIBRARY_DELETE));
  });
  EXPECT_EQ(UnansweredDialogs(), 0);
  EXPECT_TRUE(boxes_.empty());
}

// A 3-D view that records what it is asked to show.
class FakeView3D : public TComponentView3D {
 public:
  void Show(TWindow&, TSystemImage& component, const std::string& title) override {
    open = true;
    shown.push_back(title + " " + std::to_string(component.Count()));
  }
  bool IsOpen() const override { return open; }
  void Close() override { open = false; }
  bool open = false;
  std::vector<std::string> shown;
};

TEST_F(LibraryDialog, View3DShowsTheSelectedComponentWhenAViewIsGiven) {
  const std::string path = Path("parts.lct");
  {
    TComponentLibrary library;
    ASSERT_EQ(library.Create(path), 1);
    Select(1, 2);
    ASSERT_EQ(library.Add(document_.System(), document_.Selection(), "Singlet", ""), "Singlet");
    Select(3, 5);
    ASSERT_EQ(library.Add(document_.System(), document_.Selection(), "Doublet", ""), "Doublet");
  }
  Run([&] {  // no 3-D view handed in
    ASSERT_TRUE(dialog_->OpenLibrary(path));
    EXPECT_FALSE(Enabled(IDC_LIBRARY_VIEW_3D));
  });
  FakeView3D view;
  WhenDialogOpens("Element library", [&](HWND dialog) {
    RunUntilIdle();
    dialog_ = dynamic_cast<TLibraryElements*>(TWindow::FromHandle(dialog));
    // The library opened before is shown again, so there is a component.
    EXPECT_EQ(GetWindowTextString(Control(IDC_LIBRARY_PATH)), path);
    ASSERT_TRUE(dialog_->OpenLibrary(path));
    EXPECT_TRUE(Enabled(IDC_LIBRARY_VIEW_3D));
    Press(IDC_LIBRARY_VIEW_3D);
    Pick(1);
    Press(IDC_LIBRARY_VIEW_3D);
    EXPECT_FALSE(view.open);
    Pick(0);  // a closed view is not opened by a selection
    Press(IDC_LIBRARY_VIEW_3D);
    PostMessage(Control(IDOK), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(RunComponentLibrary(nullptr, document_, &view), IDOK);
  // The doublet's three surfaces, the singlet's two; sorted list.
  EXPECT_EQ(view.shown, (std::vector<std::string>{"Doublet 3", "Singlet 2", "Doublet 3"}));
  EXPECT_FALSE(view.open);  // closed with the dialog
}

TEST_F(LibraryDialog, DamagedLibraryIsReportedAndKept) {
  const std::string path = Path("damaged.lct");
  const std::string bytes = std::string("\x09\x00\x00\x00", 4) + "garbage";
  WriteBytes(path, bytes);
  document_.ChangeSelection(
      [](TSystemImage& s, TEditorSelection& selection) { selection.ClearSelection(s); });
  Run([&] {
    AnswerFileDialog(path);
    Press(IDC_LIBRARY_OPEN);
    EXPECT_EQ(GetWindowTextString(Control(IDC_LIBRARY_PATH)), "");
    EXPECT_FALSE(Enabled(IDC_LIBRARY_ADD));
  });
  EXPECT_EQ(boxes_.size() + Messages().size(), 1u);
  EXPECT_EQ(ReadBytes(path), bytes);
}

}  // namespace

namespace {

// A library just created is the one the dialog shows when it opens again;
// one deleted since is not created anew.
TEST_F(LibraryDialog, OpensAgainOnTheLibraryLastCreated) {
  const std::string path = Path("created.lct");
  Run([&] {
    AnswerFileDialog(path);
    Press(IDC_LIBRARY_NEW);
  });
  Run([&] {
    EXPECT_EQ(GetWindowTextString(Control(IDC_LIBRARY_PATH)), path);
    EXPECT_TRUE(dialog_->Library().IsOpen());
  });
  std::filesystem::remove(path);
  Run([&] {
    EXPECT_EQ(GetWindowTextString(Control(IDC_LIBRARY_PATH)), "");
    EXPECT_FALSE(dialog_->Library().IsOpen());
  });
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Elements selected in the editor while the dialog is open can be added.
TEST_F(LibraryDialog, AddElementFollowsASelectionMadeWhileTheDialogIsOpen) {
  document_.ChangeSelection(
      [](TSystemImage&, TEditorSelection& selection) { selection.SelectionFlag = 0; });
  Run([&] {
    AnswerFileDialog(Path("follow.lct"));
    Press(IDC_LIBRARY_NEW);
    EXPECT_FALSE(Enabled(IDC_LIBRARY_ADD));
    Select(1, 2);
    // The dialog's look at the selection, as its timer makes it.
    SendMessage(dialog_->GetHandle(), WM_TIMER, 1, 0);
    EXPECT_TRUE(Enabled(IDC_LIBRARY_ADD));
    document_.ChangeSelection(
        [](TSystemImage&, TEditorSelection& selection) { selection.SelectionFlag = 0; });
    SendMessage(dialog_->GetHandle(), WM_TIMER, 1, 0);
    EXPECT_FALSE(Enabled(IDC_LIBRARY_ADD));
  });
}

}  // namespace
