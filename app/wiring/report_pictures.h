#pragma once
// The pictures of the printed system report, taken from the editor's own
// windows: the editing view, and the aberrations and spot-diagram windows,
// which the report opens when they are not open and closes again when it is
// done with them. Their curves are drawn on white for the report and on
// their own background again afterwards.

#include <vector>

#include "platform/win/types.h"
#include "properties/print_system_properties.h"

class TOpticalEditor;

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
  // The window's curves drawn again on the colour; the first call per
  // window keeps the colour to go back to.
  void DrawOn(TWindow& window, TGraphWindow& plot, COLORREF color);

  struct TRepainted {
    TWindow* window;
    TGraphWindow* plot;
    COLORREF background;
  };
  std::vector<TRepainted> repainted_;

  TOpticalEditor& editor_;
  bool openedAberrations_ = false, openedSpot_ = false;
};
