#include "synthesis/windows/settings_page.h"

#include <cstdio>

#include "platform/controls/combo_box.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/colour_image.h"
#include "synthesis/test_image.h"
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

TTestObjectSettings::TTestObjectSettings(TTestObjectFolder* folder)
    : TBookMarkDlg(folder, "TestObjectSettings"), folder_(*folder) {}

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
  }
  run.colourMode = ColourModeOf(colorScaleList, spectrumMode);
  const int real = ::IsDlgButtonChecked(GetHandle(), IDC_SETTINGS_REAL_IMAGE) == 1 ? 1 : 0;
  if (real != run.realImage) folder_.state = 0;
  run.realImage = real;
  return 1;
}

int TTestObjectSettings::TransferToControls() {
  if (!GetHandle()) return 1;
  ::SendDlgItemMessage(GetHandle(), IDC_SETTINGS_MATRIX_SIZE, CB_SETCURSEL, static_cast<WPARAM>(matrixSizeList), 0);
  ::SendDlgItemMessage(GetHandle(), IDC_SETTINGS_COLOR_SCALE, CB_SETCURSEL, static_cast<WPARAM>(colorScaleList), 0);
  ::CheckDlgButton(GetHandle(), IDC_SETTINGS_SPECTRUM, spectrumMode ? 1 : 0);
  ::CheckDlgButton(GetHandle(), IDC_SETTINGS_REAL_IMAGE, folder_.Run().realImage ? 1 : 0);
  return 1;
}
