// The " Lens Arrays " page driven as a user: zones typed into its fields
// and added, refused zones told while the page stays on them, Delete and
// Delete All asking first, the surfaces that cannot carry zones, and "3D
// View" handing the viewer the zones as stored.
#include <filesystem>
#include <string>
#include <vector>

#include "optics/surface/raster_zone.h"
#include "platform/controls/button.h"
#include "platform/controls/scroll_bar.h"
#include "properties/lens_array_view_3d.h"
#include "properties/windows/properties_lens_array_dlg.h"
#include "tests/properties/windows/properties_folder_fixture.h"

namespace {

class LensArraysPage : public PropertiesFolder {
 protected:
  void OpenOn(int surface) {
    Open();
    Activate(surface);
    folder_->SelectPageByDialog(folder_->rastrPage);
    RunUntilIdle();
  }
  HWND Page() const { return folder_->rastrPage->GetHandle(); }
  void Select(int combo, const char* name) {
    const HWND list = GetDlgItem(Page(), combo);
    const LRESULT at = SendMessage(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    ASSERT_GE(at, 0) << name;
    SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    SendMessage(Page(), WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    RunUntilIdle();
  }
  void Field(int id, const std::string& text) { TypeField(Page(), id, text); }
  void Press(int id) {
    SendMessage(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(Page(), id)));
    RunUntilIdle();
  }
  std::string Text(int id) const {
    char text[64] = {};
    GetDlgItemText(Page(), id, text, sizeof text);
    return text;
  }
  // In the document's system, or in the folder's draft.
  int Zones(int surface, const TSystemImage* system = nullptr) const {
    const Mem<TRasterZone>& z = (system ? *system : system_).Surface(surface)->RasterZones;
    return z.Count();
  }
  const TRasterZone& Zone(int surface, int k) const { return system_.Surface(surface)->RasterZones[k]; }
  static std::vector<double> Values(const Mem<double>& m) { return std::vector<double>(m.Data(), m.Data() + m.Count()); }
  void Answer(int answer) {
    SetMessageBoxAnswerer([this, answer](const MessageBoxRequest& r) {
      boxes_.push_back(r.caption + ": " + r.text);
      return answer;
    });
  }
};

TEST_F(LensArraysPage, ASurfaceWithoutZonesShowsTheDefaultZoneAndInsertAddsIt) {
  OpenOn(1);
  EXPECT_EQ(Text(IDC_RASTR_ZONE_NUMBER), "0");
  EXPECT_EQ(Text(IDC_RASTR_ZONE_TOTAL), "0");
  EXPECT_EQ(Text(IDC_RASTR_SURFACE_NUMBER), "2");
  EXPECT_EQ(Text(IDC_RASTR_SURFACE_TYPE), "SPHERE");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Page(), IDC_RASTR_DELETE)));
  Press(IDC_RASTR_INSERT);
  EXPECT_EQ(Text(IDC_RASTR_ZONE_NUMBER), "1");
  EXPECT_EQ(Text(IDC_RASTR_ZONE_TOTAL), "1");
  ASSERT_TRUE(folder_->Apply());
  ASSERT_EQ(Zones(1), 1);
  // A new zone: rectangles of 10 mm pitch and 20 mm apertures of second
  // order aspheres of 20 mm radius, over the sector r 0..100, 360 degrees.
  const TRasterZone& z = Zone(1, 0);
  EXPECT_EQ(z.Packing, 2);
  EXPECT_EQ(Values(z.PackCoef), (std::vector<double>{10, 10, 20, 20}));
  EXPECT_EQ(z.MicroType, 3);
  EXPECT_EQ(Values(z.MicroCoef), (std::vector<double>{20}));
  EXPECT_EQ(z.LimitType, 1);
  EXPECT_EQ(z.LimitUpper[1], 100.0);
  EXPECT_EQ(z.LimitLower[2], -180.0);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(LensArraysPage, TypedZonesReachTheSurfaceAsTyped) {
  OpenOn(1);
  Select(IDC_RASTR_PACKING, "Hexagon");
  Field(IDC_RASTR_PERIOD_Y, "0.125");
  Field(IDC_RASTR_APERTURE_Y, "0.1");
  Field(IDC_RASTR_APERTURE_X, "Max");
  Select(IDC_RASTR_MICRO, "Asphere polinomial");
  const char* const coefficients[] = {"-1.25", "0.5", "1", "2", "1e-05", "0", "-3e-07"};
  for (int k = 0; k < 7; ++k) Field(IDC_RASTR_COEFFICIENT + k, coefficients[k]);
  Select(IDC_RASTR_LIMITATION, "Rectangle");
  Field(IDC_RASTR_LIMIT_MIN_1, "-4");
  Field(IDC_RASTR_LIMIT_MAX_1, "4.5");
  Field(IDC_RASTR_LIMIT_MIN_2, "-2");
  Field(IDC_RASTR_LIMIT_MAX_2, "2");
  Press(IDC_RASTR_INSERT);
  ASSERT_TRUE(folder_->Apply()) << (boxes_.empty() ? "" : boxes_[0]);
  ASSERT_EQ(Zones(1), 1);
  const TRasterZone& z = Zone(1, 0);
  EXPECT_EQ(z.Packing, 3);
  EXPECT_EQ(z.PackCoef[0], 0.125);
  EXPECT_EQ(z.PackCoef[2], 0.1);
  EXPECT_EQ(z.PackCoef[3], 0.0) << "Max is an aperture of 0";
  EXPECT_EQ(z.MicroType, 4);
  EXPECT_EQ(Values(z.MicroCoef), (std::vector<double>{-1.25, 0.5, 1, 2, 1e-05, 0, -3e-07}));
  EXPECT_EQ(z.LimitType, 0);
  EXPECT_EQ(z.LimitLower[1], -4.0);
  EXPECT_EQ(z.LimitUpper[1], 4.5);
  EXPECT_EQ(Text(IDC_RASTR_APERTURE_X), "Max");
  // Saved and reopened, the zone reads back as typed.
  const std::string file = (std::filesystem::path(scratch_.path()) / "arrays.os").string();
  ASSERT_NE(TSystemImage(system_).Write(file.c_str()), 0);
  TSystemImage reopened;
  ASSERT_NE(reopened.Read(file.c_str(), 0), 0);
  ASSERT_EQ(reopened.Surface(1)->RasterZones.Count(), 1);
  const TRasterZone& back = reopened.Surface(1)->RasterZones[0];
  EXPECT_EQ(back.Packing, z.Packing);
  EXPECT_EQ(Values(back.PackCoef), Values(z.PackCoef));
  EXPECT_EQ(back.MicroType, z.MicroType);
  EXPECT_EQ(Values(back.MicroCoef), Values(z.MicroCoef));
  EXPECT_EQ(back.LimitType, z.LimitType);
  EXPECT_EQ(Values(back.LimitLower), Values(z.LimitLower));
  EXPECT_EQ(Values(back.LimitUpper), Values(z.LimitUpper));
  std::string png_error;
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_lens_arrays_page.png", &png_error)) << png_error;
}

