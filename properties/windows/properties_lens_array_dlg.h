#pragma once
// TPropertiesRastrDlg: the " Lens Arrays " page: the lens-array zones of the
// surface of the surfaces grid's active row, one zone on display at a time:
// how its micro elements are packed (packing, period, aperture), the shape
// of one element (micro surface and its coefficients), where the packing is
// anchored (location) and the area it covers (limitation). Only plane,
// spherical and cylindrical surfaces carry zones.
//
// The page edits a copy of the surface's zones; a zone command, leaving the
// page or Apply stores the zone on display, and a zone that fails a check is
// reported and keeps the user on it (the page is not left, Apply refuses).

#include <vector>

#include "optics/surface/raster_zone.h"
#include "optics/surface/surface.h"
#include "properties/windows/number_fields.h"
#include "properties/windows/properties_page.h"

class TPropertiesRastrDlg : public TPropertiesPage {
 public:
  // Packings and micro surfaces, by their names' order in the page's lists.
  static const char* const kMicroNames[8];
  static const char* const kPackingNames[7];

  explicit TPropertiesRastrDlg(TSystemPropertiesFolder* folder);

  void SetupWindow() override;
  int EnterPage() override;
  int LeavePage() override;
  void FillPage() override { LoadSurface(); }
  int CommitPage(int) override { return CommitSurface(); }

  // Re-reads the current surface's zones.
  void LoadSurface();
  // Stores the zone on display and writes the zones into the system; 0
  // when the zone was refused (and told).
  int CommitSurface();

  // Stores the zone on display and shows the surface with its zones in a
  // shaded 3-D window at the quality of the list beside the button.
  void Cm3DView();
  void CmAdd();
  void CmInsert();
  void CmDelete();
  void CmDeleteAll();
  void EvVScroll(UINT code, UINT thumb, HWND control);
  void EvPackingChange();
  void EvMicroSurfaceChange();
  void EvLocationChange();
  void EvLimitationChange();

  int CurrentZone() const { return current_; }
  // The surface with the zones as the page holds them.
  TSurface WorkingSurface() const;
  int ZoneCount() const { return static_cast<int>(zones_.size()); }

 protected:
  void SetControlColors() override;

 private:
  // The code of a list's selected name (-1: none).
  int SelectedPacking() const;
  int SelectedMicroSurface() const;
  void FillPackingList();
  void FillMicroSurfaceList();
  void ShowZone();
  void ShowCount();
  void UpdateZoneButtons();
  // Reads the fields into the zone on display and checks it; 0, with every
  // reason told, when it is refused.
  int StoreZone();
  // An untouched field keeps *value; a text that is no number is told.
  bool ReadField(int id, double* value, bool maxIsZero = false);
  void Step(int to, bool swap);
  void MarkTab();

  TNumberFields fields_;
  int surface_ = -1;      // the surface whose zones are on the page
  const TSurfaceShape* surfaceShape_ = &ShapeOf(ShapePlane);
  double surfaceRadius_ = 0.0;
  std::vector<TRasterZone> zones_;
  TRasterZone zone_;      // the zone on display
  int current_ = -1;      // its place in zones_; -1 without zones
  bool changed_ = false;  // zones_ differs from the surface's

  DECLARE_RESPONSE_TABLE(TPropertiesRastrDlg);
};
