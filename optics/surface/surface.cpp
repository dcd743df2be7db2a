#include "optics/surface/surface.h"


#include "optics/surface/pipe_surface.h"

TSurface::TSurface() : EditData(new TEditSurfaceData) {}

TSurface::TSurface(double x, double y, double z) : TSurface() {
  SetOrigin(x, y, z);
}

TSurface::TSurface(const TSurface& src) : EditData(new TEditSurfaceData) {
  CopyOpticalData(src);
  if (src.EditData) {
    EditData->EditorValue = src.EditData->EditorValue;
    EditData->Selected = src.EditData->Selected;
    EditData->EditorFlag = src.EditData->EditorFlag;
  }
  if (src.Pipe) Pipe = new TPipeSurface(*src.Pipe);
}

TSurface::~TSurface() {
  delete EditData;
  delete Pipe;
  delete Hoe;
}

TSurface* TSurface::Clone(const TSurface& src) {
  auto* surface = new TSurface;
  surface->CopyOpticalData(src);
  surface->General.Curv = 0.0;
  return surface;
}

TSurface& TSurface::operator=(const TSurface& src) {
  if (this == &src) return *this;
  const double curv = General.Curv;
  General = src.General;
  General.Curv = curv;
  Tilted = src.Tilted;
  Rotation = src.Rotation;
  NumericShape = src.NumericShape;
  AsCoef = src.AsCoef;
  RasterZones = src.RasterZones;
  CopyHoe(src.Hoe);
  return *this;
}

void TSurface::CopyOpticalData(const TSurface& src) {
  *this = src;
  General.Curv = src.General.Curv;
}

void TSurface::CopyHoe(const THOEParameters* src) {
  if (src == nullptr) {
    delete Hoe;
    Hoe = nullptr;
    return;
  }
  if (Hoe == nullptr) Hoe = new THOEParameters;
  *Hoe = *src;
}

void TSurface::SetGeneralParameters(const TGeneralParameters* parameters) {
  if (parameters == nullptr) return;
  const double curv = General.Curv;
  General = *parameters;
  General.Curv = curv;
  SetAngles(General.AlfaX, General.AlfaY, General.AlfaZ);
}

void TSurface::SetRadius(double r) {
  General.R = r;
  General.Curv = r == 0.0 ? 0.0 : 1.0 / r;
  if (AsCoef.Data() == nullptr) return;
  const TSurfaceShape& shape = Shape();
  if (shape.RadiusInCoefficient()) AsCoef[0] = shape.RadiusCoefficient(r);
}

int TSurface::SetAspheric(int type, const double* c, int n) {
  if (c == nullptr) return 0;
  if (n < 1 && ShapeOf(type).NeedsCoefficient()) return 0;
  General.TypeAspher = type;
  AsCoef.Allocate(0, 0);
  const int numeric = Shape().TakeCoefficients(General, AsCoef, c, n);
  if (numeric >= 0) NumericShape = numeric;
  return 1;
}

int TSurface::GetAsphericCoefficients(double* out) const {
  const int n = AsCoef.Count();
  if (out != nullptr)
    for (int i = 0; i < n; ++i) out[i] = AsCoef[i];
  return n;
}

int TSurface::GetHOEParameters(THOEParameters* out) const {
  if (Hoe == nullptr) return 0;
  if (out != nullptr) *out = *Hoe;
  const int n = Hoe->Vh.Count();
  int leading = 0;
  while (leading < n && Hoe->Vh[leading] != 0.0) ++leading;
  return leading;
}

void TSurface::SetHOEParameters(const THOEParameters* src, int n) {
  if (src == nullptr) return;
  if (Hoe == nullptr) Hoe = new THOEParameters;
  Hoe->Mhxy = src->Mhxy;
  Hoe->Wlh = src->Wlh;
  Hoe->pD = src->pD;
  Hoe->Quantum = src->Quantum;
  Hoe->WaveFactor = src->WaveFactor;
  if (n <= 0) {
    Hoe->Vh = src->Vh;
    return;
  }
  const int available = src->Vh.Count();
  if (!Hoe->Vh.Allocate(n, 1)) return;
  for (int i = 0; i < n; ++i) Hoe->Vh[i] = i < available ? src->Vh[i] : 0.0;
}
