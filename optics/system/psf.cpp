#include "optics/system/psf.h"

#include <cmath>
#include <utility>

#include "foundation/fft.h"
#include "optics/system/psf_progress.h"
#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_preparation.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

int GridSize(const TOpticalSystem& system) { return system.Info.Nd; }

bool GridReady(const Mem<float>& grid, int n) { return grid.nx == n && grid.ny == n; }

void Zero(Mem<float>& grid) {
  for (int i = 0; i < grid.nx * grid.ny; ++i) grid.data[i] = 0.0f;
}

// Image position of a traced ray in the units of Discrete.
void ImagePosition(const TOpticalSystem& system, const TCurrentRay& ray, double& u, double& v) {
  if (system.Info.ImageFinite == 0) {
    u = 1000.0 * std::atan(ray.Dir[1] / ray.Dir[0]);
    v = 1000.0 * std::atan(ray.Dir[2] / ray.Dir[0]);
  } else {
    u = ray.Pos[1];
    v = ray.Pos[2];
  }
}

// The chief ray sets the eikonal reference and, on request, the PSF centre.
void TraceChiefRay(TOpticalSystem& system, double fieldY, double fieldX, int setCentre) {
  TCurrentRay chief = MakeStartRay(system, fieldY, fieldX, 0.0, 0.0);
  TraceRay(system, chief, 2, nullptr, 0);
  if (setCentre)
    ImagePosition(system, chief, system.Info.PsfCentreU, system.Info.PsfCentreV);
}

// Semi-axes of the stop outline as seen in the entrance pupil.
void PupilHalfSizes(const TOpticalSystem& system, double& rY, double& rX, int& outline) {
  rY = system.Info.EntrancePupilDiameter / 2.0;
  rX = rY;
  outline = 0;
  const int stop = system.Info.StopIndex;
  if (stop < 0 || stop >= system.Count()) return;
  const TGeneralParameters& g = system.Surface(stop)->General;
  outline = g.BoundTypeExt;
  const double dextX = g.DextX == 0.0 ? g.DextY : g.DextX;
  if (g.DextY != 0.0) rX = rY * dextX / g.DextY;
}

bool Elliptic(int outline) { return outline == 0 || outline == 2; }

// Reflects the grid through node (n/2, n/2): node (r, c) takes (n - r, n - c)
// for r, c >= 1, and row 0 and column 0 repeat rows and columns 1.
void ReflectThroughCentre(Mem<float>& grid, int n) {
  float* g = grid.data;
  for (int i = 0; i < n / 2; ++i) {
    float* a = g + i * n;
    float* b = g + (n - 1 - i) * n;
    for (int c = 0; c < n; ++c) std::swap(a[c], b[c]);
  }
  for (int r = 0; r < n; ++r) {
    float* row = g + r * n;
    for (int i = 0; i < n / 2; ++i) std::swap(row[i], row[n - 1 - i]);
  }
  // After the two mirrors node (r, c) holds (n-1-r, n-1-c); shifting by one
  // row and column gives (n-r, n-c) and leaves row 0 and column 0 as copies.
  for (int r = n - 1; r >= 1; --r)
    for (int c = 0; c < n; ++c) g[r * n + c] = g[(r - 1) * n + c];
  for (int r = 0; r < n; ++r)
    for (int c = n - 1; c >= 1; --c) g[r * n + c] = g[r * n + c - 1];
}

}  // namespace

