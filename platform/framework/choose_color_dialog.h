#pragma once
// TChooseColorDialog: the colour dialog as an object, with the 16 custom
// colours kept by the caller between uses.

#include "platform/framework/window.h"

class TChooseColorDialog {
 public:
  struct TData {
    DWORD Flags = 0;
    DWORD Error = 0;
    COLORREF Color = 0;
    COLORREF* CustColors = nullptr;  // 16 colours
  };

  TChooseColorDialog(TWindow* parent, TData& data, const char* templateName = nullptr, const char* title = nullptr,
                     TModule* module = nullptr);
  // IDOK with TData::Color the colour chosen, else IDCANCEL.
  int Execute();

 private:
  TWindow* Parent;
  TData& Data;
};
