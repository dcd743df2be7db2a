// The Properties folder opened from the editor frame with the program's
// entry points: the lens-array page's "3D View" draws the surface's relief
// in a window of the page, a new or opened system closes the optimisation
// panel into the old system's parameter file, and after New no variable of
// the old system stays enabled.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/folder_optimization.h"
#include "app/wiring/editor_wiring.h"
#include "app/wiring/lens_array_viewer_3d.h"
#include "editor/editor_hooks.h"
#include "optimization/windows/optimization_panel.h"
#include "platform/controls/button.h"
#include "properties/lens_array_view_3d.h"
#include "properties/windows/properties_general_info_dlg.h"
#include "properties/windows/properties_lens_array_dlg.h"
#include "properties/windows/properties_surfaces_dlg.h"
#include "properties/windows/surfaces_table.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/properties_ids.h"
#include "tests/app_wiring/program_frame_test.h"
#include "tests/editor/windows/editor_frame_support.h"
#include "ui/tables/table_body.h"
#include "view3d/windows/paint3d.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

class PropertiesWiring : public ProgramFrameTest {
 protected:
  void SetUp() override {
    ProgramFrameTest::SetUp();
    FolderOptimizationMaker() = MakeFolderOptimization;
  }
  void TearDown() override {
    for (HWND w; (w = ::FindWindow("Paint3D", "Lens Arrays")) != nullptr;) ::DestroyWindow(w);
    ProgramFrameTest::TearDown();
    FolderOptimizationMaker() = nullptr;
    LensArrayView3D() = nullptr;
  }
  TSystemPropertiesFolder* OpenFolder() {
    Command(CM_PROPERTIES);
    return dynamic_cast<TSystemPropertiesFolder*>(TWindow::FromHandle(::FindWindow(nullptr, "Properties")));
  }
};

// The shown top-level windows with that caption.
int ShownWindowsCalled(const char* caption) {
  struct Count {
    const char* caption;
    int n;
  } count{caption, 0};
  ::EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        auto& c = *reinterpret_cast<Count*>(p);
        char text[64] = "";
        ::GetWindowText(w, text, sizeof text);
        if (::IsWindowVisible(w) && std::string(text) == c.caption) ++c.n;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count.n;
}

// Lenslets of 4 mm radius on a 3 mm square pitch over the whole surface.
TRasterZone Lenslets() {
  TRasterZone z;
  z.SetDefaults();
  z.PackCoef[0] = z.PackCoef[1] = 3.0;
  z.PackCoef[2] = z.PackCoef[3] = 0.0;
  z.MicroCoef[0] = 4.0;
  return z;
}

struct Colour {
  double red, green, blue;
};

TEST_F(PropertiesWiring, LensArraysThreeDViewDrawsTheReliefInAWindowOfThePage) {
  EXPECT_EQ(LensArrayCells(0), 40);
  EXPECT_EQ(LensArrayCells(3), 320);
  struct Case {
    const char* glass;
    bool mirror;
  };
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  editor.Document().Restore([](TSystemImage& s) {
    TSurface& front = *s.Surface(1);
    front.RasterZones.Allocate(1, 1);
    front.RasterZones[0] = Lenslets();
    return true;
  });
  TSystemPropertiesFolder* folder = OpenFolder();
  ASSERT_NE(folder, nullptr);
  folder->surfacesPage->Table()->Body()->SetActiveCell(kRadiusColumn, 1);
  folder->SelectPageByDialog(folder->rastrPage);
  RunUntilIdle();
  ASSERT_EQ(folder->CurrentPage(), folder->rastrPage) << (messages.empty() ? "" : messages[0]);
  for (const Case c : {Case{"N-SK16_schott", false}, Case{"refl", true}}) {
    SCOPED_TRACE(c.glass);
    // The page shows the folder's draft.
    folder->system->Surface(1)->General.Glass = c.glass;
    const HWND page = folder->rastrPage->GetHandle();
    ASSERT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_RASTR_3D_VIEW)));
    ::SendMessage(page, WM_COMMAND, MAKEWPARAM(IDC_RASTR_3D_VIEW, BN_CLICKED),
                  reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_RASTR_3D_VIEW)));
    RunUntilIdle();
    auto* view = dynamic_cast<TPaint3D*>(TWindow::FromHandle(::FindWindow("Paint3D", "Lens Arrays")));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetParentO(), folder->rastrPage) << "the page owns the window";
    EXPECT_EQ(view->ImageWidth(), 400);
    EXPECT_EQ(view->ImageHeight(), 400);
    // The relief covers the middle of the picture on the dark blue ground,
    // shaded along the blue see-through scale (every other pixel, so that
    // what lies behind shows through) or the grey mirror one.
    int drawn = 0;
    Colour sum{0, 0, 0};
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 400; ++x) {
        const RGBTRIPLE p = view->Driver()->GetPixelColor(x, y);
        if (p.rgbtRed == 0 && p.rgbtGreen == 0 && p.rgbtBlue == 64) continue;
        ++drawn;
        sum.red += p.rgbtRed;
        sum.green += p.rgbtGreen;
        sum.blue += p.rgbtBlue;
      }
    const RGBTRIPLE corner = view->Driver()->GetPixelColor(2, 2);
    EXPECT_EQ(RGB(corner.rgbtRed, corner.rgbtGreen, corner.rgbtBlue), RGB(0, 0, 64));
    ASSERT_GT(drawn, 400 * 400 / 10) << "at least a tenth of the picture";
    const Colour mean{sum.red / drawn, sum.green / drawn, sum.blue / drawn};
    if (c.mirror) {
      EXPECT_NEAR(mean.red, mean.blue, 2.0);
      EXPECT_NEAR(mean.green, mean.blue, 2.0);
    } else {
      EXPECT_GT(mean.blue, mean.red + 30.0);
    }
    std::string error;
    EXPECT_TRUE(SaveWindowPng(view->GetHandle(), std::string("gallery_lens_arrays_3d_") + (c.mirror ? "mirror" : "lens") + ".png",
                              &error))
        << error;
    ::DestroyWindow(view->GetHandle());
    RunUntilIdle();
  }
}

