#include "synthesis/windows/picture_placement.h"

#include <algorithm>

#include "platform/framework/window.h"
#include "platform/win/win.h"
#include "synthesis/test_image.h"

TPoint NextPicturePosition(const TWindow& folder, TTestImage& run, TSize size) {
  const int offset = run.pictureCount * ::GetSystemMetrics(SM_CYCAPTION);
  run.pictureCount = run.pictureCount >= 5 ? 0 : run.pictureCount + 1;
  const TRect outer = folder.GetWindowRect();
  const int x = std::min(outer.right + offset, ::GetSystemMetrics(SM_CXSCREEN) - size.cx);
  const int y = std::min(outer.top + offset, ::GetSystemMetrics(SM_CYSCREEN) - size.cy);
  return TPoint(std::max(x, 0), std::max(y, 0));
}
