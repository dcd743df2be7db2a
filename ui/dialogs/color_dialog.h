#pragma once
// TColorDlg: the base of nearly every dialog. It answers the colour requests
// of the dialog and its controls through two hooks: without overrides a grey
// face, white edit fields and list boxes, grey buttons and static texts, and
// black text. A derived dialog colours single controls by overriding
// SetControlColors, calling this one first and looking at CtlId and CtlType.

#include "platform/framework/dialog.h"

class TColorDlg : public TDialog {
 public:
  TColorDlg(TWindow* parent, const char* resId, TModule* module = nullptr);
  TColorDlg(TWindow* parent, int resId, TModule* module = nullptr);
  ~TColorDlg() override;

  HBRUSH EvCtlColor(HDC dc, HWND control, UINT ctlColorCode);

 protected:
  virtual void SetControlColors();
  virtual void SetDialogBrush();

  // Scratch state of one colour request.
  int CtlId = 0;
  WORD CtlType = 0;
  COLORREF BkColor = 0;
  COLORREF TextColor = 0;
  HBRUSH CtlBrush = nullptr;
  HBRUSH DlgBrush = nullptr;
  HBRUSH GreyBrush = nullptr;
  HBRUSH WhiteBrush = nullptr;

 private:
  void MakeBrushes();

  DECLARE_RESPONSE_TABLE(TColorDlg);
};

// Gives every descendant of window, depth first, the font without redrawing;
// a null font means the stock variable-width font (and the levels below the
// direct children always get that one).
void SetFontToChildren(HWND window, HFONT font);
