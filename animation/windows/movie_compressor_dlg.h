#pragma once
// TMovieCompressorDlg: "Video Compression", the choice of how a new movie
// stores its frames: "Full frames (uncompressed)" or "Motion JPEG", with the
// compression quality (1 to 100) that only Motion JPEG uses. OK with a
// quality that is not a whole number in range says so and keeps the dialog
// open; Cancel chooses nothing.

#include "animation/movie_compression.h"
#include "platform/framework/dialog.h"

class TMovieCompressorDlg : public TDialog {
 public:
  static constexpr const char* kResource = "VIDEOCOMPRESSION";
  static constexpr const char* kFullFrames = "Full frames (uncompressed)";
  static constexpr const char* kMotionJpeg = "Motion JPEG";

  TMovieCompressorDlg(TWindow* parent, TMovieCompression& choice);

  void SetupWindow() override;
  void CmOk();
  void EvCompressorChange();

 private:
  void EnableQuality();

  TMovieCompression& choice;

  DECLARE_RESPONSE_TABLE(TMovieCompressorDlg);
};
