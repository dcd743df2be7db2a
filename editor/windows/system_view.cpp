// The edited system in the editing view: the whole drawing, the view's
// mapping and axes, and the view's side of hit tests and of moving, clearing
// and deleting the selection, whose model side is TSystemImage's.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "editor/windows/edit_graph.h"
#include "editor/windows/edit_surface.h"
#include "optics/image/optical_element.h"
#include "optics/image/system_image.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/win/cursor.h"
#include "platform/win/system_metrics.h"
#include "ui/graphs/axes.h"
#include "ui/graphs/axis_scale.h"
#include "ui/graphs/o_font.h"

namespace {

// Margins of the viewport in pixels: room for the axis labels at the left
// and bottom.
constexpr int kMarginLeft = 22, kMarginTop = 5, kMarginRight = 5, kMarginBottom = 17;
// Axis labels are 0.7 of the system font's height.
constexpr double kAxisFontScale = 0.7;
constexpr int kAxisDivisions = 2;
constexpr COLORREF kEmptyAxisLine = RGB(255, 255, 0);
// The moved selection's frame keeps this many pixels off its outlines.
constexpr int kFrameGap = 2;
// Points of a surface's outline that bound it in the selection frame.
constexpr int kFramePoints = 3;

// The extent of the top, middle and bottom of the surface's outline; false
// when the outline does not have them.
bool OutlineBox(const TGraph& view, const TSurface& s, TRect& box) {
  TPoint p[kFramePoints];
  int n = kFramePoints;
  if (!TEditSurface::BuildOutline(s, view, 1, p, &n) || n != kFramePoints) return false;
  box = TRect(p[0].x, p[0].y, p[0].x, p[0].y);
  for (const TPoint& q : p) {
    box.left = std::min<int>(box.left, q.x);
    box.right = std::max<int>(box.right, q.x);
    box.top = std::min<int>(box.top, q.y);
    box.bottom = std::max<int>(box.bottom, q.y);
  }
  return true;
}

// The grid lies under everything else, in a grey that stands out from the
// background: light grey on a dark one, a darker grey on a light one.
constexpr COLORREF kGridOnLight = RGB(128, 128, 128);
constexpr int kLightBackground = 128;  // brightness out of 255

COLORREF GridColor(COLORREF background) {
  const int brightness =
      (299 * GetRValue(background) + 587 * GetGValue(background) + 114 * GetBValue(background)) /
      1000;
  return brightness > kLightBackground ? kGridOnLight : kAxisLine;
}

// The steps the axes will take: the stored ones, or the automatic ones.
double StepZ(const TEditorViewState& view, const ViewportMapping& m) {
  return AxisStep(view.AutoAxesStep ? 0.0 : view.AxesStepZ, m.Xmin(), m.Xmax());
}
double StepY(const TEditorViewState& view, const ViewportMapping& m) {
  return AxisStep(view.AutoAxesStep ? 0.0 : view.AxesStepY, m.Ymin(), m.Ymax());
}

int AxisFontHeight() {
  LOGFONT system;
  GetObject(GetStockObject(SYSTEM_FONT), sizeof system, &system);
  return static_cast<int>(std::trunc(kAxisFontScale * std::abs(system.lfHeight)));
}

}  // namespace

