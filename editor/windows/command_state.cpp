// Which commands are available: one flag per command, recomputed from the
// editor's state after every change; the palette buttons, the check marks
// and the texts of Undo and Redo follow the same state.
#include <cstdio>

#include "editor/editor_clipboard.h"
#include "editor/editor_hooks.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/o_tool_box.h"
#include "editor/windows/optical_editor.h"
#include "editor/windows/tool_bar_wnd.h"
#include "platform/controls/menu.h"
#include "platform/framework/command_enabler.h"

namespace {

int IndexOf(int id) {
  for (int i = 0; i + 1 < kCommandFlagCount; ++i)
    if (kFlaggedCommands[i] == id) return i;
  return -1;
}

// Commands of the editing set that an empty system (or a failed load) turns off.
constexpr int kNeedSurfaces[] = {
    CM_PRINT, CM_REDO, CM_SELECT, CM_DELETE, CM_CUT, CM_COPY, CM_PASTE, CM_COMPONENT_LIBRARY,
    CM_ALIGNMENT, CM_DECENTER, CM_TILT, CM_NEW_SINGLE_SURFACE, CM_NEW_ELEMENT,
    CM_BEST_INSTALLATION, CM_PSF_MTF, CM_SPOT_DIAGRAM, CM_SELECT_ZOOM, CM_ZOOM_OUT,
    CM_ACTUAL_SIZE, CM_CARDINAL_PLANES, CM_ABERRATIONS, CM_REAL_BEAMS, CM_3D_IMAGE,
    CM_GENERAL_PARAMETERS, CM_PROPERTIES_OF_SELECTED};
constexpr int kAlwaysWithSurfaces[] = {
    CM_ALIGNMENT, CM_DECENTER, CM_TILT, CM_BEST_INSTALLATION, CM_SPOT_DIAGRAM, CM_SELECT_ZOOM,
    CM_ZOOM_OUT, CM_ACTUAL_SIZE, CM_CARDINAL_PLANES, CM_ABERRATIONS, CM_REAL_BEAMS, CM_3D_IMAGE,
    CM_GENERAL_PARAMETERS, CM_PROPERTIES_OF_SELECTED};

constexpr int kToolsButtons[] = {
    CM_SELECT, CM_DELETE, CM_UNDO, CM_ALIGNMENT, CM_DECENTER, CM_TILT, CM_PROPERTIES,
    CM_NEW_SINGLE_SURFACE, CM_NEW_ELEMENT, CM_REAL_BEAMS, CM_ABERRATIONS, CM_SPOT_DIAGRAM,
    CM_BEAM_ANIMATION, CM_LENS_ANIMATION, CM_ANIMATION_PAUSE, CM_IMAGE_SYNTHESIS, CM_3D_IMAGE,
    CM_PSF_MTF};
constexpr int kZoomButtons[] = {CM_SCALE_SYSTEM, CM_SELECT_ZOOM, CM_ZOOM_OUT, CM_ACTUAL_SIZE};
constexpr int kConfigurationButtons[] = {CM_PREVIOUS_CONFIGURATION, CM_NEXT_CONFIGURATION,
                                         CM_INSERT_CONFIGURATION, CM_DELETE_CONFIGURATION};

int RingSlot(int counter, int ring) { return ring > 0 ? counter % ring : 0; }

std::string UndoLabel(const TUndoRing& undo, int slot) {
  const int n = undo.UndoLabels.Count();
  return slot >= 0 && slot < n ? std::string(undo.UndoLabels[slot].c_str()) : std::string();
}

}  // namespace

int TOpticalEditor::CommandFlag(int id) const {
  const int i = IndexOf(id);
  return i < 0 ? -1 : flags_[static_cast<std::size_t>(i)];
}

void TOpticalEditor::CeCommand(TCommandEnabler& ce) {
  const int flag = CommandFlag(static_cast<int>(ce.GetId()));
  if (flag >= 0) ce.Enable(flag != 0);
}

