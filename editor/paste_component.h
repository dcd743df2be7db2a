#pragma once
// TPasteComponent: the "Paste from clipboard" page, which the folder has
// only while the clipboard holds a system (the elements the editor's Cut or
// Copy put there). The system, scaled so that its outer diameter becomes
// "Custom Dext" ("Scale" is the factor), is the element the folder inserts
// with its first surface at Z, Y. It starts at its own size.

#include "editor/base_element_dlg.h"
#include "editor/component_scale.h"

class TPasteComponent : public TBaseElementDlg {
 public:
  explicit TPasteComponent(TElementFolder* folder);
  ~TPasteComponent() override;

  void SetupWindow() override;
  void BuildElement() override;

  const TComponentScale& Scale() const { return Scaling; }
  // The system as the clipboard gave it; the page never changes it.
  const TSystemImage& Clipboard() const { return *Source; }

  void CustomDextChanged();
  void ScaleChanged();

 private:
  std::unique_ptr<TSystemImage> Source;
  TComponentScale Scaling;
  bool Guard = false;

  DECLARE_RESPONSE_TABLE(TPasteComponent);
};
