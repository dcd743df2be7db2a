#pragma once
// Preparation of a system before every computation: glasses bound, derived
// surface values and lens tubes rebuilt, the first-order characteristics and
// pupils recomputed, and the diffraction sampling derived from the pupils.

#include <string>

#include "optics/system/optics_system_fwd.h"

class TGlassCatalog;

// wavelength 0 keeps LambdaW, any other value becomes LambdaW. full 0 stops
// after the glasses and the grid size. showMessage non-zero reports missing
// glasses in a "Warning" box. Returns 0 without surfaces, -1 when glasses are
// missing, 1 when full is 0, else the result of UpdateCharacteristics.
//
// Every glass comes from catalogs (null: none), which the preparation binds
// to its thread while it runs, so that the pupils it computes read them too;
// it writes nothing but the system, so systems on other catalogs may be
// prepared on other threads at once. The form without catalogs reads those
// of the calling thread (see ThreadGlassCatalog).
int PrepareSystem(TOpticalSystem& system, const TGlassCatalog* catalogs, double wavelength, int full,
                  int showMessage);
int PrepareSystem(TOpticalSystem& system, double wavelength, int full, int showMessage);
// The "Warning" box that lists the glasses ("a, b") that are absent or not
// transparent.
void ReportAbsentGlasses(const std::string& glasses);
// Sets Discrete (the PSF node spacing) and the pupil node step.
void ComputeDiffractionSampling(TOpticalSystem& system);
