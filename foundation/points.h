#pragma once
// Points of two and three doubles; both start at the origin.

struct DPOINT {
  double x = 0.0;
  double y = 0.0;
};

struct DPOINT3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};
