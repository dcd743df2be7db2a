// Window titles as the window manager of a real X server (Xvfb) reads them:
// our titles are Windows-1252, the names X keeps are UTF-8 (the newer
// _NET_WM names) and Latin-1 (the older WM_NAME and WM_ICON_NAME).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/testing/run_queue.h"
#include "platform/win/win.h"
#include "tests/support/x11_session.h"
#include "tests/support/x_probe.h"
#include "tests/support/x_pump.h"

namespace {

struct Name {
  const char* property;
  const char* type;
  std::string bytes;
};

// Waits until the window's properties hold the names, and reports any that
// does not.
void ExpectNames(const XProbe& probe, unsigned long xid, const std::string& title,
                 const Name (&names)[4]) {
  const auto holds = [&](const Name& n) {
    const std::optional<XProbe::TextProperty> text = probe.Text(xid, n.property);
    return text && text->type == n.type && text->bytes == n.bytes;
  };
  PumpUntil([&] {
    for (const Name& n : names)
      if (!holds(n)) return false;
    return true;
  });
  for (const Name& n : names) {
    const std::optional<XProbe::TextProperty> text = probe.Text(xid, n.property);
    ASSERT_TRUE(text.has_value()) << n.property << " of \"" << title << "\"";
    EXPECT_EQ(text->type, n.type) << n.property;
    EXPECT_EQ(text->bytes, n.bytes) << n.property;
  }
}

class X11Titles : public X11Session {};

TEST_F(X11Titles, ReachTheWindowManagerAsUtf8AndLatin1AndFollowSetWindowText) {
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "X11TitleTest";
  RegisterClass(&wc);

  // Degree sign and é are in Latin-1 too; the en dash and the euro sign
  // only in Windows-1252 and UTF-8.
  const std::string first = "Lens at 20\xB0" "C \x96 verre \xE9tal\x80";
  const HWND frame = CreateWindow("X11TitleTest", first.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                                  30, 240, 120, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(frame, nullptr);
  RunUntilIdle();
  const unsigned long xid = x11->XWindowOf(frame);
  ASSERT_NE(xid, 0u);
  const std::string utf8 = "Lens at 20\xC2\xB0" "C \xE2\x80\x93 verre \xC3\xA9tal\xE2\x82\xAC";
  const std::string latin1 = "Lens at 20\xB0" "C ? verre \xE9tal?";
  ExpectNames(*probe, xid, first,
              {{"_NET_WM_NAME", "UTF8_STRING", utf8},
               {"_NET_WM_ICON_NAME", "UTF8_STRING", utf8},
               {"WM_NAME", "STRING", latin1},
               {"WM_ICON_NAME", "STRING", latin1}});

  const std::string second = "Spot diagram \xC5ngstr\xF6m";
  SetWindowText(frame, second.c_str());
  RunUntilIdle();
  ExpectNames(*probe, xid, second,
              {{"_NET_WM_NAME", "UTF8_STRING", "Spot diagram \xC3\x85ngstr\xC3\xB6m"},
               {"_NET_WM_ICON_NAME", "UTF8_STRING", "Spot diagram \xC3\x85ngstr\xC3\xB6m"},
               {"WM_NAME", "STRING", second},
               {"WM_ICON_NAME", "STRING", second}});

  DestroyWindow(frame);
}

}  // namespace
