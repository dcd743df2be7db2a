// The PSF folder and the image-synthesis folder compute with sampling of
// their own: while they are open, with their node counts changed and their
// results computed, the user's file and the undo snapshots hold what the
// user committed, byte for byte. And a synthesis over glasses tells of
// absent glasses once, naming only those.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/system_document.h"
#include "mirror_document.h"
#include "synthesis_folder_fixture.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "platform/controls/combo_box.h"
#include "platform/testing/run_queue.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/windows/object_page.h"
#include "synthesis/windows/psf_folder.h"
#include "synthesis/windows/settings_page.h"
#include "synthesis/windows/test_object_folder.h"
#include "tests/support/file_contents.h"
#include "tests/support/report_log.h"
#include "tests/support/scratch_directory.h"

namespace {

constexpr int kPsfGridSide32 = 0;  // first entry of the PSF folder's size list

// The folders' mirror with the node count the file keeps.
bool PrepareMirrorOf64Nodes(TSystemImage& system) {
  system.Info.Nd = 64;
  return PrepareMirror(system);
}

// A real change of the design: the mirror's semi-aperture.
bool WidenTheMirror(TSystemImage& system) {
  TGeneralParameters g = system.Surface(1)->GetGeneralParameters();
  g.DextY = g.DextX = 6.0;
  system.Surface(1)->SetGeneralParameters(&g);
  return true;
}

// Both folders open on the document, each with its node count changed and
// its result computed.
class OpenFolders {
 public:
  explicit OpenFolders(TSystemDocument& document) {
    psf_ = new TShowPSFFolder(nullptr, document, shared_);
    EXPECT_TRUE(psf_->Create());
    synthesis_ = new TTestObjectFolder(nullptr, document, shared_);
    EXPECT_TRUE(synthesis_->Create());
    RunUntilIdle();
    TShowPSF& page = *psf_->psfPage;
    ::SendDlgItemMessage(page.GetHandle(), IDC_PSFWIN_SIZE, CB_SETCURSEL, kPsfGridSide32, 0);
    EXPECT_EQ(page.CmCalculate(), 1);
    EXPECT_EQ(page.sampling.Nd, 32);
    synthesis_->settingsPage->matrixSizeList = 0;  // 64 x 64
    synthesis_->settingsPage->TransferToControls();
    synthesis_->objectType = 1;
    synthesis_->objectPage->TransferToControls();
    EXPECT_EQ(synthesis_->ComputeOnly(), 1);
  }
  ~OpenFolders() {
    for (TWindow* w : {static_cast<TWindow*>(synthesis_), static_cast<TWindow*>(psf_)}) {
      w->Destroy();
      delete w;
    }
  }

 private:
  TSynthesisSession shared_;
  TShowPSFFolder* psf_;
  TTestObjectFolder* synthesis_;
};

TEST(DocumentUntouched, SaveWithTheFoldersOpenWritesTheSameFile) {
  ReportLog reports;
  ScratchDirectory dir;
  const std::string file = dir / "mirror.os";
  TSystemDocument document;
  ASSERT_TRUE(document.Restore(PrepareMirrorOf64Nodes));
  // The first save names the system; the file names it from then on.
  ASSERT_EQ(document.Save(file.c_str()), 1);
  ASSERT_EQ(document.Save(file.c_str()), 1);
  const std::string closed = ReadBytes(file);
  {
    OpenFolders folders(document);
    ASSERT_EQ(document.Save(file.c_str()), 1);
    EXPECT_EQ(ReadBytes(file), closed);
  }
  ASSERT_EQ(document.Save(file.c_str()), 1);
  EXPECT_EQ(ReadBytes(file), closed);
}

TEST(DocumentUntouched, AnUndoStepWithTheFoldersOpenHoldsTheSameSystem) {
  ReportLog reports;
  std::string closed;
  {
    TSystemDocument document;
    ASSERT_TRUE(document.Restore(PrepareMirrorOf64Nodes));
    ASSERT_TRUE(document.Apply(WidenTheMirror, "Widen"));
    closed = ReadBytes(document.UndoRing().UndoFileName(document.UndoRing().UndoCounter));
    ASSERT_FALSE(closed.empty());
  }
  TSystemDocument document;
  ASSERT_TRUE(document.Restore(PrepareMirrorOf64Nodes));
  OpenFolders folders(document);
  ASSERT_TRUE(document.Apply(WidenTheMirror, "Widen"));
  EXPECT_EQ(ReadBytes(document.UndoRing().UndoFileName(document.UndoRing().UndoCounter)), closed);
}

}  // namespace

namespace {

// The achromatic doublet of the examples, with its glasses from the
// program's catalog, in the document.
class SynthesisOverGlasses : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramGlassCatalog(&catalog_);
    ASSERT_EQ(document_.Open((std::string(RUV_SOURCE_DIR) + "/data/os/achromatic_doublet.os").c_str()), 1);
  }
  void TearDown() override { SetProgramGlassCatalog(nullptr); }
  // The glass warnings of a small isoplanar and a small real image.
  std::vector<std::string> GlassWarningsOfASynthesis() {
    reports_.Clear();
    auto* folder = new TTestObjectFolder(nullptr, document_, synthesis_);
    EXPECT_TRUE(folder->Create());
    RunUntilIdle();
    folder->settingsPage->matrixSizeList = 0;  // 64 x 64
    folder->settingsPage->TransferToControls();
    EXPECT_EQ(folder->ComputeOnly(), 1);
    folder->settingsPage->SetImageKind(1);
    EXPECT_EQ(folder->ComputeOnly(), 1);
    folder->Destroy();
    delete folder;
    std::vector<std::string> glass;
    for (const std::string& text : reports_.Texts(TReport::Kind::Warning))
      if (text.find("glasses") != std::string::npos) glass.push_back(text);
    return glass;
  }

  ReportLog reports_;
  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  TSystemDocument document_;
  TSynthesisSession synthesis_;
};

TEST_F(SynthesisOverGlasses, ValidGlassesGiveNoWarning) {
  EXPECT_EQ(GlassWarningsOfASynthesis(), std::vector<std::string>{});
}

TEST_F(SynthesisOverGlasses, AnAbsentGlassIsToldOnceByName) {
  ASSERT_TRUE(document_.Restore([](TSystemImage& system) {
    TGeneralParameters g = system.Surface(2)->GetGeneralParameters();
    g.Glass = "NOSUCH_schott";
    system.Surface(2)->SetGeneralParameters(&g);
    return true;
  }));
  EXPECT_EQ(GlassWarningsOfASynthesis(),
            std::vector<std::string>{"These glasses are absent or not transparent:\nNOSUCH_schott"});
}

}  // namespace