TEST_F(LensArraysPage, ARefusedZoneIsToldAndThePageStaysOnIt) {
  struct Case {
    const char* micro;
    int field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"Asphere 2 order", IDC_RASTR_PERIOD_Y, "0", "Error: Period should be positive."},
      {"Asphere 2 order", IDC_RASTR_COEFFICIENT, "0", "Error: Radius Micro Surface should be non zero."},
      {"Asphere polinomial", IDC_RASTR_COEFFICIENT + 2, "0", "Error: Ax and Ay should be non zero simultaneously."},
      {"Plane", IDC_RASTR_PERIOD_X, "1,5", "Error: \"1,5\" is not a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    OpenOn(1);
    Press(IDC_RASTR_INSERT);
    ASSERT_TRUE(folder_->Apply());
    Select(IDC_RASTR_MICRO, c.micro);
    if (std::string(c.micro) != "Plane") Field(IDC_RASTR_COEFFICIENT, "1");
    Field(c.field, c.text);
    boxes_.clear();
    folder_->SelectPageByDialog(folder_->surfacesPage);
    RunUntilIdle();
    ASSERT_FALSE(boxes_.empty());
    EXPECT_EQ(boxes_[0], c.message);
    EXPECT_EQ(folder_->CurrentPage(), folder_->rastrPage) << "the page stays";
    EXPECT_EQ(Text(c.field), c.text) << "the typed zone is kept";
    EXPECT_FALSE(folder_->Apply());
    EXPECT_EQ(Zone(1, 0).MicroType, 3) << "the surface keeps its zone";
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
    SetUpSystem([](TSystemImage& s) { s.Surface(1)->RasterZones = Mem<TRasterZone>(); });
  }
}

