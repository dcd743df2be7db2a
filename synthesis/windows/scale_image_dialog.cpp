#include "synthesis/windows/scale_image_dialog.h"

#include <algorithm>
#include <cmath>

#include "editor/windows/scale_text.h"
#include "platform/controls/message_box.h"
#include "platform/system/report_sink.h"
#include "resources/synthesis_ids.h"
#include "synthesis/windows/colour_picture.h"
#include "ui/dialogs/multi_edit.h"

namespace {

// The widest view the zoom may give, in image sizes; the narrowest keeps two
// image pixels across.
constexpr float kWidestView = 1000.0f;
constexpr int kNarrowestView = 2;

}  // namespace

DEFINE_RESPONSE_TABLE1(TScaleImageDlg, TColorDlg)
  EV_COMMAND(IDC_SCALE_IMAGE_APPLY, ApplyScale),
  EV_COMMAND(IDOK, CmOk),
END_RESPONSE_TABLE;

TScaleImageDlg::TScaleImageDlg(TColorPicture* picture, float* zoom)
    : TColorDlg(picture, "ScaleImageDlg"), Edits(std::make_unique<TMultiEdit>(this)),
      Picture(picture), Zoom(zoom) {
  Edits->AddEdit(IDC_SCALE_IMAGE_N, &N, 'f', "%g");
}

TScaleImageDlg::~TScaleImageDlg() = default;

void TScaleImageDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  Edits->SetupColors(kFocusFieldColor, kFocusFieldTextColor);
  ReadScale();
  SetFontToChildren(GetHandle(), nullptr);
}

void TScaleImageDlg::ReadScale() {
  N = ViewScaleDenominator(*Picture);
  Edits->TransferToControls();
  // The N as the field shows it, so that an untouched field is known.
  Edits->TransferFromControls();
  ShownN = N;
}

void TScaleImageDlg::ApplyScale() { CmApply(); }

bool TScaleImageDlg::CmApply() {
  Edits->TransferFromControls();
  // The scale a zoom gives moves in steps of whole image pixels, so the
  // scale shown is near the N typed, not equal to it: an Ok after Apply,
  // with the field as Apply left it, keeps the zoom. So does a scale of 0.
  if (N == ShownN) return true;
  const float current = ViewScaleDenominator(*Picture);
  const float factor = N == 0.0f ? 1.0f : current / N;
  const float zoom = *Zoom * factor;
  // A negative scale would turn the view inside out; a scale far beyond the
  // image's size leaves no pixel to show, or a view no integer can hold.
  const int smallest = std::min(Picture->image->rgb.Nx(), Picture->image->rgb.Ny());
  const float largestZoom = static_cast<float>(std::max(smallest / kNarrowestView, 1));
  if (N < 0.0f || !std::isfinite(zoom) || zoom < 1.0f / kWidestView || zoom > largestZoom) {
    ReportWarning(N < 0.0f ? "The scale must be a positive number."
                           : "The scale is out of the range this picture can show.",
                  "Scale");
    ReadScale();
    return false;
  }
  *Zoom = zoom;
  Picture->Redraw(1);
  ReadScale();
  return true;
}

void TScaleImageDlg::CmOk() {
  if (CmApply()) CloseWindow(IDOK);
}
