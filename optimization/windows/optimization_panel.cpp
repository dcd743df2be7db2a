#include "optimization/windows/optimization_panel.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "editor/system_document.h"
#include "foundation/path_utilities.h"
#include "optics/image/system_image.h"
#include "optimization/windows/optimization_functions_dialog.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/system/program_directory.h"
#include "platform/win/message_beep.h"
#include "platform/win/window.h"
#include "resources/optimization_ids.h"
#include "ui/dialogs/delay.h"
#include "ui/dialogs/file_name.h"

namespace {

// Bounds of a variable switched on: open on both sides, a thickness not
// below 0.
constexpr double kOpenBound = 1e10;
const char kFilter[] = "Optimization (*.par)|*.par|";
// The end of a run is told by three short beeps.
constexpr int kEndBeeps = 3;
constexpr double kBeepPause = 0.05;

}  // namespace

DEFINE_RESPONSE_TABLE1(TOptimizationPanel, TColorDlg)
  EV_COMMAND(IDC_PANEL_ENABLE, CmEnableDisable),
  EV_COMMAND(IDC_PANEL_DISABLE_ALL, CmDisableAll),
  EV_COMMAND(IDC_PANEL_FUNCTIONS, CmFunctions),
  EV_COMMAND(IDC_PANEL_LOAD, CmLoad),
  EV_COMMAND(IDC_PANEL_SAVE, CmSave),
  EV_COMMAND(IDC_PANEL_START, CmStart),
  EV_COMMAND(IDC_PANEL_SHOW_EACH_STEP, CmShowEachStep),
  EV_CHILD_NOTIFY(IDC_PANEL_LEFT, EN_CHANGE, EnBoundsChange),
  EV_CHILD_NOTIFY(IDC_PANEL_RIGHT, EN_CHANGE, EnBoundsChange),
END_RESPONSE_TABLE;

TOptimizationPanel::TOptimizationPanel(TWindow* folder, TEditorSession& session, TSystemImage& draft)
    : TColorDlg(folder, "OptimizationPanel"), session_(session), document_(session.Document()), draft_(draft) {}

TOptimizationPanel::~TOptimizationPanel() = default;

void TOptimizationPanel::SetupWindow() {
  TColorDlg::SetupWindow();
  SetFontToChildren(GetHandle(), nullptr);
  ShowCurrentParameter();
}

std::string TOptimizationPanel::ParameterFileName(const std::string& systemFile) {
  const std::string base = GetFileBaseName(systemFile);
  if (strcasecmp(base.c_str(), "untitled") == 0 || base.empty())
    return ProgramDirectory() + "/" + (base.empty() ? std::string("untitled") : base) + ".par";
  const std::string directory = GetFileDirectory(systemFile);
  return (directory.empty() ? std::string() : directory + "/") + base + ".par";
}

std::string TOptimizationPanel::FileName() const {
  return ParameterFileName(document_.System().Name);
}

void TOptimizationPanel::Show(int open) {
  const std::string file = FileName();
  if (open && !open_) {
    open_ = 1;
    // The variables held belong to the file they came from: a panel opened
    // on another system starts empty, since reading a missing file keeps
    // the table as it is.
    if (file != parametersFile_) Parameters = TOptimizationParameters();
    parametersFile_ = file;
    Parameters.SetSystem(&draft_);
    Functions.SetSystem(&draft_);
    Parameters.ReadFile(file);
    Functions.ReadFile(file);
    if (GetHandle())
      CheckDlgButton(IDC_PANEL_SHOW_EACH_STEP, Functions.ShowEachStep ? BST_CHECKED : BST_UNCHECKED);
    ShowCurrentParameter();
  } else if (!open && open_) {
    open_ = 0;
    Parameters.WriteFile(file);
    Functions.WriteFile(file);
  }
}

void TOptimizationPanel::SetCurrentParameter(const TParameterDescription& description) {
  Current = description;
  const int i = Parameters.Find(Current.Config, Current.Surf, Current.Type);
  if (i >= 0) Current = Parameters.Get(i);
  ShowCurrentParameter();
}

