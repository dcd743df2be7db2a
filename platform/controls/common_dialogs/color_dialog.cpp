#include "platform/controls/common_dialogs/color_dialog.h"

#include <algorithm>
#include <charconv>

#include "platform/controls/message_box.h"

namespace {

constexpr const char* kColorTemplate = "CHOOSECOLORDLG";

std::string TemplateName(const CHOOSECOLOR& cc) {
  if ((cc.Flags & CC_ENABLETEMPLATE) && cc.lpTemplateName) return cc.lpTemplateName;
  return kColorTemplate;
}

}  // namespace

const std::array<COLORREF, ColorDialog::kBasicColorCount>& ColorDialog::BasicColors() {
  // Light tints, full hues, darker shades and greys, a row each, so that
  // neighbouring columns are neighbouring hues.
  static const std::array<COLORREF, kBasicColorCount> colors = {
      RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),
      RGB(128, 255, 255), RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255),
      RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(128, 255, 0),   RGB(0, 255, 64),
      RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192), RGB(255, 0, 255),
      RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
      RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),
      RGB(128, 0, 0),     RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),
      RGB(0, 0, 255),     RGB(0, 0, 160),     RGB(128, 0, 128),   RGB(128, 0, 255),
      RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),      RGB(0, 64, 64),
      RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
      RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128),
      RGB(64, 128, 128),  RGB(192, 192, 192), RGB(64, 64, 64),    RGB(255, 255, 255),
  };
  return colors;
}

ColorDialog::ColorDialog(CHOOSECOLOR& cc)
    : CommonDialog(cc.hwndOwner, "Color", TemplateName(cc)),
      cc_(cc),
      color_((cc.Flags & CC_RGBINIT) ? cc.rgbResult : RGB(0, 0, 0)),
      fullOpen_((cc.Flags & CC_FULLOPEN) && !(cc.Flags & CC_PREVENTFULLOPEN)) {
  std::copy(cc.lpCustColors, cc.lpCustColors + kCustomColorCount, custom_.begin());
}

void ColorDialog::SelectBasicColor(int index) {
  if (index < 0 || index >= kBasicColorCount) return;
  color_ = BasicColors()[static_cast<std::size_t>(index)];
}

void ColorDialog::SelectCustomColor(int index) {
  if (index < 0 || index >= kCustomColorCount) return;
  slot_ = index;
  color_ = custom_[static_cast<std::size_t>(index)];
}

void ColorDialog::DefineCustomColors() {
  if (canOpenFull()) fullOpen_ = true;
}

void ColorDialog::TypeColorValue(Channel channel, const std::string& text) {
  if (!fullOpen_) return;
  int value = -1;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || rest != end || value < 0 || value > kMaxColorValue) {
    Tell("Enter a whole number from 0 to 255.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  BYTE r = GetRValue(color_), g = GetGValue(color_), b = GetBValue(color_);
  const BYTE v = static_cast<BYTE>(value);
  switch (channel) {
    case Channel::Red:
      r = v;
      break;
    case Channel::Green:
      g = v;
      break;
    case Channel::Blue:
      b = v;
      break;
  }
  color_ = RGB(r, g, b);
}

void ColorDialog::AddToCustomColors() {
  if (!fullOpen_) return;
  custom_[static_cast<std::size_t>(slot_)] = color_;
  slot_ = (slot_ + 1) % kCustomColorCount;
}

void ColorDialog::PressOk() {
  cc_.rgbResult = color_;
  std::copy(custom_.begin(), custom_.end(), cc_.lpCustColors);
  End(true);
}
