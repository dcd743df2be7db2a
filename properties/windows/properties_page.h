#pragma once
// TPropertiesPage: a page of the properties folder. The folder fills its
// current page from its draft of the system after every change and has it
// write itself back into the draft before Apply; the page works on the
// folder's current surface, the active row of the surfaces grid.

#include "optics/image/optics_image_fwd.h"
#include "ui/dialogs/book_mark_folder.h"

class TSystemPropertiesFolder;

class TPropertiesPage : public TBookMarkDlg {
 public:
  TPropertiesPage(TSystemPropertiesFolder* folder, const char* resId);

  // Shows the system's values.
  virtual void FillPage() = 0;
  // Writes what the user changed into the system; ask allows questions.
  // 0 when something was refused (and told).
  virtual int CommitPage(int ask) = 0;

  TSystemPropertiesFolder* PropertiesFolder() const { return folder_; }

 protected:
  // Fields the user types in dark blue, the page's group title in dark red.
  void SetControlColors() override;
  // The folder's draft.
  TSystemImage& System() const;
  // The folder's current surface; -1 when its row holds none.
  int CurrentSurface() const;
  // After the page changed the draft: its revision moves on, it is prepared
  // again and counts as edited.
  void SystemChanged() const;

  TSystemPropertiesFolder* folder_;
};
