#include "view3d/windows/scene_builder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "editor/system_document.h"
#include "optics/image/optical_element.h"
#include "optics/image/system_image.h"
#include "optics/system/batch_trace.h"
#include "optics/system/beam_rays.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"
#include "optics/system/trace_context.h"
#include "ui/dialogs/dialog_utilities.h"
#include "view3d/view_angle_search.h"

const int BeamColors[6] = {14, 10, 12, 11, 13, 9};

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPlaneRadius = 10000.0;  // a plane surface, as the scene takes it
constexpr int kPictureWidth = 550, kPictureHeight = 410;
constexpr int kScanRays = 51;
constexpr int kAxisColour = 7, kSingleBeamColour = 12;
constexpr double kDegreeFactor = 0.01745329251994;

double Sign(double v) { return v < 0 ? -1.0 : 1.0; }

bool Reflects(const TSurface& s) { return Sign(s.General.NBefore) != Sign(s.General.NAfter); }

DPOINT3 XAxis(const TSurface& s) { return s.Tilted ? s.Rotation.Apply(DPOINT3{1, 0, 0}) : DPOINT3{1, 0, 0}; }
// An untilted surface's Y axis is the global one.
DPOINT3 YAxis(const TSurface& s) { return s.Tilted ? s.Rotation.Apply(DPOINT3{0, 1, 0}) : DPOINT3{0, 1, 0}; }

double RadiusOf(const TSurface& s) { return s.General.R == 0 ? kPlaneRadius : s.General.R; }

bool Rectangular(const TSurface& s) { return s.General.BoundTypeExt == 1 || s.General.BoundTypeExt == 3; }

struct Outline {
  double W, H, innerW, innerH;
};
Outline OutlineOf(const TSurface& s) {
  const TGeneralParameters& g = s.General;
  return {2 * g.DextX, 2 * g.DextY, g.DintY != 0 ? 2 * g.DintX : 0.0, g.DintY != 0 ? 2 * g.DintY : 0.0};
}

class SceneBuilder {
 public:
  SceneBuilder(const TSystemImage& system, TOpticalViewer3D& viewer, bool showBeams)
      : system_(system), viewer_(viewer), showBeams_(showBeams) {}

  void Build() {
    TraceAxialRay();
    for (int e = 0; e < system_.ElementCount(); ++e) AddElement(system_.Elements[e]);
    AddOpticalAxis();
    if (showBeams_) AddBeams();
    if (unplaced_.empty()) {
      viewer_.SetStatusText("");
    } else {
      std::string text = "View angles not found for object";
      for (int o : unplaced_) {
        text += ' ';
        text += std::to_string(o);
      }
      viewer_.SetStatusText(text + ": drawn at the nearest angles found");
    }
  }

 private:
  void TraceAxialRay() {
    TCurrentRay ray = MakeStartRay(system_, 0, 0, 0, 0);
    ray.Status = 1;
    TTraceContext context(system_);
    TraceRay(system_, context, ray, 1, &axial_, 0);
  }

  // The direction after surface i of the axial ray, when it got there (the
  // trace records every surface from the object plane on).
  bool AxialDirection(int i, DPOINT3& d) const {
    if (i <= 0 || i >= axial_.Count()) return false;
    const TIntersectionPoint& p = axial_[i];
    if (IsEndOfPoints(p)) return false;
    d = {p.l, p.m, p.n};
    return true;
  }

  void Place(DPOINT3 axis, DPOINT3 origin) {
    DPOINT3 angles;
    const int found = ViewAngleSearch(DPOINT3{0, 0, 1}, axis, angles);
    if (!found) unplaced_.push_back(static_cast<int>(viewer_.Scene().objects.size()));
    viewer_.SetObjectPlacement(angles, DPOINT3{origin.x, origin.y, origin.z});
  }

