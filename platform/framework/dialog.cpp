#include "platform/framework/dialog.h"

#include "platform/controls/message_box.h"
#include "platform/framework/module.h"
#include "platform/resources/resource_name.h"

DEFINE_RESPONSE_TABLE1(TDialog, TWindow)
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmCancel),
END_RESPONSE_TABLE;

INT_PTR RuvDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<TDialog*>(lParam);
    if (dialog->HWindow != hwnd) dialog->AttachHandle(hwnd);
    return dialog->EvInitDialog(reinterpret_cast<HWND>(wParam)) ? TRUE : FALSE;
  }
  TWindow* window = TWindow::FromHandle(hwnd);
  auto* dialog = dynamic_cast<TDialog*>(window);
  return dialog && dialog->DialogFunction(msg, wParam, lParam) ? TRUE : FALSE;
}

TDialog::TDialog() = default;

TDialog::TDialog(TWindow* parent, const char* resId, TModule* module) {
  TWindow::Init(parent, nullptr, module);
  Init(resId);
}

TDialog::TDialog(TWindow* parent, int resId, TModule* module)
    : TDialog(parent, MAKEINTRESOURCE(resId), module) {}

void TDialog::Init(const char* resId) {
  ClearFlag(wfAutoCreate);
  if (resId && !IS_INTRESOURCE(resId)) {
    TemplateCopy = resId;
    TemplateName = TemplateCopy.c_str();
  } else {
    TemplateName = resId;
  }
}

TDialog::~TDialog() = default;

const char* TDialog::GetClassName() { return kDialogClassName; }

bool TDialog::Create() {
  if (HWindow) return true;
  Modal = false;
  HWND owner = Parent ? Parent->HWindow : nullptr;
  HWND hwnd = ::CreateDialogParam(GetModule() ? GetModule()->GetInstance() : nullptr, TemplateName,
                                  owner, RuvDialogProc, reinterpret_cast<LPARAM>(this));
  if (!hwnd) return false;
  SetFlag(wfFullyCreated);
  return true;
}

int TDialog::Execute() {
  Modal = true;
  HWND owner = Parent ? Parent->HWindow : nullptr;
  const INT_PTR result =
      ::DialogBoxParam(GetModule() ? GetModule()->GetInstance() : nullptr, TemplateName, owner,
                       RuvDialogProc, reinterpret_cast<LPARAM>(this));
  Modal = false;
  return static_cast<int>(result);
}

bool TDialog::EvInitDialog(HWND) {
  SetupWindow();
  return true;
}

bool TDialog::DialogFunction(UINT, WPARAM, LPARAM) { return false; }

void TDialog::CloseWindow(int retVal) {
  if (CanClose()) Destroy(retVal);
}

void TDialog::Destroy(int retVal) {
  if (!HWindow) return;
  if (Modal) {
    CleanupWindow();
    ::EndDialog(HWindow, retVal);
  } else {
    TWindow::Destroy(retVal);
  }
}

void TDialog::CmOk() { CloseWindow(IDOK); }

void TDialog::CmCancel() { Destroy(IDCANCEL); }
