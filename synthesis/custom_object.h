#pragma once
// TCustomObject: the test object a user composes from two ".bmp" pictures,
// a background and an object placed over it. The composition is formed in
// memory, never taken from the screen, so windows lying over it can't leak
// into the object: the background sits centred in an N x N area, the object
// at its chosen place over it, its pure white pixels letting the background
// through. Calculate turns the frame's part of the composition into one
// brightness raster (r + 4.5907 g + 0.0601 b) or, for TV colours, three
// layers (blue, green, red at 0.4358, 0.5461 and 0.7 µm), the brightest
// sample scaled to 1.

#include <memory>
#include <vector>

#include "foundation/string_class.h"
#include "synthesis/test_image.h"
#include "synthesis/test_object.h"

class TODib;

struct TCompositionPixel {
  unsigned char r = 0, g = 0, b = 0;
};

class TCustomObject : public TTestObject {
 public:
  explicit TCustomObject(TTestImage& run);
  ~TCustomObject() override;

  STRING objectFile;
  STRING backgroundFile;
  std::unique_ptr<TODib> background;
  std::unique_ptr<TODib> object;
  int compositionWidth = 256, compositionHeight = 256;
  int backgroundX = 0, backgroundY = 0;  // top-left of the background in the composition
  int objectX = 0, objectY = 0;          // top-left of the object
  TCellRect frame;                       // the raster area, composition pixels

  // Read the side's file; an empty name or an unreadable file leaves no
  // picture (a beep, or the reader's message). 1 when a picture is there.
  int LoadBackground();
  int LoadObject();
  void ResetPictures();
  // Composition size, background place, the frame, and the object centred
  // on the frame.
  void Layout();
  // The frame: N x N about its centre for isoplanar runs, the whole
  // composition for real-image runs.
  void SetRasterFrame();
  // compositionWidth x compositionHeight pixels, row 0 at the top.
  std::vector<TCompositionPixel> Compose() const;

  // 0 with a message when there is no picture or a raster can't be written.
  int Calculate() override;
};
