#include "optimization/windows/optimization_viewer.h"

#include "editor/system_document.h"
#include "platform/controls/message_box.h"  // IDOK, IDCANCEL
#include "platform/win/window.h"
#include "resources/optimization_ids.h"
#include "ui/dialogs/o_gauge.h"

TOptimizationViewer* OpenOptimizationViewer(const TEditorSession& session) {
  return dynamic_cast<TOptimizationViewer*>(session.OptimizationViewer());
}

DEFINE_RESPONSE_TABLE1(TOptimizationViewer, TColorDlg)
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmCancel),
  EV_COMMAND(IDC_VIEWER_STOP, CmStop),
  EV_COMMAND(IDC_VIEWER_UNDO, CmUnDo),
  EV_WM_CLOSE,
END_RESPONSE_TABLE;

TOptimizationViewer::TOptimizationViewer(TWindow* parent, TEditorSession& session,
                                         TMessageQueue* queue)
    : TColorDlg(parent, "OptimizationViewer"),
      AbortQueue(queue),
      session_(session),
      document_(session.Document()) {
  Gauge = new TOGauge(this, IDC_VIEWER_GAUGE, "");
}

TOptimizationViewer::~TOptimizationViewer() { Unregister(); }

void TOptimizationViewer::Unregister() {
  if (session_.OptimizationViewer() == this) session_.SetOptimizationViewer(nullptr);
}

void TOptimizationViewer::SetupWindow() {
  TColorDlg::SetupWindow();
  Gauge->PlaceOverControl();
  Gauge->SetRange(0, 100);
  session_.SetOptimizationViewer(this);
  EnableButtons(false, false);
  SetFontToChildren(GetHandle(), nullptr);
}

void TOptimizationViewer::EnableButtons(bool ok, bool undo) {
  ::EnableWindow(GetDlgItem(IDOK), ok);
  ::EnableWindow(GetDlgItem(IDC_VIEWER_UNDO), undo);
  ::EnableWindow(GetDlgItem(IDC_VIEWER_STOP), !ok);
}

void TOptimizationViewer::BeginRun(TMessageQueue* queue) {
  AbortQueue = queue;
  running_ = true;
  undo_ = false;
  EnableButtons(false, false);
}

void TOptimizationViewer::CmStop() {
  if (AbortQueue) AbortQueue->ResetUserAbort(0);
  running_ = false;
  EnableButtons(true, false);
}

void TOptimizationViewer::EndRun(int committed) {
  if (AbortQueue) AbortQueue->ResetUserAbort(0);
  running_ = false;
  undo_ = committed != 0;
  EnableButtons(true, undo_);
}

void TOptimizationViewer::CmOk() {
  if (running_) return;
  if (AbortQueue) AbortQueue->ResetUserAbort(0);
  Unregister();
  Destroy(IDOK);
}

// Escape and the close box: the run's queue sees Escape as its abort key;
// the window itself stays while the run writes into it.
void TOptimizationViewer::CmCancel() { CmOk(); }
void TOptimizationViewer::EvClose() { CmOk(); }

void TOptimizationViewer::CmUnDo() {
  if (undo_) document_.Undo();
}

void TOptimizationViewer::SetText(int id, const std::string& text) {
  if (GetHandle()) SetDlgItemText(id, text.c_str());
}

void TOptimizationViewer::SetGauge(int position) {
  if (!Gauge || !Gauge->GetHandle()) return;
  Gauge->SetValue(position);
  Gauge->UpdateWindow();
}
