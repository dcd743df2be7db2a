#pragma once
// Bar targets ("mira"): the radial mira, bright spokes round the centre whose
// period shrinks towards it, and the square mira, groups of parallel bars of
// rising stroke counts side by side. Both fill the image field (fieldSize)
// and are white (1) on black (0).

#include "synthesis/test_object.h"

class TRadialMira : public TTestObject {
 public:
  explicit TRadialMira(TTestImage& run) : TTestObject(run, "Radial mira") {}

  int nStrokes = 20;  // bright spokes over the full turn

  int Calculate() override;
};

class TSquareMira : public TTestObject {
 public:
  explicit TSquareMira(TTestImage& run) : TTestObject(run, "Square mira") {}

  int nGroup = 1;
  int nStrokesMin = 10;
  int nStrokesMax = 10;

  int Calculate() override;
};
