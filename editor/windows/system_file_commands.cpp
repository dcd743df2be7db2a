#include "editor/file_commands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/editor_hooks.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/editor_session.h"
#include "editor/windows/optical_editor.h"
#include "foundation/path_utilities.h"
#include "optics/system/system_file.h"
#include "optics/system/system_preparation.h"
#include "platform/controls/message_box.h"
#include "platform/system/files.h"
#include "platform/system/report_sink.h"
#include "platform/win/cursor.h"
#include "platform/win/message_beep.h"
#include "ui/dialogs/file_name.h"

namespace {

constexpr const char* kSystemFilter = "Optical System (*.os)|*.os|All files (*.*)|*.*|";
constexpr const char* kSystemExtension = "os";
constexpr const char* kSystemCopy = "~~system.tmp";
constexpr const char* kSystemsFolder = "os";
// The object plane and the image plane alone are no system yet.
constexpr int kLeastSurfaces = 3;

bool IsUntitled(const std::string& name) {
  return name.empty() || SameFileName(name, UntitledSystemPath()) ||
         SameFileName(name, "untitled") || SameFileName(GetFileName(name), "untitled.os");
}

// The defaults of a new system, as the keys of its file give them.
void SetNewSystemDefaults(TSystemImage& system) {
  system.Info.Coord = 0;
  system.Info.Difrac = 1;
  system.Info.Discrete = 0.0;
  system.Info.Naper = 1;
  system.Info.MonochromeSystem = 1;
  system.Info.TurnSystem = 0;
  system.Info.Nray = 5;
  system.Info.Unit = 0;
  system.Info.Nd = 256;
  system.Info.ShowRecommendation = 1;
  if (system.Info.AlfaM.Allocate(1, 1)) system.Info.AlfaM[0] = 0.0;
  system.Info.ObjectFinite = 0;
  system.Info.ImageFinite = 1;
  if (system.Info.Spectrum.Allocate(1, 1)) system.Info.Spectrum[0] = TSpectralInfo{0.54, 1.0};
  system.Info.LambdaW = 0.54;
  system.Info.Temperature = 20.0;
  system.Info.Pressure = 760.0;
  system.Info.AutoSetPupilParameters = 1;
  system.Info.DrawAllRays = 0;
}

}  // namespace

TFileCommands::TFileCommands(TEditorSession& session, TOpticalEditor& frame)
    : session_(session), frame_(frame), systemsDirectory_(JoinPath(EditorProgramDirectory(), kSystemsFolder)) {}

bool TFileCommands::Command(int id) {
  switch (id) {
    case CM_NEW_SYSTEM: CmNewSystem(); return true;
    case CM_OPEN_SYSTEM: CmOpenSystem(); return true;
    case CM_SAVE_SYSTEM: CmSaveSystem(); return true;
    case CM_SAVE_SYSTEM_AS: CmSaveSystemAs(); return true;
    default: return false;
  }
}

int TFileCommands::LoadSystem(const std::string& path, int draw, int nameMode, bool* told) {
  if (told) *told = false;
  if (!SameFileName(GetFileExtension(path), kSystemExtension) || SameFileName(path, UntitledSystemPath()))
    return 0;
  ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  // Read aside first: what cannot be read, or holds no system, must not
  // cost the system being edited.
  {
    TSystemImage probe;
    if (!probe.Read(path.c_str(), nameMode)) {
      // The reader says why it refused a file it opened.
      if (told) *told = FileExists(path);
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      return 0;
    }
    if (probe.Count() < kLeastSurfaces) {
      ::MessageBeep(0);
      ::MessageBox(frame_.GetHandle(), "System is empty!", "Warning", MB_OK | MB_ICONINFORMATION);
      if (told) *told = true;
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      return 0;
    }
  }
  frame_.Help().TellProperties(TPropertiesNotice::SystemLeaving);
  if (frame_.View()->IsFrameEnabled()) frame_.View()->EnableFrame(0);
  const bool read = session_.Document().Restore([&](TSystemImage& system, TEditorSelection& selection) {
    system.Clear();
    selection.Forget();
    system.Info.EnablePipe = 0;
    if (system.Read(path.c_str(), nameMode) == 0) return false;
    system.BuildElements(1);
    system.ApplyConfiguration(0);
    system.StoreConfiguration(-1);
    system.Beams.Reset(system.Info.Nray, system.Info.ObjectFinite);
    system.Modified = 0;
    return true;
  });
  if (!read) {
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return 0;
  }
  frame_.PostMessage(WM_COMMAND, CM_REFRESH, 0);
  if (draw) frame_.RedrawSystem();
  frame_.Tools().MouseMode = kMousePan;
  frame_.DeleteSessionFiles();
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  const int stepSaved = session_.Document().RecordStep();
  for (const int id : {CM_SELECT, CM_DELETE, CM_UNDO, CM_ALIGNMENT, CM_DECENTER, CM_TILT,
                       CM_PROPERTIES, CM_NEW_SINGLE_SURFACE, CM_NEW_ELEMENT, CM_REAL_BEAMS})
    frame_.EnableButton(id, stepSaved != 0);
  frame_.UpdateCommandState();
  return stepSaved;
}

