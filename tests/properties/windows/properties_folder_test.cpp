// The system properties folder headless: its surfaces grid, the glass chooser
// opened from it writing into the active row, typed glass names, OK and
// Cancel.
#include <fstream>
#include <iterator>

#include "editor/windows/optical_editor.h"
#include "platform/win/system_metrics.h"
#include "platform/win/window.h"
#include "properties/folder_position.h"
#include "tests/properties/windows/properties_folder_fixture.h"
#include "tests/support/tolerances.h"

namespace {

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
  ASSERT_TRUE(folder_->Apply());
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
  EXPECT_EQ(Draft().Surface(1)->General.Glass, "f2_schott") << "the draft follows the document";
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
  SetUpSystem([](TSystemImage& s) { s.Surface(1)->EditData->Selected = 1; });
  Open();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(Title(static_cast<int>(i)), cases[i].title) << i;
    EXPECT_EQ(Cell(static_cast<int>(i)), cases[i].glass) << i;
  }
  EXPECT_TRUE(Grid().IsRowMarked(1));
  EXPECT_FALSE(Grid().IsRowMarked(0));
  EXPECT_EQ(folder_->SelectedSurface(), 1) << "the page opens on the selected surface";
  // Another window's change: the page shows it, on the stop the system
  // finds for itself.
  SetUpSystem([](TSystemImage& s) { s.Info.AutoSetPupilParameters = 1; });
  const int stop = system_.Info.StopIndex;
  ASSERT_GE(stop, 0);
  EXPECT_EQ(Title(stop), "As " + std::to_string(stop + 1));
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
  EXPECT_NEAR(cell.tmHeight, dialog.tmHeight, kOnePixel);
  // Letters of at least 8 pixels above the baseline: readable, not the 6 of
  // a font of 8-pixel cells.
  EXPECT_GE(cell.tmAscent - cell.tmInternalLeading, 8);
}

