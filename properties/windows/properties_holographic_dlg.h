#pragma once
// TPropertiesHOEDlg: the "   HOE   " page: the holographic element of the
// current surface: its registration wavelength (micrometres), the scale of
// its height coordinate, its diffraction order and the twenty phase
// coefficients. Coefficients up to the last one given are stored, zeros
// between them kept; a surface whose coefficients are all empty or 0 is no
// holographic element. "Zones..." shows the zones of the element as typed.

#include <vector>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "properties/windows/number_fields.h"
#include "properties/windows/properties_page.h"

class TCoefficientTable;
struct THOEParameters;

class TPropertiesHOEDlg : public TPropertiesPage {
 public:
  explicit TPropertiesHOEDlg(TSystemPropertiesFolder* folder);

  void SetupWindow() override;
  int EnterPage() override;
  int LeavePage() override;
  void FillPage() override { Refresh(); }
  int CommitPage(int ask) override { return Commit(ask); }

  void Refresh();
  // 0, with the surface as it was, when a text is not a number.
  int Commit(int ask = 1);
  void CmZones();
  TCoefficientTable* Table() const { return table_; }

 private:
  // The element as the page holds it; false after a message when a text is
  // not a number. *n: coefficients up to the last non-zero one.
  bool ReadElement(THOEParameters* hoe, int* n);
  void MarkTab();

  TNumberFields fields_;
  TCoefficientTable* table_ = nullptr;  // child window: deleted with the page
  Mem<STRING> texts_;
  Mem<STRING> titles_;
  Mem<STRING> shown_;
  // The coefficients behind those texts, which show only the column's digits.
  std::vector<double> shownValues_;
  int quantum_ = 2;

  DECLARE_RESPONSE_TABLE(TPropertiesHOEDlg);
};
