#pragma once
// The pixels a colour picture shows: the part (view) of the composite,
// resampled bilinearly onto the picture's bitmap. Every image pixel of the
// view is reachable, the last row and column included (their neighbour
// beyond the edge is the edge itself). Bitmap pixels outside the image are
// left as given.

#include <cstdint>
#include <vector>

#include "foundation/element_records.h"
#include "foundation/mem.h"

struct TPictureView {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive image pixels; may reach outside
};

// pixels: width x height COLORREF values (R + 256 G + 65536 B), row 0 at the top.
void SampleComposite(const Mem<COLORVECTOR>& rgb, const TPictureView& view, int width, int height,
                     std::vector<std::uint32_t>& pixels);

// The view of zoom about a centre pixel.
TPictureView ViewAround(int imageWidth, int imageHeight, int centreX, int centreY, float zoom);

// Mirrors the composite left-right or top-bottom in place.
void FlipComposite(Mem<COLORVECTOR>& rgb, bool horizontal);
