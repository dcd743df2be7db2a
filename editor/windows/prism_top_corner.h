#pragma once
// TPrismTopCorner: the "Dispersion prism" page. The user gives the glass,
// the top (apex) angle and the chief ray's incidence on the first face, or
// asks for minimum deviation; the page shows the chief ray's deviation,
// solves back for the top angle when a deviation is typed, and builds the
// prism as two plane faces placed and sized on the beam. While the chief
// ray cannot leave the prism the deviation shows "---" and the folder's Ok
// and Apply are disabled.

#include "editor/prism_page_optics.h"
#include "editor/windows/base_element_dlg.h"

class TCheckBox;
class TComboBox;

class TPrismTopCorner : public TBaseElementDlg {
 public:
  static constexpr char kNotComputedText[] = "---";

  explicit TPrismTopCorner(TElementFolder* folder);

  void SetupWindow() override;
  void ReadGlass() override;
  void BuildElement() override;
  void PageShown() override;

  const TPrismOptics& Optics() const { return Prism; }

  void IncidenceChanged();
  void TopChanged();
  void DeviationChanged();
  void MinDeviationToggled();
  void UnitChanged();

 private:
  // The deviation of the prism as the fields give it; Ok and Apply follow
  // whether it can be computed.
  void Compute();
  void ShowDeviation();
  // Writes one field without taking its change notice for the user's.
  void Write(double* value);

  TPrismOptics Prism;
  TComboBox* Unit;
  TCheckBox* MinDeviation;

  DECLARE_RESPONSE_TABLE(TPrismTopCorner);
};
