// The clipboard between our program and other X programs: xclip puts text
// on CLIPBOARD as a user copying in another program would, and we paste it
// through the clipboard calls; what we copy, others paste. Our text is
// Windows-1252 with "\r\n" line ends, X text UTF-8 with "\n".
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include "platform/testing/run_queue.h"
#include "platform/win/display.h"
#include "platform/win/win.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/x11_session.h"
#include "tests/support/x_probe.h"
#include "tests/support/xvfb_server.h"

namespace {

constexpr std::chrono::seconds kPatience{15};

class X11Clipboard : public X11Session {
 protected:
  void SetUp() override {
    X11Session::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!OnPath("xclip")) GTEST_SKIP() << "xclip is not installed";
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "X11ClipboardOwner";
    RegisterClass(&wc);
    owner = CreateWindow("X11ClipboardOwner", "Clipboard", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                         nullptr);
    ASSERT_NE(owner, nullptr);
  }
  void TearDown() override {
    if (owner) DestroyWindow(owner);
    X11Session::TearDown();
  }

  // Another program copies text (its bytes as given: UTF-8).
  void OtherProgramCopies(const std::string& utf8) {
    const std::string file = scratch.path().string() + "/copied.txt";
    std::ofstream(file, std::ios::binary) << utf8;
    // xclip serves the text from the background.
    ASSERT_EQ(RunWithDisplay(server->DisplayName(), {"xclip", "-selection", "clipboard", "-i", file}), 0);
  }

  std::optional<std::string> Paste() {
    if (!OpenClipboard(owner)) return std::nullopt;
    std::optional<std::string> text = GetClipboardData(CF_TEXT);
    CloseClipboard();
    return text;
  }

  // Waits until the paste gives the expected text, reading X events between
  // tries as the program's loop would: the other program's copy is done
  // once it owns the clipboard. Then text is on offer.
  std::optional<std::string> PasteWhen(const std::string& expected) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::optional<std::string> text;
    while (std::chrono::steady_clock::now() < deadline) {
      RunUntilIdle();
      text = Paste();
      if (text == expected) break;
      CurrentDisplay()->ReadEvents(20);
    }
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    return text;
  }

  void Copy(const std::string& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, text);
    CloseClipboard();
  }

  std::optional<std::string> OtherProgramPastes() {
    probe->AskClipboardText();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      RunUntilIdle();
      if (auto reply = probe->ClipboardReply()) return reply;
      CurrentDisplay()->ReadEvents(20);
    }
    return std::nullopt;
  }

  ScratchDirectory scratch;
  HWND owner = nullptr;
};

TEST_F(X11Clipboard, TextAnotherProgramCopiedIsPastedInOurCharacterSetAndLineEnds) {
  const struct {
    const char* copied;  // UTF-8, "\n"
    const char* pasted;  // Windows-1252, "\r\n"
  } cases[] = {
      {"n = 1.5168", "n = 1.5168"},
      {"BK7\tSchott\nF2\tSchott\n", "BK7\tSchott\r\nF2\tSchott\r\n"},
      {"\xCE\xBB = 0.5876 \xC2\xB5m \xC2\xB1 1\xC2\xB0", "? = 0.5876 \xB5m \xB1 1\xB0"},  // λ has no 1252 form
      {"\xE2\x80\x9C" "Cooke\xE2\x80\x9D \xE2\x82\xAC", "\x93" "Cooke\x94 \x80"},        // “ ” €
  };
  for (const auto& c : cases) {
    OtherProgramCopies(c.copied);
    EXPECT_EQ(PasteWhen(c.pasted), std::optional<std::string>(c.pasted)) << c.copied;
  }
}

TEST_F(X11Clipboard, AfterAnotherProgramCopiesOurOwnEarlierTextIsGone) {
  Copy("ours");
  EXPECT_EQ(Paste(), std::optional<std::string>("ours"));
  OtherProgramCopies("theirs");
  EXPECT_EQ(PasteWhen("theirs"), std::optional<std::string>("theirs"));
  Copy("ours again");
  EXPECT_EQ(Paste(), std::optional<std::string>("ours again"));
}

TEST_F(X11Clipboard, WhatWeCopyOthersPasteAsUtf8WithTheirLineEnds) {
  Copy("Cooke triplet\r\n\xB5m \xB1 0.5\xB0\r\n\x93" "f/4\x94");
  EXPECT_EQ(OtherProgramPastes(),
            std::optional<std::string>("Cooke triplet\n\xC2\xB5m \xC2\xB1 0.5\xC2\xB0\n\xE2\x80\x9C" "f/4\xE2\x80\x9D"));
}

}  // namespace
