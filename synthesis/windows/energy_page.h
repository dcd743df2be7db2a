#pragma once
// TTestLight: the " Energy " page. The share of the total image's energy in
// a zone (rectangle or ellipse of width W, height H about X, Y in the image
// plane) and the zone's non-uniformity; "Initialization" proposes the zone
// the beam of the PSF page's field point fills; "Show zone" outlines it on
// the picture of the total image.

#include "synthesis/test_object.h"
#include "synthesis/zone_energy.h"
#include "ui/dialogs/book_mark_folder.h"
#include "ui/dialogs/multi_edit.h"

class TTestObjectFolder;
class TColorPicture;

class TTestLight : public TBookMarkDlg, public TTestObject {
 public:
  explicit TTestLight(TTestObjectFolder* folder);

  void SetupWindow() override;
  int LeavePage() override;
  int TransferFromControls() override;
  int TransferToControls() override;

  void Recalculate();
  void Initialization();
  void InitZone();
  // The run's total image from the folder's layers; 1 when it is there.
  int TotalImage();
  void DrawZone(TColorPicture& picture);
  void CmSmoothing();
  void CmShowZone();
  void CmRectangle();
  void CmEllipse();

  TEnergyZone zone;
  int showZone = 0;
  TZoneEnergy result;

 private:
  TTestObjectFolder& folder_;
  TMultiEdit edits_;

  DECLARE_RESPONSE_TABLE(TTestLight);
};
