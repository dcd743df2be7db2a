// The lens-array dialog's preview: the relief height of a surface's zones
// sampled over its aperture.

#include <cmath>

#include "optics/surface/micro_array.h"
#include "optics/surface/micro_shapes.h"
#include "optics/surface/surface.h"

namespace {

// Pixels across the preview's half-height.
constexpr double kPreviewScale = 180.0;

}  // namespace

void LensArrayPreviewPoint(const TLensArrayPreview& preview, double u, double v, double* x,
                           double* y, double* height) {
  *x = *y = *height = 0.0;
  const TSurface* surface = preview.Surface;
  if (surface == nullptr) return;
  const TGeneralParameters& g = surface->General;
  const double outer = g.DextY, inner = g.DintY;
  if (outer == 0.0) return;
  const double scale = kPreviewScale / outer;
  double px, py;
  if (g.BoundTypeExt == BoundSquare || g.BoundTypeExt == BoundRectangle) {
    px = (2.0 * u - 1.0) * outer;
    py = (2.0 * v - 1.0) * outer;
  } else {
    const double r = (outer - inner) * u + inner, angle = 2.0 * M_PI * v;
    px = r * std::cos(angle);
    py = r * std::sin(angle);
  }
  const double r2 = px * px + py * py;
  if (preview.Clip == 1 && (r2 > outer * outer || r2 < inner * inner)) {
    *x = px * scale;
    *y = py * scale;
    return;
  }
  // A ray from the vertex plane along the axis, turned onto the base normal
  // where it meets the base, then onto the relief.
  const MicroBase base = BaseOf(*surface);
  const double R = ClampedBaseRadius(g.R, kBaseRadiusLimit);
  const double rimSag = base == MicroBase::Plane
                            ? 0.0
                            : SphereSag(R, outer * outer);
  double p[3] = {0.0, py, px}, d[3] = {1.0, 0.0, 0.0}, t;
  if (!IntersectBaseSurface(*surface, p, d, &t)) t = R;
  p[0] += t;
  if (base != MicroBase::Plane) {
    d[0] = 1.0 - p[0] / R;
    d[1] = -p[1] / R;
    d[2] = base == MicroBase::Sphere ? -p[2] / R : 0.0;
    const double s = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (d[0] < 1e-6 || std::fabs(d[1]) > 1.0 || std::fabs(d[2]) > 1.0) {
      d[0] = 1.0;
      d[1] = d[2] = 0.0;
    } else {
      d[0] /= s;
      d[1] /= s;
      d[2] /= s;
    }
  }
  double n[3];
  if (TraceMicroArray(*surface, p, d, n, &t) == 1)
    for (int i = 0; i < 3; ++i) p[i] += t * d[i];
  double h = rimSag / 2.0 - p[0];
  if (preview.Invert) h = -h;
  *x = p[2] * scale;
  *y = p[1] * scale;
  *height = h * scale;
}
