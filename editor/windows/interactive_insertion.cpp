// Placing new surfaces with two clicks in the editing view: first the
// element or surface the new one follows, then the point where its vertex
// lies. The surfaces are inserted there, turned along the chief ray, and the
// first is sized to the fan of rays that reaches it; the placement record
// carries that beam to the "Insert element" folder.
#include <algorithm>
#include <cmath>

#include "editor/inserted_element_info.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/edit_surface.h"
#include "editor/windows/optical_editor.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"
#include "platform/controls/message_box.h"
#include "platform/framework/gadget_window.h"
#include "platform/win/cursor.h"
#include "platform/win/message_beep.h"

namespace {

// The fan traced to size the new surface has at least this many rays.
constexpr int kLeastFanRays = 51;

// The traced ray's record at surface i, or null when the ray stopped before.
const TIntersectionPoint* PointAt(const Mem<TIntersectionPoint>& points, int i) {
  const int n = points.Count();
  for (int k = 0; k <= i && k < n; ++k)
    if (IsEndOfPoints(points[k])) return nullptr;
  return i < n ? &points[i] : nullptr;
}

// The chief ray of the first field through the system, kept to the end.
bool TraceChiefRay(TSystemImage& system, Mem<TIntersectionPoint>& points) {
  const double field = system.Info.AlfaM.Count() > 0 ? system.Info.AlfaM[0] : 0.0;
  TCurrentRay ray = MakeStartRay(system, field, 0.0, 0.0, 0.0);
  ray.Status = 1;
  TraceRay(system, ray, 1, &points, 0);
  return points.Count() > 0;
}

// A ray's point and direction in the frame of the surface with the given
// vertex.
TBeamRay InFrameOf(const TSurface& surface, const TIntersectionPoint& p, DPOINT3 top) {
  TBeamRay r;
  r.point = surface.GlobalToLocal(p.x - top.x, p.y - top.y, p.z - top.z, 0);
  r.direction = surface.GlobalToLocal(p.l, p.m, p.n, 0);
  return r;
}

const char* InsertionCursor(int surfaces) {
  return surfaces == 1 ? kSingleSurfaceCursor : surfaces == 2 ? kSingleLensCursor : kDoubleLensCursor;
}

}  // namespace

bool TOpticalEditor::WaitForFrame(bool on) {
  while (view_->IsFrameEnabled() != on)
    if (!abortPoller_.CheckUserAbort()) return false;
  return true;
}

void TOpticalEditor::AbandonInsertion() {
  abortPoller_.ResetUserAbort(1);
  view_->SetViewCursor(IDC_ARROW);
  EnableButton(CM_SELECT, true);
  tools_.MouseMode = kMousePan;
}

