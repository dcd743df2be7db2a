#include "editor/edit_graph.h"

#include "platform/framework/decorated_frame.h"
#include "platform/framework/gadget_window.h"
#include "platform/win/cursor.h"

TEditGraph::TEditGraph(TWindow* parent, int x, int y, int width, int height, DWORD style,
                       COLORREF background, TSystemDocument* document)
    : TGGraph(parent, x, y, width, height, style, background) {
  if (document)
    subscription_.Subscribe(*document,
                            [this](const TDocumentChange& change) { DocumentChanged(change); });
}

void TEditGraph::Redraw() {
  TSystemDocument* document = Document();
  if (!document || !HWindow) return;
  const COLORREF contrast = ContrastColor();
  Draw(document->System(), contrast, contrast, kEditFill, 1);
}

void TEditGraph::DocumentChanged(const TDocumentChange&) {
  // The surfaces may be others now; the full redraw draws their regions anew.
  ForgetRegions();
  Redraw();
}

TEditGraph::~TEditGraph() = default;

COLORREF TEditGraph::ContrastColor() const {
  return GetBackgroundColor() == RGB(255, 255, 255) ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

void TEditGraph::DrawInto(DWORD targets) {
  SetStyle(targets | (IsScrollMode() ? 0 : kGraphStretch));
}

TWindow* TEditGraph::EditorFrame() const {
  for (TWindow* w = Parent; w; w = w->Parent)
    if (dynamic_cast<TDecoratedFrame*>(w)) return w;
  return nullptr;
}

void TEditGraph::SetStatusText(const char* text) {
  const TWindow* frame = EditorFrame();
  if (!frame) return;
  for (TWindow* child : frame->GetChildren())
    if (auto* bar = dynamic_cast<TMessageBar*>(child)) {
      bar->SetText(text);
      return;
    }
}

void TEditGraph::SetViewCursor(LPCSTR name) { SetCursor(nullptr, name); }

void TEditGraph::SetPanning(int on) {
  Panning = on;
  SetViewCursor(on ? kMoveFieldCursor : IDC_ARROW);
}
