#pragma once
// TSystemPropertiesFolder: the modeless "Properties" folder in which the
// edited system is edited as tables, page by page. It is made on the
// document and edits a draft: a copy of the document's system taken when
// the folder opens and after each Apply, and again whenever another window
// changes the document (the pages are then refilled). It is the link of the
// glass chooser its surfaces page opens, so that the chooser writes into the
// active row of the draft.
//
// The pages, the glass chooser and the optimisation panel write into the
// draft; nothing reaches the document before Apply, which writes the current
// page too and hands the draft to the document as one undo step, refused
// whole when a page refuses what was typed, when the "Dext" question is
// answered No or when a glass is not transparent in the spectrum: the
// document is then untouched and the draft keeps what was typed. Cancel
// drops the draft; when the folder applied something it puts back the
// system as it was when the folder opened, from a copy kept in a file of
// the temporary directory, and when another window changed the system
// meanwhile it asks first, since that change would go too.
//
// Entry point of the editor: construct it on the editor's frame and
// session, then Create(); it destroys its window on OK and Cancel.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/system_document.h"
#include "editor/windows/editor_session.h"
#include "properties/folder_optimization.h"
#include "properties/windows/paint_hold.h"
#include "ui/dialogs/book_mark_folder.h"
#include "ui/glass/properties_link.h"

class TPropertiesAsphericalDlg;
class TPropertiesHOEDlg;
class TPropertiesObjectDlg;
class TPupilPropertiesDlg;
class TReportPictures;
class TPropertiesPage;
class TPropertiesPositionDlg;
class TPropertiesRastrDlg;
class TPropertiesSpectralInfoDlg;
class TPropertiesSurfacesDlg;

class TSystemPropertiesFolder : public TBookMarkFolder, public TSystemPropertiesLink {
 public:
  // It edits the session's document.
  TSystemPropertiesFolder(TWindow* parent, TEditorSession& session);

  void SetupWindow() override;
  // Fills the current page from the system and names the configuration.
  void RefreshPages();
  // The pupil dialog and the current page write what the user changed; 0
  // when one of them refused it (and told why).
  int CommitCurrentPage();
  // After a page changed the draft: it counts as edited, is prepared again
  // (ask allows the preparation's messages), its elements are rebuilt and
  // the surfaces grid and the current page show it. The document is not
  // told: the draft reaches it by Apply.
  void SystemChanged(int ask = 0);
  // After a page changed the draft where a refill would lose what is typed
  // beside it: the draft counts as edited and its derived values as stale.
  void DraftEdited();
  // 1 when every glass is transparent over the spectrum; else the "Warning".
  int CheckGlasses();
  // "Dext auto set": every surface's external diameter becomes what the
  // beams of every field and wavelength need (from surface 1 for a finite
  // object; a finite image plane only grows).
  void AutoSetDiameters();

  int SelectedSurface() override;
  // The glass chooser's glass, written into the draft.
  void WriteGlass(int surface, const STRING& glass) override;
  void RefreshTableWindow() override;

