// TOptimizationFunctions::Evaluate: every merit-function value by tracing
// the attached system in each configuration, beam and wavelength.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/narcissus_merit.h"
#include "optics/image/system_image.h"
#include "optics/system/best_image_plane.h"
#include "optics/system/first_order.h"
#include "optics/system/glass_binding.h"
#include "optics/system/paraxial_trace.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_analyses.h"
#include "optics/system/system_preparation.h"
#include "optimization/optimization_functions.h"

namespace {

// (2π)²: the phase variance in radians² of a wave variance in waves².
constexpr double kTwoPiSquared = 39.47841760435743;
// At or beyond this phase variance the Strehl estimate is taken as 0.
constexpr double kStrehlCutoff = 30.0;
// A distortion reference height below this is the axis: no distortion.
constexpr double kAxialHeight = 1e-10;
// Exit angles are given in thousandths of a radian.
constexpr double kMilliradians = 1000.0;
// Wave aberrations in waves: optical path in mm over the wavelength in µm.
constexpr double kMicronsPerMillimetre = 1000.0;

bool IsLost(int code) {
  return code == RayStopped || code == RayTotalReflection || code == RayNoIntersection;
}

// Image coordinate (axis 1 = y, 2 = z): the height on a finite image, else
// the exit angle.
double ImageCoordinate(const TOpticalSystem& system, const TCurrentRay& ray, int axis) {
  if (system.Info.ImageFinite) return ray.Pos[axis];
  return std::atan(ray.Dir[axis] / ray.Dir[0]) * kMilliradians;
}

// Places the image surface at the back focal distance along the axial ray.
void PlaceAtBackFocus(TOpticalSystem& system) {
  const int S = system.Count() - 1;
  if (S < 1) return;
  TCurrentRay ray = MakeStartRay(system, 0.0, 0.0, 0.0, 0.0);
  Mem<TIntersectionPoint> points;
  TraceRay(system, ray, 1, &points, 0);
  if (points.Count() < S || IsEndOfPoints(points[S - 1])) return;
  const TIntersectionPoint& at = points[S - 1];
  const DPOINT3 o = system.Surface(S - 1)->GetOrigin();
  const double f = system.Info.BackFocalLength;
  SetSurfacePosition(system, S, 0, o.x + f * at.l, o.y + f * at.m, o.z + f * at.n, 1);
}

double Wavelength(const TOpticalSystem& system, int polychrome, int w) {
  if (!polychrome) return system.Info.LambdaW;
  const Mem<TSpectralInfo>& lines = system.Info.Spectrum;
  return w < lines.Count() ? lines[w].wavelength : system.Info.LambdaW;
}

TFunctionDescription* Cell(Mem<TFunctionDescription>& m, int w, int r) {
  if (w < 0 || w >= m.Nx() || r < 0 || r >= m.Ny()) return nullptr;
  return &m.At(w, r);
}

void Store(Mem<TFunctionDescription>& m, int w, int r, double value) {
  if (TFunctionDescription* e = Cell(m, w, r)) e->Value = value;
}

double FirstWeight(const Mem<TFunctionDescription>& m) { return m.Count() > 0 ? m[0].W : 0.0; }

// Wave values of the passing rays of a beam, for the Strehl estimate.
struct TWaveSums {
  double sum = 0.0, squares = 0.0;
  int count = 0;
};

}  // namespace

int TOptimizationFunctions::Evaluate() {
  if (!CheckAbort || !CheckAbort()) return 0;
  if (!System_) return 0;
  Failure.Clear();
  // Surfaces may have been added since the system was attached.
  if (Footprint.Count() != System_->Count()) Footprint.Allocate(System_->Count(), 1);
  for (int s = 0; s < Footprint.Count(); ++s) Footprint[s] = DPOINT3{};
  for (int c = 0; c < Parameters.Nx(); ++c)
    if (!EvaluateConfiguration(c)) return 0;
  return Failure.IsFailed() ? 0 : 1;
}

