#include "editor/windows/scale_text.h"

#include <cstdio>

#include "platform/gdi/device_context.h"
#include "ui/graphs/graph.h"

namespace {

constexpr float kMillimetresPerInch = 25.4f;
// The screen shows a millimetre larger than its pixels per inch say.
constexpr float kScreenCorrection = 1.35f;
constexpr int kDefaultPixelsPerInch = 96;

}  // namespace

float ScreenMillimetresPerPixel(const TGraph& view) {
  int ppi = kDefaultPixelsPerInch;
  if (TDC* dc = view.GetWindowDC() ? view.GetWindowDC() : view.GetMemoryDC())
    if (const int caps = ::GetDeviceCaps(dc->GetHDC(), LOGPIXELSX); caps > 0) ppi = caps;
  return kMillimetresPerInch / static_cast<float>(ppi) * kScreenCorrection;
}

float ViewScaleDenominator(const TGraph& view) {
  const ViewportMapping& m = view.Mapping();
  const int width = m.Width() > 0 ? m.Width() : 1;
  const float unitsPerPixel = static_cast<float>((m.Xmax() - m.Xmin()) / width);
  return unitsPerPixel / ScreenMillimetresPerPixel(view);
}

std::string FormatScaleText(float s) {
  char text[64];
  const char* format = s < 0.01 ? "(1:%10.4f)" : s < 0.1 ? "(1:%10.3f)" : "(1:%10.1f)";
  std::snprintf(text, sizeof text, format, static_cast<double>(s));
  std::string result = " ";
  for (const char* c = text; *c; ++c)
    if (*c != ' ') result += *c;
  return result;
}

std::string FormatScaleText(const TGraph& view) { return FormatScaleText(ViewScaleDenominator(view)); }
