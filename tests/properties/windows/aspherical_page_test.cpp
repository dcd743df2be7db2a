// The aspherical page typed into as a user: the cells each type uses, the
// radius carried by the first coefficient of the high-order types, tori
// filled out, refused input leaving the surface as it was, and coefficients
// nobody touched left to the last bit.
#include "platform/controls/combo_box.h"
#include "properties/windows/coefficient_table.h"
#include "properties/windows/properties_aspherical_dlg.h"
#include "tests/properties/windows/properties_folder_fixture.h"

namespace {

class AsphericalPage : public PropertiesFolder {
 protected:
  void OpenOn(int surface) {
    Open();
    Activate(surface);
    folder_->SelectPageByDialog(folder_->asphericalPage);
    RunUntilIdle();
  }
  TWinDirectTable& Coefficients() const { return *folder_->asphericalPage->Table(); }
  std::string Coefficient(int k) const { return Coefficients().Body()->Cells->GetCell(k % 5, k / 5).text; }
  bool ReadOnly(int k) const { return Coefficients().Body()->Cells->TestFlags(k % 5, k / 5, kCellReadOnly) != 0; }
  std::string ColumnTitle(int c) const { return Coefficients().ColumnHeader()->Titles->GetItem(c).text; }
  void ChooseType(int type) {
    const HWND box = folder_->asphericalPage->GetDlgItem(IDC_ASPHERIC_TYPE);
    SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(type), 0);
    SendMessage(folder_->asphericalPage->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_ASPHERIC_TYPE, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(box));
  }
  void TypeCoefficient(int k, const char* text) { TypeIntoCell(Coefficients(), k % 5, k / 5, text); }
  void Leave() {
    folder_->SelectPageByDialog(folder_->surfacesPage);
    RunUntilIdle();
  }
  void Close() {
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
  // Surface 2 as the pages edit it, in the folder's draft.
  const TSurface& S() const { return *Draft().Surface(1); }
  void SetUpAspheric(int type, const double* c, int n) {
    SetUpSystem([&](TSystemImage& s) { ASSERT_EQ(s.Surface(1)->SetAspheric(type, c, n), 1); });
  }
};

TEST_F(AsphericalPage, EachTypeOpensTheCellsItUses) {
  struct Case {
    int type;
    int editable;
    std::vector<const char*> titles;
  };
  const std::vector<Case> cases = {
      {ShapePlane, 0, {"", "", "", "", ""}},
      {ShapeSphere, 1, {"R", "", "", "", ""}},
      {ShapeConic, 2, {"R", "e2", "", "", ""}},
      {ShapeAsphereStandard, 20, {"1", "2", "3", "4", "5"}},
      {ShapeCylinder, 1, {"R", "", "", "", ""}},
      {ShapeTorus, 2, {"Rm", "Rs", "", "", ""}},
      {ShapeRingTorus, 3, {"Rm", "R0", "e2", "", ""}},
  };
  OpenOn(1);
  for (const Case& c : cases) {
    ChooseType(c.type);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(ReadOnly(k), k >= c.editable) << c.type << " cell " << k;
    for (int col = 0; col < 5; ++col) EXPECT_EQ(ColumnTitle(col), c.titles[static_cast<std::size_t>(col)]) << c.type;
  }
}

TEST_F(AsphericalPage, TheFirstCoefficientCarriesTheRadius) {
  struct Case {
    int type;
    const char* first;
    double radius;
  };
  const Case cases[] = {
      {ShapeAsphereType1, "10", -5.0},
      {ShapeAsphereType2, "0.01", 50.0},
      {ShapeAsphereStandard, "0.02", 50.0},
  };
  for (const Case& c : cases) {
    OpenOn(1);
    ChooseType(c.type);
    TypeCoefficient(0, c.first);
    TypeCoefficient(1, "0.5");
    Leave();
    EXPECT_EQ(S().GetType(), c.type);
    EXPECT_EQ(S().General.R, c.radius) << c.type;
    ASSERT_EQ(S().AsCoef.Count(), 2) << c.type;
    EXPECT_EQ(S().AsCoef[1], 0.5);
    Close();
  }
  // And back: a type-2 surface of radius 40 shows 1/(2R) first.
  const double c[] = {1.0 / 80.0, 3e-7};
  SetUpAspheric(ShapeAsphereType2, c, 2);
  OpenOn(1);
  EXPECT_EQ(Coefficient(0), "0.0125");
  EXPECT_EQ(Coefficient(1), "3e-07");
}

TEST_F(AsphericalPage, TypedCoefficientsAreStoredAsTheTypeNeedsThem) {
  struct Case {
    const char* what;
    int type;
    std::vector<const char*> typed;  // cells 0, 1, ...; "" leaves a cell empty
    int storedType;
    double radius;
    std::vector<double> coefficients;
  };
  const std::vector<Case> cases = {
      {"a sphere of radius 0 is a plane", ShapeSphere, {"0"}, ShapePlane, 0.0, {}},
      {"a sphere", ShapeSphere, {"-35.5"}, ShapeSphere, -35.5, {}},
      {"a torus given Rm alone", ShapeTorus, {"40", "", ""}, ShapeTorus, 40.0, {40.0, 40.0, 0.0}},
      {"a ring torus", ShapeRingTorus, {"40", "12", "0.5"}, ShapeRingTorus, 40.0, {40.0, 12.0, 0.5}},
      {"empty cells between are zeros", ShapeAsphereStandard, {"0.02", "", "1e-6"}, ShapeAsphereStandard, 50.0,
       {0.02, 0.0, 1e-6}},
  };
  for (const Case& c : cases) {
    const double sphere[] = {20.0};
    SetUpAspheric(ShapeSphere, sphere, 1);
    OpenOn(1);
    ChooseType(c.type);
    for (std::size_t k = 0; k < c.typed.size(); ++k)
      TypeCoefficient(static_cast<int>(k), *c.typed[k] ? c.typed[k] : "\b");
    Leave();
    EXPECT_EQ(S().GetType(), c.storedType) << c.what;
    EXPECT_EQ(S().General.R, c.radius) << c.what;
    const int n = S().AsCoef.Count();
    ASSERT_EQ(n, static_cast<int>(c.coefficients.size())) << c.what;
    for (int k = 0; k < n; ++k) EXPECT_EQ(S().AsCoef[k], c.coefficients[static_cast<std::size_t>(k)]) << c.what;
    EXPECT_TRUE(boxes_.empty()) << c.what;
    Close();
  }
}

TEST_F(AsphericalPage, AllTwentyCoefficientsReachTheSurface) {
  OpenOn(1);
  ChooseType(ShapeAsphereType2);
  for (int k = 0; k < 20; ++k) TypeCoefficient(k, std::to_string((k + 1) * 1e-3).c_str());
  Leave();
  ASSERT_EQ(S().AsCoef.Count(), 20);
  EXPECT_EQ(S().AsCoef[19], std::stod(std::to_string(20 * 1e-3)));
}

TEST_F(AsphericalPage, RefusedInputLeavesTheSurfaceAsItWas) {
  struct Case {
    const char* what;
    int cell;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"no first coefficient", 0, "\b", "Warning: Error in coefficient aspheric specification"},
      {"a text that is no number", 1, "x1", "Warning: Coefficient 2 is not a number"},
  };
  for (const Case& c : cases) {
    const double before[] = {0.02, 0.5};
    SetUpAspheric(ShapeAsphereStandard, before, 2);
    OpenOn(1);
    boxes_.clear();
    TypeCoefficient(c.cell, c.typed);
    EXPECT_EQ(folder_->asphericalPage->CommitCoefficients(), 0) << c.what;
    ASSERT_EQ(boxes_.size(), 1u) << c.what;
    EXPECT_EQ(boxes_[0].rfind(c.message, 0), 0u) << boxes_[0];
    EXPECT_EQ(S().GetType(), ShapeAsphereStandard) << c.what;
    EXPECT_EQ(S().General.R, 50.0) << c.what;
    ASSERT_EQ(S().AsCoef.Count(), 2) << c.what;
    EXPECT_EQ(S().AsCoef[0], 0.02) << c.what;
    Close();
  }
}

