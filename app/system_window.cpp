#include "app/system_window.h"

#include <string>

#include "editor/edit_graph.h"
#include "foundation/path_utilities.h"
#include "platform/framework/application.h"
#include "platform/framework/frame_window.h"

namespace {

constexpr char kProgramTitle[] = "ruv";
// Where the editor frame opens, and the view it starts with before the frame
// lays it out over its whole client area.
constexpr int kFrameX = 80, kFrameY = 65;
constexpr int kViewWidth = 519, kViewHeight = 319;
constexpr COLORREF kViewBackground = RGB(0, 0, 0);

class TSystemWindow : public TFrameWindow {
 public:
  explicit TSystemWindow(TSystemDocument& document);

 protected:
  // The view fills the client area with a bitmap of its size and shows the
  // system drawn anew to fit it.
  void LayoutClient() override;

 private:
  TEditGraph* View;
};

std::string CaptionOf(const TSystemImage& system) {
  return GetFileName(system.Name.c_str()) + " - " + kProgramTitle;
}

TSystemWindow::TSystemWindow(TSystemDocument& document)
    : TFrameWindow(nullptr, CaptionOf(document.System()).c_str(),
                   new TEditGraph(nullptr, 0, 0, kViewWidth, kViewHeight,
                                  WS_CHILD | WS_VISIBLE | kGraphStretch, kViewBackground,
                                  &document)),
      View(static_cast<TEditGraph*>(GetClientWindow())) {
  Attr.X = kFrameX;
  Attr.Y = kFrameY;
}

void TSystemWindow::LayoutClient() {
  if (!HWindow || !View->HWindow) return;
  const TRect area = ClientArea();
  if (area.Width() < 1 || area.Height() < 1) return;  // minimised
  View->SetBitmapSize(area.Width(), area.Height());
  View->MoveWindow(area, true);
  View->Redraw();
}

}  // namespace

int RunSystemWindow(TSystemDocument& document) {
  TApplication application(kProgramTitle);
  application.SetMainWindow(new TSystemWindow(document));
  return application.Run();
}
