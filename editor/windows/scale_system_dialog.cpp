#include "editor/windows/scale_system_dialog.h"

#include "editor/scale_system_ids.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/optical_editor.h"
#include "editor/windows/scale_text.h"
#include "platform/controls/message_box.h"
#include "ui/dialogs/multi_edit.h"

namespace {

constexpr COLORREF kEditBackground = 0xC00000;
// The view's scale moves with the scroll bars and margins the first pass
// changes: a second pass lands on the scale asked for.
constexpr int kPasses = 2;

}  // namespace

void ScaleExtents(double bounds[4], float wanted, float current) {
  if (current <= 0.0f) return;
  const float f = wanted / current;
  float d = (f - 1.0f) * static_cast<float>(bounds[1] - bounds[0]) / 2.0f;
  bounds[0] = static_cast<float>(bounds[0]) - d;
  bounds[1] = static_cast<float>(bounds[1]) + d;
  d = (f - 1.0f) * static_cast<float>(bounds[3] - bounds[2]) / 2.0f;
  bounds[2] = static_cast<float>(bounds[2]) - d;
  bounds[3] = static_cast<float>(bounds[3]) + d;
}

DEFINE_RESPONSE_TABLE1(TScaleSystemDlg, TColorDlg)
  EV_COMMAND(IDC_SCALE_APPLY, CmApply),
  EV_COMMAND(IDOK, CmOk),
END_RESPONSE_TABLE;

TScaleSystemDlg::TScaleSystemDlg(TOpticalEditor* editor)
    : TColorDlg(editor, "ScaleSystemDlg"), Edits(std::make_unique<TMultiEdit>(this)), Editor(editor) {
  Edits->AddEdit(IDC_SCALE_DENOMINATOR, &N, 'f', "%g");
}

TScaleSystemDlg::~TScaleSystemDlg() = default;

void TScaleSystemDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  Edits->SetupColors(kEditBackground, 0);
  TransferScale();
}

void TScaleSystemDlg::TransferScale() {
  if (Editor) N = ViewScaleDenominator(*Editor->View());
  Edits->TransferToControls();
}

void TScaleSystemDlg::CmApply() {
  Edits->TransferFromControls();
  if (N == 0.0f) N = 1.0f;
  if (!Editor) return;
  TEditGraph& view = *Editor->View();
  for (int pass = 0; pass < kPasses; ++pass) {
    Editor->Document().ChangeEditingState(
        [&](TSystemImage& system) { ScaleExtents(system.Bounds, N, ViewScaleDenominator(view)); });
    Editor->DrawPlain();
    Editor->UpdateEditorCaption();
  }
}

void TScaleSystemDlg::CmOk() {
  CmApply();
  CloseWindow(IDOK);
}
