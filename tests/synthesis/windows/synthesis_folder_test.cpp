// The image-synthesis folder driven headless over a perfect mirror: its
// pages, the colour picture in every mode, the energy zone, the sections,
// and the system given back on close. Every window is written as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>
#include <string>

#include "editor/system_document.h"
#include "platform/controls/button.h"
#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/file_dialog.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/controls/message_box_reports.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/picture_raster.h"
#include "synthesis/test_image.h"
#include "synthesis/windows/colour_picture.h"
#include "synthesis/windows/energy_page.h"
#include "synthesis/windows/object_page.h"
#include "synthesis/windows/settings_page.h"
#include "synthesis/windows/test_object_folder.h"
#include "synthesis_folder_fixture.h"
#include "platform/system/report_sink.h"
#include "tests/support/scratch_directory.h"

namespace {

TEST_F(SynthesisFolder, PagesAreDrawn) {
  const char* names[] = {"object", "psf", "detector", "energy", "settings"};
  for (int i = 0; i < 5; ++i) {
    folder_->SelectPage(i);
    RunUntilIdle();
    Save(folder_->GetHandle(), std::string("gallery_synthesis_") + names[i] + "_page.png");
  }
  EXPECT_EQ(synthesis_.run->matrixSize, 256);
  EXPECT_TRUE(IsWindowEnabled(folder_->GetDlgItem(IDC_SYNTHESIS_3D)));
}

TEST_F(SynthesisFolder, ColourPictureInEveryMode) {
  SmallRun();
  TColorPicture* picture = folder_->CmColor();
  ASSERT_NE(picture, nullptr);
  RunUntilIdle();
  EXPECT_EQ(folder_->files.Nx(), 3);
  EXPECT_NE(picture->title.find("Total"), std::string::npos);
  struct Mode {
    UINT command;
    const char* name;
  } modes[] = {{CM_PICTURE_GRAY, "gray"}, {CM_PICTURE_NATURAL, "natural"},
               {CM_PICTURE_PSEUDO, "pseudo"}, {CM_PICTURE_TV, "tv"}};
  for (const Mode& m : modes) {
    picture->CmColorScale(m.command);
    RunUntilIdle();
    Save(picture->GetHandle(), std::string("gallery_synthesis_picture_") + m.name + ".png");
  }
  EXPECT_EQ(picture->mode, kTvColors | kLineSpectrum);
  // The folder heard the new mode.
  EXPECT_EQ(synthesis_.run->colourMode, kTvColors | kLineSpectrum);
  EXPECT_EQ(folder_->settingsPage->colorScaleList, 3);
}

TEST_F(SynthesisFolder, ObjectColourMapShowsTheObjectItself) {
  SmallRun();
  TColorPicture* picture = folder_->ShowObjectColorMap();
  ASSERT_NE(picture, nullptr);
  RunUntilIdle();
  EXPECT_EQ(picture->title, "Image: Radial mira");
  EXPECT_EQ(folder_->radialMira.state, 1);
  EXPECT_EQ(folder_->state, 0);  // the image itself is not formed
  Save(picture->GetHandle(), "gallery_synthesis_object_map.png");
}

TEST_F(SynthesisFolder, EnergyZoneIsMeasuredAndOutlined) {
  SmallRun();
  TColorPicture* picture = folder_->CmColor();
  ASSERT_NE(picture, nullptr);
  TTestLight& energy = *folder_->energyPage;
  const TTestImage& run = *synthesis_.run;
  energy.zone = {1, run.pixelSize * 64, run.pixelSize * 64, 0.0, 0.0, 0};
  energy.showZone = 1;
  energy.TransferToControls();
  energy.Recalculate();
  EXPECT_NEAR(energy.result.energyInZone, 100.0, 5.0);  // the ellipse misses the corners
  energy.zone.shape = 0;
  energy.TransferToControls();
  energy.Recalculate();
  EXPECT_NEAR(energy.result.energyInZone, 100.0, 1e-6);
  energy.zone = {1, run.pixelSize * 20, run.pixelSize * 12, 0.0, 0.0, 0};
  energy.TransferToControls();
  picture->Redraw(0);
  RunUntilIdle();
  Save(picture->GetHandle(), "gallery_synthesis_energy_zone.png");
  folder_->SelectPage(3);
  RunUntilIdle();
  Save(folder_->GetHandle(), "gallery_synthesis_energy_result.png");
}

TEST_F(SynthesisFolder, SectionsOpenOnlyInsideTheImage) {
  SmallRun();
  TColorPicture* picture = folder_->CmColor();
  ASSERT_NE(picture, nullptr);
  const auto windows = [] {
    std::vector<HWND> all;
    EnumWindows([](HWND h, LPARAM list) { reinterpret_cast<std::vector<HWND>*>(list)->push_back(h); return TRUE; },
                reinterpret_cast<LPARAM>(&all));
    return all;
  };
  const std::vector<HWND> before = windows();
  picture->clickX = -5;
  picture->clickY = 10;
  picture->CmEnergySections();
  EXPECT_EQ(windows().size(), before.size());
  picture->clickX = picture->GetBitmapSize().cx / 2;
  picture->clickY = picture->GetBitmapSize().cy / 2;
  picture->CmEnergySections();
  RunUntilIdle();
  const std::vector<HWND> after = windows();
  ASSERT_EQ(after.size(), before.size() + 2);
  // The user closes the two profiles.
  int shown = 0;
  for (HWND h : after)
    if (std::find(before.begin(), before.end(), h) == before.end()) {
      Save(h, "gallery_synthesis_energy_section_" + std::to_string(shown++) + ".png");
      SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
  RunUntilIdle();
  EXPECT_EQ(windows().size(), before.size());
}

TEST_F(SynthesisFolder, RealAndIzoplanarButtonsSetTheImageKindOnly) {
  TTestImage& run = *synthesis_.run;
  const HWND page = folder_->settingsPage->GetHandle();
  struct Press {
    int button, real;
  } presses[] = {{IDC_SETTINGS_REAL, 1}, {IDC_SETTINGS_REAL, 1}, {IDC_SETTINGS_IZOPLANAR, 0},
                 {IDC_SETTINGS_IZOPLANAR, 0}, {IDC_SETTINGS_REAL, 1}};
  for (const Press& p : presses) {
    SendMessage(page, WM_COMMAND, MAKEWPARAM(p.button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, p.button)));
    RunUntilIdle();
    EXPECT_EQ(run.realImage, p.real);
    EXPECT_EQ(folder_->files.Count(), 0);  // nothing computed
  }
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_SETTINGS_GENERATION)));
}