void TFileCommands::CmNewSystem() {
  if (!AskToSave()) return;
  frame_.Help().TellProperties(TPropertiesNotice::SystemLeaving);
  const std::string oldName = session_.Document().System().Name.c_str();
  if (frame_.View()->IsFrameEnabled()) {
    frame_.Tools().CurrentTool = 0;
    frame_.SetButtonState(CM_SELECT, 0);
    frame_.View()->EnableFrame(0);
  }
  session_.Document().Restore([&](TSystemImage& s, TEditorSelection& selection) {
    s.Clear();
    selection.Forget();
    // The drawing extents across the axis become symmetric.
    const double m = std::max(std::abs(s.Bounds[2]), std::abs(s.Bounds[3]));
    s.Bounds[2] = -m / 2;
    s.Bounds[3] = m / 2;
    while (s.ConfigurationCount() > 1) s.DeleteConfiguration(s.ConfigurationCount() - 1);
    s.Name = UntitledSystemPath().c_str();
    DeleteFileIfExists(UntitledSystemPath());
    NewDefaultSystem(s);
    SetNewSystemDefaults(s);
    PrepareSystem(s, 0.0, 1, 1);
    s.BuildElements(1);
    s.CurrentConfiguration = 0;
    s.StoreConfiguration(-1);
    s.Modified = 0;
    return true;
  });
  frame_.SetCaption((std::string(kApplicationTitle) + " - Untitled").c_str());
  frame_.ShowPaletteTools(1);
  frame_.ShowPaletteZoom(1);
  frame_.ShowPaletteConfigurations(2);
  frame_.DeleteSessionFiles();
  if (session_.Document().System().Count() > 0 && !session_.Document().RecordStep())
    ::MessageBox(frame_.GetHandle(), "Directory is marked as read-only!", "Warning", MB_OK | MB_ICONWARNING);
  frame_.CmActualSize();
  // A new system is filled in as tables: the folder opens on it, or, open,
  // shows it. A build without the folder has nothing to open, and New,
  // which did not ask for it, says nothing of that.
  if (session_.PropertiesFolder())
    frame_.Help().TellProperties(TPropertiesNotice::NewSystemMade);
  else if (session_.Hooks().OpenProperties)
    frame_.Help().CmProperties();
  if (!IsUntitled(oldName)) {
    frame_.RecentFiles().Insert(0, STRING(oldName.c_str()));
    frame_.UpdateRecentFiles();
  }
  frame_.UpdateCommandState();
}

std::string TFileCommands::DialogDirectory() const {
  const std::string name = session_.Document().System().Name.c_str();
  // A bare file name lies in the working directory, where the dialog
  // starts when it is given no directory.
  return IsUntitled(name) ? systemsDirectory_ : GetFileDirectory(name);
}

