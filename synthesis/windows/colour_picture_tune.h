#pragma once
// TColorPictureTune: the floating "Tune" palette of the colour picture set
// up last: twelve buttons that send the picture its colour-scale, Z-scale,
// brightness, contrast and axes commands. Its parent is the picture, which
// sets the buttons' states after every redraw. One palette exists at most;
// a new picture replaces it.

#include "editor/tool_bar_wnd.h"

class TColorPicture;

class TColorPictureTune : public TToolBarWnd {
 public:
  explicit TColorPictureTune(TColorPicture* picture);
  ~TColorPictureTune() override;

  // The picture the palette serves.
  TColorPicture* Picture() const;
};

// The palette there is, or null; deleting it clears the pointer.
TColorPictureTune* CurrentPictureTune();
void SetCurrentPictureTune(TColorPictureTune* tune);
