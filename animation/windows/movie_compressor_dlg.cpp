#include "animation/windows/movie_compressor_dlg.h"

#include <cstdlib>

#include "animation/windows/avi_stream.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "resources/animation_ids.h"

namespace {

constexpr int kMinQuality = 1, kMaxQuality = 100;

// The quality as typed: a whole number in range, blanks around it allowed.
bool ReadQuality(const char* text, int& quality) {
  char* rest = nullptr;
  const long value = std::strtol(text, &rest, 10);
  if (rest == text) return false;
  while (*rest == ' ') ++rest;
  if (*rest != '\0' || value < kMinQuality || value > kMaxQuality) return false;
  quality = static_cast<int>(value);
  return true;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TMovieCompressorDlg, TDialog)
  EV_COMMAND(IDOK, CmOk),
  EV_CHILD_NOTIFY(IDC_MOVIE_COMPRESSOR, CBN_SELCHANGE, EvCompressorChange),
END_RESPONSE_TABLE;

TMovieCompressorDlg::TMovieCompressorDlg(TWindow* parent, TMovieCompression& chosen)
    : TDialog(parent, kResource), choice(chosen) {}

void TMovieCompressorDlg::SetupWindow() {
  TDialog::SetupWindow();
  // The list's order is the order of TMovieCompressor.
  SendDlgItemMessage(IDC_MOVIE_COMPRESSOR, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kFullFrames));
  SendDlgItemMessage(IDC_MOVIE_COMPRESSOR, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kMotionJpeg));
  SendDlgItemMessage(IDC_MOVIE_COMPRESSOR, CB_SETCURSEL, static_cast<WPARAM>(choice.compressor));
  SetDlgItemInt(IDC_MOVIE_QUALITY, static_cast<UINT>(choice.quality), false);
  EnableQuality();
}

void TMovieCompressorDlg::EnableQuality() {
  const bool jpeg = SendDlgItemMessage(IDC_MOVIE_COMPRESSOR, CB_GETCURSEL) ==
                    static_cast<LRESULT>(TMovieCompressor::MotionJpeg);
  ::EnableWindow(GetDlgItem(IDC_MOVIE_QUALITY_LABEL), jpeg);
  ::EnableWindow(GetDlgItem(IDC_MOVIE_QUALITY), jpeg);
}

void TMovieCompressorDlg::EvCompressorChange() { EnableQuality(); }

void TMovieCompressorDlg::CmOk() {
  const bool jpeg = SendDlgItemMessage(IDC_MOVIE_COMPRESSOR, CB_GETCURSEL) ==
                    static_cast<LRESULT>(TMovieCompressor::MotionJpeg);
  int quality = choice.quality;
  if (jpeg) {
    char text[32] = {};
    GetDlgItemText(IDC_MOVIE_QUALITY, text, sizeof text);
    if (!ReadQuality(text, quality)) {
      MessageBox("Compression quality must be a whole number from 1 to 100", "Video Compression",
                 MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  }
  choice.compressor = jpeg ? TMovieCompressor::MotionJpeg : TMovieCompressor::FullFrames;
  choice.quality = quality;
  TDialog::CmOk();
}

std::optional<TMovieCompression> ChooseMovieCompressor() {
  TMovieCompression choice;
  TMovieCompressorDlg dialog(nullptr, choice);
  if (dialog.Execute() != IDOK) return std::nullopt;
  return choice;
}
