// The HOE page typed into as a user, and the zones of a holographic element
// against the closed form of a quadratic phase.
#include <cmath>

#include "platform/testing/user_actions.h"
#include "properties/holographic_zones.h"
#include "properties/windows/coefficient_table.h"
#include "properties/windows/properties_holographic_dlg.h"
#include "tests/properties/windows/properties_folder_fixture.h"
#include "tests/support/tolerances.h"

namespace {

THOEParameters Quadratic(double v0, double scale) {
  THOEParameters hoe;
  hoe.Mhxy = scale;
  hoe.Wlh = 0.6328;
  hoe.Vh.Allocate(1, 1);
  hoe.Vh[0] = v0;
  return hoe;
}

TEST(HoeZones, AQuadraticPhaseChangesOrderAtTheSquareRoots) {
  // Φ(h) = v0 (h / M)², so |Φ| reaches k at h = M sqrt(k / |v0|).
  const THOEParameters hoe = Quadratic(-1.0, 1.0);
  bool cut = true;
  const std::vector<THoeZone> zones = HoeZones(hoe, 2.5, 1000, &cut);
  EXPECT_FALSE(cut);
  ASSERT_EQ(zones.size(), 7u);
  double last = 0.0;
  for (int k = 1; k <= 6; ++k) {
    const THoeZone& z = zones[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(z.number, k);
    EXPECT_NEAR(z.height, std::sqrt(k), 2e-7) << k;
    EXPECT_NEAR(z.width, std::sqrt(k) - last, 4e-7) << k;
    EXPECT_NEAR(z.density, 1.0 / z.width, kSameArithmetic) << k;
    last = z.height;
  }
  EXPECT_EQ(zones[6].number, 7);
  EXPECT_EQ(zones[6].height, 2.5) << "the partial zone up to the bound";
  EXPECT_NEAR(zones[6].width, 2.5 - std::sqrt(6.0), 2e-7);
}

TEST(HoeZones, EdgesOfTheScan) {
  bool cut = false;
  // Order 0 over the whole range: one zone, the bound wide.
  const std::vector<THoeZone> flat = HoeZones(Quadratic(-0.01, 1.0), 4.0, 1000, &cut);
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_EQ(flat[0].height, 4.0);
  EXPECT_EQ(flat[0].width, 4.0);
  EXPECT_EQ(flat[0].density, 0.25);
  // No height to scan: no zone, and no division by a zone of width 0.
  EXPECT_TRUE(HoeZones(Quadratic(-1.0, 1.0), 0.0, 1000, &cut).empty());
  // More boundaries than the limit: the zones stop there, each number once.
  // (Boundaries at the square roots up to 20 lie more than a step apart.)
  const std::vector<THoeZone> many = HoeZones(Quadratic(-1.0, 1.0), 20.0, 150, &cut);
  EXPECT_TRUE(cut);
  ASSERT_EQ(many.size(), 150u);
  for (std::size_t i = 0; i < many.size(); ++i) EXPECT_EQ(many[i].number, static_cast<int>(i) + 1);
  EXPECT_NEAR(many.back().height, std::sqrt(150.0), 2e-7);
}

TEST(HoeZones, TheReportHasOneRuledLinePerZone) {
  const std::vector<THoeZone> zones = {{1, 1.0, 1.0, 1.0}, {2, 1.5, 0.5, 2.0}};
  EXPECT_EQ(HoeZonesReport(zones),
            "                   HOE Zones\n"
            "+===========================================+\n"
            "| #  |      H     |   Delta H  |     T      |\n"
            "+===========================================+\n"
            "|  1 |      1.000 |      1.000 |      1.000 |\n"
            "|  2 |      1.500 |      0.500 |      2.000 |\n"
            "+===========================================+\n\n");
}

class HoePage : public PropertiesFolder {
 protected:
  void OpenOn(int surface) {
    SetUpSystem([](TSystemImage& s) { s.Info.LambdaW = 0.55; });
    Open();
    Activate(surface);
    folder_->SelectPageByDialog(folder_->hoePage);
    RunUntilIdle();
    ASSERT_EQ(folder_->CurrentPage(), folder_->hoePage);
  }
  TWinDirectTable& Coefficients() const { return *folder_->hoePage->Table(); }
  void TypeCoefficient(int k, const char* text) { TypeIntoCell(Coefficients(), k % 5, k / 5, text); }
  std::string Text(int id) const {
    char text[64] = {};
    GetWindowText(folder_->hoePage->GetDlgItem(id), text, sizeof text);
    return text;
  }
  void Leave() {
    folder_->SelectPageByDialog(folder_->surfacesPage);
    RunUntilIdle();
  }
  void Close() {
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
  std::vector<double> Phase() const {
    const THOEParameters* hoe = Draft().Surface(1)->Hoe;
    if (!hoe) return {};
    return {hoe->Vh.Data(), hoe->Vh.Data() + hoe->Vh.Count()};
  }
};

TEST_F(HoePage, ASurfaceWithoutElementShowsTheDefaults) {
  OpenOn(1);
  EXPECT_EQ(Text(IDC_HOE_SCALE), "1");
  EXPECT_EQ(Text(IDC_HOE_WAVELENGTH), "0.55");
  EXPECT_EQ(Text(IDC_HOE_ORDER), "1");
  Leave();
  EXPECT_EQ(Draft().Surface(1)->Hoe, nullptr) << "no coefficient typed: no element";
}

TEST_F(HoePage, CoefficientsUpToTheLastGivenAreStoredWithTheZerosBetween) {
  struct Case {
    const char* what;
    std::vector<const char*> typed;
    std::vector<double> phase;
  };
  const std::vector<Case> cases = {
      {"zeros between are kept", {"1e-3", "0", "5e-6"}, {1e-3, 0.0, 5e-6}},
      {"an empty cell between is a zero", {"1e-3", "\b", "5e-6"}, {1e-3, 0.0, 5e-6}},
      {"an empty first keeps the rest", {"\b", "2e-4"}, {0.0, 2e-4}},
      {"all empty: no element", {"\b"}, {}},
  };
  for (const Case& c : cases) {
    THOEParameters before = Quadratic(1e-3, 1.0);
    SetUpSystem([&](TSystemImage& s) { s.Surface(1)->SetHOEParameters(&before, 0); });
    OpenOn(1);
    for (std::size_t k = 0; k < c.typed.size(); ++k) TypeCoefficient(static_cast<int>(k), c.typed[k]);
    Leave();
    EXPECT_EQ(Phase(), c.phase) << c.what;
    Close();
  }
}

TEST_F(HoePage, TheElementsValuesReachTheSurfaceAndReadBack) {
  OpenOn(1);
  TypeCoefficient(0, "-1.23456789e-3");
  SetDlgItemText(folder_->hoePage->GetHandle(), IDC_HOE_SCALE, "12.5");
  SetDlgItemText(folder_->hoePage->GetHandle(), IDC_HOE_ORDER, "-1");
  Leave();
  const THOEParameters* hoe = Draft().Surface(1)->Hoe;
  ASSERT_NE(hoe, nullptr);
  EXPECT_EQ(hoe->Mhxy, 12.5);
  EXPECT_EQ(hoe->pD, -1);
  EXPECT_EQ(hoe->Wlh, 0.55);
  EXPECT_EQ(hoe->Vh[0], -1.23456789e-3);
  folder_->SelectPageByDialog(folder_->hoePage);
  RunUntilIdle();
  EXPECT_EQ(Coefficients().Body()->Cells->GetCell(0, 0).text, "-0.00123457") << "in the column's digits";
}

TEST_F(HoePage, ATextThatIsNoNumberLeavesTheSurface) {
  OpenOn(1);
  SetDlgItemText(folder_->hoePage->GetHandle(), IDC_HOE_ORDER, "first");
  TypeCoefficient(0, "1e-3");
  EXPECT_EQ(folder_->hoePage->Commit(), 0);
  EXPECT_EQ(Draft().Surface(1)->Hoe, nullptr);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Warning: Difrac. order is not a number", 0), 0u) << boxes_[0];
}

TEST_F(HoePage, GalleryHoePage) {
  THOEParameters hoe = Quadratic(-1e-3, 10.0);
  SetUpSystem([&](TSystemImage& s) { s.Surface(1)->SetHOEParameters(&hoe, 0); });
  OpenOn(1);
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_hoe_page.png", &error)) << error;
}

}  // namespace
