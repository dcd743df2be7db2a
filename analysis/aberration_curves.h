#pragma once
// The numbers behind the aberrations window: ray fans over the pupil
// (transverse aberration or wave aberration, one curve per beam at one
// wavelength or per wavelength of one beam) and distortion over the field
// (one curve per wavelength). The result feeds the plots, the text report and
// the printout alike.
//
// The system is taken const: every wavelength is traced on a working copy of
// its own, so the caller's system keeps its indices, pupils and fields.

#include <string>
#include <vector>

#include "foundation/mem.h"
#include "foundation/thread_pool.h"
#include "optics/system/optics_system_fwd.h"
#include <cstdint>

#include "resources/analysis_ids.h"

constexpr double kNoRangeMin = 1e20;
constexpr double kNoRangeMax = -1e20;

// The kept or fixed vertical ranges of the plots, per view: meridional (M)
// and sagittal (S) transverse and wave ranges, the relative distortion (%)
// and the absolute distortion. A minimum above its maximum means no range.
struct TAberrationRanges {
  double TransMmin = kNoRangeMin, TransMmax = kNoRangeMax;
  double TransSmin = kNoRangeMin, TransSmax = kNoRangeMax;
  double WaveMmin = kNoRangeMin, WaveMmax = kNoRangeMax;
  double WaveSmin = kNoRangeMin, WaveSmax = kNoRangeMax;
  double DistorMin = kNoRangeMin, DistorMax = kNoRangeMax;
  double DistorRMin = kNoRangeMin, DistorRMax = kNoRangeMax;
};

struct TAberrationRequest {
  int Beam = -1;        // one beam, or -1 for all
  int Wavelength = 0;   // one wavelength, or -1 for all
  int View = CM_VIEW_TRANSVERSE;
  int Scale = CM_SCALE_AUTO;
  int RayCount = 5;     // the ray count of the system's beam set
};

// One plot's curves: slot c, sample i at [i * Slots + c].
struct TCurveFan {
  Mem<double> Values;  // transverse (mm or mrad), wave (wavelengths) or distortion
  Mem<double> Abscissa;  // pupil coordinate (mm) or field value (in the field's unit)
  Mem<int> Passed;     // 1: drawn as a line; 0: a ray that did not pass, or no value
  Mem<int> Counts;     // stored samples per slot
  double Lo = 0.0, Hi = 0.0;  // the plotted vertical range
  double XMin = 0.0, XMax = 0.0;  // the plotted horizontal range
  double XStep = 0.0, YStep = 0.0;  // label steps of the axes (0: the axes choose)
  int XDivisions = 5, YDivisions = 5;
};

struct TAberrationCurves {
  int View = CM_VIEW_TRANSVERSE;
  int Slots = 0;     // curve slots C
  int Samples = 0;   // samples per curve N
  // The curves are beams (one wavelength) or wavelengths.
  bool BeamCurves = true;
  bool Angular = false;  // image at infinity: mrad instead of mm
  double PupilExtent = 0.0;  // D, mm
  // Transverse and wave: the meridional and the sagittal fan. Distortion:
  // the meridional plot holds the relative distortion (%), the sagittal one
  // the absolute distortion (mm or mrad); both over the field.
  TCurveFan Meridional;
  TCurveFan Sagittal;
  // Distortion needs two distinct field values; otherwise this says why
  // nothing was computed.
  std::string Warning;
  // Transverse and wave: the field values of the beams none of whose rays
  // passed (or whose chief ray gave no curve), each once, so that the window
  // can say which beams do not pass.
  std::vector<double> NotPassing;
};

// Computes the curves of the request. ranges are the window's kept ranges:
// Auto recomputes them, Keep widens them, Fixed keeps them; a minimum above
// its maximum counts as Auto for this call.
void ComputeAberrationCurves(const TOpticalSystem& system, const TAberrationRequest& request,
                             TAberrationRanges& ranges, TAberrationCurves& curves,
                             TThreadPool* pool = nullptr);
// The distortion view alone (the request's beam is not used: distortion
// spans all beams).
void ComputeDistortionCurves(const TOpticalSystem& system, const TAberrationRequest& request,
                             TAberrationRanges& ranges, TAberrationCurves& curves,
                             TThreadPool* pool = nullptr);

// Sample count of the fans: odd, at least 51.
int FanSampleCount(int rayCount);
// Sample count of the distortion sweep: 2 (rayCount div 2), at least 51.
int DistortionSampleCount(int rayCount);
// The field range the distortion sweep spans: every beam's field value.
void DistortionSweep(const Mem<double>& fields, double& from, double& to);

// Curve colours: beams by index from six fixed colours (0x00BBGGRR); the
// position of wavelength slot c of C on the colour ramp.
std::uint32_t BeamCurveColor(int slot);
double WavelengthRampPosition(int slot, int slots);
