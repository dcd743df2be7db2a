#pragma once
// TPropertiesSpectralInfoDlg: the " Spectral " page: the system's spectral
// lines (wavelength in micrometres and weight), the working wavelength and
// "Monochrome system". While the box is checked the working wavelength is
// the line of the active cell. Writing the page back drops repeated
// wavelengths and lines without one, gives weightless lines the weight 1,
// and keeps the working wavelength inside the spectrum.

#include <string>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "properties/windows/properties_page.h"

class TSpectralTable;

class TPropertiesSpectralInfoDlg : public TPropertiesPage {
 public:
  explicit TPropertiesSpectralInfoDlg(TSystemPropertiesFolder* folder);

  int EnterPage() override;
  int LeavePage() override;
  void FillPage() override { Refresh(); }
  int CommitPage(int ask) override { return Commit(ask); }

  void Refresh();
  // 0, with the spectrum as it was, when a cell is not a number.
  int Commit(int ask = 1);
  // The working wavelength from the box and the active cell, after the user
  // clicked or typed.
  void UpdateWorkWavelength();
  TSpectralTable* Table() const { return table_; }
  // Lines the page has room for now.
  int Capacity() const { return wavelengths_.Count(); }

 private:
  void BuildTable(int lines);
  // Shows the working wavelength the box and the active cell give; write
  // makes it the system's.
  void ShowWorkWavelength(bool write);
  std::string& Shown(int k) { return shown_[k]; }

  TSpectralTable* table_ = nullptr;  // child window: deleted with the page
  Mem<STRING> wavelengths_;
  Mem<STRING> weights_;
  Mem<STRING> numbers_;
  // What the wavelength and weight cells showed, two per line.
  Mem<STRING> shown_;
  int shownMonochrome_ = -1;

  DECLARE_RESPONSE_TABLE(TPropertiesSpectralInfoDlg);
};
