// The editing view under the mouse: by the frame's mouse mode a left-button
// drag pans the drawing (0), draws a rubber band that selects (32), moves
// the selection (64) or draws a zoom rectangle (256); without a button the
// pointer selects what lies under it.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "editor/command_ids.h"
#include "editor/selection_marks.h"
#include "editor/system_document.h"
#include "editor/tool_record.h"
#include "editor/windows/edit_graph.h"
#include "optics/image/system_image.h"
#include "optics/system/surface_placement.h"
#include "platform/framework/scroll_bar.h"
#include "platform/win/cursor.h"
#include "platform/win/win.h"

namespace {

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

// The first surface whose editor record is marked; 0 when none is.
int FirstSelectedSurface(const TSystemImage& system) {
  for (int i = 0; i < system.Count(); ++i)
    if (system.Surface(i)->EditData && system.Surface(i)->EditData->Selected) return i;
  return 0;
}

// A global offset of the first selected surface as the change of its
// position relative to the surface before it; the surface stays where it is.
DPOINT RelativeOffset(const TSystemImage& edited, DPOINT d) {
  // The trial move goes on a copy: the system being edited keeps its place.
  TSystemImage system(edited);
  const int i = FirstSelectedSurface(system);
  const int j = std::max(0, i - 1);
  const DPOINT3 global = GetSurfacePosition(system, i, j, 1);
  const DPOINT3 before = GetSurfacePosition(system, i, j, 0);
  SetSurfacePosition(system, i, j, global.x + d.x, global.y + d.y, global.z, 1);
  const DPOINT3 after = GetSurfacePosition(system, i, j, 0);
  return DPOINT{after.x - before.x, after.y - before.y};
}

TRect Normalised(const TRect& r) {
  return TRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
               std::max(r.top, r.bottom));
}

}  // namespace

void TEditGraph::MarkSelection(TSystemImage& system, TEditorSelection& selection, TPoint p) {
  MoveSelection(system, selection, 0, p, kMarkedLine, kMarkedLine, kMarkedFill, 0);
}

void TEditGraph::DropSelectionOutsideFrame(TSystemImage& system, TEditorSelection& selection) {
  ClearSelection(system, selection);
  CopyBitmapToWindow();
  UpdateQuickPositionTable(0.0, 0.0);
  UpdateQuickInclinationTable(0.0);
  if (SelectionChanged) SelectionChanged();
  if (Tools) Tools->MouseMode = Tools->CurrentTool == CM_SELECT ? kMouseRubberBand : kMousePan;
}

void TEditGraph::EvLButtonDown(UINT modKeys, TPoint& point) {
  const TSystemImage* system = EditedSystem();
  anchor_ = point;
  if (system)
    ChangeSelection([this](TSystemImage& s, TEditorSelection& selection) {
      DeviceToWorld(anchor_.x, anchor_.y, &selection.DragOrigin.x, &selection.DragOrigin.y);
      const TPoint local = DeviceToLocal(anchor_.x, anchor_.y);
      if (IsFrameEnabled() && !Normalised(GetFrame()).Contains(local))
        DropSelectionOutsideFrame(s, selection);
    });
  // A press without the left button (the frame's way of dropping the
  // selection) starts no drag.
  if (Tools && system && (modKeys & MK_LBUTTON)) {
    switch (Tools->MouseMode) {
      case kMousePan: SetPanning(1); break;
      case kMouseRubberBand:
      case kMouseZoomRectangle:
        if (!IsFrameEnabled()) EnableFrame(1);
        DrawInto(kGraphToBitmap | kGraphToScreen);
        break;
      case kMouseDragSelection:
        SetViewCursor(IDC_ARROW);
        UpdateQuickPositionTable(0.0, 0.0);
        UpdateQuickInclinationTable(0.0);
        if (!IsFrameEnabled()) {
          ChangeSelection([&](TSystemImage& s, TEditorSelection& selection) {
            MarkSelection(s, selection, point);
          });
          FrameCommand(CM_REFRESH);
        }
        break;
      default: break;
    }
  }
  TGGraph::EvLButtonDown(modKeys, point);
}

void TEditGraph::EvMouseMove(UINT modKeys, TPoint& point) {
  TGGraph::EvMouseMove(modKeys, point);
  const TSystemImage* system = EditedSystem();
  if (!Tools || !system) return;
  if (Tools->CurrentTool == 0 && Tools->MouseMode != kMouseZoomRectangle) {
    if ((modKeys & kAnyButton) == 0 && !IsFrameEnabled()) {
      ChangeSelection(
          [&](TSystemImage& s, TEditorSelection& selection) { HitTest(s, selection, point); });
      anchor_ = point;
    }
    const int was = Tools->MouseMode;
    Tools->MouseMode = Selection().SelectionFlag ? kMouseDragSelection : kMousePan;
    if (was == kMouseDragSelection && Tools->MouseMode == kMousePan) {
      // The pointer left the selection: the tables say so.
      UpdateQuickPositionTable(0.0, 0.0);
      UpdateQuickInclinationTable(0.0);
    }
    if (Tools->MouseMode == kMouseDragSelection) {
      DPOINT d{0.0, 0.0};
      if (modKeys == MK_LBUTTON || KeyboardDrag) {
        d.x = (point.x - anchor_.x) / Mapping().ScaleX();
        d.y = (anchor_.y - point.y) / Mapping().ScaleY();
      }
      if (IsFrameEnabled()) {
        double x = 0.0, y = 0.0;
        DeviceToWorld(point.x + 1, point.y + 1, &x, &y);
        char text[64];
        std::snprintf(text, sizeof text, "Cursor:%8.4g, %8.4g;", x, y);
        SetStatusText(text);
      }
      const bool moved = d.x != 0.0 || d.y != 0.0;
      if (Selection().SelectionFlag) {
        if (system->Info.Coord == 0 && moved) d = RelativeOffset(*system, d);
        if (moved) ChangeEditingState([](TSystemImage& s) { s.Modified = 1; });
      }
      // The tables follow the selection under the pointer, and the place
      // the first selected surface would take while it is dragged.
      if (!IsFrameEnabled() || moved) {
        UpdateQuickPositionTable(d.x, d.y);
        UpdateQuickInclinationTable(0.0);
      }
    }
  }
  if (modKeys != MK_LBUTTON) return;
  if (Tools->MouseMode == kMousePan && Panning)
    ChangeEditingState([&](TSystemImage& s) { PanTo(s, point); });
  if (Tools->MouseMode == kMouseZoomRectangle && IsFrameEnabled()) ShapeZoomRectangle();
}

