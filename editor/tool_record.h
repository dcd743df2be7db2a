#pragma once
// The editor frame's tool record: its three palettes, the current and the
// previous tool, and the editing view's mouse mode. The frame owns it; the
// view and the palettes hold a pointer to it.

class TToolBarWnd;

// What a mouse drag in the editing view does.
enum TMouseMode : int {
  kMousePan = 0,         // no tool: the drag moves the drawing
  kMouseRubberBand = 32, // Select: a rubber rectangle marks elements
  kMouseDragSelection = 64,
  kMouseZoomRectangle = 256,
};

struct TToolRecord {
  TToolBarWnd* ToolsPalette = nullptr;
  TToolBarWnd* ZoomPalette = nullptr;
  TToolBarWnd* ConfigurationsPalette = nullptr;
  int CurrentTool = 0;   // command id of the current tool, 0 for none (CM_SELECT: Select)
  int PreviousTool = 0;  // the tool the last switch released
  int MouseMode = kMousePan;
};
