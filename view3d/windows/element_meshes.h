#pragma once
// Meshes of the optical elements for the rasteriser: each element is built
// from parametric patches over the unit square (sampled by
// TDrv3D::DrawSurface), single triangles and edge lines. Coordinates are the
// element's own: the optical axis is z, the first face has its vertex at the
// origin and the second lies at z = thickness. Lengths arrive already in
// picture units; angles, conic coefficients, types and quality as they are.
//
// Face types: 0 refracting (blue, see-through), 1 reflecting (grey), 2 the
// back of a mirror blank (yellow); walls and bevels are yellow.

class TDrv3D;

// The sector cut out of the solid being painted (radians): the patches run
// in azimuth from End round to Start + 2π; both 0 close it.
struct TMeshSection {
  double Start = 0;
  double End = 0;
};

struct TLensFace {
  double R = 0;          // radius, 0 flat
  double K = 0;          // eccentricity of its conic, 0 a sphere
  double D = 0;          // diameter
  double HoleD = 0;      // diameter of a central hole, 0 none
  double Bevel = 0;      // width of the outer 45° bevel
  double HoleBevel = 0;  // width of the hole's bevel
  int Type = 0;
};

struct TRectFace {
  double R = 0;
  double W = 0, H = 0;            // outer rectangle
  double InnerW = 0, InnerH = 0;  // a hole, 0 × 0 for none
  double Bevel = 0, HoleBevel = 0;  // accepted, not drawn
  int Type = 0;
};

// Whether the faces have the rims they claim (the rim angle exists on each
// conic); radius and diameter both 0 do not.
bool LensFacesValid(TLensFace f1, TLensFace f2);
// Whether the first face's rectangles fit on both spheres.
bool RectFacesValid(const TRectFace& f1, const TRectFace& f2);

// 1 when drawn; an invalid lens beeps and says "Incorrect element
// parameters." and draws nothing.
int PaintLens(TDrv3D* d, TLensFace f1, TLensFace f2, double thickness, int q, const TMeshSection& section = {});
// The outline of both faces is the first face's. Invalid: "BaseRectElement".
int PaintBaseRectElement(TDrv3D* d, TRectFace f1, TRectFace f2, double thickness, int q);
void PaintPrism(TDrv3D* d, double sideA, double sideB, double length, double angle, const int flags[3]);

// The rim of a face: polar angle t from the conic's focus and sag s(t); false
// when the rim lies beyond the conic.
bool FaceRim(double R, double K, double D, double& t, double& sag);
// The point at polar angle t of a face: radial distance and sag.
void FacePoint(double R, double K, double t, double& rho, double& z);
