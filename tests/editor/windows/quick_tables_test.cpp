// The quick position and tilt tables on the edited system: what they show
// for the selection in global (Abs) and step-by-step (SBS) coordinates,
// and what Apply moves or turns, as one undo step.
#include <cmath>
#include <numbers>

#include "editor/windows/quick_tables.h"
#include "editor_frame_host.h"
#include "platform/testing/user_actions.h"
#include "tests/support/tolerances.h"

namespace {

class QuickTables : public EditorFrameHost {
 protected:
  template <class Table>
  Table* Open() {
    auto* table = new Table(frame.get(), document);
    EXPECT_TRUE(table->Create());
    RunUntilIdle();
    tables_.emplace_back(table);
    return table;
  }
  // Selects the element under the pointer halfway between two surfaces.
  void PointAt(int a, int b) { Move(Between(a, b)); }
  void PointAtSurface(int i) {
    Move(view->WorldToDevice(System().Surface(i)->GetOrigin().x, 0.0));
  }
  static std::string Caption(const TDialog& table) {
    char text[64] = {};
    table.GetWindowText(text, sizeof text);
    return text;
  }
  static double Field(const TDialog& table, int id) {
    char text[32] = {};
    table.GetDlgItemText(id, text, sizeof text);
    return std::atof(text);
  }
  static void TypeAndApply(TDialog& table, int id, double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    table.SetDlgItemText(id, text);
    RECT b;
    GetClientRect(table.GetDlgItem(kQuickApply), &b);
    Click(table.GetDlgItem(kQuickApply), POINT{b.right / 2, b.bottom / 2});
    RunUntilIdle();
  }
  DPOINT3 Origin(int i) { return System().Surface(i)->GetOrigin(); }
  std::string LastLabel() {
    return UndoRing().UndoLabels[UndoRing().UndoCounter % UndoRing().NStepUndoMax].c_str();
  }
  void TearDown() override {
    tables_.clear();
    EditorFrameHost::TearDown();
  }