PsfSampleSummary SamplePupilFunction(TOpticalSystem& system, double fieldY, double fieldX,
                                     int setCentre) {
  PsfSampleSummary summary;
  const int n = GridSize(system);
  if (!GridReady(system.PsfReal, n) || !GridReady(system.PsfImag, n)) return summary;
  const int h = n / 2;
  TraceChiefRay(system, fieldY, fieldX, setCentre);
  double rY, rX;
  int outline;
  PupilHalfSizes(system, rY, rX, outline);
  const double step = system.Info.PupilNodeStep;
  const double waves = 1000.0 / system.Info.LambdaW;
  const bool ideal = system.Info.IdealPupil != 0;
  Zero(system.PsfReal);
  Zero(system.PsfImag);
  for (int i = 0; i < n; ++i) {
    if (!AdvancePsfProgress()) {
      summary.rays = -1;
      return summary;
    }
    const double pupilY = (h - i) * step;
    if (std::fabs(pupilY) > rY) continue;
    for (int c = 0; c < n; ++c) {
      const double pupilX = (c - h) * step;
      if (std::fabs(pupilX) > rX) continue;
      if (Elliptic(outline) && pupilX * pupilX / (rX * rX) + pupilY * pupilY / (rY * rY) > 1.0)
        continue;
      ++summary.rays;
      TCurrentRay ray = MakeStartRay(system, fieldY, fieldX, pupilY, pupilX);
      if (TraceRay(system, ray, 3, nullptr, 0) != 1) continue;
      const double a = system.Eikonal.Transmission;
      const double phase = 2.0 * kPi * system.Eikonal.Opd * waves;
      const int node = i * n + c;
      if (ideal) {
        system.PsfReal.data[node] = 1.0f;
        system.PsfImag.data[node] = 0.0f;
      } else {
        system.PsfReal.data[node] = static_cast<float>(a * std::cos(phase));
        system.PsfImag.data[node] = static_cast<float>(a * std::sin(phase));
      }
      summary.transmittance += a;
    }
  }
  return summary;
}

PsfSampleSummary SampleRayDensity(TOpticalSystem& system, double fieldY, double fieldX,
                                  int setCentre) {
  PsfSampleSummary summary;
  const int n = GridSize(system);
  if (!GridReady(system.PsfReal, n)) return summary;
  const int h = n / 2;
  TraceChiefRay(system, fieldY, fieldX, setCentre);
  double rY, rX;
  int outline;
  PupilHalfSizes(system, rY, rX, outline);
  const double radius = Elliptic(outline) ? rY : std::sqrt(rX * rX + rY * rY);
  const double dr = radius / n;
  const double spacing = system.Info.Discrete;
  const double centreU = system.Info.PsfCentreU, centreV = system.Info.PsfCentreV;
  Zero(system.PsfReal);
  for (int k = 0; k < n; ++k) {
    if (!AdvancePsfProgress()) {
      summary.rays = -1;
      return summary;
    }
    const double r = k == 0 ? 0.0 : (k + 0.5) * dr;
    const int count = 2 * k + 1;
    for (int j = 0; j < count; ++j) {
      const double phi = (j + 0.5) * 2.0 * kPi / count;
      ++summary.rays;
      TCurrentRay ray = MakeStartRay(system, fieldY, fieldX, r * std::cos(phi), r * std::sin(phi));
      if (TraceRay(system, ray, 3, nullptr, 0) != 1) continue;
      double u, v;
      ImagePosition(system, ray, u, v);
      const long row = h + std::lround((centreU - u) / spacing);
      const long column = h + std::lround((v - centreV) / spacing);
      if (row < 0 || row >= n || column < 0 || column >= n) continue;
      const double a = system.Eikonal.Transmission;
      system.PsfReal.data[row * n + column] += static_cast<float>(a);
      summary.transmittance += a;
    }
  }
  return summary;
}

