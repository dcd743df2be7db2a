#include "platform/controls/common_dialogs/find_replace_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/find_replace.h"
#include "platform/win/registered_message.h"
#include "platform/win/window.h"

namespace {

// What the owner saw of each registered message.
struct Notice {
  DWORD flags;
  std::string findWhat;
  std::string replaceWith;
};

std::vector<Notice>& Notices() {
  static std::vector<Notice> notices;
  return notices;
}

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == RegisterWindowMessage(FINDMSGSTRING)) {
    const auto* fr = reinterpret_cast<const FINDREPLACE*>(lParam);
    Notices().push_back(
        {fr->Flags, fr->lpstrFindWhat, fr->lpstrReplaceWith ? fr->lpstrReplaceWith : ""});
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class FindReplaceTest : public ::testing::Test {
 protected:
  FindReplaceTest() {
    static const bool registered = [] {
      WNDCLASS wc;
      wc.lpfnWndProc = OwnerProc;
      wc.lpszClassName = "FindReplaceOwner";
      return RegisterClass(&wc) != 0;
    }();
    EXPECT_TRUE(registered);
    owner_ = CreateWindow("FindReplaceOwner", "Editor", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                          nullptr, nullptr, nullptr, nullptr);
    Notices().clear();
    fr_.hwndOwner = owner_;
    fr_.lpstrFindWhat = find_.data();
    fr_.wFindWhatLen = static_cast<WORD>(find_.size());
    fr_.lpstrReplaceWith = with_.data();
    fr_.wReplaceWithLen = static_cast<WORD>(with_.size());
  }
  ~FindReplaceTest() override { DestroyWindow(owner_); }

  HWND owner_;
  std::array<char, 8> find_{"lens"};
  std::array<char, 8> with_{};
  FINDREPLACE fr_;
};

TEST_F(FindReplaceTest, RegisteredMessagesAgreeByNameWithoutRegardToCase) {
  const UINT message = RegisterWindowMessage(FINDMSGSTRING);
  EXPECT_GE(message, 0xC000u);
  EXPECT_EQ(RegisterWindowMessage("COMMDLG_FINDREPLACE"), message);
  EXPECT_NE(RegisterWindowMessage("another message"), message);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST_F(FindReplaceTest, FindNextTellsTheOwnerTheTextAndOptions) {
  fr_.Flags = FR_DOWN;
  const HWND dialog = FindText(&fr_);
  ASSERT_NE(dialog, nullptr);
  FindReplaceDialog* d = FindReplaceDialog::Of(dialog);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->caption(), "Find");
  EXPECT_STREQ(d->templateName(), "FINDDLGORD");
  EXPECT_EQ(d->findWhat(), "lens");
  EXPECT_TRUE(d->down());
  d->PressFindNext();
  d->TypeFindWhat("surfaces");  // longer than the buffer: cut, terminated
  d->CheckMatchCase(true);
  d->SelectDirection(false);
  d->PressFindNext();
  d->TypeFindWhat("");
  d->PressFindNext();  // nothing to find: the button is greyed
  d->PressCancel();
  EXPECT_EQ(FindReplaceDialog::Of(dialog), nullptr);
  EXPECT_FALSE(IsWindow(dialog));
  ASSERT_EQ(Notices().size(), 3u);
  EXPECT_EQ(Notices()[0].flags, FR_FINDNEXT | FR_DOWN);
  EXPECT_EQ(Notices()[0].findWhat, "lens");
  EXPECT_EQ(Notices()[1].flags, FR_FINDNEXT | FR_MATCHCASE);
  EXPECT_EQ(Notices()[1].findWhat, "surface");
  EXPECT_EQ(Notices()[2].flags & FR_DIALOGTERM, FR_DIALOGTERM);
}

TEST_F(FindReplaceTest, ReplaceButtonsAndGreyedOptions) {
  fr_.Flags = FR_NOWHOLEWORD;
  const HWND dialog = ReplaceText(&fr_);
  ASSERT_NE(dialog, nullptr);
  FindReplaceDialog* d = FindReplaceDialog::Of(dialog);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->caption(), "Replace");
  d->CheckWholeWord(true);
  EXPECT_FALSE(d->wholeWord());
  d->TypeReplaceWith("prism");
  d->PressReplace();
  d->PressReplaceAll();
  const struct {
    DWORD flags;
    const char* with;
  } expected[] = {{FR_REPLACE | FR_DOWN | FR_NOWHOLEWORD, "prism"},
                  {FR_REPLACEALL | FR_DOWN | FR_NOWHOLEWORD, "prism"}};
  ASSERT_EQ(Notices().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(Notices()[i].flags, expected[i].flags) << i;
    EXPECT_EQ(Notices()[i].replaceWith, expected[i].with) << i;
  }
  // Destroying the owner takes the dialog with it.
  DestroyWindow(owner_);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(FindReplaceDialog::Of(dialog), nullptr);
}

TEST_F(FindReplaceTest, BadDataOpensNothing) {
  const struct {
    HWND owner;
    bool withBuffer;
    WORD replaceLength;
    DWORD error;
  } cases[] = {
      {nullptr, true, 8, CDERR_INITIALIZATION},
      {reinterpret_cast<HWND>(0x12345), true, 8, CDERR_INITIALIZATION},
      {owner_, false, 8, CDERR_INITIALIZATION},
      {owner_, true, 0, FRERR_BUFFERLENGTHZERO},
  };
  for (const auto& c : cases) {
    FINDREPLACE fr = fr_;
    fr.hwndOwner = c.owner;
    fr.wReplaceWithLen = c.replaceLength;
    if (!c.withBuffer) fr.lpstrReplaceWith = nullptr;
    EXPECT_EQ(ReplaceText(&fr), nullptr);
    EXPECT_EQ(CommDlgExtendedError(), c.error);
  }
  FINDREPLACE empty = fr_;
  empty.wFindWhatLen = 0;
  EXPECT_EQ(FindText(&empty), nullptr);
  EXPECT_EQ(CommDlgExtendedError(), FRERR_BUFFERLENGTHZERO);
  EXPECT_EQ(FindText(nullptr), nullptr);
}

}  // namespace
