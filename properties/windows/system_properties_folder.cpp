#include "properties/windows/system_properties_folder.h"

#include <algorithm>
#include <cstdio>

#include "optics/image/system_image.h"
#include "optics/system/glass_binding.h"
#include "optics/system/system_analyses.h"
#include "optics/system/system_preparation.h"
#include "platform/controls/message_box.h"
#include "platform/system/files.h"
#include "platform/system/temporary_directory.h"
#include "platform/win/system_metrics.h"
#include "platform/win/win.h"
#include "platform/win/window.h"
#include "properties/folder_position.h"
#include "properties/windows/coefficient_table.h"
#include "properties/windows/print_system_properties.h"
#include "properties/windows/properties_aspherical_dlg.h"
#include "properties/windows/properties_help.h"
#include "properties/windows/properties_holographic_dlg.h"
#include "properties/windows/properties_lens_array_dlg.h"
#include "properties/windows/properties_object_dlg.h"
#include "properties/windows/properties_position_dlg.h"
#include "properties/windows/properties_spectral_info_dlg.h"
#include "properties/windows/properties_surfaces_dlg.h"
#include "properties/windows/pupil_properties_dlg.h"
#include "properties/windows/surfaces_table.h"
#include "resources/properties_ids.h"
#include "ui/dialogs/color_dialog.h"

namespace {

// Reads the file's values but keeps the edited system's own name.
constexpr int kKeepSystemName = 2;

}  // namespace

DEFINE_RESPONSE_TABLE1(TSystemPropertiesFolder, TBookMarkFolder)
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmCancel),
  EV_COMMAND(IDC_PROPERTIES_APPLY, CmApply),
  EV_COMMAND(IDC_PROPERTIES_PRINT, CmPrint),
  EV_COMMAND(IDC_PROPERTIES_HELP, CmHelp),
  EV_COMMAND(IDC_PROPERTIES_OPTIMIZE, CmOptimize),
  EV_WM_MOVE,
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TSystemPropertiesFolder::TSystemPropertiesFolder(TWindow* parent, TEditorSession& session_)
    : TBookMarkFolder(parent, "PropertiesFolderDlg", IDC_PAGE_FRAME, 1),
      session(session_),
      document(session_.Document()),
      system(&draft_),
      draft_(document.System()),
      subscription_(
          document,
          [this](const TDocumentChange& change) {
            toldRevision_ = change.revision;
            // The draft follows another window's change at once; the
            // folder's own change may still be working on the draft (a run
            // of the panel shows its steps), and the draft follows it when
            // it is done.
            if (applying_) {
              ++ownNotices_;
              ownRevision_ = change.revision;
            } else {
              TakeDraft();
            }
            if (HWindow) RefreshPages();
            paintHold_.reset();
          },
          TRefreshOrder::PropertiesFolder) {
  objectPage = new TPropertiesObjectDlg(this);
  surfacesPage = new TPropertiesSurfacesDlg(this);
  positionPage = new TPropertiesPositionDlg(this);
  asphericalPage = new TPropertiesAsphericalDlg(this);
  rastrPage = new TPropertiesRastrDlg(this);
  hoePage = new TPropertiesHOEDlg(this);
  spectralPage = new TPropertiesSpectralInfoDlg(this);
  AddPage(objectPage, " Object ");
  AddPage(surfacesPage, " Surfaces ");
  AddPage(positionPage, " Position ");
  AddPage(asphericalPage, " Aspheric ");
  AddPage(rastrPage, " Lens Arrays ");
  AddPage(hoePage, "   HOE   ");
  AddPage(spectralPage, " Spectral ");
  SetStartPage(surfacesPage);
  settingsFile = EditorSettingsFile();
  if (FolderOptimizationMaker()) optimization_ = FolderOptimizationMaker()(*this);
}

TFolderOptimizationMaker& FolderOptimizationMaker() {
  static TFolderOptimizationMaker maker;
  return maker;
}

std::string TSystemPropertiesFolder::CopyFileName() { return TemporaryDirectory() + "/~~system.tmp"; }

