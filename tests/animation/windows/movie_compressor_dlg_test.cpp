// The compressor choice as a user meets it: full frames offered first with
// the quality greyed, Motion JPEG with a quality of 1 to 100, a quality out
// of range told and the dialog kept, Cancel choosing nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/windows/avi_stream.h"
#include "animation/windows/movie_compressor_dlg.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/win/win.h"
#include "resources/animation_ids.h"

namespace {

std::string ItemText(HWND dialog, int index) {
  char text[64] = {};
  SendDlgItemMessage(dialog, IDC_MOVIE_COMPRESSOR, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text));
  return text;
}

void Choose(HWND dialog, int index) {
  SendDlgItemMessage(dialog, IDC_MOVIE_COMPRESSOR, CB_SETCURSEL, WPARAM(index), 0);
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDC_MOVIE_COMPRESSOR, CBN_SELCHANGE),
              reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_MOVIE_COMPRESSOR)));
}

class CompressorChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      told.push_back(r.caption + ": " + r.text);
      return MessageBoxDefaultAnswer(r.type);
    });
  }
  void TearDown() override {
    SetMessageBoxAnswerer({});
    EXPECT_EQ(UnansweredDialogs(), 0);
    ClearDialogScripts();
  }
  std::vector<std::string> told;
};

TEST_F(CompressorChoice, OffersBothAndTakesFullFramesByDefault) {
  WhenDialogOpens("Video Compression", [](HWND dialog) {
    EXPECT_EQ(SendDlgItemMessage(dialog, IDC_MOVIE_COMPRESSOR, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(ItemText(dialog, 0), "Full frames (uncompressed)");
    EXPECT_EQ(ItemText(dialog, 1), "Motion JPEG");
    EXPECT_EQ(SendDlgItemMessage(dialog, IDC_MOVIE_COMPRESSOR, CB_GETCURSEL, 0, 0), 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_MOVIE_QUALITY)));
    Choose(dialog, 1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_MOVIE_QUALITY)));
    EXPECT_EQ(GetDlgItemInt(dialog, IDC_MOVIE_QUALITY, nullptr, FALSE), UINT(TMovieCompression::kDefaultQuality));
    Choose(dialog, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_MOVIE_QUALITY)));
    PostMessage(dialog, WM_COMMAND, IDOK, 0);
  });
  const std::optional<TMovieCompression> chosen = ChooseMovieCompressor();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->compressor, TMovieCompressor::FullFrames);
  EXPECT_TRUE(told.empty());
}

TEST_F(CompressorChoice, AQualityOutOfRangeIsToldAndTheDialogStays) {
  int refusals = 0;
  WhenDialogOpens("Video Compression", [&](HWND dialog) {
    Choose(dialog, 1);
    for (const char* bad : {"0", "101", "abc", "", "50x", "-5"}) {
      SetDlgItemText(dialog, IDC_MOVIE_QUALITY, bad);
      SendMessage(dialog, WM_COMMAND, IDOK, 0);
      if (IsWindow(dialog)) ++refusals;
    }
    SetDlgItemText(dialog, IDC_MOVIE_QUALITY, " 75 ");
    PostMessage(dialog, WM_COMMAND, IDOK, 0);
  });
  const std::optional<TMovieCompression> chosen = ChooseMovieCompressor();
  EXPECT_EQ(refusals, 6);
  EXPECT_EQ(told, std::vector<std::string>(6, "Video Compression: Compression quality must be a whole number from 1 to 100"));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->compressor, TMovieCompressor::MotionJpeg);
  EXPECT_EQ(chosen->quality, 75);
}

TEST_F(CompressorChoice, CancelChoosesNothing) {
  WhenDialogOpens("Video Compression", [](HWND dialog) {
    Choose(dialog, 1);
    PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_FALSE(ChooseMovieCompressor());
}

}  // namespace
