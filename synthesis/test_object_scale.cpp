#include "synthesis/test_object_scale.h"

#include <cmath>
#include <cstring>

#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "platform/system/report_sink.h"
#include "synthesis/test_image.h"

namespace {

constexpr double kRadPerArcMinute = 0.000290888;
constexpr double kRadPerDegree = 0.01745329251994;
constexpr double kArcMinutesPerRad = 3437.7492368196695;
constexpr double kDegreesPerRad = 57.295779513093144;
constexpr double kReferenceField = 0.1;

int Refuse() {
  ReportWarning("The system gives no image scale for this object size\n"
                "(focal length, field angle or image height is zero).",
                "Warning");
  return 0;
}

}  // namespace

TScaleRays TraceScaleRays(const TOpticalSystem& system) {
  TTraceContext context(system);
  const int last = system.Count() - 1;
  TScaleRays rays;
  if (last < 1) return rays;
  TCurrentRay a = MakeStartRay(system, 0.0, 0.0, 0.0, 0.0);
  TraceRay(system, context, a, 1, nullptr, 0);
  TCurrentRay b = MakeStartRay(system, kReferenceField, 0.0, 0.0, 0.0);
  const TCurrentRay before = b;
  TraceRay(system, context, b, 1, nullptr, 0);
  rays.alpha = std::atan(before.Dir[1] / before.Dir[0]) - std::atan(a.Dir[1] / a.Dir[0]);
  rays.h = b.Pos[1] - a.Pos[1];
  return rays;
}

int ImageFieldOfObject(const TTestImage& run, const TOpticalSystem& system, const TScaleRays& rays,
                       double S, double& W) {
  const double F = system.Info.FocalLength, a = rays.alpha, h = rays.h, d = run.distance;
  S = std::fabs(S);
  if (system.Info.ImageFinite == 0) {
    const bool needF = run.units == 0 || run.space != 0;
    if (needF && F == 0.0) return Refuse();
    if (run.units == 0) {
      if (d == 0.0) return Refuse();
      W = 2000.0 * F * std::atan(0.5 * S / d);
    } else {
      const double k = run.units == 1 ? kRadPerArcMinute : kRadPerDegree;
      W = S * 1000.0 * k * (run.space != 0 ? F : 1.0);
    }
  } else if (run.units == 0) {
    if (run.space == 0) W = S * 1000.0;
    else if (system.Info.ObjectFinite == 0) {
      if (a == 0.0 || d == 0.0) return Refuse();
      W = (2.0 * std::atan(0.5 * S / d) / a) * h;
    } else W = S * F * 1000.0;
  } else {
    if (a == 0.0) return Refuse();
    W = (S * (run.units == 1 ? kRadPerArcMinute : kRadPerDegree) / a) * h;
  }
  W = std::fabs(W);
  return 1;
}

int ObjectOfImageField(const TTestImage& run, const TOpticalSystem& system, const TScaleRays& rays,
                       double W, double& S) {
  const double F = system.Info.FocalLength, a = rays.alpha, h = rays.h, d = run.distance;
  W = std::fabs(W);
  if (system.Info.ImageFinite == 0) {
    if (run.space != 0 && F == 0.0) return Refuse();
    if (run.units == 0) S = run.space == 0 ? 0.0 : 2.0 * d * std::tan(0.0005 * W / F);
    else {
      const double k = run.units == 1 ? kArcMinutesPerRad : kDegreesPerRad;
      S = k * 0.001 * W / (run.space != 0 ? F : 1.0);
    }
  } else if (run.units == 0) {
    if (run.space == 0) S = 0.001 * W;
    else if (system.Info.ObjectFinite == 0) {
      if (h == 0.0) return Refuse();
      S = (W / h) * std::tan(a) * d;
    } else S = F == 0.0 ? 0.001 * W : 0.001 * W / F;
  } else {
    if (h == 0.0) return Refuse();
    S = (run.units == 1 ? kArcMinutesPerRad : kDegreesPerRad) * W * a / h;
  }
  S = std::fabs(S);
  return 1;
}

int ComputeTestObjectScale(TTestImage& run, const TOpticalSystem& system) {
  double S = 0.0;
  if (!ObjectOfImageField(run, system, TraceScaleRays(system), run.fieldSize, S)) return 0;
  run.objectSize = S;
  return 1;
}

int UpdateImageScale(TTestImage& run, const TOpticalSystem& system, double sizeValue,
                     const char* objectName, bool& cleared) {
  cleared = false;
  run.objectSize = sizeValue;
  const double oldPixel = run.pixelSize == 0.0 ? 1e20 : run.pixelSize;
  double W = 0.0;
  if (!ImageFieldOfObject(run, system, TraceScaleRays(system), sizeValue, W)) return 0;
  run.fieldSize = W;
  const bool full = std::strcmp(objectName, "Custom object") == 0 ||
                    std::strcmp(objectName, "Diffraction point") == 0;
  const double fill = full ? 1.0 : 0.8;
  const int n = run.matrixSize;
  if (run.fieldSize == 0.0) {
    run.fieldSize = n * run.pixelSize * fill;
    ComputeTestObjectScale(run, system);
  }
  if (run.fieldSize == 0.0) return 0;
  run.pixelSize = run.fieldSize / n / fill;
  cleared = std::fabs(1.0 - run.pixelSize / oldPixel) > 0.001;
  return 1;
}
