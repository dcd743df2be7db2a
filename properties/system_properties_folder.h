#pragma once
// TSystemPropertiesFolder: the modeless "Properties" folder in which the
// edited system is edited as tables, page by page. At most one is open; it
// registers itself as the system properties link of the glass chooser, so a
// chooser opened from its surfaces page writes into the active row.
//
// It keeps a copy of the system from the moment it opens: Cancel puts that
// copy back, OK writes the current page into the system as one undo step.

#include <string>

#include "ui/dialogs/book_mark_folder.h"
#include "ui/glass/properties_link.h"

class TSystemImage;
class TPropertiesSurfacesDlg;

class TSystemPropertiesFolder : public TBookMarkFolder, public TSystemPropertiesLink {
 public:
  TSystemPropertiesFolder(TWindow* parent, TSystemImage* system);
  ~TSystemPropertiesFolder() override;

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

  TSystemImage* system;
  TPropertiesSurfacesDlg* surfacesPage;
  // 1 once a page or the glass chooser changed the system.
  int edited = 0;

 private:
  void Unregister();

  DECLARE_RESPONSE_TABLE(TSystemPropertiesFolder);
};
