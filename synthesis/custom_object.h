#pragma once
// TCustomObject: the test object a user composes from two ".bmp" pictures,
// a background and an object placed over it. The user sees the composition
// in its window (the background centred in an N x N area, the frame of the
// raster area) with the object in a window of its own dragged over it, its
// black pixels letting the background through. Calculate takes the framed
// area as the screen shows it and turns it into one brightness raster
// (r + 4.5907 g + 0.0601 b) or, for TV colours, three layers (blue, green,
// red at 0.4358, 0.5461 and 0.7 µm), the brightest sample scaled to 1.
// Without a composition window the same composition is formed in memory,
// the object centred on the frame.

#include <memory>
#include <vector>

#include "foundation/string_class.h"
#include "synthesis/test_image.h"
#include "synthesis/test_object.h"

class TBmpPicture;

struct TCompositionPixel {
  unsigned char r = 0, g = 0, b = 0;
};

// The composition as its window shows it on the screen.
class TCompositionView {
 public:
  virtual ~TCompositionView() = default;
  // The object's frame shown anew where the object holds it.
  virtual void ShowRasterFrame() = 0;
  // The area's pixels, composition pixels, row by row, as the screen shows
  // them with the object's window over the composition.
  virtual std::vector<TCompositionPixel> Capture(const TCellRect& area) = 0;
};

class TCustomObject : public TTestObject {
 public:
  explicit TCustomObject(TTestImage& run);
  ~TCustomObject() override;

  STRING objectFile;
  STRING backgroundFile;
  std::unique_ptr<TBmpPicture> background;
  std::unique_ptr<TBmpPicture> object;
  int compositionWidth = 256, compositionHeight = 256;
  int backgroundX = 0, backgroundY = 0;  // top-left of the background in the composition
  int objectX = 0, objectY = 0;          // top-left of the object, centred on the frame
  TCellRect frame;                       // the raster area, composition pixels
  TCompositionView* composition = nullptr;  // the window, while one shows the composition

  // Read the side's file; an empty name or an unreadable file leaves no
  // picture (a beep, or the reader's message). 1 when a picture is there.
  int LoadBackground();
  int LoadObject();
  void ResetPictures();
  // Composition size, background place, the frame, and the object centred
  // on the frame.
  void Layout();
  // The frame: N x N about its centre for isoplanar runs, the whole
  // composition for real-image runs; a composition window shows it.
  void SetRasterFrame();
  // The area's pixels of the composition formed in memory, row by row;
  // black beyond the composition.
  std::vector<TCompositionPixel> Compose(const TCellRect& area) const;

  // 0 with a message when there is no picture or a raster can't be written.
  int Calculate() override;
};