void TEditGraph::Draw(TSystemImage& system, COLORREF cs, COLORREF ce, COLORREF cf, int frame) {
  System = &system;
  const TEditorViewState& view = ViewState();
  const bool waitCursor = !view.BeamAnimation && !view.LensAnimation && !Panning;
  if (waitCursor) SetViewCursor(IDC_WAIT);
  DrawInto(kGraphToBitmap);
  const COLORREF contrast = ContrastColor();
  TViewLook look;
  if (frame) {
    ForgetRegions();
    // Resetting the pen clears the picture too, axis labels included, which
    // lie outside the clip of the last viewport.
    ResetClip();
    SetPenColor(contrast);
    ResetPen();
    PrepareView(system, 0);
    look = LookOf(system);
    DrawGridUnder();
  }
  if (GetBackgroundColor() == RGB(255, 255, 255)) cs = ce = RGB(0, 0, 0);
  std::vector<TElementSketch> sketches;
  std::vector<bool> painted;
  for (int e = 0; e < system.ElementCount(); ++e) {
    const TOpticalElement& element = system.Elements[e];
    sketches.push_back(SketchElement(system, element, cs, ce, cf));
    bool regionPainted = false;
    PaintSketch(sketches.back(), &regionPainted);
    if (regionPainted) KeepBands(element, sketches.back());
    painted.push_back(regionPainted);
  }
  std::vector<TRect> labels;
  if (frame) {
    PrepareView(system, 1);
    for (const TGraphLabel& label : WaitingLabels()) labels.push_back(label.box);
  }
  SetPen(PS_INSIDEFRAME, 1, kAxisLine);
  const std::vector<DPOINT> axis = system.OpticalAxisPath();
  for (std::size_t i = 0; i < axis.size(); ++i) LineTo(axis[i].x, axis[i].y, i > 0);
  if (view.ShowCourseBeam) {
    DrawBeams(system, system.Beams);
    SetPenColor(contrast);
  }
  if (view.ShowCardinalPlanes) {
    DrawCardinalPlanes(system);
    SetPenColor(contrast);
  }
  // Only the normal look without beams or cardinal planes is kept: those
  // change with every element.
  const bool keep = frame && cs == contrast && ce == contrast && cf == kEditFill &&
                    !view.ShowCourseBeam && !view.ShowCardinalPlanes && !IsFrameEnabled();
  kept_ = keep ? TKeptPicture{true,
                              std::move(look),
                              std::move(sketches),
                              std::move(painted),
                              axis,
                              std::move(labels),
                              view.AxesStepZ,
                              view.AxesStepY}
               : TKeptPicture{};
  DrawInto(kGraphToBitmap | kGraphToScreen);
  CopyBitmapToWindow();
  if (waitCursor) SetViewCursor(IDC_ARROW);
}

void TEditGraph::DrawGridUnder() {
  const TEditorViewState& view = ViewState();
  if (!view.GridAxes) return;
  SetPenColor(GridColor(GetBackgroundColor()));
  DrawGrid(StepZ(view, Mapping()), StepY(view, Mapping()), 0);
  SetPenColor(ContrastColor());
}

TViewLook TEditGraph::LookOf(TSystemImage& system) const {
  TViewLook look;
  look.Bitmap = GetBitmapSize();
  look.Background = GetBackgroundColor();
  look.ScrollBars = ScrollBarRoom();
  const TWorldRect w = system.ViewWindow(look.Bitmap.cx, look.Bitmap.cy);
  look.Window[0] = w.xMin;
  look.Window[1] = w.xMax;
  look.Window[2] = w.yMin;
  look.Window[3] = w.yMax;
  const ViewportMapping& m = Mapping();
  look.Viewport = RECT{m.Left(), m.Top(), m.Left() + m.Width(), m.Top() + m.Height()};
  look.World[0] = m.Xmin();
  look.World[1] = m.Xmax();
  look.World[2] = m.Ymin();
  look.World[3] = m.Ymax();
  const TEditorViewState& view = ViewState();
  look.Grid = view.GridAxes != 0;
  if (look.Grid) {
    look.StepZ = StepZ(view, m);
    look.StepY = StepY(view, m);
  }
  look.Empty = system.Count() == 0;
  return look;
}

bool TViewLook::operator==(const TViewLook& o) const {
  const auto same = [](const double* a, const double* b) { return std::equal(a, a + 4, b); };
  return Bitmap == o.Bitmap && Background == o.Background && ScrollBars == o.ScrollBars &&
         same(Window, o.Window) && Viewport.left == o.Viewport.left &&
         Viewport.top == o.Viewport.top && Viewport.right == o.Viewport.right &&
         Viewport.bottom == o.Viewport.bottom && same(World, o.World) && Grid == o.Grid &&
         StepZ == o.StepZ && StepY == o.StepY && Empty == o.Empty;
}

