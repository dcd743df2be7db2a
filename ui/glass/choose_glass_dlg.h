#pragma once
// TChooseGlassDlg: the glass page. It lists the catalogs that hold at least
// one glass transparent over the system's spectrum, and the glasses of the
// selected catalog (only the transparent ones unless "All" is chosen);
// "Copy" gives the selected glass to the surface.

#include "ui/dialogs/book_mark_folder.h"

class TGlassFolder;

class TChooseGlassDlg : public TBookMarkDlg {
 public:
  explicit TChooseGlassDlg(TGlassFolder* folder);

  void SetupWindow() override;
  int EnterPage() override;
  int LeavePage() override;

  // The catalog and glass the page starts with.
  void SetChosen(const char* catalog, const char* glass);
  void FillCatalogList();
  void FillGlassList();

  void CatalogChanged();
  void GlassChanged();
  void CmTransparent();
  void CmAll();
  void CmCopy();

  static constexpr int kCatalogLength = 10;
  static constexpr int kGlassLength = 20;
  char CatalogName[kCatalogLength + 1] = {};
  char GlassName[kGlassLength + 1] = {};
  int ShowAll = 0;  // 0: only glasses transparent over the spectrum

 private:
  TGlassFolder* GlassFolder() const;
  void SelectGlass(const char* catalog, const char* glass);
  void ReadSelection();
  void EnableCopy();

  DECLARE_RESPONSE_TABLE(TChooseGlassDlg);
};
