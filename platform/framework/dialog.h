#pragma once
// TDialog: a dialog made from a template of the resource scripts, modal
// (Execute) or modeless (Create). Control objects constructed with the
// dialog as parent and a control id are bound to the template's controls
// when the dialog is set up, before WM_INITDIALOG ends.

#include <string>

#include "platform/controls/dialog.h"
#include "platform/framework/window.h"

class TDialog : virtual public TWindow {
 public:
  TDialog(TWindow* parent, const char* resId, TModule* module = nullptr);
  TDialog(TWindow* parent, int resId, TModule* module = nullptr);
  ~TDialog() override;

  bool Create() override;  // modeless
  virtual int Execute();   // modal: the result of CloseWindow or EndDialog
  void CloseWindow(int retVal = 2) override;
  void Destroy(int retVal = 2) override;
  const char* GetClassName() override;
  bool IsModal() const { return Modal; }
  const char* GetTemplateName() const { return TemplateName; }

  // Set-up when WM_INITDIALOG arrives: the children are bound, then true
  // lets the dialog manager give the focus to the first tab stop.
  virtual bool EvInitDialog(HWND hWndFocus);
  // Called for every message the tables leave; true when it was handled.
  virtual bool DialogFunction(UINT msg, WPARAM wParam, LPARAM lParam);

  void CmOk();
  void CmCancel();

 protected:
  TDialog();
  void Init(const char* resId);

 private:
  friend INT_PTR RuvDialogProc(HWND, UINT, WPARAM, LPARAM);
  const char* TemplateName = nullptr;  // a name we copy, or a number
  std::string TemplateCopy;
  bool Modal = false;

  DECLARE_RESPONSE_TABLE(TDialog);
};

INT_PTR RuvDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