TEST_F(PropertiesWiring, NewSystemLeavesNoVariableOfTheOldOneEnabled) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  TSystemPropertiesFolder* folder = OpenFolder();
  ASSERT_NE(folder, nullptr);
  folder->CmOptimize();
  RunUntilIdle();
  ASSERT_NE(folder->OpenOptimization(), nullptr);
  auto* panel = dynamic_cast<TOptimizationPanel*>(folder->OpenOptimization()->Window());
  ASSERT_NE(panel, nullptr);
  struct Variable {
    const char* type;
    int surface;
    double left, right;
  };
  const Variable variables[] = {{"T", 2, 0.0, 1e10}, {"T", 5, 0.0, 1e10}, {"R", 1, -1e10, 1e10}};
  for (const Variable& v : variables) {
    TParameterDescription p;
    p.Type = v.type;
    p.Surf = v.surface;
    p.Left = v.left;
    p.Right = v.right;
    p.Config = 0;
    panel->Parameters.Add(p);
  }
  const std::string oldFile = TOptimizationPanel::ParameterFileName(editor.System().Name.c_str());
  answers.push_back(IDNO);  // not saved
  Command(CM_NEW_SYSTEM);
  ASSERT_EQ(editor.System().Count(), 2) << "a new system";
  ASSERT_EQ(panel->Parameters.Count(), 3);
  for (int i = 0; i < panel->Parameters.Count(); ++i) {
    const TParameterDescription p = panel->Parameters.Get(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(p.Left, p.Right);
    EXPECT_EQ(p.Left, p.Value);
  }
  EXPECT_EQ(folder->OpenOptimization(), nullptr) << "the panel closed with the old system";
  EXPECT_EQ(::FindWindow(nullptr, "Properties"), folder->GetHandle()) << "the folder stays open";
  const auto& cells = *folder->surfacesPage->Table()->Body()->Cells;
  EXPECT_EQ(std::stod(cells.GetCell(kThicknessColumn, 0).text), 10.0) << "the pages show the new system";
  EXPECT_EQ(cells.GetCell(kGlassColumn, 3).text, "");
  // Closing kept the old system's variables, enabled, beside its file.
  TSystemImage old;
  ASSERT_NE(old.Read(Example("cooke_triplet").c_str(), 0), 0);
  TOptimizationParameters kept;
  kept.SetSystem(&old);
  ASSERT_NE(kept.ReadFile(oldFile), 0) << oldFile;
  ASSERT_EQ(kept.Count(), 3);
  for (int i = 0; i < kept.Count(); ++i) EXPECT_NE(kept.Get(i).Left, kept.Get(i).Right) << i;
}

