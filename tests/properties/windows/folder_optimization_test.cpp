// The optimisation panel beside the folder's pages, driven as a user:
// "Optimize >" opens it and widens the folder, a clicked cell becomes its
// current variable, Enable/Disable and Insert switch variables on and off,
// the switched-on cells are red on light green, and "Hide >" keeps the
// variables in the system's parameter file.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/folder_optimization.h"
#include "optimization/windows/optimization_panel.h"
#include "optimization/windows/optimization_viewer.h"
#include "platform/controls/button.h"
#include "platform/win/virtual_keys.h"
#include "properties/folder_optimization.h"
#include "properties/optimization_marks.h"
#include "properties/windows/coefficient_table.h"
#include "properties/windows/properties_aspherical_dlg.h"
#include "resources/optimization_ids.h"
#include "tests/properties/windows/properties_folder_fixture.h"
#include "tests/support/tolerances.h"

namespace {

class FolderOptimization : public PropertiesFolder {
 protected:
  // A singlet in air, radii 50 and -50 mm, saved in the scratch folder so
  // that its parameter file lands there.
  void SetUp() override {
    PropertiesFolder::SetUp();
    MakeSinglet();
    const std::string name = Path("singlet.os");
    SetUpSystem([&](TSystemImage& s) { s.Name = name; });
    FolderOptimizationMaker() = MakeFolderOptimization;
  }
  void TearDown() override {
    PropertiesFolder::TearDown();
    FolderOptimizationMaker() = nullptr;
  }
  std::string Path(const char* name) const { return (std::filesystem::path(scratch_.path()) / name).string(); }
  HWND Folder() const { return folder_->GetHandle(); }
  HWND PanelDialog() const { return folder_->OpenOptimization()->Window()->GetHandle(); }
  void PressOptimize() { ClickControl(GetDlgItem(Folder(), IDC_PROPERTIES_OPTIMIZE)); }
  std::string Text(HWND window, int id) const {
    char text[64] = {};
    GetDlgItemText(window, id, text, sizeof text);
    return text;
  }
  int Width() const {
    RECT r;
    GetWindowRect(Folder(), &r);
    return r.right - r.left;
  }
  void ClickCell(TWinDirectTable& table, int column, int row) {
    // The small grids show their first cells unscrolled.
    const TPoint from = table.Body()->CellOrigin(column, row), to = table.Body()->CellOrigin(column + 1, row + 1);
    Click(table.Body()->GetHandle(), POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
    RunUntilIdle();
  }
  bool Marked(TWinDirectTable& table, int column, int row) {
    COLORREF text = RGB(0, 0, 0), background = RGB(255, 255, 255);
    table.GetCellColors(column, row, "", text, background);
    return text == kMarkedVariableText && background == kMarkedVariableBackground;
  }
  std::string ParameterFile() const {
    std::ifstream in(Path("singlet.par"), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

TEST_F(FolderOptimization, OptimizeOpensThePanelBesideThePagesAndHideClosesIt) {
  Open();
  EXPECT_EQ(Text(Folder(), IDC_PROPERTIES_OPTIMIZE), "Optimize >");
  const int narrow = Width();
  RECT client;
  GetClientRect(Folder(), &client);
  PressOptimize();
  ASSERT_NE(folder_->OpenOptimization(), nullptr);
  EXPECT_EQ(Text(Folder(), IDC_PROPERTIES_OPTIMIZE), "Hide >");
  RECT panel;
  GetWindowRect(PanelDialog(), &panel);
  EXPECT_EQ(Width(), narrow + (panel.right - panel.left)) << "the folder holds the panel";
  POINT at{panel.left, panel.top};
  ScreenToClient(Folder(), &at);
  EXPECT_EQ(at.x, client.right) << "right of the pages";
  EXPECT_TRUE(IsWindowVisible(PanelDialog()));
  RECT pages;
  GetWindowRect(folder_->surfacesPage->GetHandle(), &pages);
  EXPECT_LE(pages.right, panel.left) << "the panel covers no page";

  PressOptimize();
  EXPECT_EQ(folder_->OpenOptimization(), nullptr);
  EXPECT_EQ(Text(Folder(), IDC_PROPERTIES_OPTIMIZE), "Optimize >");
  EXPECT_EQ(Width(), narrow);
  EXPECT_TRUE(std::filesystem::exists(Path("singlet.par"))) << "closing keeps the variables";
  std::string png_error;
  EXPECT_TRUE(SaveWindowPng(Folder(), "folder_optimization_closed.png", &png_error)) << png_error;
}

// The folder widens or narrows and repaints whole: the grid must show its
// cells on top, as a full repaint of it shows them, not the page's grey.
TEST_F(FolderOptimization, TheGridShowsItsCellsAfterOptimizeAndHide) {
  Open();
  TWinDirectTable& grid = *folder_->surfacesPage->Table();
  const std::vector<HWND> windows{grid.Body()->GetHandle(), grid.ColumnHeader()->GetHandle(),
                                  grid.RowHeader()->GetHandle()};
  for (const char* press : {"Optimize >", "Hide >"}) {
    PressOptimize();
    std::vector<Raster> shown;
    for (HWND w : windows) shown.push_back(CaptureWindow(w));
    for (HWND w : windows) {
      InvalidateRect(w, nullptr, TRUE);
      UpdateWindow(w);
    }
    for (std::size_t i = 0; i < windows.size(); ++i) {
      const Raster repainted = CaptureWindow(windows[i]);
      EXPECT_GT(shown[i].width, 0) << press;
      EXPECT_EQ(shown[i].pixels, repainted.pixels) << press << ", window " << i;
    }
  }
}

// The run steps the system through the document, as other windows do; from
// the folder's own panel it is the folder's change, which Cancel puts back
// without asking, with what its pages changed. (The fixture's glass is not
// in the test catalogue: the run ends on a fault, after its steps.)
TEST_F(FolderOptimization, CancelAfterARunOfTheFoldersPanelAsksNothingAndPutsTheSystemBack) {
  Open();
  TypeInto(1, "75", kRadiusColumn);
  folder_->CommitCurrentPage();
  PressOptimize();
  auto* panel = dynamic_cast<TOptimizationPanel*>(folder_->OpenOptimization()->Window());
  ASSERT_NE(panel, nullptr);
  panel->Threads = 2;
  for (int surface : {1, 2}) {
    TParameterDescription p;
    p.Type = "R";
    p.Surf = surface;
    panel->SetCurrentParameter(p);
    PostMessage(GetDlgItem(PanelDialog(), IDC_PANEL_ENABLE), BM_CLICK, 0, 0);
    RunUntilIdle();
  }
  // Only the focal length is aimed at: 100 mm, far from the singlet's own.
  for (int b = 0; b < panel->Functions.BeamCount(); ++b) {
    TFunctionsParameters& f = panel->Functions.Record(0, b);
    for (int k = 0; k < f.Focus.Nx(); ++k) f.Focus[k] = {100.0, 1.0, 0.0};
    for (int k = 0; k < f.AberT.Count(); ++k) f.AberT[k].W = 0.0;
  }
  panel->Functions.BuildIndex();
  const std::uint64_t revision = document_.Revision();
  PostMessage(GetDlgItem(PanelDialog(), IDC_PANEL_START), BM_CLICK, 0, 0);
  RunUntilIdle();
  ASSERT_EQ(panel->LastRun.Started, 1);
  ASSERT_NE(document_.Revision(), revision) << "the run told the document's views";
  if (TOptimizationViewer* viewer = OpenOptimizationViewer(session_)) {
    PostMessage(GetDlgItem(viewer->GetHandle(), IDOK), BM_CLICK, 0, 0);
    RunUntilIdle();
  }
  boxes_.clear();
  SendMessage(Folder(), WM_COMMAND, IDCANCEL, 0);
  RunUntilIdle();
  for (const std::string& box : boxes_) EXPECT_EQ(box.find("changed in other windows"), std::string::npos) << box;
  EXPECT_EQ(system_.Surface(1)->General.R, 50.0);
}

TEST_F(FolderOptimization, AMarkedRadiusIsRedOnLightGreenAndKeptInTheParameterFile) {
  Open();
  PressOptimize();
  const HWND panel = PanelDialog();
  ClickCell(Grid(), kRadiusColumn, 1);
  EXPECT_EQ(Text(panel, IDC_PANEL_PARAMETER), "R");
  // A variable met for the first time is disabled at its value: the
  // optimiser's "R" is the curvature, 1/50 mm.
  EXPECT_EQ(Text(panel, IDC_PANEL_LEFT), "0.02");
  EXPECT_EQ(Text(panel, IDC_PANEL_RIGHT), "0.02");
  EXPECT_NE(IsDlgButtonChecked(panel, IDC_PANEL_ENABLE), BST_CHECKED);
  EXPECT_FALSE(Marked(Grid(), kRadiusColumn, 1));

  ClickControl(GetDlgItem(panel, IDC_PANEL_ENABLE));
  EXPECT_EQ(Text(panel, IDC_PANEL_LEFT), "-1e+10");
  EXPECT_EQ(Text(panel, IDC_PANEL_RIGHT), "1e+10");
  struct Case {
    int column, row;
    bool marked;
  };
  for (const Case c : {Case{kRadiusColumn, 1, true}, Case{kRadiusColumn, 2, false}, Case{kThicknessColumn, 1, false},
                       Case{kGlassColumn, 1, false}})
    EXPECT_EQ(Marked(Grid(), c.column, c.row), c.marked) << c.column << "," << c.row;
  std::string png_error;
  EXPECT_TRUE(SaveWindowPng(Folder(), "gallery_properties_optimization.png", &png_error)) << png_error;

  PressOptimize();
  EXPECT_FALSE(Marked(Grid(), kRadiusColumn, 1)) << "marks only while the panel is open";
  const std::string file = ParameterFile();
  EXPECT_NE(file.find("Surf=1; Left=-1e+10; Right=1e+10; Type=\"R\""), std::string::npos) << file;
}

TEST_F(FolderOptimization, TypedBoundsBecomeTheCursorsVariableAndACellOfNoVariableTakesNone) {
  Open();
  PressOptimize();
  const HWND panel = PanelDialog();
  auto* optimization = dynamic_cast<TOptimizationPanel*>(folder_->OpenOptimization()->Window());
  ASSERT_NE(optimization, nullptr);
  const TOptimizationParameters& variables = optimization->Parameters;
  ClickCell(Grid(), kThicknessColumn, 1);
  ASSERT_EQ(Text(panel, IDC_PANEL_PARAMETER), "T");
  struct Case {
    const char *left, *right;
    double storedLeft, storedRight;
    bool checked;
  };
  const Case cases[] = {{"2", "12.5", 2.0, 12.5, true}, {"5", "5", 5.0, 5.0, false}, {"-1", "0", -1.0, 0.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " .. " + c.right);
    TypeField(panel, IDC_PANEL_LEFT, c.left);
    TypeField(panel, IDC_PANEL_RIGHT, c.right);
    EXPECT_EQ(IsDlgButtonChecked(panel, IDC_PANEL_ENABLE) == BST_CHECKED, c.checked);
    const int i = variables.Find(system_.CurrentConfiguration, 1, "T");
    ASSERT_GE(i, 0);
    EXPECT_EQ(variables.Get(i).Left, c.storedLeft);
    EXPECT_EQ(variables.Get(i).Right, c.storedRight);
    EXPECT_EQ(Marked(Grid(), kThicknessColumn, 1), c.checked);
  }
  // The glass cell holds no variable: typed bounds and the box add none.
  ClickCell(Grid(), kGlassColumn, 2);
  ASSERT_EQ(Text(panel, IDC_PANEL_PARAMETER), "---");
  const int count = variables.Count();
  TypeField(panel, IDC_PANEL_LEFT, "1");
  TypeField(panel, IDC_PANEL_RIGHT, "3");
  ClickControl(GetDlgItem(panel, IDC_PANEL_ENABLE));
  EXPECT_EQ(variables.Count(), count);
  EXPECT_EQ(variables.Find(system_.CurrentConfiguration, 2, "---"), -1);
}

TEST_F(FolderOptimization, InsertWalksDownAColumnSwitchingItsVariablesAndControlPageKeysSetTheSwitch) {
  Open();
  PressOptimize();
  Activate(1, kThicknessColumn);
  ClickCell(Grid(), kThicknessColumn, 1);
  SetFocus(Grid().Body()->Editor->GetHandle());
  PressKey(VK_INSERT);
  RunUntilIdle();
  PressKey(VK_INSERT);
  RunUntilIdle();
  EXPECT_EQ(Grid().Body()->ActiveRow, 3);
  const int configuration = system_.CurrentConfiguration;
  const TFolderOptimization& marks = *folder_->OpenOptimization();
  EXPECT_TRUE(marks.IsVariable("T", 1, configuration));
  EXPECT_TRUE(marks.IsVariable("T", 2, configuration));
  EXPECT_FALSE(marks.IsVariable("T", 3, configuration));
  EXPECT_EQ(Text(PanelDialog(), IDC_PANEL_PARAMETER), "T");

  PressKey(VK_PRIOR, kCtrl);
  RunUntilIdle();
  PressOptimize();
  const std::string on = ParameterFile();
  // A thickness switched on may not fall below 0.
  EXPECT_NE(on.find("Surf=1; Left=0; Right=1e+10; Type=\"T\""), std::string::npos) << on;
  EXPECT_NE(on.find("EnableSagittalRays=1"), std::string::npos) << on;
  PressOptimize();
  Activate(1, kThicknessColumn);
  SetFocus(Grid().Body()->Editor->GetHandle());
  PressKey(VK_NEXT, kCtrl);
  RunUntilIdle();
  PressOptimize();
  EXPECT_NE(ParameterFile().find("EnableSagittalRays=0"), std::string::npos);
}

TEST_F(FolderOptimization, AClickedCoefficientIsTheVariableOfTheSurfacesRow) {
  Open();
  PressOptimize();
  Activate(1, kRadiusColumn);
  folder_->SelectPageByDialog(folder_->asphericalPage);
  RunUntilIdle();
  TCoefficientTable& table = *folder_->asphericalPage->Table();
  ClickCell(table, 2, 0);
  EXPECT_EQ(Text(PanelDialog(), IDC_PANEL_PARAMETER), "A3");
  ClickControl(GetDlgItem(PanelDialog(), IDC_PANEL_ENABLE));
  EXPECT_TRUE(Marked(table, 2, 0));
  EXPECT_FALSE(Marked(table, 3, 0));
  EXPECT_TRUE(folder_->OpenOptimization()->IsVariable("A3", 1, system_.CurrentConfiguration));
}

TEST_F(FolderOptimization, DisableAllWritesTheTypedCellFirstAndClosesEveryVariableOnItsValue) {
  Open();
  PressOptimize();
  const HWND panel = PanelDialog();
  // The gap behind the lens and the back radius switched on.
  for (const int column : {kThicknessColumn, kRadiusColumn}) {
    ClickCell(Grid(), column, 2);
    ClickControl(GetDlgItem(panel, IDC_PANEL_ENABLE));
  }
  // A new front thickness typed, not yet entered, and a switched-on
  // variable under the cursor.
  ClickCell(Grid(), kThicknessColumn, 1);
  ClickControl(GetDlgItem(panel, IDC_PANEL_ENABLE));
  TypeIntoCell(Grid(), kThicknessColumn, 1, "7");
  ClickControl(GetDlgItem(panel, IDC_PANEL_DISABLE_ALL));

  EXPECT_EQ(Draft().Surface(2)->GetOrigin().x, 17.0) << "the typed thickness reached the draft";
  EXPECT_EQ(Draft().Surface(3)->GetOrigin().x, 62.0) << "and moved the image plane with it";
  auto* optimization = dynamic_cast<TOptimizationPanel*>(folder_->OpenOptimization()->Window());
  ASSERT_NE(optimization, nullptr);
  const TOptimizationParameters& variables = optimization->Parameters;
  struct Case {
    const char* type;
    int surface;
    double value;  // what the variable closes on: gaps in mm, curvatures in 1/mm
  };
  const Case cases[] = {{"T", 1, 7.0}, {"T", 2, 45.0}, {"R", 2, -1.0 / 50.0}};
  ASSERT_EQ(variables.Count(), 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + std::to_string(c.surface));
    const int i = variables.Find(system_.CurrentConfiguration, c.surface, c.type);
    ASSERT_GE(i, 0);
    EXPECT_NEAR(variables.Get(i).Left, c.value, kSameArithmetic);
    EXPECT_EQ(variables.Get(i).Left, variables.Get(i).Right);
    EXPECT_FALSE(folder_->OpenOptimization()->IsVariable(c.type, c.surface, system_.CurrentConfiguration));
  }
  EXPECT_EQ(Text(panel, IDC_PANEL_LEFT), "7") << "the cursor's variable as it closed";
  EXPECT_EQ(Text(panel, IDC_PANEL_RIGHT), "7");
  EXPECT_NE(IsDlgButtonChecked(panel, IDC_PANEL_ENABLE), BST_CHECKED);
  EXPECT_FALSE(Marked(Grid(), kThicknessColumn, 1));
}

TEST_F(FolderOptimization, DisableAllStopsAtATypedValueThePageRefuses) {
  Open();
  PressOptimize();
  const HWND panel = PanelDialog();
  ClickCell(Grid(), kRadiusColumn, 1);
  ClickControl(GetDlgItem(panel, IDC_PANEL_ENABLE));
  TypeIntoCell(Grid(), kRadiusColumn, 1, "abc");
  ClickControl(GetDlgItem(panel, IDC_PANEL_DISABLE_ALL));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Warning: Radius of surface 2 is not a number", 0), 0u) << boxes_[0];
  EXPECT_EQ(Draft().Surface(1)->General.R, 50.0);
  EXPECT_TRUE(folder_->OpenOptimization()->IsVariable("R", 1, system_.CurrentConfiguration))
      << "the variable stays as it was";
}

TEST_F(FolderOptimization, WithoutAnOptimisationInTheBuildOptimizeIsDisabled) {
  FolderOptimizationMaker() = nullptr;
  Open();
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Folder(), IDC_PROPERTIES_OPTIMIZE)));
  PressOptimize();
  EXPECT_EQ(folder_->OpenOptimization(), nullptr);
}

}  // namespace
