#pragma once
// How a movie's frames are stored, as the user chose it for the movie.

enum class TMovieCompressor {
  FullFrames,  // the DIB's own rows, bit for bit
  MotionJpeg,  // each frame a JPEG of its own
};

struct TMovieCompression {
  static constexpr int kDefaultQuality = 90;  // libjpeg's scale, 1..100
  TMovieCompressor compressor = TMovieCompressor::FullFrames;
  int quality = kDefaultQuality;  // of Motion JPEG
};
