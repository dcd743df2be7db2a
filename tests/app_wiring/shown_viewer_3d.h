#pragma once
// The 3-D viewer on the screen, found as a user finds it: among the shown
// top-level windows. Null when none is shown.
#include "platform/framework/window.h"
#include "platform/win/window.h"
#include "view3d/windows/optical_viewer3d.h"

inline TOpticalViewer3D* ShownViewer3D() {
  TOpticalViewer3D* found = nullptr;
  ::EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        auto* viewer = dynamic_cast<TOpticalViewer3D*>(TWindow::FromHandle(w));
        if (!viewer || !::IsWindowVisible(w)) return TRUE;
        *reinterpret_cast<TOpticalViewer3D**>(p) = viewer;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}
