#include "platform/controls/message_box.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, AnswererSeesTheRequestAndChoosesTheButton) {
  MessageBoxRequest seen{};
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    seen = r;
    return IDNO;
  });
  EXPECT_EQ(MessageBox(nullptr, "Save Optical System?", "Warning", MB_YESNOCANCEL), IDNO);
  EXPECT_EQ(seen.text, "Save Optical System?");
  EXPECT_EQ(seen.caption, "Warning");
  EXPECT_EQ(seen.type, MB_YESNOCANCEL);
  SetMessageBoxAnswerer({});
}

TEST(MessageBox, WithoutAnAnswererTheDefaultButtonIsTaken) {
  struct Case {
    UINT type;
    int answer;
  };
  const Case cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNOCANCEL | MB_ICONQUESTION, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageBox(nullptr, "text", "caption", c.type), c.answer);
}

}  // namespace
