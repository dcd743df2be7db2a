#pragma once
// The 3-D view of a component of the "Element library" dialog. The 3-D
// viewer sits above the editor, so whoever runs the dialog hands in the way
// to show one; without it the dialog's "View 3D" stays disabled.

#include <string>

#include "optics/image/optics_image_fwd.h"

class TWindow;

class TComponentView3D {
 public:
  virtual ~TComponentView3D() = default;

  // Shows the component in the view, opening it first when it is closed: a
  // square beside the dialog (at its right edge and top, as high as the
  // dialog window or as wide as the viewer's tool bar needs, whichever is
  // larger), captioned with the title, looking at the component
  // turned by -90, 20 and 157.5 degrees about X, Y and Z.
  virtual void Show(TWindow& dialog, TSystemImage& component, const std::string& title) = 0;
  virtual bool IsOpen() const = 0;
  // Nothing when it is closed.
  virtual void Close() = 0;
};
