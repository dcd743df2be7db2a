#pragma once
// The geometry of every 3-D picture: a point goes through one or two rigid
// transforms (TRotator, built from three angles and a shift) and then through
// a parallel projection (TProector) to an image position in pixels and a
// depth. There is no perspective; a larger depth is nearer to the viewer.

class Matrix;
class Vector;

// Rotation angles about X, Y and Z, radians.
struct TAngles3D {
  double a = 0.0, b = 0.0, c = 0.0;
  TAngles3D() = default;
  TAngles3D(double x, double y, double z) : a(x), b(y), c(z) {}
  void Set(double x, double y, double z) {
    a = x;
    b = y;
    c = z;
  }
};

// A translation in model units.
struct TShift3D {
  double dx = 0.0, dy = 0.0, dz = 0.0;
  TShift3D() = default;
  TShift3D(double x, double y, double z) : dx(x), dy(y), dz(z) {}
  void Set(double x, double y, double z) {
    dx = x;
    dy = y;
    dz = z;
  }
};

// p' = R·p + t.
class TRotator {
 public:
  double R[3][3];
  double t[3];

  TRotator();
  TRotator(TAngles3D angles, TShift3D shift);

  // R = Rx(a)·Ry(b)·Rz(c): a point turns about Z first, then Y, then X.
  void SetAngles(double a, double b, double c);
  void SetMatrix(const Matrix& m);
  void SetShift(double dx, double dy, double dz);
  void SetShift(const TShift3D& shift) { SetShift(shift.dx, shift.dy, shift.dz); }
  void SetShift(const Vector& v);
  TShift3D GetShift() const { return {t[0], t[1], t[2]}; }
  // This transform first, then b: R := Rb·R, t := Rb·t + tb.
  void Compose(const TRotator& b);
  void Apply(const double p[3], double out[3]) const;
};

struct TProjectedRect {
  double xmin, ymin, xmax, ymax;
};

class TProector {
 public:
  double theta, phi;  // azimuth from X toward Y, polar angle from +Z
  double d[3];        // from the scene toward the viewer
  double down[3];     // model direction of increasing image y
  double right[3];    // model direction of increasing image x
  double cx = 0.0, cy = 0.0;

  TProector();  // theta 35°, phi 70°
  TProector(double theta, double phi);
  // A polar angle that is a multiple of 180° has no down direction of its
  // own (the view runs along Z): down is then (cos φ cos θ, cos φ sin θ, 0),
  // its limit as φ comes toward that angle from inside (0°, 180°).
  void SetAngles(double theta, double phi);

  double X(const double p[3]) const { return right[0] * p[0] + right[1] * p[1] + right[2] * p[2] + cx; }
  double Y(const double p[3]) const { return down[0] * p[0] + down[1] * p[1] + down[2] * p[2] + cy; }
  TProjectedRect ProjectBox(double x0, double y0, double z0, double x1, double y1, double z1,
                            const TRotator& T) const;
  TProjectedRect ProjectUnitCube(const TRotator& T) const { return ProjectBox(0, 0, 0, 1, 1, 1, T); }
};

// The viewing direction of (theta, phi): (cos θ sin φ, sin θ sin φ, cos φ).
void ViewDirection(double theta, double phi, double out[3]);
