#include "editor/hit_readout.h"

#include "optics/image/optical_element.h"
#include "optics/image/system_image.h"

#include <cstdio>

THitTestResult DescribeHit(const TSystemImage& system, const TEditorSelection& selection,
                           DPOINT readout) {
  THitTestResult result;
  char text[64];
  std::snprintf(text, sizeof text, "Cursor:%8.4g, %8.4g;", readout.x, readout.y);
  result.StatusText = text;
  const int e = selection.HitElement;
  if (e < 0 || e >= system.ElementCount()) return result;
  const TOpticalElement& element = system.Elements[e];
  const int k = selection.HitSurface;
  if (k < 0 || k >= element.Count()) {
    std::snprintf(text, sizeof text, "    Element #%d", e);
    result.CursorKind = THitTestResult::Cursor::Lens;
  } else {
    std::snprintf(text, sizeof text, "    Element #%d, Surface #%d", e,
                  system.IndexOfSurface(element.Surface(k)) + 1);
    result.CursorKind = THitTestResult::Cursor::Surface;
  }
  result.StatusText += text;
  return result;
}
