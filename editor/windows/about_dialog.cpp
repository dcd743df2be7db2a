#include "editor/windows/about_dialog.h"

#include "resources/new_element_ids.h"
#include "ui/dialogs/bitmap_button.h"

namespace {

// LoadBitmaps: one bitmap for every state of the button.
constexpr int kOneBitmap = 1;

}  // namespace

TAboutDlg::TAboutDlg(TWindow* parent, TModule* module)
    : TColorDlg(parent, "AboutDlg", module), Picture(new TBtn(this, IDC_ABOUT_PICTURE)) {}

TAboutDlg::~TAboutDlg() = default;

void TAboutDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  Picture->LoadBitmaps(0, kOneBitmap);
  SetDlgItemText(IDC_ABOUT_VERSION, kVersionLine);
}
