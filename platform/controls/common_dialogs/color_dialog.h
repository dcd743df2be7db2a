#pragma once
// The colour dialog: a colour is picked from the basic or the custom
// colours, or (with the dialog opened in full) typed as red, green and blue
// and then added to the custom colours in the slot last clicked.

#include <array>
#include <string>

#include "platform/controls/common_dialogs/choose_color.h"
#include "platform/controls/common_dialogs/common_dialog.h"

class ColorDialog : public CommonDialog {
 public:
  static constexpr int kBasicColorCount = 48;  // 6 rows of 8
  static constexpr int kMaxColorValue = 255;
  static const std::array<COLORREF, kBasicColorCount>& BasicColors();

  explicit ColorDialog(CHOOSECOLOR& cc);

  COLORREF color() const { return color_; }
  const std::array<COLORREF, kCustomColorCount>& customColors() const { return custom_; }
  int customSlot() const { return slot_; }
  bool fullOpen() const { return fullOpen_; }
  bool canOpenFull() const { return (cc_.Flags & CC_PREVENTFULLOPEN) == 0; }

  void SelectBasicColor(int index);
  void SelectCustomColor(int index);
  // "Define Custom Colors >>": shows the fields of the full dialog.
  void DefineCustomColors();
  enum class Channel { Red, Green, Blue };
  // A value typed in one of the fields: a whole number from 0 to 255.
  void TypeColorValue(Channel channel, const std::string& text);
  void AddToCustomColors();
  void PressOk() override;

 protected:
  void ShowIn(HWND dialog) override;
  void Command(HWND dialog, int id, int code) override;
  bool DrawItem(HWND dialog, const DRAWITEMSTRUCT& item) override;

 private:
  CHOOSECOLOR& cc_;
  COLORREF color_;
  std::array<COLORREF, kCustomColorCount> custom_{};
  int slot_ = 0;
  bool fullOpen_;
};
