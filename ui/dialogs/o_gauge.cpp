#include "ui/dialogs/o_gauge.h"

#include <cmath>

#include "platform/win/win.h"

namespace {

constexpr const char* kPercentFormat = "%d %%";

}  // namespace

TOGauge::TOGauge(TWindow* dialog, int controlId, const char* format, bool horizontal, int margin,
                 TModule* module)
    : TGauge(dialog, format ? format : kPercentFormat, controlId, 0, 0, 0, 0, horizontal, margin,
             module),
      Placeholder(new TControl(dialog, controlId, module)) {}

TOGauge::~TOGauge() { Queue.ResetUserAbort(1); }

void TOGauge::PlaceOverControl() {
  if (!Parent || !GetHandle() || !Placeholder->GetHandle()) return;
  const TRect r = Placeholder->GetWindowRect();
  TPoint topLeft = r.TopLeft();
  Parent->ScreenToClient(topLeft);
  // Above the placeholder, which would otherwise paint over it.
  SetWindowPos(HWND_TOP, topLeft.x, topLeft.y, r.Width(), r.Height(), SWP_NOACTIVATE);
  Invalidate(true);
}

double TOGauge::SetValue(double value) {
  Value = value;
  const double percent = (value - Min) * 100.0 / (Max - Min);
  TGauge::SetValue(static_cast<int>(std::trunc(percent)));
  return percent;
}
