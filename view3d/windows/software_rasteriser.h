#pragma once
// TDrv3D: the software rasteriser of every 3-D picture. It draws
// flat-shaded triangles, parametric surfaces, depth-tested lines and points
// into its own bitmap, with a float depth buffer for hidden surfaces (a
// larger depth is nearer; a tie overwrites). A point goes through the object
// transform (where the operation says so), the view transform and the
// parallel projection; image positions are truncated toward zero.
//
// Drawing happens between Lock and Unlock, which only count: the depth block
// is allocated once and never moves.
// Colours are 32-bit values: the low byte is the palette index on a palette
// bitmap, 0x00BBGGRR on a true-colour one.

#include <memory>
#include <type_traits>
#include <vector>

#include "foundation/points.h"
#include "ui/pictures/o_dib.h"
#include "view3d/glb_mem.h"
#include "view3d/transform_3d.h"

class TOPalette;

// The model point of parameters u, v in [0, 1]: a function, or a sampler
// object that carries its parameters, so that pictures drawn at once do not
// share them. A large surface is sampled on several threads at once, so the
// sampler only reads. It refers to the sampler without owning it: the
// sampler lives through the drawing it is handed to.
class TSurfaceFunction {
 public:
  using Point = void(double u, double v, double* x, double* y, double* z);

  TSurfaceFunction(Point* f) : call_(CallFunction) { target_.function = f; }
  template <class Sampler>
    requires(!std::is_function_v<Sampler> && !std::is_same_v<Sampler, TSurfaceFunction> &&
             std::is_invocable_v<const Sampler&, double, double, double*, double*, double*>)
  TSurfaceFunction(const Sampler& sampler) : call_(CallObject<Sampler>) {
    target_.object = &sampler;
  }

  void operator()(double u, double v, double* x, double* y, double* z) const { call_(target_, u, v, x, y, z); }

 private:
  union Target {
    Point* function;
    const void* object;
  };
  using Call = void(Target, double, double, double*, double*, double*);
  static void CallFunction(Target t, double u, double v, double* x, double* y, double* z) {
    t.function(u, v, x, y, z);
  }
  template <class Sampler>
  static void CallObject(Target t, double u, double v, double* x, double* y, double* z) {
    (*static_cast<const Sampler*>(t.object))(u, v, x, y, z);
  }

  Target target_{};
  Call* call_;
};

class TDrv3D : public TODib {
 public:
  // The depth of an empty pixel: the lowest float.
  static constexpr float kEmptyDepth = -3.4028235e38f;

  TDrv3D(int width, int height);               // 24-bit true colour
  TDrv3D(int width, int height, int nColors);  // 2, 16 or 256 palette indices
  ~TDrv3D() override;

  void Lock();
  void Unlock();
  // False when the depth block could not be had (reported once, then the
  // driver draws nothing).
  bool HasDepth() const { return depth_->Allocated(); }
  int DepthLockCount() const { return depth_->LockCount(); }
  float DepthAt(int x, int y) const;

  // Angles (radians) and shift as ViewPlacement takes them.
  void SetView(DPOINT3 angles, DPOINT3 shift);
  void SetObjectView(DPOINT3 angles, DPOINT3 shift);
  void SetViewAngles(double theta, double phi);
  void SetCenter(double cx, double cy);
  void SetFieldMode(int mode) { fieldMode_ = mode; }
  void SetPalette(TOPalette* palette) { palette_ = palette; }
  TOPalette* Palette() const { return palette_; }
  bool IsTrueColorDriver() const { return isTrueColor_ != 0; }
  // Fills the picture and empties every depth; leaves the block unlocked.
  void Clear(COLORREF colour);
  void ClearDepth();

  TRigidTransform& View() { return view_; }
  const TRigidTransform& View() const { return view_; }
  const TRigidTransform& Object() const { return object_; }
  const TProector& Projection() const { return proector_; }
  DPOINT3 ViewDir() const { return viewDir_; }
  int NormalValid() const { return normalValid_; }
  // The model position of the current point of line drawing.
  DPOINT3 CurrentModelPoint() const { return curModel_; }

