#pragma once
// Message boxes answered by their default button and the compressor choice
// answered as a user would, both written down, so a test reads what the
// user would have been told and chose.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "animation/windows/movie_compressor_dlg.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/win/win.h"
#include "resources/animation_ids.h"

class MessageLog {
 public:
  MessageLog() {
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      text += r.caption + ": " + r.text + "\n";
      return MessageBoxDefaultAnswer(r.type);
    });
    WhenDialogOpens(
        TMovieCompressorDlg::kResource,
        [this](HWND dialog) {
          const bool jpeg = compressor == TMovieCompressor::MotionJpeg;
          SendDlgItemMessage(dialog, IDC_MOVIE_COMPRESSOR, CB_SETCURSEL, jpeg ? 1 : 0, 0);
          if (jpeg) SetDlgItemInt(dialog, IDC_MOVIE_QUALITY, static_cast<UINT>(quality), FALSE);
          text += std::string("Video Compression: ") +
                  (jpeg ? TMovieCompressorDlg::kMotionJpeg : TMovieCompressorDlg::kFullFrames) + "\n";
          const bool cancel = cancelCompressor > 0;
          if (cancel) --cancelCompressor;
          PostMessage(dialog, WM_COMMAND, cancel ? IDCANCEL : IDOK, 0);
        },
        INT_MAX);
  }
  ~MessageLog() {
    SetMessageBoxAnswerer({});
    ClearDialogScripts();
  }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;
  // Everything told so far, emptied.
  std::string Take() {
    std::string t;
    t.swap(text);
    return t;
  }

  std::string text;
  int cancelCompressor = 0;  // the next n compressor choices are cancelled
  TMovieCompressor compressor = TMovieCompressor::FullFrames;
  int quality = TMovieCompression::kDefaultQuality;
};