TSize TEditGraph::ScrollBarRoom() const {
  // A visible scroll bar covers the right and bottom edges of the view.
  const TWindow* bar = ChildWithId(kEditScrollBarId);
  const bool scrolls = bar && bar->IsWindowVisible();
  return scrolls ? TSize(GetSystemMetrics(SM_CXHSCROLL), GetSystemMetrics(SM_CYVSCROLL))
                 : TSize(0, 0);
}

void TEditGraph::PrepareView(TSystemImage& system, int axes) {
  System = &system;
  // The axes and their labels go over the kept picture.
  if (axes) kept_.Valid = false;
  const COLORREF contrast = ContrastColor();
  SetPen(PS_INSIDEFRAME, 1, contrast);
  const TSize bars = ScrollBarRoom();
  SetViewport(kMarginLeft, kMarginTop, -(kMarginRight + bars.cx), -(kMarginBottom + bars.cy), 1,
              0);
  const TSize bitmap = GetBitmapSize();
  const TWorldRect w = system.ViewWindow(bitmap.cx, bitmap.cy);
  SetWorldWindow(w.xMin, w.xMax, w.yMin, w.yMax);
  if (!axes) return;
  SetTextColor(contrast);
  const TOFont font("MS Serif", AxisFontHeight());
  // The grid went under the elements (Draw).
  const double stepZ = DrawAxisX(*this, w.yMin, StepZ(ViewState(), Mapping()), kAxisDivisions, &font);
  const double stepY = DrawAxisY(*this, w.xMin, StepY(ViewState(), Mapping()), kAxisDivisions, &font);
  ChangeViewState([&](TEditorViewState& view) {
    view.AxesStepZ = stepZ;
    view.AxesStepY = stepY;
  });
  if (system.Count() == 0) {
    SetPenColor(kEmptyAxisLine);
    LineTo(w.xMin, 0.0, 0);
    LineTo(w.xMax, 0.0, 1);
  }
}

THitTestResult TEditGraph::HitTest(TSystemImage& system, TEditorSelection& selection, TPoint p) {
  System = &system;
  DPOINT world, readout;
  DeviceToWorld(p.x, p.y, &world.x, &world.y);
  // The readout names the pixel below and to the right of the point.
  DeviceToWorld(p.x + 1, p.y + 1, &readout.x, &readout.y);
  // A surface's band is a pixel wide on either side of its profile.
  const double pixel = 1.0 / Mapping().ScaleX();
  selection.HitTest(system, world, pixel);
  const THitTestResult result = DescribeHit(system, selection, readout);
  switch (result.CursorKind) {
    case THitTestResult::Cursor::Arrow: SetViewCursor(IDC_ARROW); break;
    case THitTestResult::Cursor::Lens: SetViewCursor(kSelectLensCursor); break;
    case THitTestResult::Cursor::Surface: SetViewCursor(kSelectSurfaceCursor); break;
  }
  SetStatusText(result.StatusText.c_str());
  return result;
}

std::vector<const TOpticalElement*> TEditGraph::MovedElements(
    const TSystemImage& system, const TEditorSelection& selection) const {
  std::vector<const TOpticalElement*> moved;
  const bool oneSurface = selection.HitSurface >= 0 && selection.HitElement >= 0 &&
                          selection.HitElement < system.ElementCount();
  for (int e = 0; e < system.ElementCount(); ++e)
    if (oneSurface ? e == selection.HitElement : system.Elements[e].Selected != 0)
      moved.push_back(&system.Elements[e]);
  return moved;
}

