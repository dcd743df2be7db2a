#include "platform/framework/choose_color_dialog.h"

#include "platform/controls/common_dialogs/choose_color.h"
#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/message_box.h"

TChooseColorDialog::TChooseColorDialog(TWindow* parent, TData& data, const char*, const char*, TModule*)
    : Parent(parent), Data(data) {}

int TChooseColorDialog::Execute() {
  CHOOSECOLOR cc;
  cc.hwndOwner = Parent ? Parent->HWindow : nullptr;
  cc.rgbResult = Data.Color;
  cc.lpCustColors = Data.CustColors;
  cc.Flags = Data.Flags;
  const BOOL chosen = ::ChooseColor(&cc);
  if (chosen) Data.Color = cc.rgbResult;
  Data.Error = chosen ? 0 : ::CommDlgExtendedError();
  return chosen ? IDOK : IDCANCEL;
}
