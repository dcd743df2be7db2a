#pragma once
// TSurface: one optical surface of a system: its shape, bounds, the medium
// behind it, its place and tilt in space, optional holographic parameters,
// lens-array zones and lens tube, and the ray operations across it.
//
// Frame: the vertex is the origin, local x the surface's axis, local y and z
// span the tangent plane; bounds are given in (z, y) of that frame. A global
// vector v has local components Mᵀ·v, with M = Rx(AlfaX)·Ry(AlfaY)·Rz(AlfaZ).

#include "foundation/geometry.h"
#include "foundation/mem.h"
#include "foundation/points.h"
#include "optics/surface/current_ray.h"
#include "optics/surface/edit_surface_data.h"
#include "optics/surface/general_parameters.h"
#include "optics/surface/holographic_parameters.h"
#include "optics/surface/optics_surface_fwd.h"
#include "optics/surface/raster_zone.h"
#include "optics/surface/surface_shape.h"

class TSurface {
 public:
  TSurface();
  TSurface(double x, double y, double z);  // vertex at (x, y, z)
  // Deep: the whole optical state with Curv, a lens tube of its own (whose
  // surface pointers still name src's neighbours until the owning system
  // remaps them) and a fresh editor record with src's marks but no region.
  TSurface(const TSurface& src);
  ~TSurface();

  // A new surface with src's optical data and a fresh editor record; no lens
  // tube, Curv 0 until the next preparation of the system.
  static TSurface* Clone(const TSurface& src);
  // Copies shape, bounds, glass, indices, Tau, placement, rotation,
  // coefficients, zones and holographic data; Curv, EditData and Pipe stay.
  TSurface& operator=(const TSurface& src);
  // operator= plus Curv: the whole optical state, without the editor's record.
  void CopyOpticalData(const TSurface& src);

  // --- parameters ---------------------------------------------------------
  TGeneralParameters GetGeneralParameters() const { return General; }
  // Null is ignored; every field but Curv is taken and the rotation rebuilt.
  void SetGeneralParameters(const TGeneralParameters* parameters);
  int GetType() const { return General.TypeAspher; }
  bool HasZones() const { return RasterZones.Count() > 0; }
  const TSurfaceShape& Shape() const { return ShapeOf(General.TypeAspher); }
  // Lens arrays and the shapes that ask for it get the finer sampling of drawn
  // profiles, and of the outlines of regions.
  bool FineProfile() const { return HasZones() || Shape().FineProfile(); }
  bool FineOutline() const { return HasZones() || Shape().FineOutline(); }
  double GetCurvature() const { return General.Curv; }

  // Sets R, Curv and, for the shapes whose first coefficient carries the
  // radius, that coefficient.
  void SetRadius(double r);
  // Sets the shape type and its coefficients; 0 on bad input (nothing changed).
  int SetAspheric(int type, const double* coefficients, int n);
  // Copies the coefficients into out (when not null); returns their count.
  int GetAsphericCoefficients(double* out) const;

  // 0 without holographic data; else copies them into out (when not null) and
  // returns the number of leading non-zero phase coefficients.
  int GetHOEParameters(THOEParameters* out) const;
  // n > 0: the first n phase coefficients of src; n = 0: all of them.
  void SetHOEParameters(const THOEParameters* src, int n);

  // NAfter at one wavelength from Glass; a and b go on to the glass's index
  // in air (temperature, pressure). 1 when the medium was found.
  int SetGlass(double wavelength, double a, double b);

  // --- frame ---------------------------------------------------------------
  void SetOrigin(double x, double y, double z);
  DPOINT3 GetOrigin() const { return {General.Dx, General.Dy, General.Dz}; }
  // All three exactly 0: untilted, no rotation; else the rotation is built.
  void SetAngles(double ax, double ay, double az);
  DPOINT3 GetAngles() const { return {General.AlfaX, General.AlfaY, General.AlfaZ}; }
  // flag 0: Mᵀ·v (global axes to local), flag 1: M·v. No translation: callers
  // subtract or add the origin themselves.
  DPOINT3 GlobalToLocal(double x, double y, double z, int flag) const;
  DPOINT3 LocalToGlobal(double x, double y, double z, int flag) const {
    return GlobalToLocal(x, y, z, flag);
  }
  // The surface's frame: its origin and, when tilted, its rotation.
  TRigidTransform Frame() const { return {GetOrigin(), Rotation, Tilted != 0}; }

  // n points (global x, y) of the meridional section from the upper end to
  // the lower end; half = 0 takes the external bound. 0 when n < 2.
  int ComputeProfile(int n, DPOINT* points, double s, double half, double ignored,
                     double centre) const;

  // --- rays ----------------------------------------------------------------
  // Carries the ray across the surface: intersection, bounds, refraction,
  // reflection or diffraction. 1 when the ray is not lost, else its Code.
  int TraceRay(TCurrentRay& ray) const;
  // The route TraceRay takes: the short paths of untilted planes and spheres
  // (no hologram, zones or numerical solver) or the general one. The batch
  // trace follows the same choice.
  enum class TTracePath { Plane, Sphere, General };
  TTracePath TracePath() const;
  // Numerical intersection in the local frame from a point of the tangent
  // plane along (L, M, N), L >= 0; on success the point moves onto the surface
  // and normal gets the unit normal. 1 found, 0 failed.
  int Intersect(double& x, double& y, double& z, double L, double M, double N,
                double normal[3]) const;
  // First-order counterpart of TraceRay; reverse swaps the two indices.
  // 1, or -1 for a ray perpendicular to the axis.
  int TraceParaxial(TCurrentRay& ray, int reverse) const;

  TEditSurfaceData* EditData;
  TGeneralParameters General;
  THOEParameters* Hoe = nullptr;  // null: not holographic
  Mem<TRasterZone> RasterZones;   // lens-array zones; empty: plain surface
  TPipeSurface* Pipe = nullptr;   // lens tube ending at this surface, owned
  int Tilted = 0;                 // 1 exactly when Rotation holds M
  TRotation Rotation;             // read only while Tilted
  int NumericShape = 0;           // 1 for the types solved numerically (3, 4, 5, 7, 8)
  Mem<double> AsCoef;             // shape coefficients of the types 3, 4, 5, 7, 8

 private:
  void CopyHoe(const THOEParameters* src);
};

// The point (global x, y) of the surface's meridional section at local height
// h; *found = 0 when the surface is not met there (the start point is given).
DPOINT TraceOneSurface(const TSurface& surface, double h, int* found);