void TEditGraph::MoveSelection(TSystemImage& system, TEditorSelection& selection, int mode,
                               TPoint p, COLORREF cs, COLORREF ce, COLORREF cf, int all) {
  System = &system;
  if (!selection.SelectionFlag) return;
  // The moved part is drawn in other colours, or in its new place alone.
  kept_.Valid = false;
  DPOINT c;
  DeviceToWorld(p.x, p.y, &c.x, &c.y);
  const bool moves = mode > 0 && (c.x != selection.DragOrigin.x || c.y != selection.DragOrigin.y);
  if (IsFrameEnabled()) DrawFrame();
  DrawInto(kGraphToBitmap);
  const std::vector<const TOpticalElement*> moved = MovedElements(system, selection);
  const bool oneSurface = selection.HitSurface >= 0 && selection.HitElement >= 0 &&
                          selection.HitElement < system.ElementCount();
  if (moves)
    for (const TOpticalElement* element : moved) EraseElement(system, *element);
  selection.MoveSelection(system, mode, c);
  if (!selection.SelectionFlag) return;  // the selection no longer fitted the system
  if (all) {
    const COLORREF contrast = ContrastColor();
    Draw(system, contrast, contrast, kEditFill, all);
    DrawInto(kGraphToBitmap);
  }
  TRect box(10000, 10000, 0, 0);
  if (!ViewState().ShowCourseBeam)
    for (const TOpticalElement* element : moved) DrawElement(system, *element, cs, ce, cf);
  if (oneSurface) {
    OutlineBox(*this, *system.Elements[selection.HitElement].Surface(selection.HitSurface),
               box);
  } else {
    for (const TOpticalElement* element : moved)
      for (int k = 0; k < element->Count(); ++k) {
        TRect own;
        if (!OutlineBox(*this, *element->Surface(k), own)) continue;
        box.left = std::min<int>(box.left, own.left);
        box.right = std::max<int>(box.right, own.right);
        box.top = std::min<int>(box.top, own.top);
        box.bottom = std::max<int>(box.bottom, own.bottom);
      }
  }
  DrawInto(kGraphToBitmap | kGraphToScreen);
  if (all) CopyBitmapToWindow();
  const TPoint a = DeviceToLocal(box.left - kFrameGap, box.top - kFrameGap);
  const TPoint b = DeviceToLocal(box.right + kFrameGap, box.bottom + kFrameGap);
  SetFrame(a.x, a.y, b.x, b.y);
  kept_.Valid = false;
}

void TEditGraph::SelectInRect(TSystemImage& system, TEditorSelection& selection, const TRect& r) {
  System = &system;
  const TPoint a = LocalToDevice(r.left, r.top), b = LocalToDevice(r.right, r.bottom);
  DPOINT p, q;
  DeviceToWorld(a.x, a.y, &p.x, &p.y);
  DeviceToWorld(b.x, b.y, &q.x, &q.y);
  // The band may have been dragged towards the upper left.
  selection.SelectInRect(system, TWorldRect{std::min(p.x, q.x), std::max(p.x, q.x),
                                            std::min(p.y, q.y), std::max(p.y, q.y)});
}

void TEditGraph::ClearSelection(TSystemImage& system, TEditorSelection& selection) {
  System = &system;
  std::vector<const TOpticalElement*> marked;
  for (int e = 0; e < system.ElementCount(); ++e) {
    const TOpticalElement& element = system.Elements[e];
    bool any = element.Selected != 0;
    for (int k = 0; k < element.Count(); ++k)
      any = any || (element.Surface(k)->EditData && element.Surface(k)->EditData->Selected);
    if (any) marked.push_back(&element);
  }
  selection.ClearSelection(system);
  kept_.Valid = false;
  const COLORREF contrast = ContrastColor();
  for (const TOpticalElement* element : marked)
    DrawElement(system, *element, contrast, contrast, kEditFill);
  const TEditorViewState& view = ViewState();
  if (view.ShowCourseBeam) DrawBeams(system, system.Beams);
  if (view.ShowCardinalPlanes) DrawCardinalPlanes(system);
  if (IsFrameEnabled()) EnableFrame(0);
  if (!view.ShowCourseBeam && !view.ShowCardinalPlanes) CopyBitmapToWindow();
}

void TEditGraph::DeleteSelection(TSystemImage& system, TEditorSelection& selection) {
  System = &system;
  if (IsFrameEnabled()) EnableFrame(0);
  selection.DeleteSelection(system);
  // The text named what lay under the cursor, which may be gone now.
  SetStatusText("");
  const COLORREF contrast = ContrastColor();
  Draw(system, contrast, contrast, kEditFill, 1);
}