TEST_F(LensArraysPage, DeleteAndDeleteAllAskFirst) {
  OpenOn(1);
  Press(IDC_RASTR_INSERT);
  Press(IDC_RASTR_INSERT);
  ASSERT_EQ(Text(IDC_RASTR_ZONE_TOTAL), "2");
  struct Case {
    int button, answer;
    const char* total;
  };
  for (const Case c : {Case{IDC_RASTR_DELETE, IDNO, "2"}, Case{IDC_RASTR_DELETE, IDYES, "1"},
                       Case{IDC_RASTR_DELETE_ALL, IDNO, "1"}, Case{IDC_RASTR_DELETE_ALL, IDYES, "0"}}) {
    Answer(c.answer);
    boxes_.clear();
    Press(c.button);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(Text(IDC_RASTR_ZONE_TOTAL), c.total);
  }
  EXPECT_TRUE(folder_->Apply());
  EXPECT_EQ(Zones(1), 0);
}

TEST_F(LensArraysPage, TheZoneArrowsStepThroughTheZonesAndShiftMovesOne) {
  OpenOn(1);
  // Three zones told apart by their period along y: 1, 2, 3 in order.
  for (const char* period : {"1", "2", "3"}) {
    Field(IDC_RASTR_PERIOD_Y, period);
    Press(IDC_RASTR_ADD);
  }
  ASSERT_EQ(Text(IDC_RASTR_ZONE_TOTAL), "3");
  EXPECT_EQ(Text(IDC_RASTR_ZONE_NUMBER), "3");
  auto arrow = [this](int bar, UINT code) {
    SendMessage(Page(), WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(GetDlgItem(Page(), bar)));
    RunUntilIdle();
  };
  arrow(IDC_RASTR_ZONE_SCROLL, SB_LINEDOWN);  // previous
  EXPECT_EQ(Text(IDC_RASTR_ZONE_NUMBER), "2");
  EXPECT_EQ(Text(IDC_RASTR_PERIOD_Y), "2.000");
  arrow(IDC_RASTR_SHIFT_SCROLL, SB_LINEUP);  // one place back
  EXPECT_EQ(Text(IDC_RASTR_ZONE_NUMBER), "1");
  arrow(IDC_RASTR_ZONE_SCROLL, SB_LINEUP);  // next
  EXPECT_EQ(Text(IDC_RASTR_PERIOD_Y), "1.000");
  ASSERT_TRUE(folder_->Apply());
  ASSERT_EQ(Zones(1), 3);
  const double expected[] = {2, 1, 3};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Zone(1, k).PackCoef[0], expected[k]) << k;
}

