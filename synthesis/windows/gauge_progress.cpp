#include "synthesis/windows/gauge_progress.h"

#include "platform/win/win.h"

void TGaugeProgress::SetRange(int lo, int hi) {
  gauge_.Min = lo;
  gauge_.Max = hi > lo ? hi : lo + 1;
}

void TGaugeProgress::SetText(const std::string& text) { ::SetDlgItemText(dialog_, textId_, text.c_str()); }
