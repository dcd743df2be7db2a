#include "editor/windows/editor_palettes.h"

#include "editor/command_ids.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/palette_settings.h"
#include "platform/win/win.h"

namespace {

// Default grids: columns, rows.
constexpr int kToolsColumns = 3;
constexpr int kConfigurationsColumns = 2;
// Default places: pixels left of the view's right edge, and below its top.
constexpr int kToolsGap = 18;
constexpr int kZoomGap = 96;
constexpr int kConfigurationsGap = 197;
constexpr int kBelowViewTop = 3;

}  // namespace

TEditorPalette::TEditorPalette(TEditGraph* view, const char* title, TOToolBox* toolBox,
                               int showCommand, const char* section, int rightGap)
    : TToolBarWnd(view, title, toolBox), ShowCommand(showCommand), Section(section),
      RightGap(rightGap), View(view) {
  SetHintOffset(CM_TIP_OFFSET);
}

void TEditorPalette::PlaceByDefault() {
  if (!View || !View->HWindow) return;
  const TRect v = View->GetWindowRect();
  PlaceOnScreen(v.right - GetWindowRect().Width() - RightGap, v.top + kBelowViewTop);
}

void TEditorPalette::AddButton(int id, int bitmapId) {
  ToolBox->Insert(*new TButtonGadget(MAKEINTRESOURCE(bitmapId), id, TButtonGadget::Command, true,
                                     TButtonGadget::Up, false));
}

void TEditorPalette::ShowStatusText(const char* text) {
  if (View) View->SetStatusText(text);
}

void TEditorPalette::ClosePalette() {
  TWindow* frame = View ? View->EditorFrame() : nullptr;
  // The palette's own menu is open only while it shows: the toggle hides it.
  if (frame && IsWindowVisible())
    frame->EvCommand(static_cast<UINT>(ShowCommand), nullptr, 0);
  else
    Show(SW_HIDE);
}

TToolsBox::TToolsBox(TEditGraph* view)
    : TEditorPalette(view, "Tools",
                     new TOToolBox(nullptr, kToolsColumns, kAsManyAsNeeded,
                                   TGadgetWindow::Horizontal),
                     CM_TOOLS_PALETTE, kToolsBarSection, kToolsGap) {
  for (int id : {CM_SELECT, CM_DELETE, CM_UNDO, CM_ALIGNMENT, CM_DECENTER, CM_TILT, CM_PROPERTIES,
                 CM_NEW_SINGLE_SURFACE, CM_NEW_ELEMENT, CM_REAL_BEAMS, CM_ABERRATIONS,
                 CM_SPOT_DIAGRAM, CM_BEAM_ANIMATION, CM_LENS_ANIMATION, CM_ANIMATION_PAUSE,
                 CM_IMAGE_SYNTHESIS, CM_3D_IMAGE, CM_PSF_MTF})
    AddButton(id, id);
}

TAlignmentBox::TAlignmentBox(TEditGraph* view)
    : TEditorPalette(view, "Zoom",
                     new TOToolBox(nullptr, kAsManyAsNeeded, 1, TGadgetWindow::Horizontal),
                     CM_ZOOM_PALETTE, kAlignmentBarSection, kZoomGap) {
  for (int id : {CM_SCALE_SYSTEM, CM_SELECT_ZOOM, CM_ZOOM_OUT, CM_ACTUAL_SIZE}) AddButton(id, id);
}

TConfigBox::TConfigBox(TEditGraph* view)
    : TEditorPalette(view, "Config",
                     new TOToolBox(nullptr, kConfigurationsColumns, kAsManyAsNeeded,
                                   TGadgetWindow::Horizontal),
                     CM_CONFIGURATIONS_PALETTE, kConfigurationBarSection, kConfigurationsGap) {
  AddButton(CM_PREVIOUS_CONFIGURATION, IDB_PREVIOUS_CONFIGURATION);
  AddButton(CM_NEXT_CONFIGURATION, IDB_NEXT_CONFIGURATION);
  AddButton(CM_INSERT_CONFIGURATION, CM_INSERT_CONFIGURATION);
  AddButton(CM_DELETE_CONFIGURATION, CM_DELETE_CONFIGURATION);
}
