#include "app/wiring/report_pictures.h"

#include <algorithm>

#include "analysis/easy_aberrations_dlg.h"
#include "analysis/spot_diagram.h"
#include "analysis/c_graph.h"
#include "editor/edit_graph.h"
#include "editor/optical_editor.h"
#include "resources/analysis_ids.h"

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);

}  // namespace

TEditorReportPictures::TEditorReportPictures(TOpticalEditor& editor) : editor_(editor) {}

TEditorReportPictures::~TEditorReportPictures() {
  for (const TRepainted& r : repainted_) DrawOn(*r.window, *r.plot, r.background);
  // The windows the report opened go as they came, by their own commands.
  if (openedAberrations_ && editor_.OpenWindowOf(CM_ABERRATIONS)) editor_.CmAberrations();
  if (openedSpot_ && editor_.OpenWindowOf(CM_SPOT_DIAGRAM)) editor_.CmSpotDiagram();
}

TWindow* TEditorReportPictures::Window(int command, bool& opened) {
  if (TWindow* open = editor_.OpenWindowOf(command)) return open;
  if (command == CM_ABERRATIONS) editor_.CmAberrations();
  else editor_.CmSpotDiagram();
  TWindow* window = editor_.OpenWindowOf(command);
  opened = window != nullptr;
  return window;
}

void TEditorReportPictures::DrawOn(TWindow& window, TGraphWindow& plot, COLORREF color) {
  const bool kept = std::any_of(repainted_.begin(), repainted_.end(),
                                [&](const TRepainted& r) { return r.window == &window; });
  if (!kept) repainted_.push_back({&window, &plot, plot.GetBackgroundColor()});
  // The windows take a plot's new background as when the user picks one.
  plot.SetBackgroundColor(color);
  window.SendMessage(WM_PLOT_BACKGROUND, 0, static_cast<LPARAM>(color));
}

TGraphWindow* TEditorReportPictures::SchemeView() { return editor_.View(); }

TGraphWindow* TEditorReportPictures::AberrationGraph(int i) {
  auto* window = dynamic_cast<TShowEasyAberrationsDlg*>(Window(CM_ABERRATIONS, openedAberrations_));
  if (!window) return nullptr;
  if (i == 0) DrawOn(*window, *window->MeridionalPlot, kPaper);
  return i == 0 ? window->MeridionalPlot : window->SagittalPlot;
}

TGraphWindow* TEditorReportPictures::SpotGraph() {
  auto* window = dynamic_cast<TSpotDiagram*>(Window(CM_SPOT_DIAGRAM, openedSpot_));
  if (!window) return nullptr;
  DrawOn(*window, *window->Plot, kPaper);
  return window->Plot;
}
