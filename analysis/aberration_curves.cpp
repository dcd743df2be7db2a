#include "analysis/aberration_curves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "optics/system/batch_trace.h"
#include "optics/system/glass_binding.h"
#include "optics/system/paraxial_trace.h"
#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_preparation.h"
#include "optics/system/trace_context.h"

namespace {

// Each beam once, in the order met.
void NoteNotPassing(TAberrationCurves& curves, double field) {
  if (std::find(curves.NotPassing.begin(), curves.NotPassing.end(), field) == curves.NotPassing.end())
    curves.NotPassing.push_back(field);
}

constexpr int kMinimumSamples = 51;
// Values this close to zero are rounding, shown as 0.
constexpr double kRoundingZero = 1e-10;
// An empty range is opened by this much on each side.
constexpr double kEmptyRangeHalf = 1e-5;
// Share of the pupil the fans span when the pupil is known.
constexpr double kFanWidth = 0.99;
constexpr double kSmallPupil = 1e-5;

constexpr std::uint32_t kBeamColors[6] = {0x0000FFFF, 0x0000FF00, 0x000000FF,
                                          0x00FFFF00, 0x00FF00FF, 0x00FF8080};

double Zeroed(double v) { return std::fabs(v) < kRoundingZero ? 0.0 : v; }

void Widen(double v, double& lo, double& hi) {
  if (v < lo) lo = v;
  if (v > hi) hi = v;
}

void OpenEmpty(double& lo, double& hi) {
  if (hi - lo < kEmptyRangeHalf) {
    hi += kEmptyRangeHalf;
    lo -= kEmptyRangeHalf;
  }
}

int CountOf(const Mem<double>& m) { return m.Count(); }

// Sizes the four arrays of a fan to slots x samples, all cleared.
void SizeFan(TCurveFan& fan, int slots, int samples) {
  fan = TCurveFan{};
  if (slots <= 0 || samples <= 0) return;
  for (Mem<double>* m : {&fan.Values, &fan.Abscissa})
    if (m->Allocate(slots, samples)) std::fill(m->Data(), m->Data() + slots * samples, 0.0);
  if (fan.Passed.Allocate(slots, samples))
    std::fill(fan.Passed.Data(), fan.Passed.Data() + slots * samples, 0);
  if (fan.Counts.Allocate(slots, 1)) std::fill(fan.Counts.Data(), fan.Counts.Data() + slots, 0);
}

bool Sized(const TCurveFan& fan, int slots, int samples) {
  return fan.Values.Nx() == slots && fan.Values.Ny() == samples && fan.Abscissa.Nx() == slots &&
         fan.Abscissa.Ny() == samples && fan.Passed.Nx() == slots && fan.Passed.Ny() == samples &&
         fan.Counts.Nx() == slots;
}

// A working copy of the system with the indices of one wavelength.
TOpticalSystem AtWavelength(const TOpticalSystem& system, double wavelength) {
  TOpticalSystem work(system);
  ComputeSurfaceIndices(work, wavelength, 0.0, 0.0);
  return work;
}

// The ray's reading on a fan's axis (1 meridional y, 2 sagittal z): its end
// position, or its direction in milliradians for an image at infinity.
double Reading(const TCurrentRay& ray, int axis, bool angular) {
  return angular ? std::atan(ray.Dir[axis] / ray.Dir[0]) * 1000.0 : ray.Pos[axis];
}

struct TFanPass {
  int axis = 1;  // 1 meridional, 2 sagittal
  double* transMin;
  double* transMax;
  double* waveMin;
  double* waveMax;
};

// Vertical range of a plot from its pair of range values.
void PlotRange(double min, double max, bool transverse, double& lo, double& hi) {
  const double margin = (max - min) / 15.0;
  lo = min - margin;
  hi = max + margin;
  if (!transverse) return;
  // Transverse scales always show the zero line.
  if (lo < 0.0 && hi < 0.0)
    hi = 0.0;
  else if (lo >= 0.0 && hi > 0.0)
    lo = -std::fabs(0.1 * hi);
}

}  // namespace

int FanSampleCount(int rayCount) {
  return std::max(kMinimumSamples, 2 * (rayCount / 2) + 1);
}

int DistortionSampleCount(int rayCount) {
  return std::max(kMinimumSamples, 2 * (rayCount / 2));
}

std::uint32_t BeamCurveColor(int slot) {
  return kBeamColors[((slot % 6) + 6) % 6];
}

double WavelengthRampPosition(int slot, int slots) {
  return (slot + 2.0) / (slots + 1.0);
}

