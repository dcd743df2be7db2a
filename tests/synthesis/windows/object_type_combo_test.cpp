// The Object page's "Type" list as the user works it: a choice by mouse, or
// Enter and Escape from the keyboard, closes the dropped list.
#include <gtest/gtest.h>

#include "platform/controls/combo_box.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis_folder_fixture.h"

namespace {

TEST_F(SynthesisFolder, TypeListClosesOnAChoiceAndOnEnterOrEscape) {
  const HWND combo = folder_->objectPage->GetDlgItem(IDC_OBJECT_TYPE);
  ASSERT_NE(combo, nullptr);
  const auto dropped = [&] { return SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; };
  struct Case {
    int key;       // 0: the item is clicked
    int downs;     // Down presses (or the item clicked) after opening
    int expected;  // the type chosen afterwards
  } cases[] = {{VK_RETURN, 1, 1}, {VK_ESCAPE, 1, 1}, {VK_RETURN, 1, 2}, {0, 0, 0}};
  // Clicks a second apart: none of them is a double click.
  UseTestClock(true);
  for (const Case& c : cases) {
    AdvanceClock(1000);
    RECT field;
    GetClientRect(combo, &field);
    Click(combo, POINT{field.right / 2, field.bottom / 2});
    RunUntilIdle();
    ASSERT_TRUE(dropped()) << c.key;
    if (c.key) {
      for (int i = 0; i < c.downs; ++i) PressKey(VK_DOWN);
      PressKey(c.key);
    } else {
      RECT r;
      GetWindowRect(combo, &r);
      POINT at{(r.left + r.right) / 2, r.bottom + 4};  // the list's first item, just below the field
      const HWND list = WindowFromPoint(at);
      ASSERT_NE(list, nullptr);
      ASSERT_NE(list, combo);
      ScreenToClient(list, &at);
      Click(list, at);
    }
    RunUntilIdle();
    EXPECT_FALSE(dropped()) << c.key;
    EXPECT_EQ(folder_->objectType, c.expected) << c.key;
  }
  UseTestClock(false);
}

}  // namespace
