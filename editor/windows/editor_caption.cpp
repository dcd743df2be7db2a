// The frame's caption: the file, the configuration shown, the drawing scale
// of the view and whether the system is turned.
#include <cstdio>

#include "editor/windows/edit_graph.h"
#include "editor/windows/optical_editor.h"
#include "editor/windows/scale_text.h"
#include "platform/controls/menu.h"

std::string TOpticalEditor::UpdateEditorCaption() {
  const TSystemImage& system = System();
  char configuration[64] = "";
  if (system.ConfigurationCount() > 1)
    std::snprintf(configuration, sizeof configuration, ", Configuration: %-d/%-d",
                  system.CurrentConfiguration + 1, system.ConfigurationCount());
  // The name is shown in small letters; the file keeps the spelling it was
  // opened by, which a case-sensitive file system needs.
  std::string caption = std::string(kApplicationTitle) + " - " + LowerCase(system.Name.c_str()) +
                        configuration + FormatScaleText(*view_);
  if (system.Info.TurnSystem) caption += ", Turned";
  SetCaption(caption.c_str());
  return caption;
}

void TOpticalEditor::CmPropertiesOfSelected() {
  document_.ChangeViewState([](TEditorViewState& v) {
    v.ViewPropertiesOfSelectedElements = v.ViewPropertiesOfSelectedElements ? 0 : 1;
  });
  CheckItem(CM_PROPERTIES_OF_SELECTED, document_.ViewState().ViewPropertiesOfSelectedElements != 0);
  CmRefresh();
}
