// Beams and cardinal planes in the editing view: the system traces and
// places them in world coordinates; the view strokes them, labels the marks
// and shows the advice when almost no ray gets through.

#include "editor/windows/cardinal_labels.h"
#include "editor/windows/edit_graph.h"
#include "optics/image/system_image.h"
#include "ui/graphs/yellow_window.h"

namespace {

// Shown over the editor when almost no ray passes.
constexpr const char* kRaysDoNotPassText =
    "            Rays does not pass!\n\n            Recommendation:\n"
    "1. Check parameters of optical surfaces.\n2. Check 'General Info' settings.";
constexpr COLORREF kRaysDoNotPassBackground = RGB(255, 220, 220);

// The advice sits centred on the anchor (bit 0) with its bottom edge there
// (bit 3), and keeps its lines as they are.
constexpr UINT kAdviceAnchor = 9;
constexpr UINT kAdviceFormat = 0;

}  // namespace

TYellowWindow* TEditGraph::DrawBeams(TSystemImage& system, TBeamsPar& beams) {
  System = &system;
  kept_.Valid = false;
  const TBeamPaths paths = system.TraceBeams(beams);
  for (const TRayPath& path : paths.Paths) {
    SetPen(path.PenStyle, 1, path.Color);
    for (std::size_t i = 0; i < path.Points.size(); ++i)
      LineTo(path.Points[i].x, path.Points[i].y, i > 0);
  }
  if (!paths.RaysDoNotPass()) return nullptr;
  // Centred on the editor's frame; a view of its own (a preview) centres it
  // on itself.
  const TWindow* frame = EditorFrame();
  const TRect r = frame ? frame->GetWindowRect() : GetWindowRect();
  auto* advice = new TYellowWindow(nullptr, kRaysDoNotPassText, kRaysDoNotPassBackground,
                                   (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  advice->SetTextFormat(kAdviceFormat);
  advice->SetAnchor(kAdviceAnchor);
  advice->Create();
  return advice;
}

void TEditGraph::DrawCardinalPlanes(TSystemImage& system) {
  System = &system;
  kept_.Valid = false;
  const ViewportMapping& m = Mapping();
  const std::vector<TCardinalMark> marks = system.CardinalMarks((m.Ymax() - m.Ymin()) / 2.0, ViewState().ShowPupilsForEachBeam != 0);
  for (const TCardinalMark& mark : marks) {
    SetPen(PS_INSIDEFRAME, mark.PenWidth, mark.Color);
    LineTo(mark.From.x, mark.From.y, 0);
    LineTo(mark.To.x, mark.To.y, 1);
  }
  // The labels go over every stroke.
  for (const TCardinalLabel& label : PlaceCardinalLabels(*this, marks)) {
    SetTextColor(label.Color);
    TextOut(label.Box.left, label.Box.top, label.Text, TA_LEFT | TA_TOP);
  }
}
