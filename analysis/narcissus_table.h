#pragma once
// The Narcissus table of a scanning infrared system (paraxial approximation):
// for every surface behind the scanner and every scan position, the apparent
// temperature difference (°C) that the detector sees when a share of its own
// cold radiation comes back from that surface instead of the housing's warm
// radiation, and the total over the surfaces ("All").
//
// Geometry: a near-axis real ray (an aperture ray scaled down by σ) and the
// chief ray, through the analysed system and through the return system of
// each surface; the tightest aperture ratio of the return path against the
// forward path, squared, weighs the radiometric factor.

#include <functional>
#include <string>
#include <vector>

#include "optics/image/optics_image_fwd.h"
#include "optics/system/optics_system_fwd.h"

struct TNarcissParameters {
  double HousingTemperature = 20.0;     // °C
  double SceneTemperature = 20.0;       // °C
  double DetectorTemperature = -195.86; // °C
  double Fraction = 0.01;               // share of light reflected per surface
  double BandMin = 8.0;                 // µm
  double BandMax = 14.0;                // µm
  int Scanner = 0;                      // scanner surface as typed (counted from 1)
  int ScanPositions = 1;                // set by the computation
  double MaxScanAngle = 0.0;            // degrees
};

// The opener's defaults for a system: band from its spectrum (or the 3-5 µm
// band for a monochromatic system working there), the scanner surface n - 1,
// or n - i for the first flat mirror i. message receives "Incorrect spectral
// interval." when a monochromatic system works outside both bands.
TNarcissParameters DefaultNarcissParameters(const TOpticalSystem& system, std::string* message);

struct TNarcissusTable {
  static constexpr int kColumns = 6;
  std::vector<std::string> Titles;              // column titles
  std::vector<std::vector<std::string>> Cells;  // rows of kColumns cells
  double Factor = 0.0;                          // K, °C per unit share
};

// Checks the typed inputs against the system; the message to show, empty
// when they are sound.
std::string CheckNarcissParameters(const TOpticalSystem& system, const TNarcissParameters& p);

// Fills the table; p.ScanPositions is set. turned: the analysed system was
// turned by the opener (rows then count from 1 upward). progress (may be
// empty) receives the share done, 0..100, after every surface. Returns the
// message to show when the computation had to stop ("Chief ray does not
// passed...", "Aperture ray does not passed...", "System error..."), empty
// when it completed; the rows filled so far stay.
std::string ComputeNarcissusTable(const TSystemImage& system, TNarcissParameters& p, int turned,
                                  TNarcissusTable& table,
                                  const std::function<void(int)>& progress = {});
