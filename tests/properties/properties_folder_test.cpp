// The system properties folder headless: its surfaces grid, the glass chooser
// opened from it writing into the active row, typed glass names, OK and
// Cancel.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/image/system_image.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "platform/controls/message_box_reports.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "properties/properties_surfaces_dlg.h"
#include "properties/system_properties_folder.h"
#include "resources/glass_chooser_ids.h"
#include "tests/support/scratch_directory.h"
#include "resources/properties_ids.h"
#include "ui/glass/choose_glass_dlg.h"
#include "ui/glass/glass_property_dlg.h"
#include "ui/glass/glass_folder.h"
#include "ui/tables/cell_edit.h"
#include "ui/tables/direct_table.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_header.h"
#include "ui/tables/table_store.h"

namespace {

// As a cell shows it: formatted, without the padding.
std::string IndexText(double value) {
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
    for (const char* glass : {"", "N-BK7_schott", "", "refl"}) {
      system_.AddSurface(new TSurface());
      system_.Surface(system_.Count() - 1)->General.Glass = glass;
    }
    system_.Info.Spectrum.Allocate(1, 1);
    system_.Info.Spectrum.data[0].wavelength = 0.55;
    system_.EnsureEditData();
    system_.BuildElements();
    system_.Info.StopIndex = 2;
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
  void Open() {
    folder_ = new TSystemPropertiesFolder(nullptr, document_);
    ASSERT_TRUE(folder_->Create());
    RunUntilIdle();
  }
  TWinDirectTable& Grid() const { return *folder_->surfacesPage->Table(); }
  std::string Cell(int row) const { return Grid().Body()->Cells->GetCell(0, row).text; }
  std::string Title(int row) const { return Grid().RowHeader()->Titles->GetItem(row).text; }
  void Activate(int row) { Grid().Body()->SetActiveCell(0, row); }
  void TypeInto(int row, const char* text) {
    Activate(row);
    HWND editor = Grid().Body()->Editor->GetHandle();
    SetFocus(editor);
    SendMessage(editor, EM_SETSEL, 0, -1);
    for (const char* p = text; *p; ++p) SendMessage(editor, WM_CHAR, static_cast<WPARAM>(*p), 0);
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
  TSystemImage& system_ = document_.System();
  TSystemPropertiesFolder* folder_ = nullptr;
  std::vector<std::string> boxes_;
};

TEST_F(PropertiesFolder, KeepsTheCopyForCancelWhileOpen) {
  Open();
  EXPECT_EQ(folder_->CurrentPage(), folder_->surfacesPage);
  EXPECT_TRUE(std::filesystem::exists(TSystemPropertiesFolder::CopyFileName()));
  folder_->Destroy();
  EXPECT_FALSE(std::filesystem::exists(TSystemPropertiesFolder::CopyFileName()));
}

TEST_F(PropertiesFolder, ACopyThatCannotBeWrittenIsToldAndCancelKeepsTheSystem) {
  // A copy left from an earlier opening, of another system, and no room for
  // this one's: the working file beside the copy cannot be made.
  const std::string copy = TSystemPropertiesFolder::CopyFileName();
  {
    TSystemImage other;
    other.AddSurface(new TSurface());
    ASSERT_NE(other.Write(copy.c_str()), 0);
  }
  std::filesystem::create_directory(copy + ".~cf");
  Open();
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Warning: The system could not be copied for Cancel:", 0), 0u) << boxes_[0];
  EXPECT_FALSE(std::filesystem::exists(copy));
  TypeInto(0, "f2_schott");
  folder_->CommitCurrentPage();
  SendMessage(folder_->GetHandle(), WM_COMMAND, IDCANCEL, 0);
  RunUntilIdle();
  EXPECT_EQ(system_.Count(), 4);
  EXPECT_EQ(system_.Surface(0)->General.Glass, "f2_schott");
  std::filesystem::remove(copy + ".~cf");
}

TEST_F(PropertiesFolder, AChangeOfTheDocumentRefillsTheOpenPage) {
  Open();
  ASSERT_TRUE(document_.Apply(
      [](TSystemImage& s) {
        s.Surface(1)->General.Glass = "f2_schott";
        return true;
      },
      "Change properties"));
  EXPECT_EQ(Cell(1), "f2_schott");
}

TEST_F(PropertiesFolder, TheChooserItOpensHasItAsItsLink) {
  Open();
  Activate(1);
  ClickControl(folder_->surfacesPage->GetDlgItem(IDC_SURFACES_GLASS));
  ASSERT_NE(Chooser(), nullptr);
  EXPECT_EQ(Chooser()->Properties, folder_);
  EXPECT_TRUE(Chooser()->InsideProperties());
}

TEST_F(PropertiesFolder, TheGridShowsEachSurfacesGlassAndTheStop) {
  struct Row {
    const char* title;
    std::string glass;
  };
  const std::vector<Row> cases = {
      {"1", IndexText(system_.Surface(0)->General.NAfter)},  // no glass: the index behind it
      {"2", "N-BK7_schott"},
      {"Ap 3", IndexText(system_.Surface(2)->General.NAfter)},
      {"4", "Refl"},
      {"", ""},  // rows past the surfaces are empty
  };
  system_.Surface(1)->EditData->Selected = 1;
  Open();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(Title(static_cast<int>(i)), cases[i].title) << i;
    EXPECT_EQ(Cell(static_cast<int>(i)), cases[i].glass) << i;
  }
  EXPECT_TRUE(Grid().IsRowMarked(1));
  EXPECT_FALSE(Grid().IsRowMarked(0));
  EXPECT_EQ(folder_->SelectedSurface(), 1) << "the page opens on the selected surface";
  system_.Info.AutoSetPupilParameters = 1;
  folder_->RefreshPages();
  EXPECT_EQ(Title(2), "As 3");
}

TEST_F(PropertiesFolder, TheCellsTextIsAsTallAsTheDialogsText) {
  Open();
  auto metrics = [](HGDIOBJ font) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return tm;
  };
  const auto dialogFont = reinterpret_cast<HGDIOBJ>(
      SendMessage(folder_->surfacesPage->GetDlgItem(IDC_SURFACES_GLASS), WM_GETFONT, 0, 0));
  ASSERT_NE(dialogFont, nullptr);
  ASSERT_NE(Grid().Body()->CellFont, nullptr);
  const TEXTMETRIC cell = metrics(Grid().Body()->CellFont->GetHandle());
  const TEXTMETRIC dialog = metrics(dialogFont);
  EXPECT_NEAR(cell.tmHeight, dialog.tmHeight, 1);
  // Letters of at least 8 pixels above the baseline: readable, not the 6 of
  // a font of 8-pixel cells.
  EXPECT_GE(cell.tmAscent - cell.tmInternalLeading, 8);
}

