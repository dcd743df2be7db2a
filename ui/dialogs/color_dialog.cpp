#include "ui/dialogs/color_dialog.h"

#include "platform/controls/control_colors.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

}  // namespace

DEFINE_RESPONSE_TABLE1(TColorDlg, TDialog)
  EV_WM_CTLCOLOR,
END_RESPONSE_TABLE;

TColorDlg::TColorDlg(TWindow* parent, const char* resId, TModule* module)
    : TDialog(parent, resId, module) {
  MakeBrushes();
}

TColorDlg::TColorDlg(TWindow* parent, int resId, TModule* module)
    : TDialog(parent, resId, module) {
  MakeBrushes();
}

void TColorDlg::MakeBrushes() {
  GreyBrush = CreateSolidBrush(kGrey);
  WhiteBrush = CreateSolidBrush(kWhite);
}

TColorDlg::~TColorDlg() {
  DeleteObject(GreyBrush);
  DeleteObject(WhiteBrush);
}

void TColorDlg::SetControlColors() {
  TextColor = kBlack;
  if (CtlType == CTLCOLOR_EDIT || CtlType == CTLCOLOR_LISTBOX) {
    BkColor = kWhite;
    CtlBrush = WhiteBrush;
  } else {
    BkColor = kGrey;
    CtlBrush = GreyBrush;
  }
}

void TColorDlg::SetDialogBrush() { DlgBrush = GreyBrush; }

HBRUSH TColorDlg::EvCtlColor(HDC dc, HWND control, UINT ctlColorCode) {
  switch (ctlColorCode) {
    case CTLCOLOR_DLG:
      SetDialogBrush();
      return DlgBrush;
    case CTLCOLOR_EDIT:
    case CTLCOLOR_LISTBOX:
    case CTLCOLOR_BTN:
    case CTLCOLOR_STATIC:
      CtlType = static_cast<WORD>(ctlColorCode);
      CtlId = GetDlgCtrlID(control);
      SetControlColors();
      ::SetBkColor(dc, BkColor);
      ::SetTextColor(dc, TextColor);
      return CtlBrush;
    default:
      return TDialog::EvCtlColor(dc, control, ctlColorCode);
  }
}

void SetFontToChildren(HWND window, HFONT font) {
  if (!window) return;
  if (!font) font = reinterpret_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  HWND child = GetWindow(window, GW_CHILD);
  while (child) {
    HWND next = GetWindow(child, GW_HWNDNEXT);
    SendMessage(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetFontToChildren(child, nullptr);
    child = next;
  }
}
