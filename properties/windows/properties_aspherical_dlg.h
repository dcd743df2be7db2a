#pragma once
// TPropertiesAsphericalDlg: the " Aspheric " page: the shape type of the
// current surface and its coefficients, twenty at most. What the cells mean
// follows the type: R for a sphere or cylinder, R and e2 for a second-order
// aspheric, the polynomial's coefficients for the high-order aspherics (the
// first derived from the radius), Rm and Rs, or Rm, R0 and e2, for the tori.
// Surfaces with lens arrays take only a plane, sphere or cylinder.

#include <vector>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "properties/windows/properties_page.h"

class TCoefficientTable;

class TPropertiesAsphericalDlg : public TPropertiesPage {
 public:
  explicit TPropertiesAsphericalDlg(TSystemPropertiesFolder* folder);

  void SetupWindow() override;
  int EnterPage() override;
  int LeavePage() override;
  void FillPage() override { RefreshType(); }
  int CommitPage(int ask) override { return CommitCoefficients(ask); }

  // Shows the current surface's type and its coefficients.
  void RefreshType();
  // The coefficients of the type chosen in the type box (its handler too).
  void FillCoefficients();
  // Writes the type and the coefficients into the surface when the user
  // changed any of them; 0, with the surface as it was, when they are
  // refused (a text that is not a number, no value for a type that needs
  // one).
  int CommitCoefficients(int ask = 1);
  TCoefficientTable* Table() const { return table_; }

 private:
  int ChosenType() const;
  void MarkTab();

  TCoefficientTable* table_ = nullptr;  // child window: deleted with the page
  Mem<STRING> texts_;
  Mem<STRING> titles_;
  // What the cells showed and the type the box showed when last filled.
  Mem<STRING> shown_;
  // The values behind those texts, which show only the column's digits.
  std::vector<double> shownValues_;
  int shownType_ = -1;

  DECLARE_RESPONSE_TABLE(TPropertiesAsphericalDlg);
};
