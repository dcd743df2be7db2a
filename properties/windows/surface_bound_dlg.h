#pragma once
// TSurfaceBoundDlg: the modal "Surface bounds" dialog: the shape (round,
// square, ellipse, rectangle), full size and centre of one bound of one
// surface, its external bound (the clear aperture) or its internal one (a
// central hole). Sizes are shown whole and stored as halves; a round or
// square bound, or one given no X size, is as wide as it is high.

#include <functional>

#include "optics/image/optics_image_fwd.h"
#include "properties/windows/number_fields.h"
#include "ui/dialogs/color_dialog.h"

class TSurfaceBoundDlg : public TColorDlg {
 public:
  enum TWhich { kExternal = 0, kInternal = 1 };

  // changed runs after every Apply that wrote the bound.
  TSurfaceBoundDlg(TWindow* parent, TSystemImage* system, int surface, int which, std::function<void()> changed);

  void SetupWindow() override;
  // Writes the bound; false, with the surface as it was, when a field is
  // not a number or the surface is gone.
  bool CmApply();
  void EvApply() { CmApply(); }
  void CmOk();
  void CmRound() { SetType(0); }
  void CmSquare() { SetType(1); }
  void CmEllipse() { SetType(2); }
  void CmRectangle() { SetType(3); }
  void EvSizeYUpdate();
  int Type() const { return type_; }

 private:
  void SetType(int type);
  void ShowValues();

  TSystemImage* system_;
  int surface_;
  int which_;
  std::function<void()> changed_;
  TNumberFields fields_;
  int type_ = 0;
  double sizeY_ = 0.0, sizeX_ = 0.0, positionY_ = 0.0, positionX_ = 0.0;

  DECLARE_RESPONSE_TABLE(TSurfaceBoundDlg);
};