void TEditGraph::PanTo(TSystemImage& system, TPoint p) {
  if (p == anchor_) return;
  double ax = 0.0, ay = 0.0, px = 0.0, py = 0.0;
  DeviceToWorld(anchor_.x, anchor_.y, &ax, &ay);
  DeviceToWorld(p.x, p.y, &px, &py);
  // The drawing follows the pointer.
  system.Bounds[0] += ax - px;
  system.Bounds[1] += ax - px;
  system.Bounds[2] += ay - py;
  system.Bounds[3] += ay - py;
  RedrawSystem(system);
  anchor_ = p;
  if (hBar_->IsWindowVisible()) UpdateScrollBars();
}

void TEditGraph::ShapeZoomRectangle() {
  DrawFrame();
  TRect f = GetFrame();
  const TSize client = GetClientSize();
  if (client.cx <= 0 || client.cy <= 0) return;
  // The zoomed window keeps the client's aspect ratio.
  float fx = static_cast<float>(f.right - f.left) / static_cast<float>(client.cx);
  float fy = static_cast<float>(f.bottom - f.top) / static_cast<float>(client.cy);
  const float m = std::max(std::fabs(fx), std::fabs(fy));
  fx = fx < 0.0f ? -m : m;
  fy = fy < 0.0f ? -m : m;
  f.right = f.left + static_cast<int>(std::trunc(fx * static_cast<float>(client.cx)));
  f.bottom = f.top + static_cast<int>(std::trunc(fy * static_cast<float>(client.cy)));
  SetFrameRect(f);
}

void TEditGraph::EvLButtonUp(UINT modKeys, TPoint& point) {
  TGGraph::EvLButtonUp(modKeys, point);
  if (!Tools || !EditedSystem()) return;
  switch (Tools->MouseMode) {
    case kMousePan:
      SetPanning(0);
      break;
    case kMouseRubberBand: EndRubberBand(point); break;
    case kMouseDragSelection: EndDrag(point); break;
    case kMouseZoomRectangle:
      ChangeEditingState([this](TSystemImage& s) { EndZoomRectangle(s); });
      break;
    default: break;
  }
}

void TEditGraph::EndRubberBand(TPoint p) {
  const TRect f = GetFrame();
  if (f.left == f.right && f.top == f.bottom) {
    // A plain click leaves the Select tool.
    EnableFrame(0);
    FrameCommand(CM_SELECT);
    Tools->MouseMode = kMousePan;
    return;
  }
  ChangeSelection(
      [&](TSystemImage& s, TEditorSelection& selection) { SelectInRect(s, selection, f); });
  if (!Selection().SelectionFlag) {
    EnableFrame(0);
    return;
  }
  ChangeSelection(
      [&](TSystemImage& s, TEditorSelection& selection) { MarkSelection(s, selection, p); });
  Tools->MouseMode = kMouseDragSelection;
  FrameCommand(CM_REFRESH);
}

void TEditGraph::EndDrag(TPoint p) {
  if (p == anchor_) return;
  SetViewCursor(IDC_WAIT);
  const auto move = [this, p](TSystemImage& s, TEditorSelection& selection) {
    MoveSelection(s, selection, 3, p, kMarkedLine, kMarkedLine, kMarkedFill, 0);
    return true;
  };
  static const STRING kLabel("Move select element");
  if (TSystemDocument* document = Document()) {
    document->Apply(move, kLabel);
    document->ChangeSelection(
        [](TSystemImage& s, TEditorSelection& selection) { MarkWholeElements(s, selection); });
    Redraw();
  } else if (System) {
    move(*System, ownSelection_);
    System->Modified = 1;
  }
  UpdateQuickPositionTable(0.0, 0.0);
  UpdateQuickInclinationTable(0.0);
  FrameCommand(CM_REFRESH);
  SetViewCursor(IDC_ARROW);
}

void TEditGraph::EndZoomRectangle(TSystemImage& system) {
  const TRect f = GetFrame();
  if (f.left == f.right || f.top == f.bottom) {
    // A rectangle without area leaves the zoom tool.
    EnableFrame(0);
    FrameCommand(CM_SELECT_ZOOM);
    return;
  }
  const TRect n = Normalised(f);
  const TPoint a = LocalToDevice(n.left, n.top), b = LocalToDevice(n.right, n.bottom);
  DeviceToWorld(a.x, a.y, &system.Bounds[0], &system.Bounds[3]);
  DeviceToWorld(b.x, b.y, &system.Bounds[1], &system.Bounds[2]);
  EnableFrame(0);
  UpdateScrollBars();
  RedrawSystem(system);
  if (ScaleChanged) ScaleChanged();
}
