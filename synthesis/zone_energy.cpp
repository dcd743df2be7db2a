#include "synthesis/zone_energy.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

constexpr int kSmoothingDivisor = 16;
constexpr double kSmoothingZoneRatio = 20.0;

}  // namespace

int TotalImage(const Mem<TFileData>& layers, int n, Mem<float>& total) {
  if (!total.Allocate(n, n)) return 0;
  if (layers.Count() == 0) return 1;
  if (layers[0].width != n || layers[0].height != n) return 0;
  return SpectralSum(layers, total);
}

int SpectralSum(const Mem<TFileData>& layers, Mem<float>& total) {
  const int count = layers.Count();
  if (count == 0) return 0;
  const int w = layers[0].width, hgt = layers[0].height;
  if (!total.Allocate(w, hgt)) return 0;
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  for (int i = 0; i + 1 < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (layers[order[j]].wavelength < layers[order[i]].wavelength) std::swap(order[i], order[j]);
  std::vector<double> sum(static_cast<std::size_t>(w) * hgt, 0.0);
  auto add = [&](int index, double factor) {
    TFileData record = layers[index];
    Mem<float> raster;
    if (!record.Read(raster) || raster.Nx() != w || raster.Ny() != hgt) return false;
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += static_cast<double>(raster[i]) * factor;
    return true;
  };
  double weights = 0.0;
  for (int i = 0; i + 1 < count; ++i) {
    const TFileData& a = layers[order[i]];
    const TFileData& b = layers[order[i + 1]];
    const double h = (static_cast<double>(b.wavelength) - static_cast<double>(a.wavelength)) / 2.0;
    if (!add(order[i], static_cast<double>(a.weight) * h) ||
        !add(order[i + 1], static_cast<double>(b.weight) * h)) return 0;
    weights += (static_cast<double>(a.weight) + static_cast<double>(b.weight)) * h;
  }
  if (count == 1 || weights == 0.0) {
    // One layer is the total itself; layers without a wavelength span have
    // no trapezoid, so they are averaged by weight.
    std::fill(sum.begin(), sum.end(), 0.0);
    weights = 0.0;
    for (int i = 0; i < count; ++i) {
      const double weight = count == 1 ? 1.0 : static_cast<double>(layers[i].weight);
      if (!add(i, weight)) return 0;
      weights += weight;
    }
    if (weights == 0.0) weights = 1.0;
  }
  for (std::size_t i = 0; i < sum.size(); ++i) total[i] = static_cast<float>(sum[i] / weights);
  return 1;
}

TZoneEnergy MeasureZone(const Mem<float>& image, double p, const TEnergyZone& zone,
                        double pointDiameter) {
  TZoneEnergy out;
  const int nx = image.Nx(), ny = image.Ny();
  if (nx == 0 || ny == 0 || p <= 0.0) return out;
  const double W = std::max(std::fabs(zone.W), p), H = std::max(std::fabs(zone.H), p);
  int xhi = static_cast<int>((zone.X + W / 2) / p + nx / 2);
  int xlo = static_cast<int>((zone.X - W / 2) / p + nx / 2);
  int yhi = static_cast<int>((zone.Y + H / 2) / p + ny / 2);
  int ylo = static_cast<int>((zone.Y - H / 2) / p + ny / 2);
  if (xhi < 0 || yhi < 0 || xlo >= nx || ylo >= ny) return out;
  xlo = std::max(xlo, 0);
  ylo = std::max(ylo, 0);
  xhi = std::min(xhi, nx - 1);
  yhi = std::min(yhi, ny - 1);
  bool smoothing = zone.smoothing != 0;
  if (smoothing && (xhi - xlo < 2 || yhi - ylo < 2)) {
    smoothing = false;
    out.smoothingDropped = true;
  }
  int a = static_cast<int>(W / (2 * p) + 0.5), b = static_cast<int>(H / (2 * p) + 0.5);
  if (a == 0) a = 1;
  if (b == 0) b = 1;
  const int cx = (xhi + xlo) / 2, cy = (yhi + ylo) / 2;
  auto outside = [&](int i, int j) {
    const double di = static_cast<double>(i - cx) / a, dj = static_cast<double>(j - cy) / b;
    return zone.shape == 1 && di * di + dj * dj > 1.0;
  };
  double all = 0.0, inZone = 0.0, emin = 1e20, emax = 0.0;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const double v = image[j * nx + i];
      if (!(v >= 0.0)) continue;
      all += v;
      if (i >= xlo && i <= xhi && j >= ylo && j <= yhi && !outside(i, j)) {
        inZone += v;
        emin = std::min(emin, v);
        emax = std::max(emax, v);
      }
    }
  if (emin > 1e10) emin = 0.0;
  const double q = std::max(pointDiameter, p);
  if (smoothing && pointDiameter >= 0.0 && std::max(W, H) / q >= kSmoothingZoneRatio) {
    int k = std::min(nx, ny) / kSmoothingDivisor;
    if (k >= xhi - xlo) k = xhi - xlo - 1;
    if (k >= yhi - ylo) k = yhi - ylo - 1;
    emin = 1e20;
    emax = 0.0;
    for (int x = xlo; x < xhi - k; ++x)
      for (int y = ylo; y < yhi - k; ++y) {
        if (outside(x, y)) continue;
        double box = 0.0;
        for (int jj = y; jj < y + k; ++jj)
          for (int ii = x; ii < x + k; ++ii) box += static_cast<double>(image[jj * nx + ii]);
        emin = std::min(emin, box);
        emax = std::max(emax, box);
      }
    if (emin > 1e10 || emin < 0.0) emin = 0.0;
    if (emax < 0.0) emax = 0.0;
  }
  out.energyInZone = all == 0.0 ? 0.0 : inZone / all * 100.0;
  out.nonUniformity = emax + emin == 0.0 ? 0.0 : (emax - emin) / (emax + emin) * 100.0;
  return out;
}
