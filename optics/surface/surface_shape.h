#pragma once
// TSurfaceShape: what one kind of surface shape knows of itself — its sag and
// normal, its numerical intersection, how its meridional profile is sampled,
// how its coefficients carry the radius, what the system file and the editor
// show of it. One object per shape code; ShapeOf(code) hands it out. The
// formulas are in the files of the shape families (conic_shapes.cpp,
// polynomial_aspheres.cpp, tori.cpp).
//
// Local frame as TSurface's: x along the axis, the vertex at the origin; the
// sag is the x of the surface over the point (y, z) of the tangent plane.

#include <optional>
#include <vector>

#include "foundation/mem.h"
#include "foundation/points.h"
#include "optics/surface/optics_surface_fwd.h"
#include "optics/surface/shape_code.h"

struct TGeneralParameters;

// The editor's texts for a shape: its name in the type list, how many of its
// leading coefficient cells may be edited (kEveryCell: all the editor has)
// and their column titles.
constexpr int kEveryCell = -1;
struct TShapeLabels {
  const char* name;
  int editable;
  const char* titles[5];
};

// The quadrics TraceRay meets in closed form (given a radius): surfaces of
// revolution (sphere, conic) and the cylinder; None: the plane and the
// numerical shapes.
enum class TClosedForm { None, Revolution, Cylinder };

// The batch trace's lane kernel for a shape; Scalar: the exact one-ray path.
enum class TShapeLaneKernel { Scalar, StandardAsphere };

// The surface the cells of a lens array sit on.
enum class MicroBase { Plane, Sphere, Cylinder };

// How the ".len" export writes a shape: its coefficients under key (times
// sign), else the radius when it is not 0 and, for the conic, "e".
struct TLensExport {
  const char* key = nullptr;
  double sign = 1.0;
  bool eccentricity = false;
};

class TSurfaceShape {
 public:
  virtual ~TSurfaceShape() = default;

  // --- geometry --------------------------------------------------------------
  // Sag at (y, z); the numerical shapes solve along the axis, NaN where the
  // axial line does not meet the surface.
  virtual double Sag(const TSurface& s, double y, double z) const;
  // Unit normal at the surface point over (y, z): for the numerical shapes
  // oriented as the one Intersect returns (zeros where the axial line does not
  // meet the surface), for the closed forms towards −x.
  virtual void Normal(const TSurface& s, double y, double z, double normal[3]) const;
  // TSurface::Intersect for the shape's coefficients a[count] and radius R:
  // 1 found, 0 failed. The closed forms have nothing to solve (TraceRay meets
  // them itself): they return 1 and leave the point and the normal alone.
  virtual int Intersect(const double* a, int count, double R, double& x, double& y, double& z,
                        double L, double M, double N, double normal[3]) const;
  // n ≥ 2 points of the meridional section from height upper to lower.
  virtual void MeridionalProfile(const TSurface& s, int n, DPOINT* points, double upper,
                                 double lower) const;

  // --- coefficients ------------------------------------------------------------
  // TSurface::SetAspheric's part: R, Ex and the kept coefficients from c[n]
  // (n ≥ 1 except for the plane, kept empty on entry). Returns NumericShape,
  // or −1 for a code without a shape, which leaves everything as it was.
  virtual int TakeCoefficients(TGeneralParameters& g, Mem<double>& kept, const double* c,
                               int n) const;
  // Every shape but the plane needs at least its first coefficient.
  bool NeedsCoefficient() const { return traits_.needsCoefficient; }
  // The shapes whose first coefficient carries the radius, and how.
  virtual bool RadiusInCoefficient() const { return false; }
  virtual double RadiusCoefficient(double R) const { return R; }
  virtual double RadiusOfCoefficient(double a0) const { return a0; }
  // The coefficients of a design whose lengths are scaled by 1/k: each takes
  // the power of k its term needs (the tori and closed forms keep theirs).
  virtual void ScaleCoefficients(Mem<double>& /*c*/, double /*k*/) const {}
  // The optimiser's variable A<n>: the conic's R and Ex, the kept coefficients
  // of the numerical shapes. False: the shape has no such variable.
  virtual bool CoefficientVariable(const TSurface& s, int n, double* value) const;
  // Sets A<n>; 0 when the value can't be taken (nothing changed).
  virtual int ApplyCoefficientVariable(TSurface& s, int n, double value) const;
  // The optimiser's difference step for A<k> where the value is too small for
  // a relative one, from the largest |x| (sag) and |y| (height) the rays met
  // on the surface. False: the shape leaves it to the optimiser's floor.
  virtual bool CoefficientStep(int /*k*/, double /*sag*/, double /*height*/, double /*relative*/,
                               double* /*step*/) const {
    return false;
  }
  // Whether the shape is solved numerically while the optimiser varies it.
  bool Numeric() const { return traits_.numeric; }