TToolBarWnd* TOpticalEditor::PaletteOf(int id) const {
  for (TToolBarWnd* palette : {tools_.ToolsPalette, tools_.ZoomPalette, tools_.ConfigurationsPalette})
    if (palette && palette->GetButtonState(id) >= 0) return palette;
  return nullptr;
}

int TOpticalEditor::ButtonState(int id) const {
  const TToolBarWnd* palette = PaletteOf(id);
  return palette ? palette->GetButtonState(id) : -1;
}

void TOpticalEditor::SetButtonState(int id, int state) {
  if (TToolBarWnd* palette = PaletteOf(id)) palette->SetButtonState(id, state);
}

void TOpticalEditor::EnableButton(int id, bool enable) {
  if (TToolBarWnd* palette = PaletteOf(id)) palette->EnableButton(id, enable);
}

bool TOpticalEditor::IsButtonEnabled(int id) const {
  const TToolBarWnd* palette = PaletteOf(id);
  const TGadget* button = palette ? palette->GetToolBox()->GadgetWithId(id) : nullptr;
  return button && button->GetEnabled();
}

void TOpticalEditor::UpdateCommandState() {
  const TSystemImage& system = document_.System();
  auto set = [this](int id, int value) {
    if (const int i = IndexOf(id); i >= 0) flags_[static_cast<std::size_t>(i)] = value;
  };
  auto enableAll = [this](const auto& ids, bool on) {
    for (const int id : ids) EnableButton(id, on);
  };
  const bool surfaces = system.Count() > 0;

  CheckItem(CM_TURN_SYSTEM, system.Info.TurnSystem != 0);
  if (!surfaces) {
    enableAll(kToolsButtons, false);
    EnableButton(CM_PROPERTIES, true);
    enableAll(kConfigurationButtons, false);
    for (const int id : kNeedSurfaces) set(id, 0);
  } else {
    enableAll(kToolsButtons, true);
    // While one animation runs the other can't start.
    const TEditorAnimations* animations = analyses_.Animations();
    const bool beam = animations && animations->BeamAnimationRunning();
    const bool lens = animations && animations->LensAnimationRunning();
    EnableButton(CM_LENS_ANIMATION, !beam);
    set(CM_LENS_ANIMATION, beam ? 0 : 1);
    EnableButton(CM_BEAM_ANIMATION, !lens);
    set(CM_BEAM_ANIMATION, lens ? 0 : 1);
    const bool tube = system.Info.EnablePipe != 0;
    EnableButton(CM_PSF_MTF, !tube);
    EnableButton(CM_IMAGE_SYNTHESIS, !tube);
    set(CM_PSF_MTF, tube ? 0 : 1);
    set(CM_IMAGE_SYNTHESIS, tube ? 0 : 1);
    for (const int id : {CM_PRINT, CM_REDO, CM_SELECT, CM_COMPONENT_LIBRARY}) set(id, 1);
    const bool base = system.CurrentConfiguration == 0;
    const bool framed = view_->IsFrameEnabled() && base;
    for (const int id : {CM_DELETE, CM_CUT, CM_COPY}) set(id, framed ? 1 : 0);
    EnableButton(CM_DELETE, framed);
    EnableButton(CM_NEW_SINGLE_SURFACE, base);
    EnableButton(CM_NEW_ELEMENT, base);
    set(CM_NEW_SINGLE_SURFACE, base ? 1 : 0);
    set(CM_NEW_ELEMENT, base ? 1 : 0);
    for (const int id : kAlwaysWithSurfaces) set(id, 1);
    if (document_.ViewState().ViewPropertiesOfSelectedElements) CheckItem(CM_PROPERTIES_OF_SELECTED, true);
  }

  SetButtonState(CM_PROPERTIES, help_.PropertiesShown() ? 1 : 0);
  CheckItem(CM_EDIT_AS_TABLE, help_.PropertiesShown());
  // The general information window carries its item's check mark while it
  // is there; the Properties folder's own one keeps the mark its opening set.
  const TWindow* general = OpenWindowOf(CM_GENERAL_PARAMETERS);
  if (general && general->GetHandle()) CheckItem(CM_GENERAL_PARAMETERS, true);
  else if (!help_.PropertiesShown()) CheckItem(CM_GENERAL_PARAMETERS, false);

  const bool viewer = OpenWindowOf(CM_3D_IMAGE) != nullptr;
  SetButtonState(CM_3D_IMAGE, viewer ? 1 : 0);
  CheckItem(CM_3D_IMAGE, viewer);

  enableAll(kZoomButtons, system.Count() > 0);

  if (ButtonState(CM_PSF_MTF) != 0) {
    EnableButton(CM_IMAGE_SYNTHESIS, false);
    set(CM_IMAGE_SYNTHESIS, 0);
  }
  if (ButtonState(CM_IMAGE_SYNTHESIS) == 1) {
    EnableButton(CM_PSF_MTF, false);
    set(CM_PSF_MTF, 0);
  }

  const int configurations = system.ConfigurationCount();
  if (configurations == 1) {
    enableAll(kConfigurationButtons, false);
    EnableButton(CM_INSERT_CONFIGURATION, true);
    ShowPaletteConfigurations(2);
    for (const int id : {CM_BASE_CONFIGURATION, CM_NEXT_CONFIGURATION, CM_PREVIOUS_CONFIGURATION,
                         CM_DELETE_CONFIGURATION})
      set(id, 0);
    set(CM_INSERT_CONFIGURATION, 1);
    set(CM_ADD_CONFIGURATION, 1);
  } else {
    const int current = system.CurrentConfiguration;
    set(CM_BASE_CONFIGURATION, 1);
    const bool previous = current > 0, next = current < configurations - 1, del = current != 0;
    EnableButton(CM_PREVIOUS_CONFIGURATION, previous);
    EnableButton(CM_NEXT_CONFIGURATION, next);
    EnableButton(CM_DELETE_CONFIGURATION, del);
    set(CM_PREVIOUS_CONFIGURATION, previous ? 1 : 0);
    set(CM_NEXT_CONFIGURATION, next ? 1 : 0);
    set(CM_DELETE_CONFIGURATION, del ? 1 : 0);
  }

  HMENU menu = GetMenu();
  const TUndoRing& undo = document_.UndoRing();
  const int counter = undo.UndoCounter, ring = undo.NStepUndoMax, limit = undo.RedoLimit;
  char text[300];
  if (counter >= 2 && counter > limit - ring) {
    std::snprintf(text, sizeof text, "Undo %s (ctrl-Z)", UndoLabel(undo, RingSlot(counter, ring)).c_str());
    set(CM_UNDO, 1);
  } else {
    std::snprintf(text, sizeof text, "Can't Undo");
    set(CM_UNDO, 0);
  }
  if (menu) ::ModifyMenu(menu, CM_UNDO, MF_BYCOMMAND | MF_STRING, CM_UNDO, text);
  if (counter + 1 < limit) {
    std::snprintf(text, sizeof text, "Redo %s (ctrl-Y)",
                  UndoLabel(undo, RingSlot(counter + 1, ring)).c_str());
    set(CM_REDO, 1);
  } else {
    std::snprintf(text, sizeof text, "Can't Redo");
    set(CM_REDO, 0);
  }
  if (menu) ::ModifyMenu(menu, CM_REDO, MF_BYCOMMAND | MF_STRING, CM_REDO, text);

  for (const int id : {CM_SAVE_SYSTEM, CM_SAVE_SYSTEM_AS, CM_PRINT}) set(id, 1);
  for (const int id : {CM_DELETE, CM_CUT, CM_COPY})
    set(id, document_.Selection().SelectionFlag ? 1 : 0);
  set(CM_PASTE, EditorClipboard() ? 1 : 0);
}
