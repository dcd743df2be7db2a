#pragma once
// TPasteComponent: the "Paste from clipboard" page, which the folder has
// only while the editor's clipboard holds elements (those its Cut or Copy
// put there). The system, scaled so that its outer diameter becomes
// "Custom Dext" ("Scale" is the factor), is the element the folder inserts
// with its first surface at Z, Y. It starts at its own size.

#include <memory>

#include "editor/windows/component_page.h"

class TPasteComponent : public TComponentPage {
 public:
  explicit TPasteComponent(TElementFolder* folder);
  ~TPasteComponent() override;

  void SetupWindow() override;
  void BuildElement() override;

 private:
  // The system as the clipboard gave it; never changed, so every build
  // starts from the unscaled geometry.
  std::unique_ptr<TSystemImage> Source;
};
