// The folder edits a draft of the document's system: what its pages and its
// glass chooser change reaches the document only by Apply, as one undo step
// or not at all; a glass no catalog knows never reaches it; Undo and the
// changes of other windows reach the draft.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "properties/windows/properties_position_dlg.h"
#include "tests/properties/windows/properties_folder_fixture.h"

namespace {

class FolderDraft : public PropertiesFolder {
 protected:
  void SetUp() override {
    PropertiesFolder::SetUp();
    MakeSinglet();
    OpenAsFile();
  }
  // The name of the undo step the document shows.
  std::string Label() const {
    return document_.UndoRing().UndoLabels[document_.UndoRing().UndoCounter % document_.UndoRing().NStepUndoMax];
  }
  void Answer(int answer) {
    SetMessageBoxAnswerer([this, answer](const MessageBoxRequest& r) {
      boxes_.push_back(r.caption + ": " + r.text);
      return answer;
    });
  }
};

TEST_F(FolderDraft, AGlassNoCatalogKnowsIsWarnedAndLeavesNothingBehind) {
  Open();
  TypeInto(1, "nosuch_glass");
  TypeInto(2, "-60", kRadiusColumn);
  EXPECT_FALSE(folder_->Apply()) << "the step waits for the glass to be mended";
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Warning: These glasses are absent or not transparent:\nnosuch_glass\n", 0), 0u)
      << boxes_[0];
  EXPECT_EQ(Cell(1), "n-bk7_schott") << "the cell shows the glass kept";
  EXPECT_EQ(Draft().Surface(1)->General.Glass, "n-bk7_schott");
  EXPECT_EQ(Draft().Surface(2)->General.R, -60.0) << "what else was typed is kept";
  EXPECT_EQ(system_.Surface(1)->General.Glass, "n-bk7_schott");
  EXPECT_EQ(system_.Surface(2)->General.R, -50.0);

  ASSERT_TRUE(folder_->Apply());
  EXPECT_EQ(system_.Surface(1)->General.Glass, "n-bk7_schott");
  EXPECT_EQ(system_.Surface(2)->General.R, -60.0);
  // Saved, the file reads back with its glass.
  const std::string file = (std::filesystem::path(scratch_.path()) / "saved.os").string();
  ASSERT_EQ(document_.Save(file.c_str()), 1);
  TSystemImage reopened;
  ASSERT_NE(reopened.Read(file.c_str(), 0), 0);
  ASSERT_EQ(reopened.Count(), 4);
  EXPECT_EQ(reopened.Surface(1)->General.Glass, "n-bk7_schott");
  EXPECT_EQ(reopened.Surface(2)->General.R, -60.0);
}

TEST_F(FolderDraft, ARefusedApplyLeavesTheDocumentAsItWasAndTheDraftAsTyped) {
  struct Case {
    const char* what;
    double wavelength;  // of the one spectral line
    int row, column;
    const char* typed;
    bool leavePage;  // to the position page before Apply
    int answer;
    const char* message;
  };
  const Case cases[] = {
      // N-BK7 is tabulated up to about 2.5 micrometres.
      {"an opaque glass", 5.0, 1, kRadiusColumn, "75", true, IDOK,
       "Warning: Glass n-bk7_schott\nis not transparent in spectral range!"},
      {"a missing diameter not determined", 0.55, 2, kDextColumn, "\b", false, IDNO,
       "Warning: All Dext should be determined!\n\n     Determine it?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpSystem([&](TSystemImage& s) {
      s.Info.Spectrum[0].wavelength = c.wavelength;
      s.Info.LambdaW = c.wavelength;
    });
    const TSystemImage before(system_);
    const std::uint64_t revision = document_.Revision();
    const int undo = document_.UndoRing().UndoCounter;
    Open();
    TypeInto(c.row, c.typed, c.column);
    if (c.leavePage) {
      folder_->SelectPageByDialog(folder_->positionPage);
      RunUntilIdle();
      ASSERT_EQ(folder_->CurrentPage(), folder_->positionPage);
    }
    Answer(c.answer);
    boxes_.clear();
    EXPECT_FALSE(folder_->Apply());
    EXPECT_EQ(std::count(boxes_.begin(), boxes_.end(), c.message), 1) << (boxes_.empty() ? "" : boxes_[0]);
    EXPECT_EQ(document_.Revision(), revision);
    EXPECT_EQ(document_.UndoRing().UndoCounter, undo);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(system_.Surface(i)->General.R, before.Surface(i)->General.R) << i;
      EXPECT_EQ(system_.Surface(i)->General.DextY, before.Surface(i)->General.DextY) << i;
    }
    // The draft keeps what was typed, to be mended.
    if (c.column == kRadiusColumn) EXPECT_EQ(Draft().Surface(c.row)->General.R, 75.0);
    if (c.column == kDextColumn) EXPECT_EQ(Draft().Surface(c.row)->General.DextY, 0.5e-5);
    SendMessage(folder_->GetHandle(), WM_COMMAND, IDCANCEL, 0);
    RunUntilIdle();
    EXPECT_FALSE(folder_->IsWindow());
    EXPECT_EQ(document_.Revision(), revision) << "Cancel had nothing to put back";
    EXPECT_EQ(system_.Surface(1)->General.R, 50.0);
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(FolderDraft, TheGlassChooserChangesOnlyTheDraftUntilApply) {
  Open();
  const std::uint64_t revision = document_.Revision();
  const STRING air = system_.Surface(0)->General.Glass;
  Activate(2);
  ClickControl(folder_->surfacesPage->GetDlgItem(IDC_SURFACES_GLASS));
  ASSERT_NE(Chooser(), nullptr);
  ChooseSchott("n-sf5");
  ClickControl(ChooserControl(IDC_GLASS_COPY));
  Activate(0);
  ChooseSchott("f2");
  SendMessage(Chooser()->GetHandle(), WM_COMMAND, IDOK, 0);
  RunUntilIdle();
  EXPECT_EQ(Draft().Surface(2)->General.Glass, "n-sf5_schott");
  EXPECT_EQ(Draft().Surface(0)->General.Glass, "f2_schott");
  EXPECT_EQ(Cell(2), "n-sf5_schott");
  EXPECT_EQ(system_.Surface(2)->General.Glass, air);
  EXPECT_EQ(system_.Surface(0)->General.Glass, air);
  EXPECT_EQ(document_.Revision(), revision);
  ASSERT_TRUE(folder_->Apply());
  EXPECT_EQ(system_.Surface(2)->General.Glass, "n-sf5_schott");
  EXPECT_EQ(system_.Surface(0)->General.Glass, "f2_schott");
  EXPECT_EQ(Label(), "Change properties");
}

TEST_F(FolderDraft, UndoAfterAnApplyGivesBackTheSystemBeforeItAndTheDraftFollows) {
  Open();
  TypeInto(1, "75", kRadiusColumn);
  ASSERT_TRUE(folder_->Apply());
  ASSERT_EQ(system_.Surface(1)->General.R, 75.0);
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(system_.Surface(1)->General.R, 50.0);
  EXPECT_EQ(Draft().Surface(1)->General.R, 50.0);
  EXPECT_EQ(Cell(1, kRadiusColumn), "50.0000");
  // The draft is the document again: Apply gives no step, and Redo still
  // finds the one undone.
  ASSERT_TRUE(folder_->Apply());
  ASSERT_TRUE(document_.Redo());
  EXPECT_EQ(system_.Surface(1)->General.R, 75.0);
  EXPECT_EQ(Draft().Surface(1)->General.R, 75.0);
}

TEST_F(FolderDraft, AnApplyAfterARunOfThePanelIsAnOptimizationAndTheNextAChangeOfProperties) {
  Open();
  // What a run of the panel does: it changes the draft.
  folder_->OwnChange([&] {
    folder_->system->Surface(1)->SetRadius(60.0);
    folder_->SystemChanged();
  });
  EXPECT_EQ(system_.Surface(1)->General.R, 50.0);
  ASSERT_TRUE(folder_->Apply());
  EXPECT_EQ(system_.Surface(1)->General.R, 60.0);
  EXPECT_EQ(Label(), "Optimization");
  TypeInto(2, "-60", kRadiusColumn);
  ASSERT_TRUE(folder_->Apply());
  EXPECT_EQ(Label(), "Change properties");
}

}  // namespace