void TFileCommands::CmOpenSystem() {
  if (!AskToSave()) return;
  const std::string oldName = session_.Document().System().Name.c_str();
  TFileName dialog(&frame_, kSystemFilter, kFileOpen);
  if (!IsUntitled(oldName)) dialog.SetFileName(GetFileName(oldName).c_str());
  dialog.SetInitialDir(DialogDirectory());
  const std::string path = dialog.Execute();
  if (path.empty()) return;
  systemsDirectory_ = GetFileDirectory(path);
  bool told = false;
  if (!LoadSystem(path, 0, 0, &told)) {
    // The system on screen stays, and with it every command; the user hears
    // once why the file was not taken.
    if (!told)
      ::MessageBox(frame_.GetHandle(),
                   ("File " + path + " is marked as read-only\n\tor can't create!\nSave file and continue your work.")
                       .c_str(),
                   "Warning", MB_OK | MB_ICONWARNING);
    return;
  }
  session_.Document().ChangeEditingState([&](TSystemImage& s) { s.Name = path.c_str(); });
  TSystemImage(session_.Document().System()).Write(JoinPath(EditorTemporaryDirectory(), kSystemCopy).c_str());
  frame_.PostMessage(WM_COMMAND, CM_ACTUAL_SIZE, 0);
  if (session_.Document().System().Count() > 0) {
    frame_.ShowPaletteTools(1);
    frame_.ShowPaletteZoom(1);
    frame_.ShowPaletteConfigurations(session_.Document().System().ConfigurationCount() > 1 ? 1 : 0);
  }
  frame_.UpdateCommandState();
  if (!IsUntitled(oldName) && !SameFileName(oldName, path)) {
    frame_.RecentFiles().Insert(0, STRING(oldName.c_str()));
  }
  frame_.UpdateRecentFiles();
  frame_.UpdateEditorCaption();
}

bool TFileCommands::CmSaveSystem() {
  const TSystemImage& system = session_.Document().System();
  if (system.Count() < kLeastSurfaces) {
    ::MessageBox(frame_.GetHandle(), "System not exist!", "Warning", MB_OK | MB_ICONWARNING);
    return false;
  }
  // An untitled system has no file of its own: the one beside the program
  // is deleted at every start.
  if (IsUntitled(system.Name.c_str())) return CmSaveSystemAs();
  return SaveSystemTo(nullptr);
}

bool TFileCommands::SaveSystemTo(const char* path) {
  const bool written = session_.Document().Save(path) != 0;
  if (!written) ::MessageBox(frame_.GetHandle(), "File is marked as read-only!", "Warning", MB_OK | MB_ICONWARNING);
  frame_.CmRefresh();
  return written;
}

bool TFileCommands::CmSaveSystemAs() {
  const TSystemImage& system = session_.Document().System();
  if (system.Count() < kLeastSurfaces) {
    ::MessageBox(frame_.GetHandle(), "System not exist!", "Warning", MB_OK | MB_ICONWARNING);
    return false;
  }
  const std::string oldName = system.Name.c_str();
  const std::string extension = kSystemExtension;
  TFileName dialog(&frame_, kSystemFilter, kFileSave);
  dialog.SetInitialDir(DialogDirectory());
  dialog.SetDefExt(extension);
  dialog.SetFileName(IsUntitled(oldName) ? "untitled.os" : GetFileName(oldName).c_str());
  const std::string path = dialog.Execute();
  if (path.empty()) return false;
  // The system takes the new name only once it is written there.
  if (!SaveSystemTo(path.c_str())) {
    frame_.UpdateEditorCaption();
    return false;
  }
  if (!IsUntitled(oldName) && !SameFileName(oldName, path)) frame_.RecentFiles().Insert(0, STRING(oldName.c_str()));
  frame_.UpdateRecentFiles();
  frame_.UpdateEditorCaption();
  frame_.UpdateCommandState();
  return true;
}

bool TFileCommands::AskToSave() {
  if (!frame_.IsSystemModified()) return true;
  switch (::MessageBox(frame_.GetHandle(), "Save Optical System?", kApplicationTitle,
                       MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      return CmSaveSystem();
    case IDNO:
      return true;
    default:
      return false;
  }
}
