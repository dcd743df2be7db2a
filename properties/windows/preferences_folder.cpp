#include "properties/windows/preferences_folder.h"

#include <cmath>
#include <string>

#include "editor/editor_view_state.h"
#include "editor/undo_ring.h"
#include "foundation/path_utilities.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/win/window.h"
#include "properties/windows/page_colors.h"
#include "properties/windows/properties_help.h"
#include "resources/properties_ids.h"

namespace {

void SetBox(HWND dialog, int id, int flag) { ::CheckDlgButton(dialog, id, flag ? BST_CHECKED : BST_UNCHECKED); }
int BoxFlag(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0; }

}  // namespace

TPreferenceShowDlg::TPreferenceShowDlg(TBookMarkFolder* folder, TEditorViewState* view)
    : TBookMarkDlg(folder, "PreferenceShowDlg"), view_(view), fields_(&HWindow) {}

void TPreferenceShowDlg::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  SetBox(HWindow, IDC_PREFERENCE_GRID_AXES, view_->GridAxes);
  SetBox(HWindow, IDC_PREFERENCE_FILL, view_->FillComponent);
  SetBox(HWindow, IDC_PREFERENCE_AUTO_STEP, view_->AutoAxesStep);
  SetBox(HWindow, IDC_PREFERENCE_PUPILS, view_->ShowPupilsForEachBeam);
  fields_.Show(IDC_PREFERENCE_STEP_Z, view_->AxesStepZ, "%g");
  fields_.Show(IDC_PREFERENCE_STEP_Y, view_->AxesStepY, "%g");
}

bool TPreferenceShowDlg::Copy() {
  if (!HWindow) return true;
  double z = view_->AxesStepZ, y = view_->AxesStepY;
  for (auto [id, value] : {std::pair{IDC_PREFERENCE_STEP_Z, &z}, std::pair{IDC_PREFERENCE_STEP_Y, &y}})
    if (fields_.Changed(id) && !fields_.Read(id, value)) {
      const std::string text = "An axes step is not a number:\n\"" + fields_.Text(id) + "\"";
      MessageBox(text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
  view_->GridAxes = BoxFlag(HWindow, IDC_PREFERENCE_GRID_AXES);
  view_->FillComponent = BoxFlag(HWindow, IDC_PREFERENCE_FILL);
  view_->AxesStepZ = z;
  view_->AxesStepY = y;
  view_->AutoAxesStep = BoxFlag(HWindow, IDC_PREFERENCE_AUTO_STEP);
  view_->ShowPupilsForEachBeam = BoxFlag(HWindow, IDC_PREFERENCE_PUPILS);
  return true;
}

TPreferenceSaveDlg::TPreferenceSaveDlg(TBookMarkFolder* folder, TEditorViewState* view, TUndoRing* undo)
    : TBookMarkDlg(folder, "PreferenceSaveDlg"), view_(view), undo_(undo), fields_(&HWindow) {}

void TPreferenceSaveDlg::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  SetBox(HWindow, IDC_PREFERENCE_ENABLE_SAVE, view_->EnableSave);
  fields_.Show(IDC_PREFERENCE_UNDO_MAX, undo_->NStepUndoMax, "%.0f");
}

bool TPreferenceSaveDlg::Copy() {
  if (!HWindow) return true;
  double steps = undo_->NStepUndoMax;
  // The undo ring needs a place for at least one step.
  if (fields_.Changed(IDC_PREFERENCE_UNDO_MAX) &&
      (!fields_.Read(IDC_PREFERENCE_UNDO_MAX, &steps) || steps < 1.0 || steps != std::floor(steps) || steps > 1e6)) {
    const std::string text = "Maximum Undo number must be a whole number from 1:\n\"" +
                             fields_.Text(IDC_PREFERENCE_UNDO_MAX) + "\"";
    MessageBox(text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  view_->EnableSave = BoxFlag(HWindow, IDC_PREFERENCE_ENABLE_SAVE);
  undo_->NStepUndoMax = static_cast<int>(steps);
  return true;
}

DEFINE_RESPONSE_TABLE1(TPreferencesFolder, TBookMarkFolder)
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDC_PROPERTIES_HELP, CmHelp),
END_RESPONSE_TABLE;

TPreferencesFolder::TPreferencesFolder(TWindow* parent, TEditorViewState* view, TUndoRing* undo)
    : TBookMarkFolder(parent, "OptionsPreferencesFolder", IDC_PAGE_FRAME, 1), undo_(undo) {
  showPage = new TPreferenceShowDlg(this, view);
  savePage = new TPreferenceSaveDlg(this, view, undo);
  AddPage(showPage, " Show ");
  AddPage(savePage, " Save ");
}

void TPreferencesFolder::SetupWindow() {
  TBookMarkFolder::SetupWindow();
  SetFontToChildren(GetHandle(), nullptr);
}

void TPreferencesFolder::CmHelp() {
  ShowHelpTopic(*this, CurrentPage() == savePage ? kHelpSettingsSave : kHelpSettingsShow);
}

void TPreferencesFolder::CmOk() {
  const int oldMaximum = undo_->NStepUndoMax;
  if (!showPage->Copy() || !savePage->Copy()) return;
  if (undo_->NStepUndoMax != oldMaximum) {
    // The saved steps sit in the slots of the old ring: they are let go, the
    // ring starts anew with the next step.
    for (int slot = 0; slot <= std::max(oldMaximum, undo_->NStepUndoMax); ++slot)
      DeleteFileIfExists(undo_->UndoFileName(slot));
    undo_->UndoCounter = 0;
    undo_->RedoLimit = 0;
    undo_->UndoLabels.Allocate(0, 0);
  }
  CloseWindow(IDOK);
}

void TPreferenceShowDlg::SetControlColors() {
  TBookMarkDlg::SetControlColors();
  TextColor = PropertiesTextColor(CtlType, CtlId, TextColor);
}

void TPreferenceSaveDlg::SetControlColors() {
  TBookMarkDlg::SetControlColors();
  TextColor = PropertiesTextColor(CtlType, CtlId, TextColor);
}

void TPreferencesFolder::SetControlColors() {
  TBookMarkFolder::SetControlColors();
  TextColor = PropertiesTextColor(CtlType, CtlId, TextColor);
}