  void AddElement(const TOpticalElement& element) {
    const int m = element.Count();
    if (m == 0) return;
    const TSurface& s0 = *element.Surface(0);
    const int i = system_.IndexOfSurface(&s0);
    if (i < 0) return;
    // The object plane of an object at infinity is no thing to be seen.
    if (i == 0 && m == 1 && !system_.Info.ObjectFinite) return;
    if (m == 1) {
      AddSingleSurface(s0, i);
      return;
    }
    if (m == 2 && s0.General.R == 0 && element.Surface(1)->General.R == 0 && i + 1 < system_.Count()) {
      const DPOINT3 turn = GetSurfaceOrientation(system_, i + 1, i, 0);
      if (turn.y != 0 || turn.z != 0) {
        AddPrism(s0, *element.Surface(1), i);
        return;
      }
    }
    for (int k = 0; k + 1 < m; ++k) {
      const TSurface& s1 = *element.Surface(k);
      const int index = system_.IndexOfSurface(&s1);
      if (index >= 0) AddLensPiece(s1, *element.Surface(k + 1), index);
    }
  }

  void AddSingleSurface(const TSurface& s, int i) {
    double R = RadiusOf(s);
    DPOINT3 a = XAxis(s), d;
    if (AxialDirection(i, d) && Dot(a, d) < 0) {
      a = -1.0 * a;
      R = -R;
    }
    Place(a, s.GetOrigin());
    const TGeneralParameters& g = s.General;
    const double D = 2 * g.DextY, Dh = 2 * g.DintY;
    const Outline o = OutlineOf(s);
    TScene3D& scene = viewer_.Scene();
    if (Reflects(s)) {
      const double t = D / 15;
      const double sag = std::fabs(std::fabs(R) - std::sqrt(std::fabs(R * R - D * D / 4)));
      const double R2 = sag >= t ? R : kPlaneRadius;
      const double c = std::min(0.4 * t, 0.5);
      if (g.BoundTypeExt == 0) {
        const double p[3] = {Dh, c, 0};
        scene.AddLens(R, D, p, 1, R2, D, p, 2, t, g.Ex, 0);
      } else if (Rectangular(s)) {
        const double p[4] = {o.innerW, o.innerH, c, 0};
        scene.AddRectElement(R, o.W, o.H, p, 1, R2, o.W, o.H, p, 2, t);
      }
    } else {
      const double T = std::min(0.025 * D, 0.01);
      if (g.BoundTypeExt == 0) {
        const double p[3] = {Dh, 0, 0};
        scene.AddLens(R, D, p, 0, R, D, p, 0, T, g.Ex, 0);
      } else if (Rectangular(s)) {
        const double p[4] = {o.innerW, o.innerH, 0, 0};
        scene.AddRectElement(R, o.W, o.H, p, 0, R, o.W, o.H, p, 0, T);
      }
    }
  }

  void AddLensPiece(const TSurface& s1, const TSurface& s2, int i) {
    const int j = i + 1 < system_.Count() ? i + 1 : i;
    double R1 = RadiusOf(s1), R2 = RadiusOf(s2);
    DPOINT3 a = XAxis(s1), d;
    if (AxialDirection(i, d) && (Dot(a, d) < 0 || Reflects(s1))) {
      a = -1.0 * a;
      R1 = -R1;
      R2 = -R2;
    }
    Place(a, s1.GetOrigin());
    const TGeneralParameters &g1 = s1.General, &g2 = s2.General;
    const double D1 = 2 * g1.DextY, Dh1 = 2 * g1.DintY, D2 = 2 * g2.DextY, Dh2 = 2 * g2.DintY;
    const double T = std::fabs(GetSurfacePosition(system_, j, i, 0).x);
    const double n = g1.NBefore;
    const double sag1 = (std::fabs(R1) - std::sqrt(std::fabs(R1 * R1 - D1 * D1 / 4))) * Sign(R1 * n);
    const double sag2 = (std::fabs(R2) - std::sqrt(std::fabs(R2 * R2 - D1 * D1 / 4))) * Sign(R2 * n);
    const double E = T - sag1 + sag2;
    double c = std::min(E / 4, 0.5);
    if (c < 0.2) c = 0;
    const int type1 = Reflects(s1) ? 1 : 0, type2 = Reflects(s2) ? 1 : 0;
    TScene3D& scene = viewer_.Scene();
    const TSurface& bound = *system_.Surface(i);
    if (bound.General.BoundTypeExt == 0) {
      const double p1[3] = {Dh1, c, 0}, p2[3] = {Dh2, c, 0};
      scene.AddLens(R1, D1, p1, type1, R2, D2, p2, type2, T, g1.Ex, g2.Ex);
    } else if (Rectangular(bound) && Rectangular(*system_.Surface(j))) {
      const Outline o = OutlineOf(*system_.Surface(j));
      const double p1[4] = {o.innerW, o.innerH, c, 0}, p2[4] = {0, 0, c, 0};
      scene.AddRectElement(R1, o.W, o.H, p1, type1, R2, 0, 0, p2, type2, T);
    }
  }