 private:
  std::vector<std::unique_ptr<TDialog>> tables_;
};

TEST_F(QuickTables, ThePositionTableShowsTheFirstSelectedSurface) {
  document.Restore([&](TSystemImage& s) {
      s.Info.Coord = 1;
      return true;
    });
  TQuickPositionTableDlg* table = Open<TQuickPositionTableDlg>();
  view->SetQuickTables(&table, nullptr);
  EXPECT_EQ(Caption(*table), "Decenter - none selected surfaces");
  struct Case {
    int a, b;      // the pointer between these surfaces; a == b: on surface a
    int mode;      // 1 Abs, 0 SBS
    int shown;     // the surface the table shows
    const char* caption;
  };
  for (const Case c : {Case{3, 4, 1, 3, "Decenter - selected surfaces"},
                       Case{3, 4, 0, 3, "Decenter - selected surfaces"},
                       Case{6, 6, 1, 6, "Decenter - surface N7"},
                       Case{6, 6, 0, 6, "Decenter - surface N7"}}) {
    SCOPED_TRACE(c.caption);
    table->SendMessage(WM_COMMAND, c.mode == 1 ? kQuickAbs : kQuickSbs, 0);
    // The system takes the table's mode only with a change the table applies.
    EXPECT_EQ(System().Info.Coord, 1);
    if (c.a == c.b)
      PointAtSurface(c.a);
    else
      PointAt(c.a, c.b);
    EXPECT_EQ(Caption(*table), c.caption);
    // The triplet is untilted: a position relative to the surface before is
    // the difference of the two origins.
    const DPOINT3 o = Origin(c.shown), before = Origin(c.shown - 1);
    const DPOINT3 want = c.mode == 1 ? o : DPOINT3{o.x - before.x, o.y - before.y, o.z - before.z};
    EXPECT_NEAR(Field(*table, kQuickFirstEdit), want.x, 1e-4);
    EXPECT_NEAR(Field(*table, kQuickSecondEdit), want.y, 1e-4);
    EXPECT_NEAR(Field(*table, kQuickThirdEdit), want.z, 1e-4);
    EXPECT_EQ(table->IsDlgButtonChecked(kQuickAbs), c.mode == 1 ? 1u : 0u);
    EXPECT_EQ(table->IsDlgButtonChecked(kQuickSbs), c.mode == 1 ? 0u : 1u);
  }
  // Without a selection it keeps the surface it showed last.
  Move(TPoint(kViewWidth - 20, 15));
  EXPECT_EQ(Caption(*table), "Decenter - none selected surfaces");
  EXPECT_EQ(table->SurfaceIndex(), 6);
  view->SetQuickTables(nullptr, nullptr);
}

TEST_F(QuickTables, DuringADragThePositionTableShowsWhereTheSurfaceWouldGo) {
  document.Restore([&](TSystemImage& s) {
      s.Info.Coord = 1;
      return true;
    });
  TQuickPositionTableDlg* table = Open<TQuickPositionTableDlg>();
  view->SetQuickTables(&table, nullptr);
  const TPoint from = Between(1, 2);
  Move(from);
  Press(from);
  const TPoint to(from.x - 20, from.y - 10);
  Move(to, MK_LBUTTON);
  EXPECT_NEAR(Field(*table, kQuickFirstEdit), Origin(1).x - 20 / view->Mapping().ScaleX(), 1e-4);
  EXPECT_NEAR(Field(*table, kQuickSecondEdit), Origin(1).y + 10 / view->Mapping().ScaleY(), 1e-4);
  Release(to);
  EXPECT_NEAR(Field(*table, kQuickFirstEdit), Origin(1).x, 1e-4) << "moved, it shows where it is";
  view->SetQuickTables(nullptr, nullptr);
}

TEST_F(QuickTables, ApplyMovesTheSelectionAndInSbsEverythingAfterIt) {
  struct Case {
    int mode;
    bool movesRearLens;  // surfaces 5 and 6, after the selected middle lens
  };
  for (const Case c : {Case{1, false}, Case{0, true}}) {
    SCOPED_TRACE(c.mode);
    ASSERT_EQ(document.Open(Example("cooke_triplet").c_str()), 1);
    document.Restore([&](TSystemImage& s) {
      s.Info.Coord = c.mode;
      return true;
    });
    TQuickPositionTableDlg* table = Open<TQuickPositionTableDlg>();
    PointAt(3, 4);
    table->Update(0.0, 0.0);
    std::vector<DPOINT3> before;
    for (int i = 0; i < System().Count(); ++i) before.push_back(Origin(i));
    const int counter = UndoRing().UndoCounter;
    TypeAndApply(*table, kQuickSecondEdit, Field(*table, kQuickSecondEdit) + 1.5);
    for (int i = 0; i < System().Count(); ++i) {
      const bool moves = i == 3 || i == 4 || (c.movesRearLens && i > 4);
      EXPECT_NEAR(Origin(i).y - before[static_cast<std::size_t>(i)].y, moves ? 1.5 : 0.0,
                  kManySteps)
          << i;
      EXPECT_DOUBLE_EQ(Origin(i).x, before[static_cast<std::size_t>(i)].x) << i;
    }
    EXPECT_EQ(UndoRing().UndoCounter, counter + 1);
    EXPECT_EQ(LastLabel(), "Change position");
    EXPECT_EQ(System().Modified, 1);
    EXPECT_EQ(frame->Count(CM_REFRESH) > 0, true);
  }
}

// An edit that changes nothing is no step: Undo would seem to do nothing.
TEST_F(QuickTables, ApplyingTheShownValuesRecordsNoStepAndChangesNothing) {
  for (int tilt : {0, 1}) {
    SCOPED_TRACE(tilt);
    ASSERT_EQ(document.Open(Example("cooke_triplet").c_str()), 1);
    // The middle lens stands at 19.26651, which the field shows as 19.2665.
    PointAt(3, 4);
    const int counter = UndoRing().UndoCounter;
    const double x3 = Origin(3).x;
    if (tilt) {
      auto* table = Open<TQuickInclinationTableDlg>();
      TypeAndApply(*table, kQuickFirstEdit, Field(*table, kQuickFirstEdit));
    } else {
      auto* table = Open<TQuickPositionTableDlg>();
      TypeAndApply(*table, kQuickFirstEdit, Field(*table, kQuickFirstEdit));
    }
    EXPECT_EQ(UndoRing().UndoCounter, counter);
    EXPECT_EQ(System().Modified, 0);
    EXPECT_DOUBLE_EQ(Origin(3).x, x3) << "a field left as shown changes nothing";
  }
}

TEST_F(QuickTables, TheTiltTableTurnsTheSelectedLensAboutItsFirstVertex) {
  document.Restore([&](TSystemImage& s) {
      s.Info.Coord = 1;
      return true;
    });
  auto* table = Open<TQuickInclinationTableDlg>();
  PointAt(1, 2);
  table->Update(0.0);
  EXPECT_EQ(Caption(*table), "Tilt - selected surfaces");
  const DPOINT3 o1 = Origin(1), o2 = Origin(2), o3 = Origin(3);
  const double thickness = o2.x - o1.x;
  // The third angle turns about the normal of the drawing: the lens tilts
  // in the view.
  TypeAndApply(*table, kQuickThirdEdit, 10.0);
  const double tenDegrees = 10.0 * std::numbers::pi / 180.0;
  EXPECT_NEAR(System().Surface(1)->GetAngles().z, tenDegrees, kSameArithmetic);
  EXPECT_NEAR(System().Surface(2)->GetAngles().z, tenDegrees, kSameArithmetic);
  EXPECT_NEAR(Origin(1).x, o1.x, kSameArithmetic) << "the pivot stays";
  EXPECT_NEAR(Origin(1).y, o1.y, kSameArithmetic);
  // The back surface keeps its distance and turns with the front one.
  const DPOINT3 o2n = Origin(2);
  const double dx = o2n.x - o1.x, dy = o2n.y - o1.y, dz = o2n.z - o1.z;
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), thickness, kManySteps);
  EXPECT_NEAR(std::acos(dx / thickness), tenDegrees, kManySteps);
  EXPECT_DOUBLE_EQ(Origin(3).x, o3.x) << "Abs: the unselected lens stays";
  EXPECT_DOUBLE_EQ(Origin(3).y, o3.y);
  EXPECT_NEAR(Field(*table, kQuickThirdEdit), 10.0, kManySteps) << "the table shows the new angle";
  SaveFrame("quick_tilted_lens");
  EXPECT_EQ(LastLabel(), "Change rotation");
}

TEST_F(QuickTables, ClosingATableAsksTheFrameToCloseIt) {
  auto* position = Open<TQuickPositionTableDlg>();
  auto* tilt = Open<TQuickInclinationTableDlg>();
  position->SendMessage(WM_CLOSE);
  tilt->SendMessage(WM_CLOSE);
  EXPECT_EQ(frame->Count(CM_DECENTER), 1);
  EXPECT_EQ(frame->Count(CM_TILT), 1);
  std::string error;
  EXPECT_TRUE(SaveWindowPng(position->GetHandle(), "quick_position_table.png", &error)) << error;
  EXPECT_TRUE(SaveWindowPng(tilt->GetHandle(), "quick_tilt_table.png", &error)) << error;
}

}  // namespace
