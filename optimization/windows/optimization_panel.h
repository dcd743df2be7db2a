#pragma once
// TOptimizationPanel: the optimisation part of the properties folder, a
// child window the folder places at its right. It shows the variable under
// the folder's table cursor, enables, bounds or disables it, loads and saves
// the variables, opens the functions dialog and runs the optimiser, with the
// progress viewer, on a copy of what the folder shows.
//
// The variables and functions are edited against the folder's draft (its
// copy of the document's system, which follows every change of the
// document); the panel reads the draft, the run starts from a copy of it,
// and the optimised system reaches the document as its undo step, never
// through the draft.
//
// The folder gives the panel the cursor's variable (SetCurrentParameter) and
// the value a disabled variable keeps (the cell's value, through
// CellValue); it is told of changes to redraw its table (Changed).
#include <functional>
#include <memory>
#include <string>

#include "editor/document_subscription.h"
#include "optimization/optimization_functions.h"
#include "optimization/optimization_parameters.h"
#include "optimization/optimization_run.h"
#include "optimization/windows/optimization_viewer.h"
#include "ui/dialogs/color_dialog.h"
#include "ui/dialogs/message_queue.h"

class TOptimizationPanel : public TColorDlg {
 public:
  // draft: the folder's copy of the document's system, which outlives the
  // panel.
  TOptimizationPanel(TWindow* folder, TEditorSession& session, TSystemImage& draft);
  ~TOptimizationPanel() override;
  void SetupWindow() override;

  // The panel opens (1) or closes (0): opening attaches the sets to the
  // draft and reads the parameter file, closing writes it.
  void Show(int open);
  int IsOpen() const { return open_; }

  // "<base name>.par" beside the system file, or in the program directory
  // for an "untitled" system.
  static std::string ParameterFileName(const std::string& systemFile);

  void SetCurrentParameter(const TParameterDescription& description);
  void ShowCurrentParameter();
  void Enable();
  void Disable();
  void CmEnableDisable();
  // Button 10210: through the folder when it has said how (DisablingAll),
  // else the panel alone disables every variable.
  void CmDisableAll();
  // Every variable closes on its value in the draft (both bounds), in the
  // current configuration.
  void DisableAll();
  void CmFunctions();
  void CmLoad();
  void CmSave();
  void CmStart();
  void CmShowEachStep();
  void EnBoundsChange();

  TOptimizationParameters Parameters;
  TOptimizationFunctions Functions;
  TParameterDescription Current;
  // What a disabled variable is set to: the value of the cursor's cell
  // (without it, the variable's value in the draft).
  std::function<double(const TParameterDescription&)> CellValue;
  // The folder redraws its table after the variables changed.
  std::function<void()> Changed;
  // The folder's "Disable all": it writes what was typed into its page
  // first, so that the variables close on it, has DisableAll run and
  // refills its pages.
  std::function<void()> DisablingAll;
  // Threads for the run's derivative probes; 0 one per core.
  int Threads = 0;
  TOptimizationRunResult LastRun;

 private:
  void Commit(const TParameterDescription& description);
  // The cursor is on a cell that holds a variable (not "---", on a surface).
  bool CurrentIsVariable() const;
  double SystemValue(const TParameterDescription& description) const;
  // The variables' values as the draft holds them, read on a copy: reading
  // switches configurations and marks shapes, which is no edit.
  void ReadValues();
  std::string FileName() const;
  TEditorSession& session_;
  TSystemDocument& document_;
  TSystemImage& draft_;
  std::unique_ptr<TOptimizationViewer> viewer_;
  std::unique_ptr<TMessageQueue> queue_;
  std::string parametersFile_;  // the parameter file the variables came from
  int open_ = 0;
  int running_ = 0;
  int showing_ = 0;  // the edits are being filled: their changes are ours
  char parameterText_[32] = {};
  double left_ = 0.0, right_ = 0.0;
  DECLARE_RESPONSE_TABLE(TOptimizationPanel);
};