// The Parameters menu as the user works it: the dialog's file is typed,
// fields are read back from the page controls.
class SynthesisParameters : public SynthesisFolder {
 protected:
  void TearDown() override {
    SetCommonDialogAnswerer({});
    SynthesisFolder::TearDown();
  }
  // The next file dialog gets this name typed and OK; its start directory
  // and filters are kept.
  void AnswerFileDialog(const std::string& name) {
    SetCommonDialogAnswerer([this, name](CommonDialog& dialog) {
      auto& files = dynamic_cast<FileDialog&>(dialog);
      shownFilters.clear();
      for (const FileFilter& f : files.filters()) shownFilters.push_back(f.description);
      files.TypeFileName(name);
      files.PressOk();
    });
  }
  void Command(int id) {
    ::SendMessage(folder_->GetHandle(), WM_COMMAND, static_cast<WPARAM>(id), 0);
    RunUntilIdle();
  }
  std::string Field(TWindow* page, int id) {
    char text[64] = {};
    ::GetDlgItemText(page->GetHandle(), id, text, sizeof text);
    return text;
  }
  static std::string Contents(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  ScratchDirectory dir_;
  std::vector<std::string> shownFilters;
};

TEST_F(SynthesisParameters, MenuHoldsTheFourCommandsAndHelp) {
  const HMENU bar = ::GetMenu(folder_->GetHandle());
  ASSERT_NE(bar, nullptr);
  char text[64] = {};
  ::GetMenuString(bar, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&Parameters");
  const HMENU popup = ::GetSubMenu(bar, 0);
  ASSERT_NE(popup, nullptr);
  const struct {
    int position;
    UINT id;
    const char* text;
  } items[] = {{0, 101, "&Read"}, {1, 102, "&Save"}, {2, 12210, "Save &As..."},
               {4, 103, "&Default"}, {5, 10075, "&Help"}};
  for (const auto& item : items) {
    SCOPED_TRACE(item.text);
    EXPECT_EQ(::GetMenuItemID(popup, item.position), item.id);
    ::GetMenuString(popup, item.position, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, item.text);
  }
}

TEST_F(SynthesisParameters, SaveAsWritesTheFieldsAndReadBringsThemBack) {
  TTestObjectParent* page = folder_->objectPage;
  folder_->SelectPage(0);
  RunUntilIdle();
  ::SetDlgItemText(page->GetHandle(), IDC_OBJECT_STROKES, "33");
  ::SetDlgItemText(page->GetHandle(), IDC_OBJECT_GROUPS, "3");
  const std::string name = dir_ / "mine.tti";
  AnswerFileDialog(name);
  Command(CM_SETTINGS_SAVE_AS);
  EXPECT_EQ(shownFilters, (std::vector<std::string>{"Settings(*.tti)", "All files (*.*)"}));
  EXPECT_EQ(folder_->settingsFile, name);
  const std::string saved = Contents(name);
  EXPECT_NE(saved.find("[Radial mira]\nNStrokes=33\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[Square mira]\nNGroup=3\n"), std::string::npos) << saved;

  // Default: first choices, no file touched.
  Command(CM_SETTINGS_DEFAULT);
  EXPECT_EQ(Field(page, IDC_OBJECT_STROKES), "20");
  EXPECT_EQ(Field(page, IDC_OBJECT_GROUPS), "1");
  EXPECT_EQ(folder_->objectType, 1);
  EXPECT_EQ(synthesis_.run->matrixSize, 128);
  EXPECT_TRUE(::IsDlgButtonChecked(page->GetHandle(), IDC_OBJECT_UNIT_MINUTES));
  EXPECT_TRUE(::IsDlgButtonChecked(page->GetHandle(), IDC_OBJECT_SPACE));
  EXPECT_EQ(Contents(name), saved);

  AnswerFileDialog(name);
  Command(CM_SETTINGS_READ);
  EXPECT_EQ(Field(page, IDC_OBJECT_STROKES), "33");
  EXPECT_EQ(Field(page, IDC_OBJECT_GROUPS), "3");
  EXPECT_EQ(synthesis_.run->matrixSize, 256);

  // Save writes the current file without asking.
  ::SetDlgItemText(page->GetHandle(), IDC_OBJECT_STROKES, "44");
  SetCommonDialogAnswerer([](CommonDialog&) { ADD_FAILURE() << "Save asked for a name"; });
  Command(CM_SETTINGS_SAVE);
  EXPECT_NE(Contents(name).find("NStrokes=44\n"), std::string::npos);
}

TEST_F(SynthesisParameters, DamagedFileIsRefusedWithAMessageAndNothingChanges) {
  TTestObjectParent* page = folder_->objectPage;
  ::SetDlgItemText(page->GetHandle(), IDC_OBJECT_STROKES, "33");
  folder_->TransferFromControls();
  const std::string good = dir_ / "good.tti", bad = dir_ / "bad.tti";
  AnswerFileDialog(good);
  Command(CM_SETTINGS_SAVE_AS);
  const std::string damaged = "[Radial mira]\nNStrokes=7\n\n[Objects settings]\nTypeList=12\n";
  std::ofstream(bad, std::ios::binary) << damaged;
  HeadlessReportSink().Clear();
  AnswerFileDialog(bad);
  Command(CM_SETTINGS_READ);
  const std::vector<std::string> warnings = HeadlessReportSink().Texts(TReport::Kind::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "\"" + bad + "\" is damaged: a choice is out of range.");
  EXPECT_EQ(Field(page, IDC_OBJECT_STROKES), "33");
  EXPECT_EQ(folder_->radialMira.nStrokes, 33);
  EXPECT_EQ(Contents(bad), damaged);
  // The refused file did not become the current one: Save writes the
  // pages as they were over the good file and leaves the damaged one alone.
  EXPECT_EQ(folder_->settingsFile, good);
  Command(CM_SETTINGS_SAVE);
  EXPECT_NE(Contents(good).find("NStrokes=33\n"), std::string::npos);
  EXPECT_EQ(Contents(bad), damaged);
}

TEST_F(SynthesisParameters, AFileTheSystemCannotTakeIsRefusedAndNothingChanges) {
  TTestObjectParent* page = folder_->objectPage;
  ::SetDlgItemText(page->GetHandle(), IDC_OBJECT_STROKES, "33");
  folder_->TransferFromControls();
  const std::string current = folder_->settingsFile;
  const std::string other = dir_ / "other.tti";
  const auto file = [](int beam) {
    return "[Common settings]\nMatrixSizeList=0\nUnitBtn=1\n\n[Radial mira]\nNStrokes=7\n\n[PSF]\nBeamList=" +
           std::to_string(beam) + "\n";
  };
  // The mirror has two beams: a third is refused.
  std::ofstream(other, std::ios::binary) << file(2);
  HeadlessReportSink().Clear();
  AnswerFileDialog(other);
  Command(CM_SETTINGS_READ);
  EXPECT_EQ(HeadlessReportSink().Texts(TReport::Kind::Warning),
            std::vector<std::string>{"\"" + other + "\" does not suit this system: BeamList=2 names no beam of its 2."});
  EXPECT_EQ(folder_->radialMira.nStrokes, 33);
  EXPECT_EQ(Field(page, IDC_OBJECT_STROKES), "33");
  EXPECT_EQ(synthesis_.run->matrixSize, 256);
  EXPECT_EQ(folder_->settingsFile, current);

  std::ofstream(other, std::ios::binary) << file(1);
  HeadlessReportSink().Clear();
  AnswerFileDialog(other);
  Command(CM_SETTINGS_READ);
  EXPECT_TRUE(HeadlessReportSink().Texts(TReport::Kind::Warning).empty());
  EXPECT_EQ(Field(page, IDC_OBJECT_STROKES), "7");
  EXPECT_EQ(synthesis_.run->matrixSize, 64);
  EXPECT_EQ(folder_->psf.beamIndex, 1);
  EXPECT_EQ(folder_->settingsFile, other);
}

TEST_F(SynthesisFolder, ClosingGivesTheSystemBackAndClearsTheRun) {
  SmallRun();
  ASSERT_NE(folder_->CmColor(), nullptr);
  const std::string work = synthesis_.run->work.Path();
  EXPECT_FALSE(std::filesystem::is_empty(work));
  folder_->Destroy();
  delete folder_;
  folder_ = nullptr;
  const TSystemImage& system = document_.System();
  EXPECT_EQ(system.Info.Nd, savedNd_);
  EXPECT_EQ(system.Info.Discrete, savedDiscrete_);
  EXPECT_EQ(system.Info.Difrac, savedDifrac_);
  EXPECT_EQ(synthesis_.run, nullptr);
  EXPECT_FALSE(std::filesystem::exists(work));
}

}  // namespace
