#include "optics/image/optical_element.h"

#include "optics/image/system_image.h"

TOpticalElement::TOpticalElement(double x, double y, double z) : Position{x, y, z} {}

TOpticalElement& TOpticalElement::Assign(const TOpticalElement& source) {
  if (this == &source) return *this;
  Surfaces = source.Surfaces;
  Selected = source.Selected;
  Position = source.Position;
  return *this;
}

void TOpticalElement::Clear() {
  Surfaces.Allocate(0, 0);
  Selected = 0;
}

void TOpticalElement::AddSurface(TSystemImage& system, TSurface* surface) {
  if (Count() == 0) Position = surface->GetOrigin();
  const int n = Count();
  Surfaces.Append(surface);
  if (Count() == n) return;
  if (system.IndexOfSurface(surface) < 0) system.AddSurface(surface);
  if (surface->EditData && surface->EditData->Selected) Selected = 1;
}

void TOpticalElement::MoveTo(double x, double y, double z) {
  const double dx = x - Position.x, dy = y - Position.y, dz = z - Position.z;
  for (int i = 0; i < Count(); ++i) {
    const DPOINT3 o = Surface(i)->GetOrigin();
    Surface(i)->SetOrigin(o.x + dx, o.y + dy, o.z + dz);
  }
  Position = DPOINT3{x, y, z};
}
