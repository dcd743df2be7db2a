#include "editor/windows/element_glass_folder.h"

#include "optics/glass/glass_name.h"
#include "optics/image/system_image.h"
#include "platform/controls/message_box.h"  // IDOK, IDCANCEL
#include "ui/glass/choose_glass_dlg.h"

DEFINE_RESPONSE_TABLE1(TElementGlassFolder, TGlassFolder)
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmCancel),
END_RESPONSE_TABLE;

// Without a result pointer the base folder writes nothing into the system.
TElementGlassFolder::TElementGlassFolder(TWindow* parent, TSystemImage* system, int surfaceNumber,
                                         std::string* glass)
    : TGlassFolder(parent, system, 0, nullptr), SurfaceNumber(surfaceNumber), Glass(glass) {}

void TElementGlassFolder::SetupWindow() {
  TGlassFolder::SetupWindow();
  ChosenGlass = GlassNameOf(*Glass);
  ChosenCatalog = CatalogNameOf(*Glass);
  GlassPage->SetChosen(ChosenCatalog.c_str(), ChosenGlass.c_str());
  GlassPage->FillCatalogList();
  SetFontToChildren(GetHandle(), nullptr);
}

void TElementGlassFolder::CmOk() {
  if (!ChosenGlass.empty())
    *Glass = std::string(ChosenGlass.c_str()) +
             (ChosenCatalog.empty() ? std::string() : "_" + std::string(ChosenCatalog.c_str()));
  TGlassFolder::CmOk();
}

void TElementGlassFolder::CmCancel() { TGlassFolder::CmCancel(); }
