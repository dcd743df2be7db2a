#pragma once
// TEditSurfaceData: the editor's small record attached to every surface: its
// selection mark and two words of the editor. Screen regions are the views'
// own (each view has its own scale), not the surface's.

struct TEditSurfaceData {
  int EditorValue = 0;  // set by the editor
  int Selected = 0;
  int EditorFlag = 1;

  TEditSurfaceData() = default;
  TEditSurfaceData(const TEditSurfaceData&) = delete;
  TEditSurfaceData& operator=(const TEditSurfaceData&) = delete;
};
