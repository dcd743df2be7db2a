#include "editor/windows/edit_graph.h"

#include <cstdio>

#include "editor/command_ids.h"
#include "editor/editor_clipboard.h"
#include "editor/tool_record.h"
#include "editor/windows/quick_tables.h"
#include "editor/windows/tool_bar_wnd.h"
#include "platform/controls/menu.h"
#include "platform/framework/decorated_frame.h"
#include "platform/framework/gadget_window.h"
#include "platform/framework/scroll_bar.h"
#include "platform/win/cursor.h"
#include "platform/win/win.h"

int TEditGraph::KeyboardDrag = 0;
int TEditGraph::ControlLatch = 0;

DEFINE_RESPONSE_TABLE1(TEditGraph, TGGraph)
  EV_WM_KEYDOWN,
  EV_WM_KEYUP,
  EV_WM_SIZE,
  EV_WM_HSCROLL,
  EV_WM_VSCROLL,
  EV_COMMAND(CM_GRAPH_BACKGROUND, CmBackgroundColor),
  EV_COMMAND(CM_GRAPH_DUPLICATE, CmDuplicate),
  EV_COMMAND(kEditSummaryCommand, CmSummary),
END_RESPONSE_TABLE;

TEditGraph::TEditGraph(TWindow* parent, int x, int y, int width, int height, DWORD style,
                       COLORREF background, TSystemDocument* document)
    : TGGraph(parent, x, y, width, height, style, background) {
  hBar_ = new TScrollBar(this, kEditScrollBarId, 0, 0, 0, 0, true);
  vBar_ = new TScrollBar(this, kEditVScrollBarId, 0, 0, 0, 0, false);
  if (document)
    subscription_.Subscribe(
        *document, [this](const TDocumentChange& change) { DocumentChanged(change); },
        TRefreshOrder::EditingView);
}

TEditGraph::~TEditGraph() = default;

void TEditGraph::SetupWindow() {
  TGGraph::SetupWindow();
  // Disabled without drawing: there is no frame in the picture yet.
  ClearFrame();
  hBar_->Show(SW_HIDE);
  vBar_->Show(SW_HIDE);
}

const TSystemImage* TEditGraph::EditedSystem() const {
  if (const TSystemDocument* document = Document()) return &document->System();
  return System;
}

void TEditGraph::ChangeEditingState(const std::function<void(TSystemImage&)>& change) {
  if (TSystemDocument* document = Document())
    document->ChangeEditingState(change);
  else if (System)
    change(*System);
}

const TEditorSelection& TEditGraph::Selection() const {
  if (const TSystemDocument* document = Document()) return document->Selection();
  return ownSelection_;
}

void TEditGraph::ChangeSelection(
    const std::function<void(TSystemImage&, TEditorSelection&)>& change) {
  if (TSystemDocument* document = Document())
    document->ChangeSelection(change);
  else if (System)
    change(*System, ownSelection_);
}

const TEditorViewState& TEditGraph::ViewState() const {
  if (const TSystemDocument* document = Document()) return document->ViewState();
  return ownView_;
}

void TEditGraph::ChangeViewState(const std::function<void(TEditorViewState&)>& change) {
  if (TSystemDocument* document = Document())
    document->ChangeViewState(change);
  else
    change(ownView_);
}

void TEditGraph::RedrawSystem(TSystemImage& system) {
  const COLORREF contrast = ContrastColor();
  Draw(system, contrast, contrast, kEditFill, 1);
}

void TEditGraph::Redraw() {
  TSystemDocument* document = Document();
  if (!document || !HWindow) return;
  document->ChangeEditingState([this, document](TSystemImage& system) {
    // Without a selection, what is on the view and unchanged stays.
    if (RepaintChanges(system)) return;
    RedrawSystem(system);
    if (!IsFrameEnabled()) return;
    // The full redraw took the marked look and the XOR frame out of the
    // picture.
    DrawInto(kGraphToBitmap);
    for (const TOpticalElement* element : MovedElements(system, document->Selection()))
      DrawElement(system, *element, kMarkedLine, kMarkedLine, kMarkedFill);
    DrawFrame();
    DrawInto(kGraphToBitmap | kGraphToScreen);
    CopyBitmapToWindow();
  });
}

void TEditGraph::DocumentChanged(const TDocumentChange&) {
  // The surfaces may be others now; the redraw keeps their bands anew.
  ForgetRegions();
  Redraw();
}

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

void TEditGraph::UpdateQuickPositionTable(double dx, double dy) {
  if (Tools && positionTable_ && *positionTable_) (*positionTable_)->Update(dx, dy);
}

void TEditGraph::UpdateQuickInclinationTable(double angle) {
  if (Tools && tiltTable_ && *tiltTable_) (*tiltTable_)->Update(angle);
}

