#pragma once
// TSystemPropertiesFolder: the modeless "Properties" folder in which the
// edited system is edited as tables, page by page. It is made on the
// document, whose changes refill its current page, and it is the link of the
// glass chooser its surfaces page opens, so that the chooser writes into the
// active row.
//
// It keeps a copy of the system from the moment it opens: Cancel puts that
// copy back, OK writes the current page into the system as one undo step.

#include <string>

#include "editor/system_document.h"
#include "ui/dialogs/book_mark_folder.h"
#include "ui/glass/properties_link.h"

class TPropertiesSurfacesDlg;

class TSystemPropertiesFolder : public TBookMarkFolder, public TSystemPropertiesLink {
 public:
  TSystemPropertiesFolder(TWindow* parent, TSystemDocument& document);

  void SetupWindow() override;
  // Fills the current page from the system and names the configuration.
  void RefreshPages();
  void CommitCurrentPage();

  int SelectedSurface() override;
  void CommitTable(int flag) override;
  void FillTable() override;
  void RefreshTableWindow() override;

  void CmOk();
  void CmCancel();
  void EvDestroy();

  // "<temporary directory>/~~system.tmp": the system as it was at opening.
  static std::string CopyFileName();

  TSystemDocument& document;
  TSystemImage* system;  // the document's
  TPropertiesSurfacesDlg* surfacesPage;
  // 1 once a page or the glass chooser changed the system.
  int edited = 0;

 private:
  TDocumentSubscription subscription_;
  // 1 when the copy for Cancel was written at opening.
  int copySaved_ = 0;

  DECLARE_RESPONSE_TABLE(TSystemPropertiesFolder);
};
