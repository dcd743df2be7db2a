#include "synthesis/psf_analysis.h"

#include <cmath>

#include "foundation/fft.h"
#include "optics/system/optical_system.h"
#include "optics/system/psf.h"
#include "synthesis/energy_concentration.h"

double TPsfAnalysis::FrequencyStep() const {
  return psf.Nx() == 0 || discrete == 0.0 ? 0.0 : 1.0 / (psf.Nx() * discrete);
}

void MtfSections(const Mem<float>& psf, std::vector<double>& alongY, std::vector<double>& alongX) {
  const int n = psf.Nx();
  alongY.clear();
  alongX.clear();
  Mem<float> re = psf, im;
  if (n == 0 || psf.Ny() != n || !im.Allocate(n, n) || !FFT2D(n, n, re.Data(), im.Data(), 0))
    return;
  auto modulus = [&](int column, int row) {
    const double a = re[row * n + column], b = im[row * n + column];
    return std::sqrt(a * a + b * b);
  };
  const double zero = modulus(0, 0);
  if (zero == 0.0) return;
  // Rows are the first (Y) field axis, columns the second (X).
  for (int k = 0; k <= n / 2; ++k) {
    alongY.push_back(modulus(0, k) / zero);
    alongX.push_back(modulus(k, 0) / zero);
  }
}

int AnalysePSF(const TOpticalSystem& system, const TPsfSampling& sampling, double fieldY,
               double fieldX, TPsfAnalysis& out, TPsfProgressRun* progress) {
  TOpticalSystem copy(system);
  sampling.SetInto(copy);
  if (!ComputePolychromaticPSF(copy, fieldY, fieldX, progress)) return 0;
  out.psf = std::move(copy.PsfReal);
  out.discrete = copy.Info.Discrete;
  Mem<float> table;
  out.peak = EnergyConcentration(out.psf, table);
  EnergyConcentrationCurve(table, out.peak, out.concentration);
  MtfSections(out.psf, out.mtfY, out.mtfX);
  return 1;
}
