#pragma once
// TEditSurfaceData: the editor's small record attached to every surface: its
// screen region for hit tests and its selection. The region belongs to the
// record and goes with it.

#include <memory>

class TRegion;

struct TEditSurfaceData {
  int EditorValue = 0;              // set by the editor
  std::shared_ptr<TRegion> Region;  // screen region of the surface, owned
  int Selected = 0;
  int EditorFlag = 1;

  TEditSurfaceData() = default;
  TEditSurfaceData(const TEditSurfaceData&) = delete;
  TEditSurfaceData& operator=(const TEditSurfaceData&) = delete;
};
