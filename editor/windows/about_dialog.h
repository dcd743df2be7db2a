#pragma once
// TAboutDlg: the About box on the dialog "AboutDlg": the program's picture
// on a bitmap button, the version line and Ok.

#include "ui/dialogs/color_dialog.h"

class TBtn;

class TAboutDlg : public TColorDlg {
 public:
  static constexpr char kVersionLine[] = "  version 5.44(10)";

  explicit TAboutDlg(TWindow* parent, TModule* module = nullptr);
  ~TAboutDlg() override;

  void SetupWindow() override;

 private:
  // The picture button: bitmap 14321 in every state.
  TBtn* Picture;
};
