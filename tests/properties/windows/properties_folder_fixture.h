#pragma once
// The properties folder opened headless over a small system in a document,
// with the means to act on it as a user: activate and type into cells,
// click controls, answer message boxes (kept in boxes_).
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/image/system_image.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/message_box.h"
#include "platform/controls/message_box_reports.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "properties/windows/properties_surfaces_dlg.h"
#include "properties/windows/surfaces_table.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/glass_chooser_ids.h"
#include "resources/properties_ids.h"
#include "tests/support/scratch_directory.h"
#include "ui/glass/choose_glass_dlg.h"
#include "ui/glass/glass_folder.h"
#include "ui/glass/glass_property_dlg.h"
#include "ui/tables/cell_edit.h"
#include "ui/tables/direct_table.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_header.h"
#include "ui/tables/table_store.h"


// As a cell shows it: formatted, without the padding.
inline std::string IndexText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%-9.6f", value);
  std::string shown = text;
  return shown.substr(0, shown.find_last_not_of(' ') + 1);
}

// The folder's copy of the system and the undo snapshots have fixed names in
// the temporary directory: each test gets its own, through TMP.
class PropertiesFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMP");
    oldTmp_ = tmp ? std::optional<std::string>(tmp) : std::nullopt;
    ::setenv("TMP", scratch_.path().c_str(), 1);
    SetProgramGlassCatalog(&catalog_);
    InstallMessageBoxReports();
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      boxes_.push_back(r.caption + ": " + r.text);
      return IDOK;
    });
    SetUpSystem([](TSystemImage& s) {
      for (const char* glass : {"", "N-BK7_schott", "", "refl"}) {
        s.AddSurface(new TSurface());
        s.Surface(s.Count() - 1)->General.Glass = glass;
      }
      s.Info.Spectrum.Allocate(1, 1);
      s.Info.Spectrum[0].wavelength = 0.55;
      // The stop on surface 3, as the preparation finds it.
      s.Info.Naper = 3;
    });
  }
  void TearDown() override {
    if (folder_) {
      folder_->Destroy();
      delete folder_;
    }
    SetMessageBoxAnswerer({});
    SetReportSink(nullptr);
    SetProgramGlassCatalog(nullptr);
    if (oldTmp_)
      ::setenv("TMP", oldTmp_->c_str(), 1);
    else
      ::unsetenv("TMP");
  }
  // The four surfaces made a singlet in air: the object plane, faces of
  // radii 50 and -50 mm 5 mm apart (the front 10 mm behind the object plane),
  // the image plane 45 mm behind the back; every diameter 20 mm.
  void MakeSinglet() {
    SetUpSystem([](TSystemImage& system) {
      const double x[] = {0.0, 10.0, 15.0, 60.0};
      const double r[] = {0.0, 50.0, -50.0, 0.0};
      for (int i = 0; i < 4; ++i) {
        TSurface& s = *system.Surface(i);
        s.SetOrigin(x[i], 0.0, 0.0);
        s.General.TypeAspher = r[i] == 0.0 ? ShapePlane : ShapeSphere;
        s.SetRadius(r[i]);
        s.General.DextY = s.General.DextX = 10.0;
        s.General.Glass = i == 1 ? "n-bk7_schott" : "";
      }
    });
  }
  // Sets the document's system up as an opened file brings it: no undo
  // step, nothing modified.
  void SetUpSystem(const std::function<void(TSystemImage&)>& change) {
    ASSERT_TRUE(document_.Restore([&](TSystemImage& s) {
      change(s);
      s.Modified = 0;
      return true;
    }));
  }
  // The system set up so far saved and opened again, which records it as
  // the first undo step.
  void OpenAsFile() {
    const std::string file = (std::filesystem::path(scratch_.path()) / "set_up.os").string();
    ASSERT_EQ(document_.Save(file.c_str()), 1);
    ASSERT_EQ(document_.Open(file.c_str()), 1);
  }
  // The folder's draft, which its pages edit until Apply.
  const TSystemImage& Draft() const { return *folder_->system; }
  void Open() {
    folder_ = new TSystemPropertiesFolder(nullptr, session_);
    // The folder keeps its place in the editor's settings: the test's own.
    folder_->settingsFile = (std::filesystem::path(scratch_.path()) / "RizAzi2Z.ini").string();
    ASSERT_TRUE(folder_->Create());
    RunUntilIdle();
  }
  TWinDirectTable& Grid() const { return *folder_->surfacesPage->Table(); }
  std::string Cell(int row, int column = kGlassColumn) const {
    return Grid().Body()->Cells->GetCell(column, row).text;
  }
  std::string Title(int row) const { return Grid().RowHeader()->Titles->GetItem(row).text; }
  void Activate(int row, int column = kGlassColumn) { Grid().Body()->SetActiveCell(column, row); }
  void TypeInto(int row, const char* text, int column = kGlassColumn) { TypeIntoCell(Grid(), column, row, text); }
  // As a user types into a cell: the cell's editor, its text selected, the
  // characters one by one ("\b" clears it).
  static void TypeIntoCell(TWinDirectTable& table, int column, int row, const char* text) {
    table.Body()->SetActiveCell(column, row);
    HWND editor = table.Body()->Editor->GetHandle();
    SetFocus(editor);
    SendMessage(editor, EM_SETSEL, 0, -1);
    for (const char* p = text; *p; ++p) SendMessage(editor, WM_CHAR, static_cast<WPARAM>(*p), 0);
  }
  // As a user types into an edit field of a dialog, its text selected first.
  static void TypeField(HWND dialog, int id, const std::string& text) {
    const HWND field = GetDlgItem(dialog, id);
    SetFocus(field);
    SendMessage(field, EM_SETSEL, 0, -1);
    ASSERT_TRUE(Type(field, text));
    RunUntilIdle();
  }
  void ClickControl(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    Click(control, POINT{r.right / 2, r.bottom / 2});
    RunUntilIdle();
  }
  TGlassFolder* Chooser() const { return folder_->glassFolder; }
  HWND ChooserControl(int id) const { return Chooser()->GlassPage->GetDlgItem(id); }
  void Choose(int control, UINT findMessage, UINT selectMessage, int notification, const std::string& name) {
    const HWND list = ChooserControl(control);
    const LRESULT at = SendMessage(list, findMessage, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
    ASSERT_GE(at, 0) << name;
    SendMessage(list, selectMessage, static_cast<WPARAM>(at), 0);
    SendMessage(Chooser()->GlassPage->GetHandle(), WM_COMMAND, MAKEWPARAM(control, notification),
                reinterpret_cast<LPARAM>(list));
  }
  void ChooseSchott(const std::string& glass) {
    Choose(IDC_CATALOG_NAME, CB_FINDSTRINGEXACT, CB_SETCURSEL, CBN_SELCHANGE, "schott");
    Choose(IDC_GLASS_LIST, LB_FINDSTRINGEXACT, LB_SETCURSEL, LBN_SELCHANGE, glass);
  }

  ScratchDirectory scratch_;
  std::optional<std::string> oldTmp_;
  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  TSystemDocument document_;
  // The registry the folder and the windows it opens are recorded in.
  TEditorSession session_{document_};
  // The document's system: what Apply gave it.
  const TSystemImage& system_ = document_.System();
  TSystemPropertiesFolder* folder_ = nullptr;
  std::vector<std::string> boxes_;
};
