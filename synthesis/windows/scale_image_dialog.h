#pragma once
// TScaleImageDlg: the modal "Scale" dialog behind a picture's "Custom" zoom.
// It shows the picture's scale as 1 : N (lengths of the image per length on
// the screen) and zooms the picture so that its scale becomes the N typed.

#include <memory>

#include "ui/dialogs/color_dialog.h"

class TColorPicture;
class TMultiEdit;

class TScaleImageDlg : public TColorDlg {
 public:
  TScaleImageDlg(TColorPicture* picture, float* zoom);
  ~TScaleImageDlg() override;

  void SetupWindow() override;
  // Shows the picture's current N (after an Apply, the scale reached).
  void ReadScale();
  // False when the N typed is refused (the picture unchanged).
  bool CmApply();
  void CmOk();

 private:
  void ApplyScale();

  std::unique_ptr<TMultiEdit> Edits;
  TColorPicture* Picture;
  float N = 1.0f;
  float ShownN = 0.0f;  // N as the field showed it last
  float* Zoom;

  DECLARE_RESPONSE_TABLE(TScaleImageDlg);
};
