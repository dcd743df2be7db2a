#pragma once
// TPupilPropertiesDlg: the small modeless dialog beside the properties
// folder that sets the aperture stop (a surface's number from 1; 0 lets the
// program find it), the entrance pupil diameter and "Auto set pupil
// parameters". The surfaces page's "Pupil" opens it and, pressed again,
// writes it and closes it; the folder writes it with its pages. It is the
// folder's child and goes with it.

#include "optics/image/optics_image_fwd.h"
#include "properties/windows/number_fields.h"
#include "ui/dialogs/color_dialog.h"

class TPupilPropertiesDlg : public TColorDlg {
 public:
  TPupilPropertiesDlg(TWindow* folder, TSystemImage* system);

  void SetupWindow() override;
  void Refresh();
  // Writes what the user changed; false, with the system as it was, when the
  // stop is no surface's number or a field no number. *changed tells whether
  // anything was written.
  bool Commit(bool* changed = nullptr);

 private:
  TSystemImage* system_;
  TNumberFields fields_;
  int shownAuto_ = -1;
};
