#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/controls/message_box.h"
#include "platform/framework/edit.h"
#include "platform/framework/validator.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/win/message_beep.h"
#include "tests/platform/controls/headless_screen.h"

namespace {

TEST(FilterValidator, AcceptsOnlyItsCharactersAndRanges) {
  TFilterValidator numbers("0-9+-.eE");
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {{"", true}, {"1.5e-3", true}, {"-42", true}, {"12a", false}, {"1 2", false}};
  for (const Case& c : cases) EXPECT_EQ(numbers.IsValid(c.text), c.valid) << c.text;
}

TEST(FilterValidator, AnEditDropsRefusedKeysAndReportsABadText) {
  UseHeadlessScreen();
  TWindow frame(nullptr, "Fields");
  frame.Attr.X = frame.Attr.Y = 0;
  frame.Attr.W = 200, frame.Attr.H = 100;
  auto* edit = new TEdit(&frame, 1, "", 5, 5, 120, 20);
  edit->SetValidator(new TFilterValidator("0-9+-.eE"));
  ASSERT_TRUE(frame.Create());
  const int beeps = MessageBeepCount();
  Type(edit->HWindow, "1.5x2");
  RunUntilIdle();
  EXPECT_EQ(edit->GetText(), "1.52");
  EXPECT_EQ(MessageBeepCount(), beeps + 1);

  std::string told;
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    told = r.text;
    return IDOK;
  });
  edit->SetText("abc");  // the program's own text is not filtered
  EXPECT_FALSE(edit->IsValid(true));
  EXPECT_EQ(told, "Invalid character in input");
  EXPECT_FALSE(frame.CanClose()) << "a window with a refused field stays open";
  SetMessageBoxAnswerer({});
}

}  // namespace
