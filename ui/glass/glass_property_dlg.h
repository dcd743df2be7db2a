#pragma once
// TGlassPropertyDlg: the property page. At a wavelength of the system, or
// one typed into the combo box, it shows the chosen glass's index in air at
// the system's temperature and pressure, its Abbe number and partial
// dispersion (against 0.486 and 0.656 µm), its spectral range and density.

#include "foundation/mem.h"
#include "ui/dialogs/book_mark_folder.h"

class TGlassFolder;

class TGlassPropertyDlg : public TBookMarkDlg {
 public:
  explicit TGlassPropertyDlg(TGlassFolder* folder);

  void SetupWindow() override;
  int EnterPage() override;

  // Shows the values at the selected wavelength, or at the typed one.
  void Refresh();
  void Refresh(double lambda);
  void LambdaSelected();
  void LambdaEdited();

  Mem<double> Lambdas;  // the system's wavelengths, ascending, micrometres

 private:
  TGlassFolder* GlassFolder() const;

  DECLARE_RESPONSE_TABLE(TGlassPropertyDlg);
};