  // Commits the current page into the draft and hands the draft to the
  // document as one undo step ("Optimization" after a run of the panel,
  // else "Change properties"); false when a check refused it (the document
  // is then untouched, the draft keeps what was typed). The page's tables
  // paint once, when the page has been refilled.
  bool Apply();
  void CmApply() { Apply(); }
  void CmOk();
  void CmCancel();
  // Apply, then the "Print System" dialog.
  void CmPrint();
  // The help topic of the current page.
  void CmHelp();
  // "Optimize >" / "Hide >": the optimisation panel opens at the right of
  // the pages, the folder widened to hold it, or closes again.
  void CmOptimize();
  // "Disable all" of the optimisation panel: what was typed into the current
  // page is written first (a value the page refuses stops it), every
  // variable closes on its value in the system, and the pages show them.
  void CmDisableAll();
  // The editor is about to replace the system: the open panel closes,
  // keeping the variables in the old system's parameter file.
  void SystemLeaving();
  // The editor made a new system: no variable of the old one stays enabled,
  // and the pages show the new system.
  void NewSystemMade();
  // The panel while it is open, else null.
  TFolderOptimization* OpenOptimization() const { return panelOpen ? optimization_.get() : nullptr; }
  // The current page's table shows the variables again.
  void RedrawTables();
  // Runs change, a run of the folder's optimisation panel, as the folder's
  // own: what it leaves in the draft is labelled "Optimization" at the next
  // Apply; what it gives the document through the document counts as the
  // folder's, which Cancel puts back without asking about other windows,
  // and the draft follows it when the run is done.
  void OwnChange(const std::function<void()>& change);
  void EvDestroy();
  // A modal box over the folder: the tables held for Apply paint first, so
  // that the box is seen over what they hold.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  // Keeps the folder's place in the editor's settings file for the next
  // opening.
  void SavePosition();
  // The pupil dialog goes along with the folder.
  void EvMove(TPoint& clientOrigin);
  // Where the pupil dialog lies from the folder's top-left corner, in screen
  // pixels; set when the surfaces page opens it.
  TPoint pupilOffset{0, 0};

  // "<temporary directory>/~~system.tmp": the system as it was at opening.
  static std::string CopyFileName();

  TEditorSession& session;  // the windows it opens are the session's
  TSystemDocument& document;
  TSystemImage* system;  // the draft
  TPropertiesSurfacesDlg* surfacesPage;
  TPropertiesObjectDlg* objectPage;
  TPropertiesPositionDlg* positionPage;
  TPropertiesAsphericalDlg* asphericalPage;
  TPropertiesRastrDlg* rastrPage;
  TPropertiesHOEDlg* hoePage;
  TPropertiesSpectralInfoDlg* spectralPage;
  // The pupil dialog the surfaces page opened; null while none is open.
  TPupilPropertiesDlg* pupilDialog = nullptr;
  // The editor's windows that the printed report pictures; null: the report
  // prints its tables only.
  TReportPictures* reportPictures = nullptr;
  // The optimiser's variables the tables mark; null: no marks.
  const TOptimizationMarks* optimizationMarks = nullptr;
  // The settings file that keeps the folder's place, read when the window
  // is made.
  std::string settingsFile;
  // 1 once a page or the glass chooser changed the draft since it was
  // taken.
  int edited = 0;
  // 1 while the optimisation panel is shown.
  int panelOpen = 0;

 private:
  TPropertiesPage* Current() const;
  // The draft becomes a copy of the document's system again.
  void TakeDraft();
  // The current page and the pupil dialog written into the draft, "Dext
  // auto set" done and the glasses checked; false when one of them refused.
  bool CommitDraft();
  // Runs change, which may change the document, as the folder's own; true
  // when the document told its views of a change meanwhile.
  bool RunOwn(const std::function<void()>& change);

  TSystemImage draft_;
  TDocumentSubscription subscription_;
  // Made by the program's maker; null in a build without optimisation.
  std::unique_ptr<TFolderOptimization> optimization_;
  // 1 when the copy for Cancel was written at opening.
  int copySaved_ = 0;
  // Set while the folder's own Apply or panel run may change the document;
  // the notifications meanwhile are counted: they are the folder's own.
  bool applying_ = false;
  int ownNotices_ = 0;
  // The current page's tables while Apply runs, up to its refill.
  std::optional<TPaintHold> paintHold_;
  // The revision the document told of last, and the one it had after the
  // folder's opening or the folder's own last change of it: when they
  // differ another window changed it, which Cancel would undo too and asks
  // about first.
  std::uint64_t toldRevision_ = 0;
  std::uint64_t ownRevision_ = 0;
  // Another window changed the document before the folder's own last change.
  bool othersChanged_ = false;
  // The folder changed the document since it opened: Cancel puts it back.
  bool changedDocument_ = false;
  // The last change of the draft was a run of the optimisation panel.
  bool optimized_ = false;
  // The system's modified flag at opening, which Cancel puts back.
  int modifiedAtOpening_ = 0;

  DECLARE_RESPONSE_TABLE(TSystemPropertiesFolder);
};