TEST_F(AsphericalPage, CoefficientsNobodyTouchedStayBitForBit) {
  // 1/(2R) and back does not give R again in every last bit.
  const double c[] = {1.0 / 6.0, 1.0 / 3.0, 2.0 / 7.0};
  SetUpAspheric(ShapeAsphereType2, c, 3);
  const double r = system_.Surface(1)->General.R;
  OpenOn(1);
  EXPECT_EQ(Coefficient(1), "0.3333333") << "in the column's digits";
  Leave();
  EXPECT_EQ(S().General.R, r);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(S().AsCoef[k], c[k]);
  EXPECT_EQ(folder_->edited, 0);
}

TEST_F(AsphericalPage, ASurfaceWithLensArraysTakesOnlyTheSimpleShapes) {
  SetUpSystem([](TSystemImage& s) { s.Surface(1)->RasterZones.Allocate(1, 1); });
  const double c[] = {0.02, 0.5};
  SetUpAspheric(ShapeAsphereStandard, c, 2);
  Open();
  Activate(1);
  folder_->SelectPageByDialog(folder_->asphericalPage);
  RunUntilIdle();
  EXPECT_EQ(folder_->CurrentPage(), folder_->surfacesPage) << "the page is refused";
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(boxes_[0], "Warning: Aspheric can't be selected for surface with microlens arrays.");
}

TEST_F(AsphericalPage, OtherConfigurationsShowTheShapeOnly) {
  SetUpSystem([](TSystemImage& s) {
    s.AddConfiguration();
    s.AddConfiguration();
    ASSERT_EQ(s.ApplyConfiguration(1), 1);
  });
  OpenOn(1);
  EXPECT_FALSE(IsWindowEnabled(folder_->asphericalPage->GetDlgItem(IDC_ASPHERIC_TYPE)));
  ChooseType(ShapeAsphereStandard);
  for (int k = 0; k < 20; ++k) EXPECT_TRUE(ReadOnly(k)) << k;
}

TEST_F(AsphericalPage, GalleryAsphericalPage) {
  const double c[] = {0.02, -0.8, 1.5e-6, -2.25e-9};
  SetUpAspheric(ShapeAsphereStandard, c, 4);
  OpenOn(1);
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_aspherical_page.png", &error)) << error;
}

}  // namespace
