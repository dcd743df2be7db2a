#pragma once
// Shape codes of surfaces, as the system file stores them (TypeAspher); the
// shapes themselves are in surface_shape.h.

enum TShapeCode : int {
  ShapePlane = 0,
  ShapeSphere = 1,
  ShapeConic = 2,
  ShapeAsphereType1 = 3,
  ShapeAsphereType2 = 4,
  ShapeAsphereStandard = 5,
  ShapeCylinder = 6,
  ShapeTorus = 7,
  ShapeRingTorus = 8,
};
constexpr int kShapeCodes = 9;