  void PutPixel3D(double x, double y, double z, COLORREF colour);
  void MoveTo(double x, double y, double z);
  void LineTo(double x, double y, double z, COLORREF colour);
  void DrawTriangle(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                    double y3, double z3);
  void FillTriangle(double x1, double y1, double x2, double y2, double x3, double y3, float z1,
                    float z2, float z3, COLORREF colour);
  void FillSpan(int xa, int xb, int y, float za, float zb, COLORREF colour);
  void FillSpanCheckered(int xa, int xb, int y, float za, float zb, COLORREF colour);
  // The colour of a triangle of transformed points: the square of the cosine
  // between its normal and the view (its fourth power for the see-through
  // one) along the palette's selected scales.
  COLORREF ShadeColor(DPOINT3 p1, DPOINT3 p2, DPOINT3 p3);
  COLORREF ShadeColorTransparent(DPOINT3 p1, DPOINT3 p2, DPOINT3 p3);

  void Point3D(double x, double y, double z, COLORREF colour);
  // Keeps the current point of line drawing where it was.
  void Line3D(double x1, double y1, double z1, double x2, double y2, double z2, COLORREF colour);
  void Triangle3D(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                  double y3, double z3, int checkered);
  // nu × nv cells, each split along its (u, v)–(u + du, v + dv) diagonal;
  // nothing is drawn unless both counts are at least 1. A large surface is
  // sampled column by column on the cores and filled in bands of rows, each
  // band taking the cells in the same order, so the picture is the same for
  // any number of threads.
  void DrawSurface(TSurfaceFunction f, int nu, int nv, int checkered);

 private:
  struct Projected {
    DPOINT3 p;     // transformed
    double x, y;   // image
    float z;       // depth
  };
  // The colours of the palette's selected range, read once for a surface.
  struct ShadeTable {
    int first = 0, last = 0, count = 0;
    std::vector<COLORREF> colours;
  };
  struct Cell {
    Projected A, B, C, D;
    COLORREF colour = 0;
    bool valid = false;
  };
  // The rows a cell reaches, kept apart so that a band finds its cells
  // without reading the cells themselves.
  struct CellRows {
    int first = 0, last = -1;  // none while the cell draws nothing
  };
  ShadeTable MakeShadeTable() const;
  // Shade's rule without touching the driver's state.
  bool ShadeCell(DPOINT3 p1, DPOINT3 p2, DPOINT3 p3, bool fourthPower,
                 const ShadeTable& table, COLORREF& colour) const;
  void FillCell(const Cell& c, int rowLo, int rowHi);
  static CellRows RowsOf(const Cell& c);
  void FillTriangleRows(double x1, double y1, double x2, double y2, double x3, double y3, float z1, float z2,
                        float z3, COLORREF colour, int rowLo, int rowHi);
  void Init();
  void Project(const TRigidTransform& T, DPOINT3 q, Projected& out) const;
  float Depth(DPOINT3 p) const;
  // The square of the cosine between the triangle's normal and the view (its
  // fourth power on request); false when the triangle has no normal.
  bool ShadeValue(DPOINT3 p1, DPOINT3 p2, DPOINT3 p3, bool fourthPower, double& s) const;
  COLORREF Shade(DPOINT3 p1, DPOINT3 p2, DPOINT3 p3, bool fourthPower);
  bool RowDrawn(int y) const { return fieldMode_ == 0 || (fieldMode_ == 1 ? (y & 1) != 0 : (y & 1) == 0); }
  void LinePixel(int x, int y, float z, COLORREF colour);
  void Span(int xa, int xb, int y, float za, float zb, COLORREF colour, bool checkered);
  std::uint8_t* PixelRow(int y);

  int isTrueColor_ = 0;
  TProector proector_;
  TRigidTransform view_ = ViewPlacement({}, {});
  TRigidTransform object_ = ViewPlacement({}, {});
  int checkered_ = 0;
  TOPalette* palette_ = nullptr;
  std::unique_ptr<GlbMem<float>> depth_;
  float* depthBits_ = nullptr;
  DPOINT3 viewDir_;
  DPOINT3 curTransformed_;
  int curX_ = 0, curY_ = 0;
  DPOINT3 curModel_;
  int normalValid_ = 0;
  int fieldMode_ = 0;
};

// An image coordinate truncated toward zero; values beyond any picture (or
// not numbers) become a position far outside it, never an overflow.
inline int TruncatePixel(double v) {
  constexpr double kFarOutside = 1.0e8;
  if (!(v > -kFarOutside)) return -static_cast<int>(kFarOutside);
  if (!(v < kFarOutside)) return static_cast<int>(kFarOutside);
  return static_cast<int>(v);
}