  void AddPrism(const TSurface& s1, const TSurface& s2, int i) {
    const double H1 = 2 * s1.General.DextY, H2 = 2 * s2.General.DextY, L = std::min(H1, H2);
    const DPOINT3 P = GetSurfacePosition(system_, i, 0, 1);
    const double gamma = GetSurfaceOrientation(system_, i + 1, i, 0).z;
    DPOINT3 a = XAxis(s1), d;
    if (AxialDirection(i, d) && Dot(a, d) < 0) a = -1.0 * a;
    DPOINT3 angles;
    DPOINT3 shift;
    if (!PrismPlacement(H1, H2, gamma, a, YAxis(s1), P, angles, shift))
      unplaced_.push_back(static_cast<int>(viewer_.Scene().objects.size()));
    viewer_.SetObjectPlacement(angles, shift);
    const int flags[3] = {0, 0, 0};
    viewer_.Scene().AddPrism(H1, H2, L, gamma, flags);
  }

  void AddOpticalAxis() {
    std::vector<DPOINT3> points;
    for (int i = 0; i < system_.Count(); ++i) points.push_back(system_.Surface(i)->GetOrigin());
    viewer_.Scene().AddRay(points, kAxisColour);
  }

  void AddBeams() {
    if (system_.Beams.GetOwner() != 1 || system_.Count() < 2) return;
    // Building the fans leaves each field's pupils in the system it works
    // on, and the rings are traced with what the fans left: a copy takes
    // that, the shown system stays as it is.
    TOpticalSystem work(system_);
    const DPOINT3 origin0 = work.Surface(0)->GetOrigin();
    const double x0 = origin0.x;
    const bool finite = work.Info.ObjectFinite != 0;
    const double x1 = finite ? work.Surface(1)->GetOrigin().x : x0;
    // The scan rays go into a beam set of their own: the system's stays as it is.
    TBeamsPar scan(1);
    scan.Reset(kScanRays, -1);
    BuildBeamRays(work, work.Info.AlfaM, scan);
    const int beams = scan.Rays.Count();
    const int m = 2 * system_.Beams.NRays;
    for (int b = 0; b < beams; ++b) {
      const TRaysPar& set = scan.Rays[b];
      std::vector<TCurrentRay> rays(set.Rays.Data(), set.Rays.Data() + set.Rays.Count());
      std::vector<double> heights;
      for (const TCurrentRay& r : rays)
        heights.push_back(finite ? r.Pos[1] + (x1 - x0) * r.Dir[1] / r.Dir[0] : r.Pos[1]);
      TBatchResults passed;
      TraceRays(work, std::span<TCurrentRay>(rays), 1, 0, nullptr, passed);
      double hmin = 1000, hmax = -1000;
      for (std::size_t k = 0; k < rays.size(); ++k)
        if (passed.Passed[k] == 1) {
          hmin = std::min(hmin, std::fabs(heights[k]));
          hmax = std::max(hmax, std::fabs(heights[k]));
        }
      double r = 0.8 * hmax;
      if (r < hmin) r = (hmin + hmax) / 2;
      if (!(r > 0)) r = 0;
      std::vector<TCurrentRay> ring(static_cast<std::size_t>(std::max(m, 0)));
      for (int k = 0; k < m; ++k) {
        const double phi = k * 2 * kPi / m;
        TCurrentRay& ray = ring[static_cast<std::size_t>(k)];
        InitRayAt(ray, x0, 0, 0);
        if (!finite) {
          const double theta = set.Field * kDegreeFactor;
          ray.Pos[1] = r * std::sin(phi);
          ray.Pos[2] = r * std::cos(phi);
          ray.Dir[0] = std::cos(theta);
          ray.Dir[1] = std::sin(theta);
          ray.Dir[2] = 0;
        } else {
          ray.Pos[1] = set.Field;
          ray.Pos[2] = 0;
          const DPOINT3 v{x1 - x0, r * std::cos(phi) - set.Field, r * std::sin(phi)};
          const double length = Length(v);
          ray.Dir[0] = v.x / length;
          ray.Dir[1] = v.y / length;
          ray.Dir[2] = v.z / length;
        }
        ray.Pos[0] = origin0.x;
        ray.Pos[1] += origin0.y;
        ray.Pos[2] += origin0.z;
        ray.Status = work.Info.DrawAllRays ? 1 : 0;
      }
      std::vector<TCurrentRay> starts = ring;
      TBatchOptions options;
      options.Record = true;
      TBatchResults traced;
      TraceRays(work, std::span<TCurrentRay>(ring), 1, 0, nullptr, traced, options);
      const int colour = beams == 1 ? kSingleBeamColour : BeamColors[b % 6];
      for (std::size_t k = 0; k < ring.size(); ++k) {
        std::vector<DPOINT3> points{{starts[k].Pos[0], starts[k].Pos[1], starts[k].Pos[2]}};
        const Mem<TIntersectionPoint>& records = traced.Points[k];
        int hits = 0;
        // Record 0 is the start itself, on the object plane.
        for (int q = 1; q < records.Count() && !IsEndOfPoints(records[q]); ++q, ++hits)
          points.push_back({records[q].x, records[q].y, records[q].z});
        if (hits >= 2) viewer_.Scene().AddRay(points, colour);
      }
    }
  }

