#pragma once
// TSpotParameters: the spot diagram's settings, one record kept by the
// editor and stored as the "[Spot]" section of its settings file. The
// display ranges are written back by every computation.

#include "analysis/aberration_curves.h"

class TRead1NF;

struct TSpotParameters {
  int Field = 150;    // side of each beam's box, pixels
  int Nray = 1000;    // wanted rays per beam and wavelength (made a square)
  int Scale = 0;      // 0 Auto, 1 Keep, 2 Fixed
  int Position[2] = {1, 1};   // left and top of the window, pixels
  int BkColor[3] = {0, 0, 0};  // plot background, red, green, blue
  double Mmin = kNoRangeMin, Mmax = kNoRangeMax;  // meridional display range
  double Smin = kNoRangeMin, Smax = kNoRangeMax;  // sagittal display range
};

void InitSpotParameters(TSpotParameters& p);

// What a user may type: the box side in pixels and the rays per beam and
// wavelength. Values outside are refused by the settings dialog and pulled
// inside when read from a file.
constexpr int kSpotFieldMin = 20, kSpotFieldMax = 1000;
constexpr int kSpotNrayMin = 1, kSpotNrayMax = 40000;
// Field 0 and Nray 0 in a record stand for these.
constexpr int kSpotFieldDefault = 60, kSpotNrayDefault = 100;
// Pulls the counts of a record read from a file into their ranges.
void ClampSpotParameters(TSpotParameters& p);

// Section "[Spot]" of the editor's settings file. Reading first makes the
// place "none kept" (-1, -1), the background black and the scale Auto, with
// or without the section; the other keys it lacks keep what the record holds.
void ReadSpotSection(TRead1NF& file, TSpotParameters& p);
// Rewrites the section of a file open for update.
void WriteSpotSection(TRead1NF& file, const TSpotParameters& p);
