#pragma once
// TPavi: the movie window. A top-level window, hidden until a movie is open,
// that shows the frames of an AVI written by TOAviStream (full frames or
// Motion JPEG) at 15 frames a
// second (1.5 times the movie's own 10), from the first again after the
// last, its client area sized to the movie. A file it cannot read leaves it
// hidden and says "Unable to open Movie". It lives until the user closes it.

#include <memory>
#include <string>
#include <vector>

#include "animation/windows/avi_movie.h"
#include "platform/framework/window.h"

class TPavi : public TWindow {
 public:
  static constexpr UINT kPlayTimer = 1;
  static constexpr int kShownPerSecond = 15;

  explicit TPavi(TWindow* parent);
  ~TPavi() override;

  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void OpenMovie(const char* fileName);

  int Playing() const { return playing; }
  // The stream position shown now.
  int Position() const { return position; }
  const TAviMovie& Movie() const { return movie; }
  // One period of the timer: the next position, back to the first after
  // the last.
  void Advance();

 protected:
  void EvSize(UINT sizeType, TSize& size);
  void EvTimer(UINT timerId);
  void EvClose();
  void EvDestroy();

 private:
  void CloseMovie();
  void FitToMovie();

  int playing = 0;
  int position = 0;
  TAviMovie movie;
  std::vector<std::uint8_t> info;  // BITMAPINFO of the frames, colour table included
  // The rows of the position last painted, and the JPEG decoded for them.
  int decodedPosition = -1;
  std::span<const std::uint8_t> rows;
  std::vector<std::uint8_t> decoded;

  DECLARE_RESPONSE_TABLE(TPavi);
};