  const TSystemImage& system_;
  TOpticalViewer3D& viewer_;
  bool showBeams_;
  Mem<TIntersectionPoint> axial_;
  std::vector<int> unplaced_;
};

std::string LowerCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

TOpticalViewer3DForEdit2D* ShowViewer3D(TWindow* editorWindow, const TSystemImage* system,
                                        TOpticalViewer3DForEdit2D* viewer, bool showBeams) {
  SetWaitCursor();
  TPoint at(2, 2);
  if (editorWindow && editorWindow->GetHandle()) editorWindow->ClientToScreen(at);
  // The title shows the name in small letters; the system keeps its own.
  const std::string title = "Optical Viewer-3D - " + LowerCase(system->Name);
  const bool created = viewer == nullptr;
  if (created) {
    viewer = new TOpticalViewer3DForEdit2D(editorWindow, title.c_str(), kPictureWidth, kPictureHeight, at.x, at.y,
                                           kPictureWidth, kPictureHeight);
    viewer->Create();
    viewer->UpdateWindow();
  } else {
    viewer->ClearObjects();
    viewer->ClearRays();
    viewer->SetCaption(title.c_str());
  }
  viewer->SetShowProgressively(1, 0);
  if (created) viewer->SetCenter(kPictureWidth / 2, kPictureHeight / 2);
  viewer->SetScale(5.0);
  if (created) viewer->SetView(DPOINT3{-kPi / 2, 0, kPi}, DPOINT3{});
  SceneBuilder(*system, *viewer, showBeams).Build();
  viewer->Refresh(1);
  SetArrowCursor();
  return viewer;
}

TOpticalViewer3DForEdit2D* OpenViewer3DOnDocument(TWindow* editorWindow, TSystemDocument& document,
                                                  std::function<void()> closed) {
  TOpticalViewer3DForEdit2D* viewer =
      ShowViewer3D(editorWindow, &document.System(), nullptr, document.ViewState().ShowCourseBeam != 0);
  viewer->SetClosedHandler(std::move(closed));
  viewer->Follow(document, [editorWindow, viewer, &document](const TDocumentChange&) {
    ShowViewer3D(editorWindow, &document.System(), viewer, document.ViewState().ShowCourseBeam != 0);
  });
  return viewer;
}
