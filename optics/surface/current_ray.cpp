#include "optics/surface/current_ray.h"

#include <cmath>

TIntersectionPoint IntersectionPointOf(const TCurrentRay& ray) {
  TIntersectionPoint p;
  p.x = ray.Pos[0];
  p.y = ray.Pos[1];
  p.z = ray.Pos[2];
  p.l = ray.Dir[0];
  p.m = ray.Dir[1];
  p.n = ray.Dir[2];
  return p;
}

void InitRayAt(TCurrentRay& ray, double x, double y, double z) {
  ray = TCurrentRay{};
  ray.Pos[0] = x;
  ray.Pos[1] = y;
  ray.Pos[2] = z;
}

void SetRayDirection(TCurrentRay& ray, double a, double b, double c, double p, double q, double r,
                     int mode) {
  if (mode != 0) {
    const double dx = p - a, dy = q - b, dz = r - c;
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    ray.Pos[0] = a;
    ray.Pos[1] = b;
    ray.Pos[2] = c;
    ray.Dir[0] = dx / len;
    ray.Dir[1] = dy / len;
    ray.Dir[2] = dz / len;
    return;
  }
  // Degrees to radians as the stored systems were computed with.
  constexpr double kDegree = 0.01745329251994;
  const double alpha = a * kDegree, beta = b * kDegree;
  ray.Dir[0] = std::cos(alpha) * std::cos(beta);
  ray.Dir[1] = std::sin(alpha);
  ray.Dir[2] = std::cos(alpha) * std::sin(beta);
  ray.Pos[0] = p - c;
  ray.Pos[1] = q - c * ray.Dir[1] / ray.Dir[0];
  ray.Pos[2] = r - c * ray.Dir[2] / ray.Dir[0];
}
