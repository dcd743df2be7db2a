#pragma once
// The pictures of the printed system report, taken from the editor's own
// windows: the editing view, and the aberrations and spot-diagram windows,
// which the report opens when they are not open and closes again when it is
// done with them. The printout draws each picture anew on white; the windows
// keep their own pictures and get their own backgrounds back afterwards.

#include <functional>
#include <vector>

#include "editor/editor_fwd.h"
#include "platform/win/types.h"
#include "properties/windows/print_system_properties.h"

class TEditorReportPictures : public TReportPictures {
 public:
  explicit TEditorReportPictures(TOpticalEditor& editor);
  ~TEditorReportPictures() override;
  TEditorReportPictures(const TEditorReportPictures&) = delete;
  TEditorReportPictures& operator=(const TEditorReportPictures&) = delete;

  TGraphWindow* SchemeView() override;
  TGraphWindow* AberrationGraph(int i) override;
  TGraphWindow* SpotGraph() override;

 private:
  // The editor's window of the command, opened for the report when needed.
  TWindow* Window(int command, bool& opened);
  // The graph is drawn on paper from now on; the first call per graph keeps
  // the colour to go back to.
  void OnPaper(TGraphWindow& plot);

  struct TKeptBackground {
    TGraphWindow* plot;
    COLORREF background;
  };
  std::vector<TKeptBackground> kept_;
  TGraphWindow* view_ = nullptr;  // the editing view, while it has the report's drawer
  std::function<void()> viewDrawer_;

  TOpticalEditor& editor_;
  bool openedAberrations_ = false, openedSpot_ = false;
};