// The surface under the zones sets the page's caption and what it offers: a
// cylinder packs no rings or radial sectors, and along a line each base has
// its own micro surfaces.
TEST_F(LensArraysPage, TheBaseSurfaceChoosesThePackingsAndMicroSurfaces) {
  struct Case {
    int shape;
    double radius;
    const char* caption;
    int packings;
    std::vector<std::string> alongOX;
  };
  const Case cases[] = {
      {ShapePlane,
       0.0,
       "PLANE",
       7,
       {"Plane", "Cylinder OY", "Asphere polinomial", "Diaphragm Rect", "Diaphragm Ellips"}},
      {ShapeSphere, 80.0, "SPHERE", 7, {"Tor"}},
      {ShapeCylinder, 80.0, "CYLINDER", 4, {"Asphere 2 order", "Asphere polinomial", "Tor"}},
  };
  for (const Case& c : cases) {
    SetUpSystem([&](TSystemImage& s) {
      s.Surface(1)->General.TypeAspher = c.shape;
      s.Surface(1)->SetRadius(c.radius);
    });
    OpenOn(1);
    ASSERT_EQ(folder_->CurrentPage(), folder_->rastrPage) << c.caption;
    EXPECT_EQ(Text(IDC_RASTR_SURFACE_TYPE), c.caption);
    EXPECT_EQ(SendDlgItemMessage(Page(), IDC_RASTR_PACKING, CB_GETCOUNT, 0, 0), c.packings)
        << c.caption;
    Select(IDC_RASTR_PACKING, "Line OX");
    const HWND micro = GetDlgItem(Page(), IDC_RASTR_MICRO);
    std::vector<std::string> offered;
    for (LRESULT k = 0; k < SendMessage(micro, CB_GETCOUNT, 0, 0); ++k) {
      char text[64] = {};
      SendMessage(micro, CB_GETLBTEXT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(text));
      offered.push_back(text);
    }
    EXPECT_EQ(offered, c.alongOX) << c.caption;
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(LensArraysPage, SurfacesThatCannotCarryZonesAreRefused) {
  SetUpSystem([](TSystemImage& s) { s.Surface(1)->General.TypeAspher = ShapeConic; });
  OpenOn(1);
  EXPECT_NE(folder_->CurrentPage(), folder_->rastrPage);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Warning: Array of micro elements can't be set on aspherical surface.");
}

// "3D View" with a viewer that records what it was asked to show.
class LensArraysView : public LensArraysPage {
 protected:
  struct Shown {
    HWND page;
    std::vector<TRasterZone> zones;
    double radius;
    int quality;
  };
  void SetUp() override {
    LensArraysPage::SetUp();
    LensArrayView3D() = [this](TWindow& page, const TSurface& surface, int quality) {
      const Mem<TRasterZone>& z = surface.RasterZones;
      shown_.push_back({page.GetHandle(), std::vector<TRasterZone>(z.Data(), z.Data() + z.Count()), surface.General.R,
                        quality});
    };
  }
  void TearDown() override {
    LensArrayView3D() = nullptr;
    LensArraysPage::TearDown();
  }
  std::vector<Shown> shown_;
};

TEST_F(LensArraysView, ShowsTheSurfaceWithTheZonesAsStoredAtTheChosenQuality) {
  SetUpSystem([](TSystemImage& s) { s.Surface(1)->General.R = 40.0; });
  OpenOn(1);
  EXPECT_EQ(Text(IDC_RASTR_QUALITY), "Lower");
  Press(IDC_RASTR_INSERT);
  // Typed after the zone was added: the button stores it first.
  Field(IDC_RASTR_PERIOD_Y, "2.5");
  const char* const qualities[] = {"Lower", "Middle", "Hight", "Best"};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(qualities[q]);
    Select(IDC_RASTR_QUALITY, qualities[q]);
    shown_.clear();
    Press(IDC_RASTR_3D_VIEW);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].page, Page());
    EXPECT_EQ(shown_[0].quality, q);
    EXPECT_EQ(shown_[0].radius, 40.0);
    ASSERT_EQ(shown_[0].zones.size(), 1u);
    EXPECT_EQ(shown_[0].zones[0].PackCoef[0], 2.5);
    EXPECT_EQ(shown_[0].zones[0].MicroType, 3);
  }
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(Zones(1, &Draft()), 0) << "the draft gets the zones only when the page commits";
}

TEST_F(LensArraysView, NoZoneOrARefusedZoneShowsNothing) {
  OpenOn(1);
  Press(IDC_RASTR_3D_VIEW);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Warning: The surface does not contain array of micro elements.");
  Press(IDC_RASTR_INSERT);
  Field(IDC_RASTR_PERIOD_Y, "0");
  boxes_.clear();
  Press(IDC_RASTR_3D_VIEW);
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(boxes_[0], "Error: Period should be positive.");
  EXPECT_TRUE(shown_.empty());
}

TEST_F(LensArraysPage, WithoutAViewerTheButtonIsDisabled) {
  OpenOn(1);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Page(), IDC_RASTR_3D_VIEW)));
  EXPECT_EQ(SendMessage(GetDlgItem(Page(), IDC_RASTR_QUALITY), CB_GETCOUNT, 0, 0), 4);
}

}  // namespace