void ComputeAberrationCurves(const TOpticalSystem& system, const TAberrationRequest& request,
                             TAberrationRanges& ranges, TAberrationCurves& curves,
                             TThreadPool* pool) {
  if (request.View == CM_VIEW_DISTORTION) {
    ComputeDistortionCurves(system, request, ranges, curves, pool);
    return;
  }
  curves = TAberrationCurves{};
  curves.View = request.View;
  const TOpticalSystemInformation& info = system.Info;
  const bool transverse = request.View == CM_VIEW_TRANSVERSE;
  curves.Angular = info.ImageFinite == 0;
  const int nBeams = CountOf(info.AlfaM);
  const int nWaves = info.Spectrum.Count();
  if (system.Count() < 2 || nBeams == 0 || nWaves == 0) return;

  // A selection past the lists (a system with fewer beams or wavelengths
  // than the window last saw) counts as all of them.
  int beam = request.Beam < nBeams ? request.Beam : -1;
  int wave = request.Wavelength < nWaves ? request.Wavelength : -1;
  if (beam < 0 && wave < 0) wave = 0;
  const int b0 = beam < 0 ? 0 : beam, b1 = beam < 0 ? nBeams - 1 : beam;
  const int w0 = wave < 0 ? 0 : wave, w1 = wave < 0 ? nWaves - 1 : wave;
  const int slots = std::max(b1 - b0 + 1, w1 - w0 + 1);
  curves.BeamCurves = w0 == w1;

  // Samples and the pupil extent.
  int n = FanSampleCount(request.RayCount);
  TOpticalSystem base(system);
  const double dext0 = 2.0 * system.Surface(0)->General.DextY;
  double d;
  if (info.EntrancePupilDiameter > 0.0) {
    d = kFanWidth * info.EntrancePupilDiameter;
  } else {
    // No pupil known: the object surface's aperture stands for it.
    d = dext0;
    const double saved = info.EntrancePupilDiameter;
    base.Info.EntrancePupilDiameter = d;
    const DPOINT3 o0 = system.Surface(0)->GetOrigin(), o1 = system.Surface(1)->GetOrigin();
    base.Info.EntrancePupilPosition = {o1.x - o0.x, o1.y - o0.y, o1.z - o0.z};
    if (saved > 0.0 && d / saved > 1.0) n = static_cast<int>(n * (d / saved) + 1.0);
  }
  if (d < kSmallPupil) d = dext0;
  if (d < kSmallPupil) d = 1.0;
  const double step = d / (n - 1);
  curves.PupilExtent = d;
  curves.Slots = slots;
  curves.Samples = n;
  SizeFan(curves.Meridional, slots, n);
  SizeFan(curves.Sagittal, slots, n);
  if (!Sized(curves.Meridional, slots, n) || !Sized(curves.Sagittal, slots, n)) return;

  int scale = request.Scale;
  if (ranges.TransMmin > ranges.TransMmax) scale = CM_SCALE_AUTO;
  if (scale == CM_SCALE_AUTO) ranges = TAberrationRanges{};
  const bool widen = scale != CM_SCALE_FIXED;

  std::vector<double> centre(static_cast<size_t>(slots), 0.0);
  std::vector<int> slotOf(static_cast<size_t>((w1 - w0 + 1) * (b1 - b0 + 1)), -1);
  std::vector<TCurrentRay> rays(static_cast<size_t>(n));
  TBatchResults traced;
  TBatchOptions options;
  options.Pool = pool;

  const TFanPass passes[2] = {
      {1, &ranges.TransMmin, &ranges.TransMmax, &ranges.WaveMmin, &ranges.WaveMmax},
      {2, &ranges.TransSmin, &ranges.TransSmax, &ranges.WaveSmin, &ranges.WaveSmax}};
  for (const TFanPass& pass : passes) {
    TCurveFan& fan = pass.axis == 1 ? curves.Meridional : curves.Sagittal;
    int c = 0;
    for (int w = w0; w <= w1; ++w) {
      const double lambda = info.Spectrum[w].wavelength;
      TOpticalSystem work = AtWavelength(base, lambda);
      // The pupils are those of the axial beam, the same for every field.
      ComputePupils(work, 0.0, 0.0);
      if (info.EntrancePupilDiameter <= 0.0) {
        work.Info.EntrancePupilDiameter = base.Info.EntrancePupilDiameter;
        work.Info.EntrancePupilPosition = base.Info.EntrancePupilPosition;
      }
      for (int b = b0; b <= b1; ++b) {
        const double f = info.AlfaM[b];
        const size_t key = static_cast<size_t>((w - w0) * (b1 - b0 + 1) + (b - b0));
        int slot;
        if (pass.axis == 1) {
          slot = c;
        } else {
          slot = slotOf[key];
          if (slot < 0) continue;
        }
        const double across = pass.axis == 1 ? 0.0 : centre[static_cast<size_t>(slot)];
        const TStartRayFan fanRays(work, f, 0.0);
        TTraceContext context(work);
        TCurrentRay chief = fanRays.Make(across, 0.0);
        TraceRay(work, context, chief, 2, nullptr, 0);
        if (chief.Dir[0] == 0.0) {
          if (pass.axis == 1) NoteNotPassing(curves, f);
          continue;
        }
        const double r0 = Reading(chief, pass.axis, curves.Angular);
        for (int i = 0; i < n; ++i) {
          const double p = d / 2.0 - i * step;
          TCurrentRay& ray = rays[static_cast<size_t>(i)];
          ray = pass.axis == 1 ? fanRays.Make(p, 0.0) : fanRays.Make(across, p);
          ray.Status = 1;
        }
        TraceRays(work, rays, 3, 0, &context.Eikonal, traced, options);
        int k = 0;
        double pmin = kNoRangeMin, pmax = kNoRangeMax;
        for (int i = 0; i < n; ++i) {
          const TCurrentRay& ray = rays[static_cast<size_t>(i)];
          if (ray.Dir[0] == 0.0) continue;
          const double p = Zeroed(d / 2.0 - i * step);
          const double t = Zeroed(Reading(ray, pass.axis, curves.Angular) - r0);
          const double wv = Zeroed(traced.Opd[static_cast<size_t>(i)] / lambda * 1000.0);
          const int at = k * slots + slot;
          fan.Passed[at] = (ray.Code == RayPassed && !ray.Lost) || context.DrawAllRays ? 1 : 0;
          fan.Values[at] = transverse ? t : wv;
          fan.Abscissa[at] = p;
          if (traced.Passed[static_cast<size_t>(i)] && widen) {
            Widen(t, *pass.transMin, *pass.transMax);
            Widen(wv, *pass.waveMin, *pass.waveMax);
          }
          Widen(p, pmin, pmax);
          ++k;
        }
        fan.Counts[slot] = k;
        if (pass.axis == 1) {
          bool any = false;
          for (int j = 0; j < k && !any; ++j) any = fan.Passed[j * slots + slot] == 1;
          if (!any) NoteNotPassing(curves, f);
        }
        if (pass.axis == 1) {
          centre[static_cast<size_t>(slot)] = k > 0 ? (pmax + pmin) / 2.0 : 0.0;
          slotOf[key] = slot;
          ++c;
        }
      }
    }
    OpenEmpty(*pass.transMin, *pass.transMax);
    OpenEmpty(*pass.waveMin, *pass.waveMax);
    if (transverse)
      PlotRange(*pass.transMin, *pass.transMax, true, fan.Lo, fan.Hi);
    else
      PlotRange(*pass.waveMin, *pass.waveMax, false, fan.Lo, fan.Hi);
    fan.XMin = -1.1 * d / 2.0;
    fan.XMax = 1.1 * d / 2.0;
    fan.XStep = (2.0 / 3.0) * d / 2.0;
    fan.YStep = (fan.Hi - fan.Lo) / 3.0;
  }
}