int TOptimizationFunctions::PrepareWavelength(double lambda, const Mem<double>& activeY,
                                              const Mem<double>& activeZ) {
  TSystemImage& system = *System_;
  const int prepared = PrepareSystem(system, lambda, 1, 0);
  if (prepared == -1) {
    Failure.AbsentGlasses = ComputeSurfaceIndices(system, lambda, 0.0, 0.0);
    if (!Failure.AbsentGlasses.empty()) return 0;
  }
  if (prepared < 1) {
    Failure.PreparationFailed = 1;
    return 0;
  }
  if (SettingImageSurfaceType == 1 || SettingImageSurfaceType == 2) {
    if (SettingImageSurfaceType == 1)
      PlaceAtBackFocus(system);
    else
      FindBestImagePlane(system, &activeY, &activeZ);
    if (system.ConfigurationCount() > 1) system.StoreConfiguration(-1);
  }
  // The system was just prepared at this wavelength: only the first-order
  // values for the first active beam remain of its recomputation.
  if (UpdateCharacteristics(system, activeY[0], activeZ[0]) < 0) {
    Failure.GeneralParametersFailed = 1;
    return 0;
  }
  return 1;
}

// Beam b of configuration c at wavelength w, on the system as prepared for
// that wavelength.
int TOptimizationFunctions::EvaluateBeam(int c, int b, int w, double lambda) {
  TSystemImage& system = *System_;
  TFunctionsParameters& p = Record(c, b);
  const int surfaces = system.Count();
  const bool tracesRays = TracesRays(p);
  const bool distortion = FirstWeight(p.Distor) != 0.0;
  const int N = p.NrayInBeam;
  Store(p.Focus, w, 0, system.Info.FocalLength);
  Store(p.Sfs, w, 0, system.Info.BackFocalLength);
  Store(p.Magnification, w, 0, system.Info.Magnification);
  if (b == 0) {
    const TFunctionDescription* length = Cell(p.LengthOfSystem, w, 0);
    if (length && length->W != 0.0) Store(p.LengthOfSystem, w, 0, GetSystemLength(system));
  }
  if (tracesRays) {
    TCurrentRay chief = MakeStartRay(system, p.Ybeam, p.Zbeam, 0.0, 0.0);
    if (!TraceRay(system, chief, 2, nullptr, 0) && IsLost(chief.Code)) {
      Failure.ChiefRayLost = 1;
      return 0;
    }
    const double Y0 = ImageCoordinate(system, chief, 1);
    const double Z0 = ImageCoordinate(system, chief, 2);
    const double D = system.Info.EntrancePupilDiameter;
    const double step = D / (N - 1);
    TWaveSums waves;
    Mem<TIntersectionPoint> points;
    const TStartRayFan fan(system, p.Ybeam, p.Zbeam);
    auto traceFan = [&](bool sagittal) {
      Mem<TFunctionDescription>& transverse = sagittal ? p.AberTSagittal : p.AberT;
      Mem<TFunctionDescription>& wave = sagittal ? p.AberWSagittal : p.AberW;
      const int axis = sagittal ? 2 : 1;
      const double reference = sagittal ? Z0 : Y0;
      for (int i = 0; i < N; ++i) {
        const double h = D * 0.5 - i * step;
        TCurrentRay ray = sagittal ? fan.Make(0.0, h) : fan.Make(h, 0.0);
        ray.Status = 1;
        TraceRay(system, ray, 3, &points, 0);
        double image = h;
        if (IsLost(ray.Code)) {
          if (ray.Code == RayTotalReflection) Failure.RaysTotalReflection = 1;
          if (ray.Code == RayNoIntersection) Failure.RaysMissSurface = 1;
          Failure.KeepLostMinimum(h);
        } else {
          Failure.KeepPassedMaximum(h);
          image = ImageCoordinate(system, ray, axis);
          const int held = std::min(points.Count(), surfaces);
          for (int s = 0; s < held && s < Footprint.Nx(); ++s) {
            const TIntersectionPoint& at = points[s];
            if (IsEndOfPoints(at)) break;
            const TFramePoint local =
                ToSurfaceFrame(system, s, {at.x, at.y, at.z}, {at.l, at.m, at.n});
            DPOINT3& f = Footprint[s];
            f.x = std::max(f.x, std::fabs(local.Point.x));
            if (sagittal)
              f.z = std::max(f.z, std::fabs(local.Point.z));
            else
              f.y = std::max(f.y, std::fabs(local.Point.y));
          }
        }
        Store(transverse, w, i, image - reference);
        const double value = system.Eikonal.Opd / lambda * kMicronsPerMillimetre;
        Store(wave, w, i, value);
        if (ray.Code == RayPassed) {
          waves.sum += value;
          waves.squares += value * value;
          ++waves.count;
        }
      }
    };
    traceFan(false);
    if (EnableSagittalRays) traceFan(true);
    const int n = waves.count ? waves.count : 1;
    const double mean = waves.sum / n;
    const double variance = waves.squares / n - mean * mean;
    const double x = kTwoPiSquared * variance;
    Store(p.Strehl, w, 0, x >= kStrehlCutoff ? 0.0 : std::exp(-x));
  }
  if (distortion) {
    TCurrentRay ray = MakeStartRay(system, p.Ybeam, 0.0, 0.0, 0.0);
    TCurrentRay reference = ray;
    TraceRay(system, ray, 1, nullptr, 0);
    TracePartial(system, reference, 0, surfaces - 1, nullptr);
    const double r = ImageCoordinate(system, ray, 1);
    const double q = ImageCoordinate(system, reference, 1);
    const double d = std::fabs(q) > kAxialHeight ? (std::fabs(r) / std::fabs(q) - 1.0) * 100.0
                                                 : 0.0;
    Store(p.Distor, w, 0, std::fabs(d));
  }
  return 1;
}

