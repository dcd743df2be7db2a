#include "platform/controls/message_box_reports.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/controls/message_box.h"
#include "platform/win/message_beep.h"

namespace {

// The core's reports as the user sees them: the same texts and captions,
// with the button set and icon of each kind.
TEST(MessageBoxReports, EachKindIsTheMessageBoxTheProgramShows) {
  std::vector<MessageBoxRequest> shown;
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    shown.push_back(r);
    return (r.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
  });
  InstallMessageBoxReports();
  ReportWarning("The file is damaged", "Warning");
  const bool yes = AskYesNo("n-bk7\n\nContinue?", "Warning: bad glass");
  ReportInformation("Not enough memory", " Memory ");
  const int beeps = MessageBeepCount();
  ReportBeep(kSimpleBeep);
  SetReportSink(nullptr);
  SetMessageBoxAnswerer({});

  EXPECT_FALSE(yes);
  EXPECT_EQ(MessageBeepCount(), beeps + 1);
  ASSERT_EQ(shown.size(), 3u);
  struct Expected {
    const char* text;
    const char* caption;
    UINT type;
  };
  const Expected expected[] = {
      {"The file is damaged", "Warning", MB_OK | MB_ICONEXCLAMATION},
      {"n-bk7\n\nContinue?", "Warning: bad glass", MB_YESNO | MB_ICONEXCLAMATION},
      {"Not enough memory", " Memory ", MB_OK | MB_ICONINFORMATION},
  };
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].owner, nullptr);
    EXPECT_EQ(shown[i].text, expected[i].text);
    EXPECT_EQ(shown[i].caption, expected[i].caption);
    EXPECT_EQ(shown[i].type, expected[i].type);
  }
}

}  // namespace
