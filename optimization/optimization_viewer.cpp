#include "optimization/optimization_viewer.h"

#include "platform/controls/message_box.h"  // IDOK, IDCANCEL
#include "platform/win/window.h"
#include "resources/optimization_ids.h"
#include "ui/dialogs/o_gauge.h"

namespace {

TOptimizationViewer* openViewer = nullptr;

}  // namespace

TOptimizationViewer* OpenOptimizationViewer() { return openViewer; }

DEFINE_RESPONSE_TABLE1(TOptimizationViewer, TColorDlg)
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmCancel),
  EV_COMMAND(IDC_VIEWER_STOP, CmStop),
  EV_COMMAND(IDC_VIEWER_UNDO, CmUnDo),
  EV_WM_CLOSE,
END_RESPONSE_TABLE;

TOptimizationViewer::TOptimizationViewer(TWindow* parent, TSystemDocument& document,
                                         TMessageQueue* queue)
    : TColorDlg(parent, "OptimizationViewer"),
      AbortQueue(queue),
      document_(document) {
  Gauge = new TOGauge(this, IDC_VIEWER_GAUGE, "");
}

TOptimizationViewer::~TOptimizationViewer() {
  if (openViewer == this) openViewer = nullptr;
}

void TOptimizationViewer::SetupWindow() {
  TColorDlg::SetupWindow();
  Gauge->PlaceOverControl();
  Gauge->SetRange(0, 100);
  openViewer = this;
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
  if (openViewer == this) openViewer = nullptr;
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