int ComputePSF(TOpticalSystem& system, double fieldY, double fieldX, int setCentre) {
  ComputePupils(system, fieldY, fieldX);
  const int n = GridSize(system);
  if (!GridReady(system.PsfReal, n) || !GridReady(system.PsfImag, n)) return 0;
  TOpticalSystemInformation& info = system.Info;

  THOEParameters* hoe = nullptr;
  for (int i = 0; i < system.Count() && !hoe; ++i) hoe = system.Surface(i)->Hoe;
  const int bound = hoe ? info.HoeOrderBound : 0;
  const int savedDifrac = info.Difrac;
  const int savedOrder = hoe ? hoe->pD : 0;
  Mem<float> orderSum;
  if (bound != 0) {
    if (!orderSum.Allocate(n, n)) return 0;
    Zero(orderSum);
  }

  double total = 0.0;
  bool cancelled = false;
  for (int k = -bound; k <= bound && !cancelled; ++k) {
    double efficiency = 1.0;
    if (bound != 0) {
      const int quantum = hoe->Quantum;
      const int order = savedOrder + k * quantum;
      // Order 0 of a phase grating carries no deflected light in this model.
      if (order == 0 || quantum == 0) continue;
      hoe->pD = order;
      const double x = kPi * order / quantum;
      efficiency = std::sin(x) / x;
      efficiency *= efficiency;
      info.Difrac = k == 0 ? savedDifrac : 0;
    }
    const PsfSampleSummary summary = info.Difrac == 1
                                         ? SamplePupilFunction(system, fieldY, fieldX, setCentre)
                                         : SampleRayDensity(system, fieldY, fieldX, setCentre);
    if (hoe) hoe->pD = savedOrder;
    if (summary.rays < 0) {
      cancelled = true;
      break;
    }
    double t;
    if (info.Difrac == 1) {
      FFT2D(n, n, system.PsfReal.data, system.PsfImag.data, 0);
      t = 0.0;
      for (int i = 0; i < n * n; ++i) {
        const double re = system.PsfReal.data[i], im = system.PsfImag.data[i];
        system.PsfReal.data[i] = static_cast<float>(re * re + im * im);
        t += static_cast<double>(system.PsfReal.data[i]);
      }
      FFTShift2D(n, n, system.PsfReal.data);
      ReflectThroughCentre(system.PsfReal, n);
    } else {
      t = summary.transmittance;
    }
    if (summary.rays != 0 && t != 0.0) {
      const double spacing = info.Discrete;
      const double scale =
          summary.transmittance / summary.rays / t / (spacing * spacing) * efficiency;
      for (int i = 0; i < n * n; ++i) system.PsfReal.data[i] *= static_cast<float>(scale);
      if (bound != 0)
        for (int i = 0; i < n * n; ++i) orderSum.data[i] += system.PsfReal.data[i];
    }
    total += t;
  }
  info.Difrac = savedDifrac;
  if (cancelled || total == 0.0) return 0;
  if (bound != 0)
    for (int i = 0; i < n * n; ++i) system.PsfReal.data[i] = orderSum.data[i];
  return 1;
}

bool ComputePolychromaticPSF(TOpticalSystem& system, double fieldY, double fieldX) {
  TOpticalSystemInformation& info = system.Info;
  // Preparation rounds Nd to a power of two, so the grids are sized after it.
  PrepareSystem(system, info.LambdaW, 1, 1);
  const int n = info.Nd;
  if (!system.PsfReal.Allocate(n, n) || !system.PsfImag.Allocate(n, n)) return false;
  if (info.MonochromeSystem) return ComputePSF(system, fieldY, fieldX, 1) == 1;

  const double savedLambda = info.LambdaW;
  const Mem<TSpectralInfo>& spectrum = info.Spectrum;
  const int lines = spectrum.nx * spectrum.ny;
  double weighted = 0.0, weights = 0.0;
  for (int i = 0; i < lines; ++i) {
    weighted += spectrum.data[i].wavelength * spectrum.data[i].weight;
    weights += spectrum.data[i].weight;
  }
  if (weights != 0.0) PrepareSystem(system, weighted / weights, 1, 1);
  TraceChiefRay(system, fieldY, fieldX, 1);

  // The running weighted sum of the wavelengths done so far.
  Mem<float> sum;
  bool result = false;
  if (sum.Allocate(n, n)) {
    Zero(sum);
    for (int i = 0; i < lines; ++i) {
      const TSpectralInfo line = spectrum.data[i];
      PrepareSystem(system, line.wavelength, 1, 1);
      if (ComputePSF(system, fieldY, fieldX, 0) != 1) continue;
      result = true;
      for (int k = 0; k < n * n; ++k)
        sum.data[k] += static_cast<float>(static_cast<double>(system.PsfReal.data[k]) * line.weight);
    }
    if (result)
      for (int k = 0; k < n * n; ++k) system.PsfReal.data[k] = sum.data[k];
  }
  info.LambdaW = savedLambda;
  PrepareSystem(system, 0.0, 1, 1);
  return result;
}