bool TOptimizationFunctions::TracesRays(const TFunctionsParameters& p) {
  return p.Wbeam != 0.0 && (FirstWeight(p.AberT) != 0.0 || FirstWeight(p.AberW) != 0.0 ||
                            FirstWeight(p.Strehl) != 0.0);
}

int TOptimizationFunctions::EvaluateConfiguration(int c) {
  TSystemImage& system = *System_;
  system.ApplyConfiguration(c);
  const int B = Parameters.Ny(), L = WavelengthCount();
  Mem<double> activeY, activeZ;
  for (int b = 0; b < B; ++b) {
    const TFunctionsParameters& p = Record(c, b);
    if (p.Wbeam > 0.0) {
      activeY.Append(p.Ybeam);
      activeZ.Append(p.Zbeam);
    }
  }
  if (activeY.Count() == 0) {
    activeY.Append(0.0);
    activeZ.Append(0.0);
  }
  // The beams processed: those that trace rays, and beam 0 for the values
  // of the whole system.
  std::vector<int> processed;
  for (int b = 0; b < B; ++b) {
    TFunctionsParameters& p = Record(c, b);
    if (!TracesRays(p) && b != 0) continue;
    if (p.NrayInBeam < 3) p.NrayInBeam = 3;
    // Rays raised since the arrays were sized get entries of their own.
    if (p.AberT.Ny() < p.NrayInBeam || p.AberT.Nx() < L) ShapeRecord(p, std::max(L, p.AberT.Nx()));
    processed.push_back(b);
  }
  if (SettingImageSurfaceType == 2) {
    // The best image plane is searched afresh before every beam, as it
    // moves the image surface from where the last search left it.
    for (const int b : processed)
      for (int w = 0; w < L; ++w) {
        const double lambda = Wavelength(system, PolychromeOptimization, w);
        if (!PrepareWavelength(lambda, activeY, activeZ) || !EvaluateBeam(c, b, w, lambda))
          return 0;
      }
  } else {
    // The system prepared for a wavelength is the same for every beam: it
    // is prepared once per wavelength.
    for (int w = 0; w < L; ++w) {
      const double lambda = Wavelength(system, PolychromeOptimization, w);
      if (!PrepareWavelength(lambda, activeY, activeZ)) return 0;
      for (const int b : processed)
        if (!EvaluateBeam(c, b, w, lambda)) return 0;
    }
  }
  TFunctionsParameters& first = Record(c, 0);
  if (first.Narciss.W != 0.0) first.Narciss.Value = NarcissusMerit(system, first.ScannerSurface);
  return 1;
}
