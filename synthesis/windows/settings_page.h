#pragma once
// TTestObjectSettings: the " Settings " page: raster size, colour scale,
// line or continuous spectrum, the image the run forms: "Real" (PSFs
// across the field) or "Izoplanar" (one PSF), and "Generation", the
// light-source design folder.

#include "ui/dialogs/book_mark_folder.h"

class TTestObjectFolder;

// The raster sizes of the list, and the colour modes of the scale list in
// its order (the index a picture's mode selects: gray 0, pseudo 1,
// natural 2, TV 3).
constexpr int kMatrixSizes[] = {64, 128, 256, 512, 1024};
constexpr int kScaleModes[] = {1, 8, 2, 4};

class TTestObjectSettings : public TBookMarkDlg {
 public:
  explicit TTestObjectSettings(TTestObjectFolder* folder);

  void SetupWindow() override;
  int LeavePage() override;
  int TransferFromControls();
  int TransferToControls();
  // "Real" and "Izoplanar": the image the next run forms.
  void CmReal() { SetImageKind(1); }
  void CmIzoplanar() { SetImageKind(0); }
  void SetImageKind(int real);
  // "Generation": the light-source design folder, run modally; its result.
  int CmGeneration();

  int matrixSizeList = 2;
  int colorScaleList = 0;
  int spectrumMode = 0;  // 1: continuous spectrum

 private:
  TTestObjectFolder& folder_;

  DECLARE_RESPONSE_TABLE(TTestObjectSettings);
};

// The colour mode of a scale index and spectrum switch.
int ColourModeOf(int scaleIndex, int continuous);
// The scale index a mode's low bits select; -1 for none of 1, 2, 4, 8.
int ScaleIndexOf(int mode);
