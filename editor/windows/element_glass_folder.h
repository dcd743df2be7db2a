#pragma once
// TElementGlassFolder: the glass chooser of the element pages' "Catalog"
// button. It starts on the page's glass and, closed with OK, writes the
// chosen glass into the page's glass string as "name_catalog"; the system
// it is given is only read.

#include <string>

#include "optics/image/optics_image_fwd.h"
#include "ui/glass/glass_folder.h"

class TElementGlassFolder : public TGlassFolder {
 public:
  TElementGlassFolder(TWindow* parent, TSystemImage* system, int surfaceNumber, std::string* glass);

  void SetupWindow() override;
  void CmOk();
  void CmCancel();

  int SurfaceNumber;
  std::string* Glass;

  DECLARE_RESPONSE_TABLE(TElementGlassFolder);
};
