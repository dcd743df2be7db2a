#pragma once
// TComponentViewer3D: the component library's "View 3D" on the program's
// 3-D viewer. One viewer at a time, rebuilt on each component shown; the
// viewer may be closed by the user or by the dialog.

#include <string>

#include "editor/component_view_3d.h"

class TOpticalViewer3DForEdit2D;

class TComponentViewer3D : public TComponentView3D {
 public:
  TComponentViewer3D() = default;
  ~TComponentViewer3D() override;
  TComponentViewer3D(const TComponentViewer3D&) = delete;
  TComponentViewer3D& operator=(const TComponentViewer3D&) = delete;

  void Show(TWindow& dialog, TSystemImage& component, const std::string& title) override;
  bool IsOpen() const override { return viewer_ != nullptr; }
  void Close() override;
  TOpticalViewer3DForEdit2D* Viewer() const { return viewer_; }

 private:
  TOpticalViewer3DForEdit2D* viewer_ = nullptr;
};