void TEditGraph::FrameCommand(UINT id) {
  TWindow* frame = EditorFrame();
  if (!frame) return;
  // Straight to the frame's own handler: the frame would offer the command
  // to its client, this view, first.
  TEventInfo command(TEventKind::Command, 0, id);
  if (frame->Find(command)) frame->TWindow::EvCommand(id, nullptr, 0);
}

LRESULT TEditGraph::EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) {
  TEventInfo own(TEventKind::Command, 0, id);
  if (hWndCtl != nullptr || Find(own)) return TGGraph::EvCommand(id, hWndCtl, notifyCode);
  FrameCommand(id);
  return 0;
}

void TEditGraph::EvCommandEnable(TCommandEnabler& commandEnabler) {
  TGGraph::EvCommandEnable(commandEnabler);
  if (commandEnabler.GetHandled()) return;
  if (TWindow* frame = EditorFrame()) frame->EvCommandEnable(commandEnabler);
}

void TEditGraph::CmBackgroundColor() {
  TGraphWindow::CmBackgroundColor();
  FrameCommand(CM_REFRESH);
}

void TEditGraph::CmDuplicate() {
  if (TWindow* frame = EditorFrame()) {
    SetDuplicateParent(frame);
    char caption[256] = {};
    frame->GetWindowText(caption, sizeof caption);
    SetDuplicateTitle(std::string(caption) + " (duplicate)");
  }
  TGraphWindow::CmDuplicate();
}

void TEditGraph::CmSummary() {
  ChangeSelection([this](TSystemImage& system, TEditorSelection& selection) {
    SummaryText(system, selection);
  });
}

namespace {

// The undo ring's labels as the context menu names its steps.
std::string UndoItem(const TUndoRing& undo) {
  const int ring = undo.NStepUndoMax;
  if (ring <= 0 || undo.UndoCounter < 2 || undo.UndoCounter <= undo.RedoLimit - ring)
    return {};
  const STRING& label = undo.UndoLabels[undo.UndoCounter % ring];
  return "Undo " + std::string(label.c_str()) + " (ctrl-Z)";
}

std::string RedoItem(const TUndoRing& undo) {
  const int ring = undo.NStepUndoMax;
  if (ring <= 0 || undo.UndoCounter + 1 >= undo.RedoLimit) return {};
  const STRING& label = undo.UndoLabels[(undo.UndoCounter + 1) % ring];
  return "Redo " + std::string(label.c_str()) + " (ctrl-Y)";
}

}  // namespace

void TEditGraph::EvRButtonDown(UINT, TPoint& point) {
  const TSystemImage* system = EditedSystem();
  HMENU menu = CreatePopupMenu();
  const UINT grey = MF_GRAYED;
  const bool selected = system && Selection().SelectionFlag;
  const bool framed = IsFrameEnabled();
  AppendMenu(menu, MF_STRING, CM_REFRESH, "Refresh (ctrl-R)");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  // A view of loose systems has no undo steps.
  const TSystemDocument* document = Document();
  const std::string undo = document ? UndoItem(document->UndoRing()) : std::string();
  AppendMenu(menu, MF_STRING | (undo.empty() ? grey : 0), CM_UNDO,
             undo.empty() ? "Can't Undo" : undo.c_str());
  const std::string redo = document ? RedoItem(document->UndoRing()) : std::string();
  AppendMenu(menu, MF_STRING | (redo.empty() ? grey : 0), CM_REDO,
             redo.empty() ? "Can't Redo" : redo.c_str());
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  const bool selectDown =
      Tools && Tools->ToolsPalette && Tools->ToolsPalette->GetButtonState(CM_SELECT) == 1;
  AppendMenu(menu, MF_STRING | (selectDown ? MF_CHECKED : 0), CM_SELECT, "Select");
  AppendMenu(menu, MF_STRING | (framed ? 0 : grey), kEditSummaryCommand,
             "Properties of selected elements");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  const UINT editable = selected && framed ? 0 : grey;
  AppendMenu(menu, MF_STRING | editable, CM_DELETE, "Delete (Delete)");
  AppendMenu(menu, MF_STRING | editable, CM_CUT, "Cut (shift-Delete)");
  AppendMenu(menu, MF_STRING | editable, CM_COPY, "Copy (ctrl-Insert)");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  const bool pastable = selected && EditorClipboard() != nullptr;
  AppendMenu(menu, MF_STRING | (pastable ? 0 : grey), CM_PASTE, "Paste (shift-Insert)");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, CM_COMPONENT_LIBRARY, "Component library");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, CM_GRAPH_BACKGROUND, "Background color");
  AppendMenu(menu, MF_STRING, CM_GRAPH_DUPLICATE, "Duplicate");
  // The point is in bitmap pixels; the menu opens at the client point.
  const TPoint scroll = GetScrollOffset();
  TPoint screen(point.x - scroll.x, point.y - scroll.y);
  ClientToScreen(screen);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, screen.x, screen.y, 0, HWindow, nullptr);
  DestroyMenu(menu);
}
