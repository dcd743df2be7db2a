// The tables mark the cells whose values are the optimiser's variables, as
// the optimisation tells them through its marks.
#include <set>
#include <tuple>

#include "properties/optimization_marks.h"
#include "properties/windows/coefficient_table.h"
#include "properties/windows/properties_aspherical_dlg.h"
#include "tests/properties/windows/properties_folder_fixture.h"

namespace {

class SomeVariables : public TOptimizationMarks {
 public:
  bool IsVariable(const std::string& type, int surface, int configuration) const override {
    return variables.count({type, surface, configuration}) > 0;
  }
  std::set<std::tuple<std::string, int, int>> variables;
};

class OptimizationMarks : public PropertiesFolder {
 protected:
  void Colours(TWinDirectTable& table, int column, int row, COLORREF* text, COLORREF* background) {
    *text = RGB(0, 0, 0);
    *background = RGB(255, 255, 255);
    table.GetCellColors(column, row, "", *text, *background);
  }
  SomeVariables marks_;
};

TEST_F(OptimizationMarks, TheVariablesCellsAreRedOnLightGreen) {
  marks_.variables = {{"R", 1, 0}, {"T", 2, 0}, {"A3", 1, 0}};
  Open();
  folder_->optimizationMarks = &marks_;
  struct Case {
    int column, row;
    bool marked;
  };
  const Case cases[] = {{kRadiusColumn, 1, true},  {kThicknessColumn, 2, true}, {kRadiusColumn, 2, false},
                        {kThicknessColumn, 1, false}, {kGlassColumn, 1, false}};
  for (const Case& c : cases) {
    COLORREF text, background;
    Colours(Grid(), c.column, c.row, &text, &background);
    EXPECT_EQ(background == kMarkedVariableBackground, c.marked) << c.column << "," << c.row;
    if (c.marked) EXPECT_EQ(text, kMarkedVariableText);
  }
  Activate(1);
  folder_->SelectPageByDialog(folder_->asphericalPage);
  RunUntilIdle();
  COLORREF text, background;
  Colours(*folder_->asphericalPage->Table(), 2, 0, &text, &background);
  EXPECT_EQ(background, kMarkedVariableBackground) << "coefficient 3 of surface 2";
  Colours(*folder_->asphericalPage->Table(), 3, 0, &text, &background);
  EXPECT_NE(background, kMarkedVariableBackground);
}

}  // namespace
