#pragma once
// TComponentPage: what the "Element library" and "Paste from clipboard"
// pages share. Both insert ready-made geometry scaled so that its outer
// diameter becomes "Custom Dext"; "Scale" is the factor applied. Typing one
// field computes the other and rebuilds the preview.

#include "editor/component_scale.h"
#include "editor/windows/base_element_dlg.h"

class TComponentPage : public TBaseElementDlg {
 public:
  void CustomDextChanged();
  void ScaleChanged();

 protected:
  TComponentPage(TElementFolder* folder, int resId, int textLength = kGlassTextSize);

  // Shows both fields without taking their change notices for typing.
  void ShowScale();

  TComponentScale Scaling;
  // Cleared while a field handler writes the other field, and until the
  // page is set up.
  bool Guard = false;

  DECLARE_RESPONSE_TABLE(TComponentPage);
};
