#pragma once
// The image-synthesis settings file (".tti"): the folder's page choices,
// object and detector dimensions and a few run parameters, in keyword
// sections. Writing replaces the file only once the new one is complete.
// Reading takes every section that is there, a missing one leaving its
// values unchanged; a file whose [Common settings] or beam the edited
// system cannot take is not read at all.

#include <string>

struct TDetectorSizes {
  float Ly = 0.0f, Lz = 0.0f, dY0 = 0.0f, dZ0 = 0.0f;
};

struct TSynthesisSettings {
  // [Common settings]
  int MatrixSizeList = 2;
  int ObjectSpaceCheck = 0;
  int UnitBtn = 0;
  int ColorScaleList = 0;
  int SpectrumModeList = 0;
  // [Objects settings]
  int TypeList = 0;  // 0 diffraction point, 1 radial mira, 2 square mira, 3 custom object
  double ObjectSize = 0.0;
  double Distance = 1000.0;
  // [Diffraction point]
  double DiameterInUnit = 0.0;
  double Field = 0.0;
  // [Radial mira], [Square mira]
  int NStrokes = 20;
  int NGroup = 1, NStrokesMin = 10, NStrokesMax = 10;
  // [Custom object]
  std::string FileFon, FileObject;
  // [PSF], [Detector type]
  int BeamList = 0;
  int DetectorList = 0;
  // Detector sections
  float RoundDiameter = 0.0f;
  float RectangleLy = 0.0f, RectangleLz = 0.0f;
  TDetectorSizes Matrix, DoubleArray, SingleLine;
  // [Optical transformer], [Scanner]
  std::string TransformerFile;
  float Frequence = 0.0f, Tau = 0.0f;
  int RealMovement = 0, Yscanning = 0;
  // [Energy]
  int TypeZone = 0;
  double SizeRectX = 0.0, SizeRectY = 0.0, PozitionX = 0.0, PozitionY = 0.0;
  int Smoothing = 0, ShowZone = 0;
};

// The file's text; the last three sections only with a non-zero field size,
// [Energy] only when the folder has its page.
std::string SettingsText(const TSynthesisSettings& s, double fieldSize, bool energyPage);
// 1 when written; "File cannot be open." with caption "Warning" otherwise.
int WriteSettings(const std::string& fileName, const TSynthesisSettings& s, double fieldSize,
                  bool energyPage);
// What the edited system can take of a settings file.
struct TSettingsFit {
  int imageFinite = 1;  // the system's image lies at a finite distance
  int lensArrays = 0;   // some surface carries lens-array zones
  int beamCount = 0;    // the system's field values; 0 takes any beam index
  // 0: units that don't suit stop the reading without a word, as when the
  // folder opens on its own file, which it may have written for a system
  // that has changed since.
  int tellUnits = 1;
};

// Why a system cannot take the [Common settings] units of a file: a linear
// size needs a finite image, unless it is given in object space (a system
// with lens arrays takes no linear size at infinity, and no angle for a
// finite image). Empty when it can.
std::string CommonSettingsMisfit(int unitBtn, int objectSpaceCheck, const TSettingsFit& fit);

// 0 (a beep) when the file cannot be opened; 0 with a "Warning" and s
// unchanged when it holds no settings section or a list choice no page has
// (a damaged file), or when fit is given and the system cannot take its
// [Common settings] (silently unless fit asks to tell) or its beam.
int ReadSettings(const std::string& fileName, TSynthesisSettings& s, const TSettingsFit* fit = nullptr);
