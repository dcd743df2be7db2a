#pragma once
// TSystemPropertiesFolder: the modeless "Properties" folder in which the
// edited system is edited as tables, page by page. It is made on the
// document, whose changes refill its current page, and it is the link of the
// glass chooser its surfaces page opens, so that the chooser writes into the
// active row.
//
// The pages write into the document's system as the user leaves them; Apply
// writes the current page too and records everything since the last Apply as
// one undo step, refused whole (the system put back) when a glass is not
// transparent in the spectrum. Cancel puts back the system as it was when
// the folder opened, from a copy kept in a file of the temporary directory;
// when another window changed the system meanwhile it asks first, since
// that change would go too.
//
// Entry point of the editor: construct it on the editor's frame and
// document, then Create(); it destroys its window on OK and Cancel.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/system_document.h"
#include "properties/folder_optimization.h"
#include "properties/paint_hold.h"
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
  TSystemPropertiesFolder(TWindow* parent, TSystemDocument& document);

  void SetupWindow() override;
  // Fills the current page from the system and names the configuration.
  void RefreshPages();
  // The pupil dialog and the current page write what the user changed; 0
  // when one of them refused it (and told why).
  int CommitCurrentPage();
  // After a page changed the system: it counts as edited and modified, is
  // prepared again (ask allows the preparation's messages), its elements are
  // rebuilt and the surfaces grid and the current page show it.
  void SystemChanged(int ask = 0);
  // 1 when every glass is transparent over the spectrum; else the "Warning".
  int CheckGlasses();
  // "Dext auto set": every surface's external diameter becomes what the
  // beams of every field and wavelength need (from surface 1 for a finite
  // object; a finite image plane only grows).
  void AutoSetDiameters();

  int SelectedSurface() override;
  void CommitTable(int flag) override;
  void FillTable() override;
  void RefreshTableWindow() override;

  // Commits the current page and records the undo step; false when the
  // glass check refused it (the system is then as before). The page's
  // tables paint once, when the page has been refilled.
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
  // Runs change, which changes the system through the document, as the
  // folder's own (a run of its optimisation panel): Cancel puts back the
  // system as it was at opening without asking about other windows.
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

  TSystemDocument& document;
  TSystemImage* system;  // the document's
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
  // 1 once a page or the glass chooser changed the system.
  int edited = 0;
  // 1 while the optimisation panel is shown.
  int panelOpen = 0;

 private:
  TPropertiesPage* Current() const;

  TDocumentSubscription subscription_;
  // Made by the program's maker; null in a build without optimisation.
  std::unique_ptr<TFolderOptimization> optimization_;
  // 1 when the copy for Cancel was written at opening.
  int copySaved_ = 0;
  // Set while the folder's own Apply or panel run tells the document's views.
  bool applying_ = false;
  // The current page's tables while Apply runs, up to its refill.
  std::optional<TPaintHold> paintHold_;
  // Another window changed the system while the folder was open: Cancel
  // would undo that too, and asks first.
  bool othersChanged_ = false;
  // The system's modified flag at opening, which Cancel puts back.
  int modifiedAtOpening_ = 0;

  DECLARE_RESPONSE_TABLE(TSystemPropertiesFolder);
};
