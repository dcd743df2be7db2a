#include "editor/windows/edit_surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/graphs/graph.h"

namespace {

constexpr int kDeviceMin = -1000;
constexpr int kDeviceMax = 20000;
// Segments shorter than this many pixels add nothing to the picture.
constexpr int kMinSegmentPixels = 2;
constexpr int kMinOutlinePoints = 3;
// Point capacity of a drawn outline: finer for lens arrays and the shapes
// whose profile is not a smooth arc.
constexpr int kDrawPoints = 63;
constexpr int kDetailedDrawPoints = 203;

int DrawCapacity(const TSurface& s) {
  return s.FineProfile() ? kDetailedDrawPoints : kDrawPoints;
}

}  // namespace

int ClampDevice(int v) {
  return std::clamp(v, kDeviceMin, kDeviceMax);
}

TEditSurface::TEditSurface(double x, double y, double R, const char* glass, double D) {
  General.R = R;
  General.TypeAspher = RoundShape(R);
  General.DextY = D / 2.0;
  General.Glass = glass;
  General.NAfter = 1.0;
  if (D == 0.0) {
    General.DextY = 0.4 * R;
    General.DintY = 0.0;
  }
  SetOrigin(x, y, 0.0);
  SetGeneralParameters(&General);
}

int TEditSurface::BuildOutline(const TSurface& surface, const TGraph& view, int side, TPoint* out,
                               int* count) {
  const double half = surface.General.DextY;
  if (*count < 2 || half == 0.0) return 0;
  // The semi-diameter in pixels sets the budget of the whole section.
  const int height = view.WorldToDevice(0.0, 0.0).y - view.WorldToDevice(0.0, half).y;
  int n = *count;
  if (height / (n - 1) < kMinSegmentPixels) n = height / kMinSegmentPixels + 1;
  // Never more than the caller has room for.
  n = std::min(std::max(n, kMinOutlinePoints), *count);
  std::vector<DPOINT> samples(static_cast<std::size_t>(n));
  if (!surface.ComputeProfile(n, samples.data(), side, 0.0, 0.0, 0.0)) return 0;
  const int shift = surface.General.NBefore > 0.0 ? 1 : -1;
  const DPOINT& first = samples.front();
  const DPOINT& last = samples.back();
  const bool vertical = std::fabs(first.y - last.y) >= std::fabs(first.x - last.x);
  for (int i = 0; i < n; ++i) {
    const TPoint p = view.WorldToDevice(samples[i].x, samples[i].y);
    TPoint q(ClampDevice(p.x), ClampDevice(p.y));
    if (side < 0) (vertical ? q.x : q.y) += shift;
    out[i] = q;
  }
  *count = n;
  return n > 1;
}

int TEditSurface::BuildBand(const TSurface& surface, const TGraph& view, int* count,
                            TPoint* buffer) {
  int a = *count / 2, b = *count / 2;
  if (!BuildOutline(surface, view, 1, buffer, &a)) a = 0;
  if (!BuildOutline(surface, view, -1, buffer + a, &b)) b = 0;
  if (a + b == 0) return 0;
  buffer[a + b] = buffer[0];
  *count = a + b;
  return 1;
}

std::unique_ptr<TRegion> TEditSurface::BuildElementRegion(const TSurface& surface,
                                                          const TGraph& view, int* count,
                                                          TPoint* buffer) {
  std::vector<TPoint> scratch;
  if (!buffer) {
    scratch.resize(static_cast<std::size_t>(*count) + 1);
    buffer = scratch.data();
  }
  if (!BuildBand(surface, view, count, buffer)) return nullptr;
  return std::make_unique<TRegion>(buffer, *count + 1, WINDING);
}

std::vector<TPoint> TEditSurface::DrawnBand(const TSurface& surface, const TGraph& view) {
  int count = DrawCapacity(surface);
  std::vector<TPoint> points(static_cast<std::size_t>(count) + 1);
  if (!BuildBand(surface, view, &count, points.data())) return {};
  points.resize(static_cast<std::size_t>(count) + 1);
  return points;
}

bool TEditSurface::IsMirror(const TSurface& surface) {
  return (surface.General.NAfter < 0.0) != (surface.General.NBefore < 0.0);
}

void TEditSurface::StrokeBand(TGraph& view, const std::vector<TPoint>& band, bool mirror,
                              COLORREF color) {
  view.SetPenColor(color);
  // A refracting surface is one line; a mirror shows both sides of its band.
  const int count = static_cast<int>(band.size()) - 1;
  const int drawn = mirror ? count + 1 : count / 2;
  for (int i = 0; i < drawn; ++i) {
    const TPoint local = view.DeviceToLocal(band[i].x, band[i].y);
    view.LineToLocal(local.x, local.y, i > 0);
  }
}

std::vector<TPoint> TEditSurface::DrawOutline(const TSurface& surface, TGraph& view,
                                              COLORREF color) {
  std::vector<TPoint> band = DrawnBand(surface, view);
  if (!band.empty()) StrokeBand(view, band, IsMirror(surface), color);
  return band;
}
