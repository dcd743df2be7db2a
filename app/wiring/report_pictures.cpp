#include "app/wiring/report_pictures.h"

#include <algorithm>

#include "analysis/windows/c_graph.h"
#include "analysis/windows/easy_aberrations_dlg.h"
#include "analysis/windows/spot_diagram.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/optical_editor.h"
#include "resources/analysis_ids.h"

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);

}  // namespace

TEditorReportPictures::TEditorReportPictures(TOpticalEditor& editor) : editor_(editor) {}

TEditorReportPictures::~TEditorReportPictures() {
  // The windows' bitmaps were never drawn on paper: their colours come back
  // without a redraw.
  for (const TKeptBackground& k : kept_) k.plot->SetBackgroundColor(k.background);
  if (view_) view_->SetPictureDrawer(std::move(viewDrawer_));
  // The windows the report opened go as they came, by their own commands.
  if (openedAberrations_ && editor_.OpenWindowOf(CM_ABERRATIONS)) editor_.Analyses().Command(CM_ABERRATIONS);
  if (openedSpot_ && editor_.OpenWindowOf(CM_SPOT_DIAGRAM)) editor_.Analyses().Command(CM_SPOT_DIAGRAM);
}

TWindow* TEditorReportPictures::Window(int command, bool& opened) {
  if (TWindow* open = editor_.OpenWindowOf(command)) return open;
  if (command == CM_ABERRATIONS) editor_.Analyses().Command(CM_ABERRATIONS);
  else editor_.Analyses().Command(CM_SPOT_DIAGRAM);
  TWindow* window = editor_.OpenWindowOf(command);
  opened = window != nullptr;
  return window;
}

void TEditorReportPictures::OnPaper(TGraphWindow& plot) {
  const bool kept = std::any_of(kept_.begin(), kept_.end(),
                                [&](const TKeptBackground& k) { return k.plot == &plot; });
  if (!kept) kept_.push_back({&plot, plot.GetBackgroundColor()});
  plot.SetBackgroundColor(kPaper);
}

TGraphWindow* TEditorReportPictures::SchemeView() {
  TEditGraph* view = editor_.View();
  if (!view) return nullptr;
  OnPaper(*view);
  // The view draws the system as the editor's refresh does: on white, that
  // is in black with the blue fill.
  if (!view_) {
    view_ = view;
    viewDrawer_ = view->GetPictureDrawer();
    view->SetPictureDrawer([view] { view->Redraw(); });
  }
  return view;
}

TGraphWindow* TEditorReportPictures::AberrationGraph(int i) {
  auto* window = dynamic_cast<TShowEasyAberrationsDlg*>(Window(CM_ABERRATIONS, openedAberrations_));
  if (!window) return nullptr;
  TGraphWindow* plot = i == 0 ? window->MeridionalPlot : window->SagittalPlot;
  OnPaper(*plot);
  return plot;
}

TGraphWindow* TEditorReportPictures::SpotGraph() {
  auto* window = dynamic_cast<TSpotDiagram*>(Window(CM_SPOT_DIAGRAM, openedSpot_));
  if (!window) return nullptr;
  OnPaper(*window->Plot);
  return window->Plot;
}
