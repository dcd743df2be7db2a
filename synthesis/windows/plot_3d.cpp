#include "synthesis/windows/plot_3d.h"

#include <utility>

#include "platform/system/report_sink.h"

namespace {
TPlot3DOpener& Opener() {
  static TPlot3DOpener opener;
  return opener;
}
}  // namespace

void SetPlot3DOpener(TPlot3DOpener opener) { Opener() = std::move(opener); }

TWindow* OpenPlot3D(const TPlot3DRequest& request) {
  if (!Opener()) {
    ReportInformation("The 3-D plot is not part of this program.", "Warning");
    return nullptr;
  }
  return Opener()(request);
}
