#include "platform/win/registered_message.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RegisteredMessageTest, NamesGetNumbersFromC000OnAgreeingWithoutRegardToCase) {
  const UINT lens = RegisterWindowMessage("ruv lens moved");
  const UINT glass = RegisterWindowMessage("ruv glass chosen");
  EXPECT_GE(lens, 0xC000u);
  EXPECT_LE(lens, 0xFFFFu);
  EXPECT_GE(glass, 0xC000u);
  EXPECT_NE(lens, glass);

  const struct {
    const char* name;
    UINT expected;
  } cases[] = {
      {"ruv lens moved", lens},
      {"RUV LENS MOVED", lens},
      {"Ruv Glass Chosen", glass},
      {"", 0u},
      {nullptr, 0u},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(RegisterWindowMessage(k.name), k.expected) << (k.name ? k.name : "(null)");
  }
}

}  // namespace
