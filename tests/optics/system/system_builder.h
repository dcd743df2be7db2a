#pragma once
// Small systems for the tests, built surface by surface along the axis.

#include <memory>
#include <string>

#include "optics/system/optical_system.h"
#include "optics/system/system_preparation.h"

struct SurfaceRow {
  double x = 0.0;          // vertex on the axis, mm
  double r = 0.0;          // radius, 0 = plane
  std::string glass;       // medium after the surface: a bare index, "refl" or empty
  double semi = 10.0;      // outer semi-aperture
  double ex = 0.0;         // conic parameter (type 2 when not 0)
};

inline TSurface* AddRowSurface(TOpticalSystem& system, const SurfaceRow& row) {
  TSurface* s = system.AddSurface(new TSurface(row.x, 0.0, 0.0));
  TGeneralParameters g = s->GetGeneralParameters();
  g.R = row.r;
  g.Ex = row.ex;
  g.TypeAspher = row.r == 0.0 ? 0 : row.ex != 0.0 ? 2 : 1;
  g.Glass = row.glass;
  g.DextY = g.DextX = row.semi;
  s->SetGeneralParameters(&g);
  return s;
}

// A system of the given surfaces, object at infinity and image finite unless
// said otherwise, prepared without messages.
inline std::unique_ptr<TOpticalSystem> MakeSystem(std::initializer_list<SurfaceRow> rows,
                                                  int objectFinite = 0, int imageFinite = 1) {
  auto system = std::make_unique<TOpticalSystem>();
  for (const SurfaceRow& row : rows) AddRowSurface(*system, row);
  system->Info.ObjectFinite = objectFinite;
  system->Info.ImageFinite = imageFinite;
  PrepareSystem(*system, 0.0, 1, 0);
  return system;
}
