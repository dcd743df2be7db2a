#pragma once
// TColorPictureTune: the floating "Tune" palette of the colour picture set
// up last: twelve buttons that send the picture its colour-scale, Z-scale,
// brightness, contrast and axes commands. Its parent is the picture, which
// sets the buttons' states after every redraw. It opens beside the picture
// and shows only while the picture or the palette itself is the active
// window: it lies over no other window then, a modal dialog least of all.
// One palette exists at most; a new picture replaces it.

#include "editor/windows/tool_bar_wnd.h"

class TColorPicture;
struct TSynthesisSession;

class TColorPictureTune : public TToolBarWnd {
 public:
  // Becomes the session's palette until it is deleted.
  TColorPictureTune(TColorPicture* picture, TSynthesisSession& session);
  ~TColorPictureTune() override;

  // The picture the palette serves.
  TColorPicture* Picture() const;
  // Beside the picture's window: at its right, or at its left where the
  // screen ends, top edges level.
  void PlaceBesidePicture();
  // Shown or hidden as the window now active is the picture (or the
  // palette) or another one.
  void FollowActivation(HWND active);
  void EvActivate(UINT active, bool minimized, HWND other);


 private:
  TSynthesisSession& session_;

  DECLARE_RESPONSE_TABLE(TColorPictureTune);
};
