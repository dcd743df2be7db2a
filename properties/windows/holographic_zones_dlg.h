#pragma once
// THOEZonesDlg: the modal "HOE Zones" dialog: the zones of a holographic
// element over the height range of its surface in a read-only grid (number,
// outer height H, width dH, T = 1/dH), and "Print" for the same table as a
// report.

#include <vector>

#include "optics/surface/holographic_parameters.h"
#include "properties/holographic_zones.h"
#include "ui/dialogs/color_dialog.h"

class TTableWindow;

class THOEZonesDlg : public TColorDlg {
 public:
  // The zones are shown at most this many, with a message when there are more.
  static constexpr int kMaximumZones = 1000;

  // bound: the surface's external half-size, the highest height of a zone.
  THOEZonesDlg(TWindow* parent, const THOEParameters& hoe, double bound);

  void SetupWindow() override;
  void FillZones();
  // Writes the report to "print.tmp" in the temporary directory and prints
  // it; false, with a message, when the file cannot be written.
  bool CmPrint();
  void EvPrint() { CmPrint(); }
  TTableWindow* Table() const { return table_; }
  const std::vector<THoeZone>& Zones() const { return zones_; }

 private:
  THOEParameters hoe_;
  double bound_;
  std::vector<THoeZone> zones_;
  TTableWindow* table_ = nullptr;  // child window: deleted with the dialog

  DECLARE_RESPONSE_TABLE(THOEZonesDlg);
};