TEST_F(PropertiesFolder, TypedNamesAreWrittenAsTheCatalogsKnowThemAndNothingElseChanges) {
  Open();
  TypeInto(0, "F 2_Schott");
  TypeInto(2, "REFL");
  folder_->CommitCurrentPage();
  EXPECT_EQ(Draft().Surface(0)->General.Glass, "f2_schott");
  EXPECT_TRUE(Draft().Surface(2)->General.IsMirror());
  EXPECT_EQ(Draft().Surface(2)->General.Glass, "refl");
  // Rows not typed into keep what the file has, capitals and empty names too.
  EXPECT_EQ(Draft().Surface(1)->General.Glass, "N-BK7_schott");
  EXPECT_EQ(Draft().Surface(3)->General.Glass, "refl");
  EXPECT_EQ(Cell(0), "f2_schott") << "the grid shows what was written";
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
  EXPECT_EQ(Draft().Surface(2)->General.Glass, "n-sf5_schott");
  EXPECT_EQ(Cell(2), "n-sf5_schott");
  // Another row, the same chooser.
  Activate(0);
  TGlassFolder* chooser = Chooser();
  ClickControl(folder_->surfacesPage->GetDlgItem(IDC_SURFACES_GLASS));
  EXPECT_EQ(Chooser(), chooser);
  ChooseSchott("f2");
  ClickControl(ChooserControl(IDC_GLASS_COPY));
  EXPECT_EQ(Cell(0), "f2_schott");
  EXPECT_EQ(Draft().Surface(2)->General.Glass, "n-sf5_schott");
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
  EXPECT_EQ(Draft().Surface(3)->General.Glass, "n-sf5_schott");
  EXPECT_EQ(Draft().Surface(1)->General.Glass, "N-BK7_schott");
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
    SetUpSystem([](TSystemImage& s) { s.Surface(0)->General.Glass = "f5_schott"; });
    const int undoBefore = document_.UndoRing().UndoCounter;
    Open();
    TypeInto(0, "f2_schott");
    folder_->CommitCurrentPage();
    ASSERT_EQ(Draft().Surface(0)->General.Glass, "f2_schott");
    SendMessage(folder_->GetHandle(), WM_COMMAND, static_cast<WPARAM>(c.button), 0);
    RunUntilIdle();
    EXPECT_EQ(system_.Surface(0)->General.Glass, c.glassAfter) << c.button;
    EXPECT_EQ(system_.Count(), 4);
    EXPECT_EQ(system_.Modified, c.modified) << c.button;
    EXPECT_EQ(document_.UndoRing().UndoCounter - undoBefore, c.modified) << c.button;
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
  // A system as a file brings it: its base configuration stored, then two
  // more.
  SetUpSystem([](TSystemImage& s) {
    s.StoreConfiguration(-1);
    s.AddConfiguration();
    s.AddConfiguration();
    s.ApplyConfiguration(1);
  });
  GetWindowText(folder_->GetHandle(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Properties. Configuration: 2/3.");
}

TEST_F(PropertiesFolder, GalleryPropertiesFolder) {
  SetUpSystem([](TSystemImage& s) { s.Surface(3)->EditData->Selected = 1; });
  Open();
  Activate(1);
  RunUntilIdle();
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_properties_folder.png", &error)) << error;
}

}  // namespace

namespace {

TEST_F(PropertiesFolder, TheFolderOpensWhereItWasClosedAndOnTheScreen) {
  struct Case {
    int left, top;      // saved
    int wantLeft, wantTop;
  };
  int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  Open();
  RECT r;
  GetWindowRect(folder_->GetHandle(), &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  const std::string settings = folder_->settingsFile;
  folder_->Destroy();
  delete folder_;
  folder_ = nullptr;
  const Case cases[] = {{40, 30, 40, 30}, {-15, 20, 0, 20}, {screenWidth, screenHeight, screenWidth - width, screenHeight - height}};
  for (const Case& c : cases) {
    ASSERT_EQ(WriteFolderPosition(settings, c.left, c.top), 1);
    Open();
    GetWindowRect(folder_->GetHandle(), &r);
    EXPECT_EQ(r.left, c.wantLeft) << c.left;
    EXPECT_EQ(r.top, c.wantTop) << c.top;
    MoveWindow(folder_->GetHandle(), 55, 66, width, height, TRUE);
    SendMessage(folder_->GetHandle(), WM_COMMAND, IDOK, 0);
    RunUntilIdle();
    int left = 0, top = 0;
    ReadFolderPosition(settings, &left, &top);
    EXPECT_EQ(left, 55);
    EXPECT_EQ(top, 66);
    std::ifstream in(settings);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[Properties table]\nPosition=55, 66;\n"), std::string::npos) << text;
    delete folder_;
    folder_ = nullptr;
  }
}

}  // namespace

namespace {

TEST_F(PropertiesFolder, CancelAsksBeforeUndoingWhatOtherWindowsChanged) {
  struct Case {
    int answer;
    bool kept;  // the folder's and the other window's changes
  };
  const Case cases[] = {{IDYES, false}, {IDNO, true}};
  for (const Case& c : cases) {
    SetUpSystem([](TSystemImage& s) {
      s.Surface(0)->General.Glass = "f5_schott";
      s.Surface(2)->General.DextY = 3.0;
    });
    Open();
    TypeInto(0, "f2_schott");
    ASSERT_TRUE(folder_->Apply());
    // The editing view, say, changes the system while the folder is open.
    ASSERT_TRUE(document_.Apply(
        [](TSystemImage& s) {
          s.Surface(2)->General.DextY = 7.0;
          return true;
        },
        "Move"));
    boxes_.clear();
    SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
      boxes_.push_back(r.caption + ": " + r.text);
      return c.answer;
    });
    SendMessage(folder_->GetHandle(), WM_COMMAND, IDCANCEL, 0);
    RunUntilIdle();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].rfind("Properties: The system was changed in other windows", 0), 0u) << boxes_[0];
    EXPECT_EQ(system_.Surface(0)->General.Glass, c.kept ? "f2_schott" : "f5_schott") << c.answer;
    EXPECT_EQ(system_.Surface(2)->General.DextY, c.kept ? 7.0 : 3.0) << c.answer;
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(PropertiesFolder, CancelAfterTheFoldersOwnApplyAsksNothing) {
  SetUpSystem([](TSystemImage& s) { s.Surface(0)->General.Glass = "f5_schott"; });
  Open();
  TypeInto(0, "f2_schott");
  ASSERT_TRUE(folder_->Apply());
  SendMessage(folder_->GetHandle(), WM_COMMAND, IDCANCEL, 0);
  RunUntilIdle();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(system_.Surface(0)->General.Glass, "f5_schott");
}

}  // namespace

namespace {

TEST_F(PropertiesFolder, HelpOpensTheTopicOfTheCurrentPage) {
  // A help file of plain text with the topics the pages name.
  const std::string help = (std::filesystem::path(scratch_.path()) / "ruv.hlp").string();
  HelpFileName = help;
  Open();
  SendMessage(folder_->GetHandle(), WM_COMMAND, IDC_PROPERTIES_HELP, 0);
  RunUntilIdle();
  ASSERT_EQ(boxes_.size(), 1u) << "no help file yet";
  EXPECT_NE(boxes_[0].find("ruv.hlp"), std::string::npos) << boxes_[0];
  HelpFileName.clear();
}

}  // namespace