void TOptimizationPanel::ShowCurrentParameter() {
  if (!GetHandle()) return;
  showing_ = 1;
  std::snprintf(parameterText_, sizeof parameterText_, "%s", Current.Type.c_str());
  SetDlgItemText(IDC_PANEL_PARAMETER, parameterText_);
  char text[32];
  std::snprintf(text, sizeof text, "%g", Current.Left);
  SetDlgItemText(IDC_PANEL_LEFT, text);
  std::snprintf(text, sizeof text, "%g", Current.Right);
  SetDlgItemText(IDC_PANEL_RIGHT, text);
  CheckDlgButton(IDC_PANEL_ENABLE, Current.Left != Current.Right ? BST_CHECKED : BST_UNCHECKED);
  showing_ = 0;
}

void TOptimizationPanel::Commit(const TParameterDescription& description) {
  Current = description;
  Current.Config = draft_.CurrentConfiguration;
  Parameters.Add(Current);
  ShowCurrentParameter();
  if (Changed) Changed();
}

void TOptimizationPanel::Enable() {
  TParameterDescription p = Current;
  p.Left = p.Type == "T" ? 0.0 : -kOpenBound;
  p.Right = kOpenBound;
  Commit(p);
}

// The value the variable has in the draft, for a folder that does not say
// what its cell holds.
double TOptimizationPanel::SystemValue(const TParameterDescription& description) const {
  TSystemImage copy(draft_);
  TOptimizationParameters one;
  one.SetSystem(&copy);
  TParameterDescription probe = description;
  probe.Left = 0.0;
  probe.Right = 1.0;  // distinct bounds, so that reading keeps the record
  one.Add(probe);
  one.ReadValues();
  return one.Count() > 0 ? one.Value(0) : 0.0;
}

void TOptimizationPanel::Disable() {
  TParameterDescription p = Current;
  const double value = CellValue ? CellValue(p) : SystemValue(p);
  p.Left = p.Right = value;
  Commit(p);
}

bool TOptimizationPanel::CurrentIsVariable() const {
  return !Current.Type.empty() && Current.Type != "---" && Current.Surf >= 0;
}

void TOptimizationPanel::CmEnableDisable() {
  if (!CurrentIsVariable()) {
    // A cell that is no variable keeps the box as its bounds say.
    ShowCurrentParameter();
    return;
  }
  if (IsDlgButtonChecked(IDC_PANEL_ENABLE) == BST_CHECKED)
    Enable();
  else
    Disable();
}

// The bounds a user types reach the variable at once, through the edits'
// change notifications; while a run moves the variables nobody types here.
void TOptimizationPanel::EnBoundsChange() {
  if (showing_ || running_) return;
  char text[64];
  GetDlgItemText(IDC_PANEL_LEFT, text, sizeof text);
  const double left = std::strtod(text, nullptr);
  GetDlgItemText(IDC_PANEL_RIGHT, text, sizeof text);
  const double right = std::strtod(text, nullptr);
  CheckDlgButton(IDC_PANEL_ENABLE, left != right ? BST_CHECKED : BST_UNCHECKED);
  if (left == Current.Left && right == Current.Right) return;
  if (!CurrentIsVariable()) return;
  Current.Left = left;
  Current.Right = right;
  Current.Config = draft_.CurrentConfiguration;
  Parameters.Add(Current);
  if (Changed) Changed();
}

void TOptimizationPanel::CmDisableAll() {
  if (DisablingAll)
    DisablingAll();
  else
    DisableAll();
}

void TOptimizationPanel::ReadValues() {
  TSystemImage copy(draft_);
  Parameters.SetSystem(&copy);
  Parameters.ReadValues();
  Parameters.SetSystem(&draft_);
}

void TOptimizationPanel::DisableAll() {
  ReadValues();
  for (int i = 0; i < Parameters.Count(); ++i) {
    TParameterDescription p = Parameters.Get(i);
    p.Left = p.Right = p.Value;
    p.Config = draft_.CurrentConfiguration;
    Parameters.Add(p);
  }
  const int i = Parameters.Find(Current.Config, Current.Surf, Current.Type);
  if (i >= 0) Current = Parameters.Get(i);
  ShowCurrentParameter();
  if (Changed) Changed();
}