TEST_F(PropertiesFolder, TypedNamesAreWrittenAsTheCatalogsKnowThemAndNothingElseChanges) {
  Open();
  TypeInto(0, "F 2_Schott");
  TypeInto(2, "REFL");
  folder_->CommitCurrentPage();
  EXPECT_EQ(system_.Surface(0)->General.Glass, "f2_schott");
  EXPECT_TRUE(system_.Surface(2)->General.IsMirror());
  EXPECT_EQ(system_.Surface(2)->General.Glass, "refl");
  // Rows not typed into keep what the file has, capitals and empty names too.
  EXPECT_EQ(system_.Surface(1)->General.Glass, "N-BK7_schott");
  EXPECT_EQ(system_.Surface(3)->General.Glass, "refl");
  EXPECT_EQ(Cell(0), "F 2_Schott") << "the grid shows the system again only when refilled";
  folder_->RefreshPages();
  EXPECT_EQ(Cell(0), "f2_schott");
}

TEST_F(PropertiesFolder, TheChooserOpensOnTheActiveRowAndCopyFillsIt) {
  Open();
  Activate(2);
  ClickControl(folder_->surfacesPage->GetDlgItem(IDC_SURFACES_GLASS));
  ASSERT_NE(Chooser(), nullptr);
  EXPECT_EQ(Chooser()->SurfaceIndex, 2);
  EXPECT_TRUE(Chooser()->InsideProperties());
  ChooseSchott("n-sf5");
  ClickControl(ChooserControl(IDC_GLASS_COPY));
  EXPECT_EQ(system_.Surface(2)->General.Glass, "n-sf5_schott");
  EXPECT_EQ(Cell(2), "n-sf5_schott");
  // Another row, the same chooser.
  Activate(0);
  TGlassFolder* chooser = Chooser();
  ClickControl(folder_->surfacesPage->GetDlgItem(IDC_SURFACES_GLASS));
  EXPECT_EQ(Chooser(), chooser);
  ChooseSchott("f2");
  ClickControl(ChooserControl(IDC_GLASS_COPY));
  EXPECT_EQ(Cell(0), "f2_schott");
  EXPECT_EQ(system_.Surface(2)->General.Glass, "n-sf5_schott");
  ClickControl(Chooser()->GetDlgItem(IDCANCEL));
  EXPECT_EQ(Chooser(), nullptr);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(PropertiesFolder, OkOfTheChooserGivesItsPageAndTheGlassOfTheActiveRow) {
  Open();
  Activate(1);
  ClickControl(folder_->surfacesPage->GetDlgItem(IDC_SURFACES_GLASS));
  ASSERT_NE(Chooser(), nullptr);
  Activate(3);  // the user moves on in the grid while the chooser is open
  Chooser()->SelectPageByDialog(Chooser()->GlassPage);
  ChooseSchott("n-sf5");
  Chooser()->SelectPageByDialog(Chooser()->PropertyPage);
  RunUntilIdle();
  SendMessage(Chooser()->GetHandle(), WM_COMMAND, IDOK, 0);
  RunUntilIdle();
  EXPECT_EQ(folder_->surfacesPage->ChooserTab, 1);
  EXPECT_EQ(system_.Surface(3)->General.Glass, "n-sf5_schott");
  EXPECT_EQ(system_.Surface(1)->General.Glass, "N-BK7_schott");
  EXPECT_EQ(Cell(3), "n-sf5_schott");
  EXPECT_EQ(Chooser(), nullptr);
}

TEST_F(PropertiesFolder, CancelPutsTheSystemBackAndOkKeepsTheChangeAsAnUndoStep) {
  struct Case {
    int button;
    const char* glassAfter;
    int modified;
  };
  const Case cases[] = {{IDCANCEL, "f5_schott", 0}, {IDOK, "f2_schott", 1}};
  for (const Case& c : cases) {
    system_.Surface(0)->General.Glass = "f5_schott";
    system_.Modified = 0;
    const int undoBefore = system_.UndoCounter;
    Open();
    TypeInto(0, "f2_schott");
    folder_->CommitCurrentPage();
    ASSERT_EQ(system_.Surface(0)->General.Glass, "f2_schott");
    SendMessage(folder_->GetHandle(), WM_COMMAND, static_cast<WPARAM>(c.button), 0);
    RunUntilIdle();
    EXPECT_EQ(system_.Surface(0)->General.Glass, c.glassAfter) << c.button;
    EXPECT_EQ(system_.Count(), 4);
    EXPECT_EQ(system_.Modified, c.modified) << c.button;
    EXPECT_EQ(system_.UndoCounter - undoBefore, c.modified) << c.button;
    EXPECT_FALSE(folder_->IsWindow());
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(PropertiesFolder, TheCaptionNamesTheConfiguration) {
  Open();
  char caption[64] = {};
  GetWindowText(folder_->GetHandle(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Properties");
  system_.AddConfiguration();
  system_.AddConfiguration();
  system_.ApplyConfiguration(1);
  folder_->RefreshPages();
  GetWindowText(folder_->GetHandle(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Properties. Configuration: 2/3.");
}

TEST_F(PropertiesFolder, GalleryPropertiesFolder) {
  system_.Surface(3)->EditData->Selected = 1;
  Open();
  Activate(1);
  RunUntilIdle();
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_properties_folder.png", &error)) << error;
}

}  // namespace