void DistortionSweep(const Mem<double>& fields, double& from, double& to) {
  const int n = CountOf(fields);
  from = to = 0.0;
  if (n == 0) return;
  const double m = *std::min_element(fields.Data(), fields.Data() + n);
  const double M = *std::max_element(fields.Data(), fields.Data() + n);
  if ((m >= 0.0) == (M >= 0.0) && m != 0.0 && M != 0.0) {
    from = m;
    to = M;
  } else {
    // Fields on both sides of the axis or on it: a sweep symmetric about the
    // axis that reaches the farthest beam.
    const double h = std::max(std::fabs(m), std::fabs(M));
    from = -h;
    to = h;
  }
}

void ComputeDistortionCurves(const TOpticalSystem& system, const TAberrationRequest& request,
                             TAberrationRanges& ranges, TAberrationCurves& curves,
                             TThreadPool* pool) {
  curves = TAberrationCurves{};
  curves.View = CM_VIEW_DISTORTION;
  const TOpticalSystemInformation& info = system.Info;
  curves.Angular = info.ImageFinite == 0;
  curves.BeamCurves = false;
  const int nWaves = info.Spectrum.Count();
  if (system.Count() < 2 || nWaves == 0) return;
  const int wave = request.Wavelength < nWaves ? request.Wavelength : -1;
  const int w0 = wave < 0 ? 0 : wave, w1 = wave < 0 ? nWaves - 1 : wave;
  const int slots = w1 - w0 + 1;

  double fmin, fmax;
  DistortionSweep(info.AlfaM, fmin, fmax);
  if (fmin == fmax) {
    curves.Warning =
        "More than one beam should be set.\nMain menu Settings->Beams->Beams coordinates.";
    return;
  }
  const int n = DistortionSampleCount(request.RayCount);
  const double step = (fmax - fmin) / (n - 1);
  const double factor = info.Unit == 1 ? 60.0 : 1.0;

  int scale = request.Scale;
  if (ranges.DistorMin > ranges.DistorMax) scale = CM_SCALE_AUTO;
  double relMin = ranges.DistorMin, relMax = ranges.DistorMax;
  double absMin = ranges.DistorRMin, absMax = ranges.DistorRMax;
  if (scale == CM_SCALE_AUTO) {
    relMin = absMin = kNoRangeMin;
    relMax = absMax = kNoRangeMax;
  }
  const bool widen = scale != CM_SCALE_FIXED;

  curves.Slots = slots;
  curves.Samples = n;
  SizeFan(curves.Meridional, slots, n);
  SizeFan(curves.Sagittal, slots, n);
  if (!Sized(curves.Meridional, slots, n) || !Sized(curves.Sagittal, slots, n)) return;

  std::vector<TCurrentRay> real(static_cast<size_t>(n));
  TBatchResults traced;
  TBatchOptions options;
  options.Pool = pool;
  for (int w = w0; w <= w1; ++w) {
    const int c = w - w0;
    TOpticalSystem work(system);
    PrepareSystem(work, info.Spectrum[w].wavelength, 1, 1);
    TCurrentRay reference = MakeStartRay(work, 0.0, 0.0, 0.0, 0.0);
    TracePartial(work, reference, 1, -1, nullptr);
    for (int i = 0; i < n; ++i) {
      TCurrentRay& ray = real[static_cast<size_t>(i)];
      ray = MakeStartRay(work, fmin + i * step, 0.0, 0.0, 0.0);
      ray.Status = 1;
    }
    std::vector<TCurrentRay> paraxial = real;
    TraceRays(work, real, 1, 0, nullptr, traced, options);
    for (int i = 0; i < n; ++i) {
      const double f = fmin + i * step;
      TCurrentRay& a = paraxial[static_cast<size_t>(i)];
      TracePartial(work, a, 1, -1, nullptr);
      const TCurrentRay& b = real[static_cast<size_t>(i)];
      const int at = i * slots + c;
      curves.Meridional.Abscissa[at] = curves.Sagittal.Abscissa[at] = f * factor;
      if (b.Dir[0] == 0.0 || reference.Dir[0] == 0.0) continue;
      double realD, parD;
      if (!curves.Angular) {
        realD = b.Pos[1] - reference.Pos[1];
        parD = a.Pos[1] - reference.Pos[1];
      } else {
        const double r = std::atan(reference.Dir[1] / reference.Dir[0]);
        realD = (std::atan(b.Dir[1] / b.Dir[0]) - r) * 1000.0;
        parD = (std::atan(a.Dir[1] / a.Dir[0]) - r) * 1000.0;
      }
      const double p =
          Zeroed(std::fabs(parD) > kRoundingZero ? (std::fabs(realD) / std::fabs(parD) - 1.0) * 100.0 : 0.0);
      const double abs = realD - parD;
      curves.Meridional.Values[at] = p;
      curves.Sagittal.Values[at] = abs;
      curves.Meridional.Passed[at] = curves.Sagittal.Passed[at] = 1;
      if (widen) {
        Widen(p, relMin, relMax);
        Widen(abs, absMin, absMax);
      }
    }
    curves.Meridional.Counts[c] = curves.Sagittal.Counts[c] = n;
  }

  // The relative range always reaches to 0.
  if (relMin == relMax) {
    relMin -= 1.0;
    relMax += 1.0;
  }
  if ((relMin >= 0.0) == (relMax >= 0.0)) {
    if (std::fabs(relMax) > std::fabs(relMin))
      relMin = 0.0;
    else
      relMax = 0.0;
  }
  ranges.DistorMin = relMin;
  ranges.DistorMax = relMax;
  ranges.DistorRMin = absMin;
  ranges.DistorRMax = absMax;

  struct {
    TCurveFan* fan;
    double lo, hi;
  } plots[2] = {{&curves.Meridional, relMin, relMax}, {&curves.Sagittal, absMin, absMax}};
  for (auto& p : plots) {
    p.fan->Lo = p.lo;
    p.fan->Hi = p.hi;
    p.fan->XMin = fmin * factor;
    p.fan->XMax = fmax * factor;
    p.fan->XStep = 0.0;
    p.fan->YStep = 0.4 * (p.hi - p.lo);
    p.fan->XDivisions = p.fan->YDivisions = 2;
  }
}
