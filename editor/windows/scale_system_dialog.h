#pragma once
// TScaleSystemDlg: the modal "Scale" dialog of the Zoom palette. It shows the
// drawing scale of the editing view as 1 / N and sets the view's visible
// area so that the scale becomes the N the user types.

#include <memory>

#include "editor/editor_fwd.h"
#include "ui/dialogs/color_dialog.h"

class TMultiEdit;

class TScaleSystemDlg : public TColorDlg {
 public:
  explicit TScaleSystemDlg(TOpticalEditor* editor);
  ~TScaleSystemDlg() override;

  void SetupWindow() override;
  // Shows the view's current N.
  void TransferScale();
  void CmApply();
  void CmOk();

 private:
  std::unique_ptr<TMultiEdit> Edits;
  TOpticalEditor* Editor;
  float N = 1.0f;

  DECLARE_RESPONSE_TABLE(TScaleSystemDlg);
};

// Widens or narrows the system's drawing extents about their centre so that
// a view whose scale is now current shows the scale wanted.
void ScaleExtents(double bounds[4], float wanted, float current);
