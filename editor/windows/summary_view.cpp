// The first-order summary of the selection, shown above the selection
// frame of the editing view.

#include <algorithm>

#include "editor/windows/edit_graph.h"
#include "optics/image/selection_summary.h"
#include "optics/image/system_image.h"
#include "ui/graphs/yellow_window.h"

namespace {

constexpr COLORREF kSummaryBackground = RGB(255, 255, 220);
// Centred on the anchor with its bottom edge there, lines kept as written.
constexpr UINT kSummaryAnchor = 9;
constexpr UINT kSummaryFormat = 0;
// The pop-up keeps this many pixels above the frame.
constexpr int kSummaryGap = 2;

}  // namespace

TYellowWindow* TEditGraph::SummaryText(TSystemImage& system, const TEditorSelection& selection) {
  System = &system;
  if (!selection.SelectionFlag) return nullptr;
  // The pop-up shows the text it was given: the previous one goes before
  // its text is replaced.
  if (summaryPopup_ && ::IsWindow(summaryPopup_))
    CloseAndDeleteWindow(TWindow::FromHandle(summaryPopup_));
  summaryPopup_ = nullptr;
  const TRect frame = GetFrame();
  summary_ = SelectionSummaryText(system);
  if (summary_.empty()) return nullptr;
  // A rubber band dragged upwards has its top below its bottom.
  TPoint anchor((frame.left + frame.right) / 2, std::min(frame.top, frame.bottom) - kSummaryGap);
  ClientToScreen(anchor);
  auto* popup = new TYellowWindow(nullptr, summary_.c_str(), kSummaryBackground, anchor.x, anchor.y);
  popup->SetTextFormat(kSummaryFormat);
  popup->SetAnchor(kSummaryAnchor);
  popup->Create();
  summaryPopup_ = popup->GetHandle();
  return popup;
}