  // --- system file -------------------------------------------------------------
  // The surface record carries "Ex" (the conic).
  bool RecordsEx() const { return traits_.recordsEx; }
  // The surface section names the shape even without coefficients.
  bool SectionWithoutCoefficients() const { return traits_.sectionAlways; }
  // Coefficients a section's AsCoef list keeps, given its last non-zero entry.
  int FileCoefficientCount(int lastNonZero) const {
    return traits_.fixedCount ? traits_.fixedCount : lastNonZero;
  }
  const TLensExport& LensExport() const { return traits_.lensExport; }

  // --- editor and drawings -------------------------------------------------------
  const TShapeLabels& Labels() const { return traits_.labels; }
  // Up to capacity coefficients the editor shows for s when it takes this
  // shape, into c (zeros beyond them); returns how many.
  virtual int EditorCoefficients(const TSurface& s, double* c, int capacity) const;
  // The editor's list c[n] made whole (secondGiven: its second cell was
  // filled); returns the count to give SetAspheric.
  virtual int CompleteEditorCoefficients(double* c, int n, bool secondGiven) const;
  // The shape the editor gives c: a sphere or cylinder of radius 0 is a plane.
  virtual int EditedShape(const double* /*c*/) const { return Code(); }
  // The shape s takes when the surfaces table gives it the radius r: a sphere
  // or cylinder of radius 0 becomes a plane, a plane given a radius a sphere.
  virtual int ShapeWithRadius(const TSurface& s, double /*r*/) const;
  // Everything but the plane and the sphere, as the tables mark it.
  bool Aspheric() const { return traits_.aspheric; }
  // A shape lens arrays may sit on, and the base their cells meet (the plane
  // for the shapes that carry none).
  bool CarriesLensArrays() const { return traits_.arrayBase.has_value(); }
  MicroBase ArrayBase() const { return traits_.arrayBase.value_or(MicroBase::Plane); }
  // The system report lists the shape's coefficients under this title; null:
  // it lists none.
  const char* ReportName() const { return traits_.reportName; }
  virtual std::vector<double> ReportCoefficients(const TSurface& s) const;
  // Shapes whose drawn profile needs the finer sampling; the tori need it for
  // the outlines of regions too.
  bool FineProfile() const { return traits_.fineProfile; }
  bool FineOutline() const { return traits_.fineOutline; }
  TShapeLaneKernel LaneKernel() const { return traits_.kernel; }
  TClosedForm ClosedForm() const { return traits_.closedForm; }

 protected:
  struct TTraits {
    int code = -1;
    TShapeLabels labels{};
    bool aspheric = true;
    bool needsCoefficient = true;
    bool numeric = false;
    bool recordsEx = false;
    bool sectionAlways = false;
    int fixedCount = 0;  // 0: as many as given
    std::optional<MicroBase> arrayBase{};
    bool fineProfile = false;
    bool fineOutline = false;
    TShapeLaneKernel kernel = TShapeLaneKernel::Scalar;
    TClosedForm closedForm = TClosedForm::None;
    TLensExport lensExport{};
    const char* reportName = nullptr;
  };
  explicit TSurfaceShape(const TTraits& traits) : traits_(traits) {}
  int Code() const { return traits_.code; }

 private:
  TTraits traits_;
};

// Grows a coefficient list to n + 1 entries when it has n or fewer, keeping
// it; false when it can't grow.
bool HoldCoefficient(Mem<double>& list, int n);

// The shape of a code; a code outside 0..8 gets a shape without a surface:
// it keeps no coefficients, solves nothing and is drawn as a plane.
const TSurfaceShape& ShapeOf(int code);

// The shape of a round surface of radius R: the sphere, the plane for R = 0.
int RoundShape(double R);

// The sag of the sphere of radius R ≠ 0 at the squared height h2; beyond the
// sphere the root is taken of |R² − h2|, so that rims drawn or probed there
// stay finite.
double SphereSag(double R, double h2);

// The shape families, for the registry.
const TSurfaceShape* ConicShape(int code);         // plane, sphere, conic, cylinder
const TSurfaceShape* PolynomialAsphere(int code);  // types 1, 2 and the standard one
const TSurfaceShape* TorusShape(int code);         // torus and ring torus
