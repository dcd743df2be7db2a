#pragma once
// TElementLibrary: the "Element library" page. The user opens a component
// library (".lct"), picks a component from its list (in file order) and
// gives the outer diameter it should have, "Custom Dext", or the factor
// "Scale" it is scaled by; the component, scaled, is the element the folder
// inserts with its first surface at Z, Y. Custom Dext starts as the beam's
// diameter. With no component chosen the page inserts nothing.

#include <string>

#include "editor/windows/component_library.h"
#include "editor/windows/component_page.h"

class TComboBox;

class TElementLibrary : public TComponentPage {
 public:
  static constexpr int kTextSize = 255;
  static constexpr char kFilter[] = "Components library(*.lct)|*.lct|";

  explicit TElementLibrary(TElementFolder* folder);

  void SetupWindow() override;
  void BuildElement() override;

  // Opens the library at path as "Library..." does after the file dialog.
  int OpenLibrary(const std::string& path);
  void CmOpenLibrary();
  void EvSelChange();

 private:
  std::string SelectedTitle() const;

  TComponentLibrary Library;
  TComboBox* Elements;
  char PathText[kTextSize] = {};

  DECLARE_RESPONSE_TABLE(TElementLibrary);
};
