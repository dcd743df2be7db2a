// The frame's three palettes: made on first use on the editing view, placed
// where the settings file last saw them, shown and hidden from the View menu,
// and moved with the view when the frame moves; the tool switch of their
// buttons.
#include "editor/windows/edit_graph.h"
#include "editor/windows/editor_palettes.h"
#include "editor/windows/optical_editor.h"
#include "editor/windows/palette_settings.h"
#include "foundation/keyword_file.h"

namespace {

// Mode 0 hides, 1 shows, 2 keeps a shown palette shown, else toggles.
bool Decide(int mode, bool shown) {
  switch (mode) {
    case 0: return false;
    case 1: return true;
    case 2: return shown;
    default: return !shown;
  }
}

TEditorPalette* MakePalette(int showCommand, TEditGraph* view) {
  switch (showCommand) {
    case CM_TOOLS_PALETTE: return new TToolsBox(view);
    case CM_ZOOM_PALETTE: return new TAlignmentBox(view);
    default: return new TConfigBox(view);
  }
}

}  // namespace

void TOpticalEditor::ShowPalette(TToolBarWnd*& slot, int showCommand, int mode) {
  if (!view_->HWindow) return;
  const TRect v = view_->GetWindowRect();
  if (!slot) {
    if (mode == 2) return;
    TEditorPalette* palette = MakePalette(showCommand, view_);
    if (!palette->Create()) {
      delete palette;
      return;
    }
    palette->Show(SW_HIDE);
    palette->PlaceByDefault();
    TReadNF file;
    if (file.Open(SettingsFileName(), 0)) {
      const TRect r = palette->GetWindowRect();
      TPalettePlacement placement{r.left, r.top, palette->GetDirection()};
      if (ReadPaletteSection(file, palette->Section, placement)) {
        palette->SetDirection(placement.direction);
        palette->PlaceOnScreen(placement.x, placement.y);
      }
      file.Close();
    }
    slot = palette;
    if (showCommand == CM_TOOLS_PALETTE) view_->SetToolRecord(&tools_);
  }
  if (showCommand != CM_CONFIGURATIONS_PALETTE) ReleaseSelectZoom();
  if (!Decide(mode, slot->IsWindowVisible())) {
    slot->Show(SW_HIDE);
    CheckItem(showCommand, false);
    return;
  }
  slot->Show(SW_SHOWNORMAL);
  CheckItem(showCommand, true);
  // The palette keeps its place beside the view's top-right corner.
  const TRect r = slot->GetWindowRect();
  slot->PlaceOnScreen(r.left + (v.right - ViewCorner.x), r.top + (v.top - ViewCorner.y));
  if (showCommand == CM_CONFIGURATIONS_PALETTE && System().ConfigurationCount() == 1) {
    slot->EnableAllButtons(false);
    slot->EnableButton(CM_INSERT_CONFIGURATION, true);
  }
}

void TOpticalEditor::SelectEditorTool(int newTool, int otherTool) {
  const int current = tools_.CurrentTool;
  if (current != 0 && newTool != current) {
    if (otherTool != current) {
      SetButtonState(current, 0);
      if (otherTool) SetButtonState(otherTool, 0);
    }
    if (current == CM_SELECT && otherTool != CM_SELECT) {
      document_.ChangeSelection(
          [](TSystemImage& s, TEditorSelection& selection) { selection.ClearSelection(s); });
      view_->EnableFrame(0);
      tools_.MouseMode = kMousePan;
    }
  }
  tools_.PreviousTool = current;
  tools_.CurrentTool = newTool;
}