void TOptimizationPanel::CmShowEachStep() {
  Functions.ShowEachStep = IsDlgButtonChecked(IDC_PANEL_SHOW_EACH_STEP) == BST_CHECKED ? 1 : 0;
}

void TOptimizationPanel::CmFunctions() {
  Functions.SetSystem(&draft_);
  TOptimizationFunctionsDlg dialog(this, Functions, document_.System().Name);
  dialog.Execute();
}

void TOptimizationPanel::CmLoad() {
  TFileName dialog(this, kFilter, kFileOpen);
  const std::string file = FileName();
  const std::string directory = GetFileDirectory(file);
  dialog.SetInitialDir(directory);
  dialog.SetFileName(GetFileBaseName(file).append(".par").c_str());
  const std::string path = dialog.Execute();
  if (path.empty()) return;
  Parameters.SetSystem(&draft_);
  Parameters.ReadFile(path);
  SetCurrentParameter(Current);
  if (Changed) Changed();
}

void TOptimizationPanel::CmSave() {
  TFileName dialog(this, kFilter, kFileSave);
  const std::string file = FileName();
  const std::string directory = GetFileDirectory(file);
  const std::string extension = "par";
  dialog.SetInitialDir(directory);
  dialog.SetDefExt(extension);
  dialog.SetFileName(GetFileBaseName(file).append(".par").c_str());
  const std::string path = dialog.Execute();
  if (!path.empty()) Parameters.WriteFile(path);
}

void TOptimizationPanel::CmStart() {
  if (running_) return;
  Parameters.SetSystem(&draft_);
  Functions.SetSystem(&draft_);
  const std::string warning = CheckOptimizationStart(Parameters, Functions, draft_);
  if (!warning.empty()) {
    ::MessageBox(GetHandle(), warning.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  queue_ = std::make_unique<TMessageQueue>();
  queue_->Start();
  // A viewer left open by an earlier run is bound to this run's queue, so
  // that its Stop ends this run.
  TOptimizationViewer* viewer = OpenOptimizationViewer(session_);
  if (!viewer) {
    viewer_ = std::make_unique<TOptimizationViewer>(GetParentO(), session_, queue_.get());
    viewer_->Create();
    viewer = viewer_.get();
  }
  viewer->BeginRun(queue_.get());
  if (GetParentO() && GetParentO()->GetHandle() && viewer->GetHandle()) {
    RECT folder{}, shown{};
    ::GetWindowRect(GetParentO()->GetHandle(), &folder);
    ::GetWindowRect(viewer->GetHandle(), &shown);
    ::MoveWindow(viewer->GetHandle(), shown.left, folder.top, shown.right - shown.left,
               shown.bottom - shown.top, TRUE);
  }
  queue_->CheckUserAbort();
  Parameters.WriteFile(FileName());
  Functions.WriteFile(FileName());
  ::EnableWindow(GetDlgItem(IDC_PANEL_START), FALSE);
  ::EnableWindow(GetDlgItem(IDC_PANEL_FUNCTIONS), FALSE);
  running_ = 1;

  TOptimizationRunHooks hooks;
  TMessageQueue* queue = queue_.get();
  hooks.CheckAbort = [queue] { return queue->CheckUserAbort(); };
  hooks.Progress = viewer;
  hooks.Threads = Threads;
  LastRun = RunOptimization(document_, draft_, Parameters, Functions, hooks);

  queue_->ResetUserAbort(1);
  running_ = 0;
  if (OpenOptimizationViewer(session_) == viewer) viewer->SetGauge(100);
  ::EnableWindow(GetDlgItem(IDC_PANEL_START), TRUE);
  ::EnableWindow(GetDlgItem(IDC_PANEL_FUNCTIONS), TRUE);
  for (int k = 0; k < kEndBeeps; ++k) {
    DelaySecondsPumping(kBeepPause);
    MessageBeep(static_cast<UINT>(-1));
  }
  if (OpenOptimizationViewer(session_) == viewer) viewer->EndRun(LastRun.Committed);
  if (!LastRun.Fault.empty())
    ::MessageBox(GetHandle(), LastRun.Fault.c_str(), "Optimization fault",
               MB_OK | MB_ICONEXCLAMATION);
  SetCurrentParameter(Current);
  if (Changed) Changed();
}