int TOpticalEditor::InsertInteractively(int count, TInsertedElementInfo* info) {
  const TSystemImage& system = System();
  EnableButton(CM_SELECT, false);
  statusBar_->SetText("Specify the previous element or surface, then - position of top of a new element");
  if (!view_->IsFrameEnabled())
    ::MessageBox(HWindow,
                 "       Select, please,\nthe preceding element or surface,\nand then set position of the new element",
                 "Help", MB_OK | MB_ICONINFORMATION);
  abortPoller_.Start();
  if (!WaitForFrame(true)) {
    AbandonInsertion();
    return 0;
  }
  int preceding = -1;
  const TEditorSelection& selection = document_.Selection();
  if (selection.HitElement >= 0 && selection.HitElement < system.ElementCount()) {
    const TOpticalElement& element = system.Elements[selection.HitElement];
    if (element.Count() > 0) preceding = system.IndexOfSurface(element.Surface(element.Count() - 1));
  }
  const int surfaces = std::abs(count);
  view_->SetViewCursor(InsertionCursor(surfaces));
  if (!WaitForFrame(false)) {
    AbandonInsertion();
    return 0;
  }
  view_->EnableFrame(0);
  document_.ChangeSelection(
      [](TSystemImage& s, TEditorSelection& picked) { picked.ClearSelection(s); });
  abortPoller_.CheckUserAbort();
  abortPoller_.ResetUserAbort(1);
  view_->SetViewCursor(IDC_ARROW);
  EnableButton(CM_SELECT, true);
  // The press that cleared the selection put the vertex there.
  double x = selection.DragOrigin.x;
  const double y = selection.DragOrigin.y;
  if (preceding < 0 || preceding >= system.Count()) {
    ::MessageBeep(static_cast<UINT>(-1));
    return 0;
  }

  const TGeneralParameters p = system.Surface(preceding)->GetGeneralParameters();
  TInsertedElementInfo own;
  TInsertedElementInfo& record = info ? *info : own;
  record.InsertionIndex = preceding;
  record.ClickedPoint = DPOINT3{x, y, 0.0};
  record.BeamDiameter = 2.0 * p.DextY;
  const DPOINT3 top{x, y, 0.0};

  const TSystemDocument::TChangeFunction place = [&](TSystemImage& s) {
        Mem<TIntersectionPoint> chief;
        TraceChiefRay(s, chief);
        const TIntersectionPoint* at = PointAt(chief, preceding);
        const double theta = at ? std::atan2(at->m, at->l) : 0.0;
        const auto entrance = s.Info.EntrancePupilDiameter;
        const auto exit = s.Info.ExitPupilDiameter;
        const double step = (p.NAfter < 0.0 ? -1.0 : 1.0) * p.DextY;
        double R = count < 0 ? 0.0 : p.R;
        for (int i = 0; i < surfaces; ++i) {
          auto* surface = new TEditSurface(x, y, R, p.Glass.c_str(), 2.0 * p.DextY);
          if (preceding == s.Count() - 1)
            s.AddSurface(surface);
          else
            s.InsertSurface(surface, preceding + i + 1);
          SetSurfaceOrientation(s, preceding + i + 1, 0, top, DPOINT3{0.0, 0.0, theta}, 1);
          x += step;
          if (i == 0) R = -R;
        }
        s.EnsureEditData();
        s.BuildElements();
        s.Info.EntrancePupilDiameter = entrance;
        s.Info.ExitPupilDiameter = exit;

        TSurface& first = *s.Surface(preceding + 1);
        Mem<TIntersectionPoint> again;
        TraceChiefRay(s, again);
        const TIntersectionPoint* chiefAt = PointAt(again, preceding + 1);
        const int fieldCount = s.Info.AlfaM.Count();
        const int rays = std::max(s.Beams.NRays, kLeastFanRays);
        const int beams = std::clamp(s.Beams.Rays.Count(), 1, std::max(fieldCount, 1));
        const double pupil = s.Info.EntrancePupilDiameter;
        double highest = -1e20, lowest = 1e20;
        TIntersectionPoint high{}, low{};
        for (int b = 0; b < beams; ++b) {
          const double field = fieldCount > 0 ? s.Info.AlfaM[std::min(b, fieldCount - 1)] : 0.0;
          for (int j = 0; j < rays; ++j) {
            TCurrentRay ray = MakeStartRay(s, field, 0.0, (j - rays / 2) * pupil / (rays - 1), 0.0);
            ray.Status = s.Info.DrawAllRays;
            Mem<TIntersectionPoint> points;
            TraceRay(s, ray, 1, &points, 0);
            const TIntersectionPoint* q = PointAt(points, preceding + 1);
            if (!q) continue;
            const double local = first.GlobalToLocal(q->x - top.x, q->y - top.y, q->z - top.z, 0).y;
            if (local > highest) highest = local, high = *q;
            if (local < lowest) lowest = local, low = *q;
          }
        }
        if (highest > -1e20) {
          const double h = std::max(std::fabs(lowest), std::fabs(highest));
          TGeneralParameters g = first.GetGeneralParameters();
          g.DextY = h;
          first.SetGeneralParameters(&g);
          record.BeamDiameter = 2.0 * h;
          if (chiefAt) {
            record.ChiefRay = TBeamRay{{chiefAt->x, chiefAt->y, chiefAt->z}, {chiefAt->l, chiefAt->m, chiefAt->n}};
            record.Rays[0] = InFrameOf(first, *chiefAt, top);
          }
          record.Rays[1] = InFrameOf(first, high, top);
          record.Rays[2] = InFrameOf(first, low, top);
        }
        return true;
      };
  // A single surface is its own undo step; an element's step is the
  // folder's, which builds it on the flat surface placed here.
  if (count > 0)
    document_.Apply(place, STRING("Insert single surface"));
  else
    document_.Restore(place);

  document_.ChangeSelection([&](TSystemImage& s, TEditorSelection& picked) {
    if (preceding + 1 < s.Count()) {
      TSurface& inserted = *s.Surface(preceding + 1);
      if (inserted.EditData) inserted.EditData->Selected = 1;
    }
    picked.SelectionFlag = 1;
  });
  view_->EnableFrame(1);
  RedrawSystem();
  if (count > 0) help_.CmProperties();
  return 1;
}
