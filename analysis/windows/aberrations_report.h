#pragma once
// The aberrations window's text report: the numbers behind its curves as a
// fixed-width table, one row per sample and one pair of columns per curve
// (meridional and sagittal aberration, or absolute and relative
// distortion), under a title block naming the system, the view and the
// selection. It formats what the curve computation left; it computes
// nothing.

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/aberration_curves.h"

// What the report reads of the window: its lists as they stand and the
// system's few flags.
struct TAberrationsReportInput {
  std::string SystemName;  // the system file's name with extension
  int TurnSystem = 0, ObjectFinite = 0, ImageFinite = 1, Unit = 0;
  int View = CM_VIEW_TRANSVERSE;
  // The two lists' items (item 0 the "all" entry), selected index and text.
  std::vector<std::string> WavelengthItems, BeamItems;
  int WavelengthIndex = 0, BeamIndex = 0;
  std::string WavelengthText, BeamText;
  const TAberrationCurves* Curves = nullptr;
};

// Every line of the report, each ending in "\n"; the title lines are
// followed by their empty lines.
std::vector<std::string> BuildAberrationsReport(const TAberrationsReportInput& input);
// Writes the report into an open stream, which stays open; 0 when writing
// failed.
int WriteAberrationsText(const TAberrationsReportInput& input, std::FILE* stream);
// Writes the report as a file: built beside it and renamed over it only when
// complete. 0, with the reason in error, when it cannot be written.
int WriteAberrationsFile(const TAberrationsReportInput& input, const std::string& path,
                         std::string* error);
// "aberrat.txt" in the program's private temporary directory.
std::string AberrationsReportPath();
