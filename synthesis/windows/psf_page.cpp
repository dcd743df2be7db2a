#include "synthesis/windows/psf_page.h"

#include <cstdio>

#include "optics/system/optical_system.h"
#include "platform/controls/combo_box.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/test_image.h"
#include "synthesis/windows/test_object_folder.h"

DEFINE_RESPONSE_TABLE1(TTestPSFPage, TBookMarkDlg)
  EV_CHILD_NOTIFY(IDC_PSF_BEAM, CBN_SELCHANGE, EvBeamChange),
END_RESPONSE_TABLE;

TTestPSFPage::TTestPSFPage(TTestObjectFolder* folder)
    : TBookMarkDlg(folder, "TestPSF"), folder_(*folder), edits_(this, 2) {
  edits_.AddEdit(IDC_PSF_FIELD_Y, &fieldY_, 'd', "%g");
  edits_.AddEdit(IDC_PSF_FIELD_X, &fieldX_, 'd', "%g");
}

void TTestPSFPage::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  TransferToControls();
}

int TTestPSFPage::LeavePage() {
  TransferFromControls();
  return 1;
}

int TTestPSFPage::TransferFromControls() {
  if (!GetHandle()) return 1;
  edits_.TransferFromControls();
  TTestPSF& psf = folder_.psf;
  if (psf.fieldY != fieldY_ || psf.fieldX != fieldX_) {
    psf.fieldY = fieldY_;
    psf.fieldX = fieldX_;
    psf.state = 0;
    folder_.state = 0;
  }
  return 1;
}

int TTestPSFPage::TransferToControls() {
  if (!GetHandle()) return 1;
  const HWND list = GetDlgItem(IDC_PSF_BEAM);
  ::SendMessage(list, CB_RESETCONTENT, 0, 0);
  const Mem<double>& fields = folder_.System().Info.AlfaM;
  for (int i = 0; i < fields.Count(); ++i) {
    char text[64];
    std::snprintf(text, sizeof text, "Beam %d (%g)", i + 1, fields[i]);
    ::SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  ::SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(folder_.psf.beamIndex), 0);
  fieldY_ = folder_.psf.fieldY;
  fieldX_ = folder_.psf.fieldX;
  edits_.TransferToControls();
  return 1;
}

void TTestPSFPage::EvBeamChange() {
  const LRESULT i = ::SendDlgItemMessage(GetHandle(), IDC_PSF_BEAM, CB_GETCURSEL, 0, 0);
  if (i < 0) return;
  folder_.psf.SelectBeam(static_cast<int>(i));
  folder_.state = 0;
  TransferToControls();
}