void TSystemPropertiesFolder::SetupWindow() {
  TBookMarkFolder::SetupWindow();
  int savedLeft = kNoPosition, savedTop = kNoPosition;
  ReadFolderPosition(settingsFile, &savedLeft, &savedTop);
  if (savedLeft != kNoPosition && savedTop != kNoPosition) {
    // On the screen, whatever its size was when the place was saved.
    RECT r;
    ::GetWindowRect(HWindow, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const int left = std::max(0, std::min(savedLeft, GetSystemMetrics(SM_CXSCREEN) - width));
    const int top = std::max(0, std::min(savedTop, GetSystemMetrics(SM_CYSCREEN) - height));
    ::MoveWindow(HWindow, left, top, width, height, TRUE);
  }
  const std::string copy = CopyFileName();
  ownRevision_ = toldRevision_ = document.Revision();
  modifiedAtOpening_ = document.System().IsModified();
  // Writing stores the configuration shown: the document's system stays as
  // it is.
  TSystemImage opening(document.System());
  copySaved_ = opening.Write(copy.c_str()) != 0;
  if (!copySaved_) {
    // A copy left from an earlier opening must never be taken for this one.
    RemoveFile(copy);
    const std::string text = "The system could not be copied for Cancel:\n" + copy +
                             "\n\nCancel will keep the changes.";
    MessageBox(text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
  }
  RefreshPages();
  SetDlgItemText(IDC_PROPERTIES_OPTIMIZE, "Optimize >");
  ::EnableWindow(GetDlgItem(IDC_PROPERTIES_OPTIMIZE), optimization_ != nullptr);
  SetFontToChildren(GetHandle(), nullptr);
  surfacesPage->RestoreGridFont();
}

void TSystemPropertiesFolder::CmOptimize() {
  if (!optimization_) return;
  TWindow* panel = optimization_->Window();
  if (!panel || !panel->GetHandle()) return;
  RECT window, client, shown;
  ::GetWindowRect(HWindow, &window);
  ::GetClientRect(HWindow, &client);
  ::GetWindowRect(panel->GetHandle(), &shown);
  const int panelWidth = shown.right - shown.left;
  const int width = window.right - window.left, height = window.bottom - window.top;
  if (!panelOpen) {
    // The panel takes the strip right of the pages.
    ::MoveWindow(panel->GetHandle(), client.right, 0, panelWidth, shown.bottom - shown.top, TRUE);
    ::MoveWindow(HWindow, window.left, window.top, width + panelWidth, height, TRUE);
    ::ShowWindow(panel->GetHandle(), SW_SHOW);
    panelOpen = 1;
    optimizationMarks = optimization_.get();
    optimization_->Show(1);
    SetDlgItemText(IDC_PROPERTIES_OPTIMIZE, "Hide >");
  } else {
    optimization_->Show(0);
    optimizationMarks = nullptr;
    panelOpen = 0;
    ::ShowWindow(panel->GetHandle(), SW_HIDE);
    ::MoveWindow(HWindow, window.left, window.top, width - panelWidth, height, TRUE);
    SetDlgItemText(IDC_PROPERTIES_OPTIMIZE, "Optimize >");
  }
  // The resize left the whole folder to repaint, its pages' backgrounds
  // over the tables among them: those paint first, so that the tables
  // redrawn for the marks show on top.
  ::UpdateWindow(HWindow);
  RedrawTables();
}

void TSystemPropertiesFolder::CmDisableAll() {
  if (!optimization_ || !CommitCurrentPage()) return;
  optimization_->DisableAll();
  RefreshPages();
}

void TSystemPropertiesFolder::SystemLeaving() {
  if (panelOpen) CmOptimize();
}

void TSystemPropertiesFolder::NewSystemMade() {
  if (optimization_) optimization_->DisableAll();
  RefreshPages();
}

void TSystemPropertiesFolder::RedrawTables() {
  if (!HWindow) return;
  surfacesPage->RefreshTableWindow();
  for (TCoefficientTable* table : {asphericalPage->Table(), hoePage->Table()})
    if (table && table->GetHandle()) table->Refresh();
}

TPropertiesPage* TSystemPropertiesFolder::Current() const {
  // Every page of the folder is a properties page.
  return static_cast<TPropertiesPage*>(CurrentPage());
}

void TSystemPropertiesFolder::RefreshPages() {
  if (TPropertiesPage* page = Current()) page->FillPage();
  if (pupilDialog && pupilDialog->HWindow) pupilDialog->Refresh();
  const int n = draft_.ConfigurationCount();
  if (n < 2) {
    SetCaption("Properties");
    return;
  }
  char caption[64];
  std::snprintf(caption, sizeof caption, "Properties. Configuration: %d/%d.", draft_.CurrentConfiguration + 1, n);
  SetCaption(caption);
}

int TSystemPropertiesFolder::CommitCurrentPage() {
  bool pupilChanged = false;
  if (pupilDialog && pupilDialog->HWindow && !pupilDialog->Commit(&pupilChanged)) return 0;
  if (pupilChanged) SystemChanged();
  TPropertiesPage* page = Current();
  return page ? page->CommitPage(1) : 1;
}

void TSystemPropertiesFolder::SystemChanged(int ask) {
  DraftEdited();
  PrepareSystem(draft_, draft_.Info.LambdaW, 1, ask);
  draft_.EnsureEditData();
  draft_.BuildElements();
  surfacesPage->FillTable();
  if (Current() != surfacesPage) RefreshPages();
}

void TSystemPropertiesFolder::DraftEdited() {
  edited = 1;
  draft_.BumpRevision();
}

void TSystemPropertiesFolder::TakeDraft() {
  draft_ = document.System();
  edited = 0;
  optimized_ = false;
}

void TSystemPropertiesFolder::AutoSetDiameters() {
  TSystemImage& s = draft_;
  const int n = s.Count();
  if (n < 2) return;
  // An odd fan through the pupil's centre, of at least 21 rays.
  constexpr int kFewestRays = 21, kDefaultRays = 51;
  int rays = 2 * (s.Beams.NRays / 2) + 1;
  if (rays < kFewestRays) rays = kDefaultRays;
  const double imageBefore = s.Surface(n - 1)->General.DextY;
  ComputeClearApertures(s, s.Info.ObjectFinite ? 1 : 0, n - 1, rays);
  TGeneralParameters& image = s.Surface(n - 1)->General;
  if (s.Info.ImageFinite) image.DextY = std::max(image.DextY, imageBefore);
  for (int i = 0; i < n; ++i) {
    TGeneralParameters& g = s.Surface(i)->General;
    if (g.BoundTypeExt == BoundRound || g.BoundTypeExt == BoundSquare) g.DextX = g.DextY;
  }
  SystemChanged();
}

int TSystemPropertiesFolder::CheckGlasses() {
  const std::string opaque = FindGlassesOutOfRange(draft_);
  if (opaque.empty()) return 1;
  const std::string text = "Glass " + opaque + "\nis not transparent in spectral range!";
  MessageBox(text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

int TSystemPropertiesFolder::SelectedSurface() { return surfacesPage->GetCurrentRow(); }

void TSystemPropertiesFolder::WriteGlass(int surface, const STRING& glass) {
  surfacesPage->CommitTable(0);
  if (surface < 0 || surface >= draft_.Count()) return;
  draft_.Surface(surface)->General.Glass = glass;
  SystemChanged();
}

void TSystemPropertiesFolder::RefreshTableWindow() { surfacesPage->RefreshTableWindow(); }

bool TSystemPropertiesFolder::CommitDraft() {
  if (CommitCurrentPage() == 0) return false;
  if (surfacesPage->DextAutoSet()) {
    AutoSetDiameters();
    surfacesPage->SetDextAutoSet(0);
  }
  return CheckGlasses() != 0;
}

bool TSystemPropertiesFolder::Apply() {
  // A refused step leaves the document alone and the pages as they are,
  // with what was typed, to be corrected.
  if (TPropertiesPage* page = Current()) paintHold_.emplace(*page);
  if (!CommitDraft()) {
    paintHold_.reset();
    return false;
  }
  const STRING label = optimized_ ? "Optimization" : "Change properties";
  const bool told = RunOwn([&] {
    document.Apply(
        [&](TSystemImage& s, TEditorSelection& selection) {
          s.TakeDesign(draft_);
          selection.Forget();
          return true;
        },
        label);
  });
  // A step told the document's views, this folder's pages among them; a
  // draft that changed nothing the file holds made no step.
  TakeDraft();
  if (!told) RefreshPages();
  if (panelOpen) optimization_->Applied();
  paintHold_.reset();
  return true;
}

bool TSystemPropertiesFolder::RunOwn(const std::function<void()>& change) {
  if (toldRevision_ != ownRevision_) othersChanged_ = true;
  const int notices = ownNotices_;
  const bool outer = applying_;
  applying_ = true;
  change();
  applying_ = outer;
  const bool told = ownNotices_ != notices;
  if (told) changedDocument_ = true;
  return told;
}

void TSystemPropertiesFolder::OwnChange(const std::function<void()>& change) {
  const std::uint64_t draftBefore = draft_.Revision();
  if (RunOwn(change)) {
    // The run gave the document its own steps: the draft follows.
    TakeDraft();
    RefreshPages();
  } else if (draft_.Revision() != draftBefore) {
    // What the run left in the draft is the next Apply's; a run that did not
    // start changed nothing and names no step.
    optimized_ = true;
  }
}

LRESULT TSystemPropertiesFolder::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_ENABLE && !wParam) paintHold_.reset();
  return TBookMarkFolder::WindowProc(msg, wParam, lParam);
}

void TSystemPropertiesFolder::CmOk() {
  if (!Apply()) return;
  SavePosition();
  Destroy(IDOK);
}

void TSystemPropertiesFolder::CmPrint() {
  if (!Apply()) return;
  TPrintSystemProperties dialog(this, document.System(), reportPictures);
  dialog.Execute();
}

void TSystemPropertiesFolder::CmHelp() {
  const TBookMarkDlg* page = CurrentPage();
  const struct {
    const TBookMarkDlg* page;
    unsigned topic;
  } topics[] = {{objectPage, kHelpObjectPage},     {surfacesPage, kHelpSurfacesPage}, {positionPage, kHelpPositionPage},
                {asphericalPage, kHelpAsphericPage}, {rastrPage, kHelpLensArraysPage}, {hoePage, kHelpHoePage},         {spectralPage, kHelpSpectralPage}};
  if (panelOpen) {
    ShowHelpTopic(*this, kHelpOptimizationPanel);
    return;
  }
  for (const auto& t : topics)
    if (t.page == page) ShowHelpTopic(*this, t.topic);
}

void TSystemPropertiesFolder::EvMove(TPoint&) {
  if (!pupilDialog || !pupilDialog->HWindow) return;
  RECT folder, pupil;
  ::GetWindowRect(HWindow, &folder);
  ::GetWindowRect(pupilDialog->HWindow, &pupil);
  ::MoveWindow(pupilDialog->HWindow, folder.left + pupilOffset.x, folder.top + pupilOffset.y, pupil.right - pupil.left,
               pupil.bottom - pupil.top, TRUE);
}

void TSystemPropertiesFolder::SavePosition() {
  RECT r;
  if (!HWindow || !::GetWindowRect(HWindow, &r)) return;
  if (!WriteFolderPosition(settingsFile, r.left, r.top))
    MessageBox(("The folder's place could not be kept in\n" + settingsFile).c_str(), "Warning",
               MB_OK | MB_ICONEXCLAMATION);
}

void TSystemPropertiesFolder::CmCancel() {
  // Only what the folder gave the document needs putting back.
  const std::string copy = CopyFileName();
  const bool othersChanged = othersChanged_ || toldRevision_ != ownRevision_;
  const bool putBack =
      changedDocument_ &&
      (!othersChanged ||
       MessageBox("The system was changed in other windows while the properties were open.\n"
                  "Cancel puts it back as it was when they opened, and those changes go too.\n\n"
                  "Put it back?",
                  "Properties", MB_YESNO | MB_ICONQUESTION) == IDYES);
  if (putBack && copySaved_) {
    // Read beside the document, so that a copy that cannot be read leaves
    // it as it is.
    TSystemImage opening(document.System());
    opening.ApplyConfiguration(0);
    if (opening.Read(copy.c_str(), kKeepSystemName) && opening.Count() > 0)
      document.Restore([&](TSystemImage& s, TEditorSelection& selection) {
        s = opening;
        selection.ClearSelection(s);
        s.Modified = modifiedAtOpening_;
        return true;
      });
  }
  RemoveFile(copy);
  SavePosition();
  Destroy(IDCANCEL);
}

void TSystemPropertiesFolder::EvDestroy() {
  // The panel keeps its variables in the parameter file.
  if (panelOpen) {
    optimization_->Show(0);
    optimizationMarks = nullptr;
    panelOpen = 0;
  }
  RemoveFile(CopyFileName());
  TBookMarkFolder::EvDestroy();
}
