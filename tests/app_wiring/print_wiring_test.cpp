// File > Print with the editor's windows behind it: every ticked part of
// the report is printed, the pictures of the optical scheme, the aberration
// curves and the spot diagram on one page, the tables in a document of
// their own; without a print queue each PDF goes where the user says,
// starting in the system's folder; the windows the report opened close again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/wiring/editor_wiring.h"
#include "editor/editor_hooks.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/file_dialog.h"
#include "platform/testing/dialog_scripts.h"
#include "resources/properties_ids.h"
#include "tests/editor/editor_frame_support.h"
#include "tests/ui/printing/printed_pages.h"
#include "tests/ui/printing/scoped_print_jobs.h"

namespace {

class PrintWiring : public EditorFrameTest {
 protected:
  void SetUp() override {
    EditorFrameTest::SetUp();
    InstallViewerEntryPoints();
    hooks = ProgramEditorHooks();
  }
  void TearDown() override {
    SetCommonDialogAnswerer({});
    EditorFrameTest::TearDown();
  }
};

TEST_F(PrintWiring, EveryTickedPartIsPrintedWhereTheUserSays) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  ASSERT_EQ(editor.OpenWindowOf(CM_ABERRATIONS), nullptr);
  const ScopedEnvironment noQueue("PATH", "");
  std::vector<std::string> startedIn, written;
  SetCommonDialogAnswerer([&](CommonDialog& dialog) {
    auto* files = dynamic_cast<FileDialog*>(&dialog);
    ASSERT_TRUE(files);
    startedIn.push_back(files->directory());
    written.push_back(Path("report" + std::to_string(written.size()) + ".pdf").string());
    files->TypeFileName(written.back());
    files->PressOk();
  });
  WhenDialogOpens("Print System", [](HWND dialog) {
    for (int id : {IDC_PRINT_SCHEME, IDC_PRINT_ABERRATIONS, IDC_PRINT_SPOT}) ::CheckDlgButton(dialog, id, BST_CHECKED);
    ::PostMessage(dialog, WM_COMMAND, IDOK, 0);
  });
  Command(CM_PRINT);
  EXPECT_EQ(UnansweredDialogs(), 0);
  ASSERT_EQ(written.size(), 2u) << "the pictures, then the tables";
  for (const std::string& folder : startedIn) EXPECT_EQ(std::filesystem::path(folder), Path("os"));

  const std::string pictures = PdfText(written[0]);
  for (const char* title : {"Optical System", "Aberrations", "Spot diagram"})
    EXPECT_NE(pictures.find(title), std::string::npos) << title << " in\n" << pictures;
  EXPECT_EQ(PdfPages(written[0]), 1);
  // The scheme, two curve plots and the spot diagram.
  EXPECT_EQ(PdfImages(written[0]).size(), 4u);
  EXPECT_NE(PdfText(written[1]).find("Surfaces common parameters"), std::string::npos);

  // What the report opened it closed again.
  EXPECT_EQ(editor.OpenWindowOf(CM_ABERRATIONS), nullptr);
  EXPECT_EQ(editor.OpenWindowOf(CM_SPOT_DIAGRAM), nullptr);
}

}  // namespace
