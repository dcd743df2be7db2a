#pragma once
// The scene of the 3-D viewer as flat records: one SceneObject of floats
// per solid (a lens, a rectangular element, a prism) with its placement and
// the box it fills in its own frame, and one RayPolyline per traced ray
// (point count, colour number, then the points in system coordinates).

#include <string>
#include <vector>

#include "foundation/points.h"
#include "platform/win/types.h"
#include "view3d/transform_3d.h"

enum TObject3DKind { OBJ3D_LENS = 10000, OBJ3D_RECT_ELEMENT = 10100, OBJ3D_PRISM = 10700 };

// Field indices of a SceneObject.
enum TSceneField {
  kKind = 0,
  kAngles = 1,   // 3: about X, Y, Z
  kShift = 4,    // 3
  kBoxMin = 7,   // 3
  kBoxMax = 10,  // 3
  kParameters = 13,
};

using SceneObject = std::vector<float>;
using RayPolyline = std::vector<float>;
using TObjArray = std::vector<SceneObject>;
using TRayArray = std::vector<RayPolyline>;

// An object's name and the sector the Sections dialog cuts out of it.
struct TObjectName {
  char name[21] = {};
  int sectionStart = 0;  // degrees
  int sectionEnd = 0;
};

// The sag of a conic's rim (10.121's box rule); false when the rim lies
// beyond the conic.
bool EdgeSag(double R, double D, double K, double& sag);

class TScene3D {
 public:
  // Where invalid elements are reported (the viewer's window).
  explicit TScene3D(HWND owner = nullptr) : owner_(owner) {}
  void SetOwner(HWND owner) { owner_ = owner; }

  void SetObjectPlacement(DPOINT3 angles, DPOINT3 shift);
  // Each returns the index of the new object, or -1 when the parameters give
  // no valid solid (reported, nothing added).
  int AddLens(double R1, double D1, const double P1[3], int type1, double R2, double D2, const double P2[3],
              int type2, double thickness, double K1, double K2);
  int AddRectElement(double R1, double W1, double H1, const double P1[4], int type1, double R2, double W2,
                     double H2, const double P2[4], int type2, double thickness);
  int AddPrism(double sideA, double sideB, double length, double angle, const int flags[3]);
  int AddRay(const std::vector<DPOINT3>& points, int colorIndex);
  void ClearObjects() { objects.clear(); }
  void ClearRays() { rays.clear(); }

  // The name table covers every object: new entries "Object %2d" with
  // closed sections; existing entries keep their angles.
  void CoverNames();

  TObjArray objects;
  TRayArray rays;
  std::vector<TObjectName> names;
  DPOINT3 placementAngles;
  DPOINT3 placementShift;

 private:
  int Append(SceneObject record, const double boxMin[3], const double boxMax[3]);
  HWND owner_;
};

// Points of the solid, in its own frame, whose images bound its picture
// from any side: a lens's two faces on rings from its axis to its rim; the
// box's corners for the other kinds.
std::vector<DPOINT3> OutlinePoints(const SceneObject& o);

// Object kind and parameters read back.
inline int ObjectKind(const SceneObject& o) { return static_cast<int>(o[kKind]); }
DPOINT3 ObjectAngles(const SceneObject& o);
DPOINT3 ObjectShift(const SceneObject& o);
