#pragma once
// TCatalogInfoDlg: the catalog information page: the name and type of the
// catalog of the glass page, how many glasses it lists and how many of them
// are transparent over the system's spectrum.

#include "ui/dialogs/book_mark_folder.h"

class TGlassFolder;

class TCatalogInfoDlg : public TBookMarkDlg {
 public:
  explicit TCatalogInfoDlg(TGlassFolder* folder);

  int EnterPage() override;
};
