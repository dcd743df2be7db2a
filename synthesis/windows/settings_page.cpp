#include "synthesis/windows/settings_page.h"

#include <cstdio>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/colour_image.h"
#include "synthesis/test_image.h"
#include "synthesis/windows/light_source_setup_folder.h"
#include "synthesis/windows/test_object_folder.h"

namespace {
const char* const kScaleNames[] = {"Gray scale", "Pseudo colors", "Natural colors", "TV colors"};
constexpr int kSizes = static_cast<int>(sizeof kMatrixSizes / sizeof kMatrixSizes[0]);
}  // namespace

int ColourModeOf(int scaleIndex, int continuous) {
  const int scale = scaleIndex >= 0 && scaleIndex < 4 ? kScaleModes[scaleIndex] : kGrayScale;
  if (scale == kGrayScale || scale == kTvColors) return scale | kLineSpectrum;
  return scale | (continuous ? kContinuousSpectrum : kLineSpectrum);
}

int ScaleIndexOf(int mode) {
  for (int i = 0; i < 4; ++i)
    if ((mode & 15) == kScaleModes[i]) return i;
  return -1;
}

DEFINE_RESPONSE_TABLE1(TTestObjectSettings, TBookMarkDlg)
  EV_COMMAND(IDC_SETTINGS_REAL, CmReal),
  EV_COMMAND(IDC_SETTINGS_IZOPLANAR, CmIzoplanar),
  EV_COMMAND(IDC_SETTINGS_GENERATION, CmGeneration),
END_RESPONSE_TABLE;

TTestObjectSettings::TTestObjectSettings(TTestObjectFolder* folder)
    : TBookMarkDlg(folder, "TESTSETTINGSOFIMAGE"), folder_(*folder) {}

void TTestObjectSettings::SetImageKind(int real) {
  TTestImage& run = folder_.Run();
  // Nothing is computed now; the next image is formed the chosen way.
  if (run.realImage != real) folder_.state = 0;
  run.realImage = real;
  // The custom object's frame follows the kind of image at once.
  if (folder_.objectType == static_cast<int>(TObjectType::CustomObject)) folder_.customObject.SetRasterFrame();
  TransferToControls();
}

int TTestObjectSettings::CmGeneration() {
  // The design folder works on a light source of its own: what it returns
  // changes nothing of the run.
  TLightSourceSetupFolder folder(this);
  return folder.Execute();
}

void TTestObjectSettings::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  for (int n : kMatrixSizes) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    ::SendDlgItemMessage(GetHandle(), IDC_SETTINGS_MATRIX_SIZE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  for (const char* name : kScaleNames)
    ::SendDlgItemMessage(GetHandle(), IDC_SETTINGS_COLOR_SCALE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  TransferToControls();
}

int TTestObjectSettings::LeavePage() {
  TransferFromControls();
  return 1;
}

int TTestObjectSettings::TransferFromControls() {
  if (!GetHandle()) return 1;
  const LRESULT size = ::SendDlgItemMessage(GetHandle(), IDC_SETTINGS_MATRIX_SIZE, CB_GETCURSEL, 0, 0);
  if (size >= 0 && size < kSizes) matrixSizeList = static_cast<int>(size);
  const LRESULT scale = ::SendDlgItemMessage(GetHandle(), IDC_SETTINGS_COLOR_SCALE, CB_GETCURSEL, 0, 0);
  if (scale >= 0 && scale < 4) colorScaleList = static_cast<int>(scale);
  spectrumMode = ::IsDlgButtonChecked(GetHandle(), IDC_SETTINGS_SPECTRUM) == 1 ? 1 : 0;
  TTestImage& run = folder_.Run();
  if (run.matrixSize != kMatrixSizes[matrixSizeList]) {
    run.SetMatrixSize(kMatrixSizes[matrixSizeList]);
    folder_.UpdateScale();
    folder_.ClearStates();
    folder_.customObject.Layout();
    folder_.ShowComposition();
  }
  run.colourMode = ColourModeOf(colorScaleList, spectrumMode);
  return 1;
}

int TTestObjectSettings::TransferToControls() {
  if (!GetHandle()) return 1;
  ::SendDlgItemMessage(GetHandle(), IDC_SETTINGS_MATRIX_SIZE, CB_SETCURSEL, static_cast<WPARAM>(matrixSizeList), 0);
  ::SendDlgItemMessage(GetHandle(), IDC_SETTINGS_COLOR_SCALE, CB_SETCURSEL, static_cast<WPARAM>(colorScaleList), 0);
  ::CheckDlgButton(GetHandle(), IDC_SETTINGS_SPECTRUM, spectrumMode ? 1 : 0);
  const int real = folder_.Run().realImage;
  ::SendDlgItemMessage(GetHandle(), IDC_SETTINGS_REAL, BM_SETSTATE, real ? 1 : 0, 0);
  ::SendDlgItemMessage(GetHandle(), IDC_SETTINGS_IZOPLANAR, BM_SETSTATE, real ? 0 : 1, 0);
  return 1;
}
