#include "platform/controls/common_dialogs/color_dialog.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/controls/common_dialogs/choose_color.h"
#include "tests/platform/common_dialogs/dialog_test_support.h"

namespace {

using Channel = ColorDialog::Channel;
constexpr COLORREF kGrey = RGB(192, 192, 192);

class ColorDialogTest : public ::testing::Test {
 protected:
  ColorDialogTest() {
    custom_.fill(kGrey);
    cc_.lpCustColors = custom_.data();
  }
  std::array<COLORREF, kCustomColorCount> custom_{};
  CHOOSECOLOR cc_;
};

TEST_F(ColorDialogTest, StartsFromTheCallersColourOnlyWithRgbInit) {
  const struct {
    DWORD flags;
    COLORREF expected;
  } cases[] = {{CC_RGBINIT, RGB(10, 20, 30)}, {0, RGB(0, 0, 0)}};
  for (const auto& c : cases) {
    cc_.Flags = c.flags;
    cc_.rgbResult = RGB(10, 20, 30);
    ScriptedUser<ColorDialog> user([&](ColorDialog& d) {
      EXPECT_EQ(d.caption(), "Color");
      EXPECT_EQ(d.color(), c.expected);
      d.PressOk();
    });
    ASSERT_TRUE(ChooseColor(&cc_));
    EXPECT_EQ(cc_.rgbResult, c.expected);
  }
}

TEST_F(ColorDialogTest, PickingBasicAndCustomColours) {
  custom_[5] = RGB(1, 2, 3);
  ScriptedUser<ColorDialog> user([](ColorDialog& d) {
    d.SelectBasicColor(8);
    EXPECT_EQ(d.color(), RGB(255, 0, 0));
    d.SelectBasicColor(ColorDialog::kBasicColorCount);  // off the grid: no change
    EXPECT_EQ(d.color(), RGB(255, 0, 0));
    d.SelectCustomColor(5);
    d.PressOk();
  });
  ASSERT_TRUE(ChooseColor(&cc_));
  EXPECT_EQ(cc_.rgbResult, RGB(1, 2, 3));
}

TEST_F(ColorDialogTest, DefiningACustomColourFillsTheClickedSlotThenTheNext) {
  ScriptedUser<ColorDialog> user([](ColorDialog& d) {
    d.TypeColorValue(Channel::Red, "200");
    EXPECT_EQ(d.color(), RGB(0, 0, 0)) << "the fields are hidden until the dialog opens in full";
    d.DefineCustomColors();
    ASSERT_TRUE(d.fullOpen());
    d.SelectCustomColor(3);
    d.TypeColorValue(Channel::Red, "200");
    d.TypeColorValue(Channel::Green, "100");
    d.TypeColorValue(Channel::Blue, "50");
    d.AddToCustomColors();
    EXPECT_EQ(d.customSlot(), 4);
    d.TypeColorValue(Channel::Blue, "255");
    d.AddToCustomColors();
    d.PressOk();
  });
  ASSERT_TRUE(ChooseColor(&cc_));
  EXPECT_EQ(cc_.rgbResult, RGB(200, 100, 255));
  EXPECT_EQ(custom_[3], RGB(200, 100, 50));
  EXPECT_EQ(custom_[4], RGB(200, 100, 255));
  EXPECT_EQ(custom_[2], kGrey);
  EXPECT_EQ(custom_[5], kGrey);
}

TEST_F(ColorDialogTest, ValuesOutsideZeroTo255AreRefusedWithAMessage) {
  cc_.Flags = CC_FULLOPEN | CC_RGBINIT;
  cc_.rgbResult = RGB(7, 8, 9);
  ScriptedUser<ColorDialog> user([](ColorDialog& d) {
    for (const char* text : {"256", "-1", "12a", "", "1e2"}) d.TypeColorValue(Channel::Green, text);
    d.PressOk();
  });
  ASSERT_TRUE(ChooseColor(&cc_));
  EXPECT_EQ(cc_.rgbResult, RGB(7, 8, 9));
  ASSERT_EQ(user.messages.size(), 5u);
  EXPECT_EQ(user.messages[0], "Enter a whole number from 0 to 255.");
}

TEST_F(ColorDialogTest, CancelAndPreventFullOpenKeepTheCustomColours) {
  cc_.Flags = CC_PREVENTFULLOPEN;
  ScriptedUser<ColorDialog> user([](ColorDialog& d) {
    d.DefineCustomColors();
    EXPECT_FALSE(d.fullOpen());
    d.AddToCustomColors();
    d.PressCancel();
  });
  EXPECT_FALSE(ChooseColor(&cc_));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  for (COLORREF c : custom_) EXPECT_EQ(c, kGrey);
}

TEST_F(ColorDialogTest, NoCustomColoursIsAnInitialisationError) {
  cc_.lpCustColors = nullptr;
  EXPECT_FALSE(ChooseColor(&cc_));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
}

}  // namespace
