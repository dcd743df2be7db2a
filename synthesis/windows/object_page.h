#pragma once
// TTestObjectParent: the " Object " page. The test object's type (diffraction
// point, radial mira, square mira, custom object), its size in the chosen
// unit and space, the parameters of each object and the custom object's
// pictures.

#include "ui/dialogs/book_mark_folder.h"
#include "ui/dialogs/multi_edit.h"

class TTestObjectFolder;

class TTestObjectParent : public TBookMarkDlg {
 public:
  explicit TTestObjectParent(TTestObjectFolder* folder);

  void SetupWindow() override;
  int LeavePage() override;
  // Fields into the objects and the run: 1, or 0 after "Parameter 'Size'
  // can not be 0!" when the size is not positive.
  int TransferFromControls();
  int TransferToControls();
  int CommitParameters();
  // "(m)", "(min)" or "(deg)" beside the size.
  void UpdateUnitTexts();
  // The size the scale is taken from: the field value of the diffraction
  // point, else the size value.
  double SizeUsed() const;

  void EvTypeChange();
  void CmUnit(WPARAM id);
  // The custom object's pictures, chosen in the file dialog.
  void CmObject();
  void CmBackground();
  void ShowCustomNames();
  void CmColorMap();
  void Cm3DPlot();
  // "Color map" and "3D Plot" enabled, as a newly loaded picture asks.
  void EnableViews();

  double sizeValue = 0.0;
  double fieldValue = 0.0;
  double diameter = 0.0;  // diffraction point, image-plane units
  int strokes = 20;
  int groups = 1, strokesMin = 10, strokesMax = 10;

 private:
  TTestObjectFolder& folder_;
  TMultiEdit edits_;

  DECLARE_RESPONSE_TABLE(TTestObjectParent);
};
