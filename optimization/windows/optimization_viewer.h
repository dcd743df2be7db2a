#pragma once
// TOptimizationViewer: the modeless "Optimization" window that shows a run
// while it goes on (stage, operand, variable, gauge, merits, iteration,
// improvement, elapsed time) and holds its Stop, Ok and UnDo buttons. While
// the run writes into it only Stop is enabled and the window does not close;
// Stop ends the run's abort queue and enables Ok. When the run has ended, Ok
// closes the window, and UnDo, enabled when the run committed its result,
// steps the document back one undo step each press, the first to the system
// before the run. A stopped or failed run committed nothing: the system is
// already as it was, and an UnDo would take away an earlier step instead.
#include <memory>
#include <string>

#include "editor/document_subscription.h"
#include "editor/windows/editor_session.h"
#include "optimization/optimization_progress.h"
#include "ui/dialogs/color_dialog.h"
#include "ui/dialogs/message_queue.h"

class TOGauge;

class TOptimizationViewer : public TColorDlg, public TOptimizationProgress {
 public:
  // queue may be null; the session's document receives UnDo, and the
  // session knows the window as its optimisation viewer while it is open.
  TOptimizationViewer(TWindow* parent, TEditorSession& session, TMessageQueue* queue);
  ~TOptimizationViewer() override;
  void SetupWindow() override;

  // The run starts writing: Ok and UnDo disabled, closing refused.
  void BeginRun(TMessageQueue* queue);
  // The Stop button: the run's queue says stop from now on.
  void CmStop();
  // The run has ended; committed: its result is the document's last step.
  void EndRun(int committed);
  void CmOk();
  void CmCancel();
  void CmUnDo();
  void EvClose();
  bool Running() const { return running_; }

  void SetText(int id, const std::string& text) override;
  void SetGauge(int position) override;

  TOGauge* Gauge = nullptr;  // owned by the window
  TMessageQueue* AbortQueue;

 private:
  void EnableButtons(bool ok, bool undo);
  // The session forgets the window as its viewer.
  void Unregister();
  TEditorSession& session_;
  TSystemDocument& document_;
  bool running_ = false;
  bool undo_ = false;  // the ended run's step is there to undo
  DECLARE_RESPONSE_TABLE(TOptimizationViewer);
};

// The session's open viewer, null when none is.
TOptimizationViewer* OpenOptimizationViewer(const TEditorSession& session);