TEST_F(PropertiesWiring, NewSystemOpensTheFolderOnItAndANewOneAgainKeepsItOpen) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  ASSERT_EQ(editor.Session().PropertiesFolder(), nullptr);
  for (const char* when : {"with no folder open", "with the folder open"}) {
    SCOPED_TRACE(when);
    Command(CM_NEW_SYSTEM);
    auto* folder = dynamic_cast<TSystemPropertiesFolder*>(TWindow::FromHandle(::FindWindow(nullptr, "Properties")));
    ASSERT_NE(folder, nullptr);
    EXPECT_NE(editor.Session().PropertiesFolder(), nullptr);
    EXPECT_EQ(editor.ButtonState(CM_PROPERTIES), 1);
    // The folder edits a draft of the new system.
    EXPECT_NE(folder->system, &editor.System());
    EXPECT_EQ(folder->system->Count(), editor.System().Count());
    // The two planes of a new system, 10 apart: two rows, then blank ones.
    const auto& cells = *folder->surfacesPage->Table()->Body()->Cells;
    EXPECT_EQ(std::stod(cells.GetCell(kThicknessColumn, 0).text), 10.0);
    EXPECT_EQ(cells.GetCell(kThicknessColumn, 2).text, "");
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(PropertiesWiring, OpeningAnotherSystemClosesThePanelKeepingTheOldVariables) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  TSystemPropertiesFolder* folder = OpenFolder();
  ASSERT_NE(folder, nullptr);
  folder->CmOptimize();
  RunUntilIdle();
  auto* panel = dynamic_cast<TOptimizationPanel*>(folder->OpenOptimization()->Window());
  ASSERT_NE(panel, nullptr);
  TParameterDescription thickness;
  thickness.Type = "T";
  thickness.Surf = 3;
  thickness.Left = 0.5;
  thickness.Right = 8.0;
  panel->Parameters.Add(thickness);
  const std::string oldFile = TOptimizationPanel::ParameterFileName(editor.System().Name.c_str());
  ASSERT_NE(editor.Files().LoadSystem(Example("double_gauss"), 0, 0), 0);
  RunUntilIdle();
  EXPECT_EQ(folder->OpenOptimization(), nullptr);
  TSystemImage old;
  ASSERT_NE(old.Read(Example("cooke_triplet").c_str(), 0), 0);
  TOptimizationParameters kept;
  kept.SetSystem(&old);
  ASSERT_NE(kept.ReadFile(oldFile), 0) << oldFile;
  const int i = kept.Find(0, 3, "T");
  ASSERT_GE(i, 0);
  EXPECT_EQ(kept.Get(i).Left, 0.5);
  EXPECT_EQ(kept.Get(i).Right, 8.0);
}

// General Parameters of the frame and the surfaces page's button show the
// one General Information window of the session, whichever opened it.
TEST_F(PropertiesWiring, TheFrameAndTheFolderShareTheOneGeneralInformationWindow) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  TSystemPropertiesFolder* folder = OpenFolder();
  ASSERT_NE(folder, nullptr);
  Command(CM_GENERAL_PARAMETERS);
  TWindow* fromFrame = editor.OpenWindowOf(CM_GENERAL_PARAMETERS);
  ASSERT_NE(fromFrame, nullptr);
  EXPECT_EQ(TPropertiesGeneralInfoDlg::Instance(editor.Session()), fromFrame);
  ::SendMessage(folder->surfacesPage->GetHandle(), WM_COMMAND, IDC_SURFACES_GENERAL, 0);
  RunUntilIdle();
  EXPECT_EQ(TPropertiesGeneralInfoDlg::Instance(editor.Session()), fromFrame);
  EXPECT_EQ(ShownWindowsCalled("General Information"), 1);
  // Closed by the frame, the folder's button opens it anew, as the frame's.
  Command(CM_GENERAL_PARAMETERS);
  EXPECT_EQ(ShownWindowsCalled("General Information"), 0);
  ::SendMessage(folder->surfacesPage->GetHandle(), WM_COMMAND, IDC_SURFACES_GENERAL, 0);
  RunUntilIdle();
  EXPECT_NE(editor.OpenWindowOf(CM_GENERAL_PARAMETERS), nullptr);
  EXPECT_EQ(TPropertiesGeneralInfoDlg::Instance(editor.Session()), editor.OpenWindowOf(CM_GENERAL_PARAMETERS));
  EXPECT_EQ(ShownWindowsCalled("General Information"), 1);
}

}  // namespace
