#include "synthesis/windows/detector_page.h"

#include "platform/controls/combo_box.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/test_image.h"
#include "synthesis/windows/test_object_folder.h"

DEFINE_RESPONSE_TABLE1(TTestDetector, TBookMarkDlg)
  EV_CHILD_NOTIFY(IDC_DETECTOR_TYPE, CBN_SELCHANGE, EvTypeChange),
END_RESPONSE_TABLE;

TTestDetector::TTestDetector(TTestObjectFolder* folder)
    : TBookMarkDlg(folder, "TestDetector"), folder_(*folder), edits_(this, 6) {
  edits_.AddEdit(IDC_DETECTOR_DIAMETER, &diameter_, 'f', "%g");
  edits_.AddEdit(IDC_DETECTOR_LY, &ly_, 'f', "%g");
  edits_.AddEdit(IDC_DETECTOR_LZ, &lz_, 'f', "%g");
  edits_.AddEdit(IDC_DETECTOR_DY0, &dy0_, 'f', "%g");
  edits_.AddEdit(IDC_DETECTOR_DZ0, &dz0_, 'f', "%g");
  edits_.AddEdit(IDC_DETECTOR_NOISE_LEVEL, &noise_, 'f', "%g");
}

void TTestDetector::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  for (int k = 0; k < 4; ++k)
    ::SendDlgItemMessage(GetHandle(), IDC_DETECTOR_TYPE, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(DetectorName(static_cast<TDetectorKind>(k))));
  TransferToControls();
}

int TTestDetector::LeavePage() {
  TransferFromControls();
  return 1;
}

TTestObject* TTestDetector::GetDetector() { return &folder_.CurrentDetector(); }

int TTestDetector::TransferFromControls() {
  if (!GetHandle()) return 1;
  edits_.TransferFromControls();
  TDetector& d = folder_.CurrentDetector();
  if (d.diameter != diameter_ || d.Ly != ly_ || d.Lz != lz_ || d.dY0 != dy0_ || d.dZ0 != dz0_) d.state = 0;
  d.diameter = diameter_;
  d.Ly = ly_;
  d.Lz = lz_;
  d.dY0 = dy0_;
  d.dZ0 = dz0_;
  folder_.detectorParameters.noiseType = ::IsDlgButtonChecked(GetHandle(), IDC_DETECTOR_NOISE) == 1 ? 1 : 0;
  folder_.detectorParameters.noiseLevel = noise_;
  return 1;
}

int TTestDetector::TransferToControls() {
  if (!GetHandle()) return 1;
  const TDetector& d = folder_.CurrentDetector();
  ::SendDlgItemMessage(GetHandle(), IDC_DETECTOR_TYPE, CB_SETCURSEL, static_cast<WPARAM>(folder_.detectorType), 0);
  diameter_ = d.diameter;
  ly_ = d.Ly;
  lz_ = d.Lz;
  dy0_ = d.dY0;
  dz0_ = d.dZ0;
  noise_ = folder_.detectorParameters.noiseLevel;
  ::CheckDlgButton(GetHandle(), IDC_DETECTOR_NOISE, folder_.detectorParameters.noiseType ? 1 : 0);
  edits_.TransferToControls();
  return 1;
}

void TTestDetector::EvTypeChange() {
  TransferFromControls();
  const LRESULT k = ::SendDlgItemMessage(GetHandle(), IDC_DETECTOR_TYPE, CB_GETCURSEL, 0, 0);
  if (k >= 0 && k < 4) folder_.detectorType = static_cast<int>(k);
  folder_.state = 0;
  TransferToControls();
}
