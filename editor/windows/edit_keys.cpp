// The editing view's keys: the arrows and their diagonals move the pointer
// (5 pixels a step while Control is held), Tab goes to the next element,
// Shift stands for the left button, and the editing keys reach the frame.

#include <algorithm>

#include "editor/command_ids.h"
#include "editor/tool_record.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/edit_surface.h"
#include "optics/image/optical_element.h"
#include "optics/image/system_image.h"
#include "platform/win/win.h"

namespace {

// The key a change of the Shift state stands for.
constexpr UINT kShiftChanged = 0x87;
constexpr int kStep = 1;
constexpr int kControlStep = 5;
// Where the emulated press that follows a release lies: outside any frame.
constexpr int kNowhere = -100;
// Points of the outlines that place the pointer on an element.
constexpr int kTabOutlinePoints = 3;

bool Down(int key) { return GetKeyState(key) < 0; }

}  // namespace

void TEditGraph::NextElementCursor(TSystemImage& system, TEditorSelection& selection,
                                   POINT& cursor) {
  if (system.ElementCount() == 0) return;
  int next = 0;
  if (selection.HitElement >= 0) {
    next = selection.HitElement + 1;
    ClearSelection(system, selection);
    EnableFrame(0);
  }
  if (next >= system.ElementCount()) next = 0;
  const TOpticalElement& element = system.Elements[next];
  if (element.Count() == 0) return;
  TPoint first[kTabOutlinePoints], last[kTabOutlinePoints];
  int a = kTabOutlinePoints, b = kTabOutlinePoints;
  if (!TEditSurface::BuildOutline(*element.Surface(0), *this, 1, first, &a) ||
      !TEditSurface::BuildOutline(*element.Surface(element.Count() - 1), *this, 1, last, &b))
    return;
  const TRect window = GetWindowRect();
  cursor.x = (first[a / 2].x + last[b / 2].x) / 2 + window.left;
  cursor.y = (first[a / 2].y + last[b / 2].y) / 2 + window.top;
}

void TEditGraph::ShiftChanged(POINT cursor) {
  KeyboardDrag = !KeyboardDrag;
  const TRect window = GetWindowRect();
  TPoint p(cursor.x - window.left, cursor.y - window.top);
  if (!IsFrameEnabled()) {
    EvLButtonDown(MK_LBUTTON, p);
    return;
  }
  EvLButtonUp(0, p);
  TPoint nowhere(kNowhere, kNowhere);
  EvLButtonDown(MK_LBUTTON, nowhere);
}

void TEditGraph::EvKeyDown(UINT key, UINT, UINT) {
  const TRect window = GetWindowRect();
  POINT cursor;
  GetCursorPos(&cursor);
  if (Down(VK_CONTROL)) ControlLatch = 1;
  const int step = ControlLatch ? kControlStep : kStep;
  const int shift = Down(VK_SHIFT) ? 1 : 0;
  if (shift != KeyboardDrag) key = kShiftChanged;
  const TSystemImage* system = EditedSystem();
  switch (key) {
    case VK_DOWN: cursor.y += step; break;
    case VK_UP: cursor.y -= step; break;
    case VK_RIGHT: cursor.x += step; break;
    case VK_LEFT: cursor.x -= step; break;
    case VK_PRIOR: cursor.x += step; cursor.y -= step; break;
    case VK_NEXT: cursor.x += step; cursor.y += step; break;
    case VK_END: cursor.x -= step; cursor.y += step; break;
    case VK_HOME: cursor.x -= step; cursor.y -= step; break;
    case VK_TAB:
      if (system)
        ChangeSelection([&](TSystemImage& s, TEditorSelection& selection) {
          NextElementCursor(s, selection, cursor);
        });
      break;
    case kShiftChanged: ShiftChanged(cursor); break;
    case VK_INSERT:
      if (ControlLatch) FrameCommand(CM_COPY);
      if (shift) FrameCommand(CM_PASTE);
      return;
    case VK_DELETE: FrameCommand(shift ? CM_CUT : CM_DELETE); return;
    case 'A':
      if (ControlLatch) FrameCommand(CM_EDIT_ANIMATION);
      return;
    case 'R':
      if (ControlLatch) FrameCommand(CM_REFRESH);
      return;
    case 'S':
      if (ControlLatch) FrameCommand(CM_SAVE_CURRENT_STEP);
      return;
    case 'Y':
      if (ControlLatch) FrameCommand(CM_REDO);
      return;
    case 'Z':
      if (ControlLatch) FrameCommand(CM_UNDO);
      return;
    default: return;
  }
  cursor.x = std::clamp<LONG>(cursor.x, window.left, window.right);
  cursor.y = std::clamp<LONG>(cursor.y, window.top, window.bottom);
  SetCursorPos(cursor.x, cursor.y);
}

void TEditGraph::EvKeyUp(UINT key, UINT, UINT) {
  if (key == static_cast<UINT>(VK_CONTROL)) {
    ControlLatch = 0;
    return;
  }
  if (key != static_cast<UINT>(VK_SHIFT) || !IsFrameEnabled()) return;
  KeyboardDrag = 0;
  POINT cursor;
  GetCursorPos(&cursor);
  const TRect window = GetWindowRect();
  TPoint p(cursor.x - window.left, cursor.y - window.top);
  EvLButtonUp(0, p);
  TPoint nowhere(kNowhere, kNowhere);
  EvLButtonDown(MK_LBUTTON, nowhere);
  const TSystemImage* system = EditedSystem();
  if (!system) return;
  ChangeSelection([&](TSystemImage& s, TEditorSelection& selection) { HitTest(s, selection, p); });
  if (Tools) Tools->MouseMode = Selection().SelectionFlag ? kMouseDragSelection : kMousePan;
}
