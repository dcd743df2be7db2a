#pragma once
// TGlassFolder: the folder in which the user picks the glass of a surface,
// with a page of catalogs and their glasses, a page of the glass's
// properties and a page of catalog information. It works on the program's
// glass catalog and on the spectrum, temperature and pressure of the system.
//
// Opened with a result pointer (the element dialogs), it writes the chosen
// glass into the surface when it closes by IDOK, and the index of the page
// that was current. Opened from the properties folder, which it is given as
// its link, "Copy" gives the glass to the surface of the selected table row
// at once, and IDOK too: the properties folder writes it into the system it
// edits, never the chooser itself.

#include "foundation/string_class.h"
#include "optics/system/optics_system_fwd.h"
#include "ui/dialogs/book_mark_folder.h"

class TSystemPropertiesLink;
class TChooseGlassDlg;
class TGlassPropertyDlg;
class TCatalogInfoDlg;

class TGlassFolder : public TBookMarkFolder {
 public:
  TGlassFolder(TWindow* parent, TOpticalSystem* system, int surfaceIndex, int* result,
               TSystemPropertiesLink* properties = nullptr);

  void SetupWindow() override;
  // Brings the glass page to the front and refills its catalog list, after
  // the system's spectrum changed.
  void UpdateGlassList();
  // 1 while the properties folder has this folder open.
  int InsideProperties() const;

  void CmOk();
  void CmCancel();
  void CmHelp();
  void EvDestroy();

  int SurfaceIndex;
  STRING ChosenGlass;    // glass name
  STRING ChosenCatalog;  // catalog shown on the glass page
  TOpticalSystem* System;
  int* Result;
  TSystemPropertiesLink* Properties;  // the properties folder that opened it, or null
  TChooseGlassDlg* GlassPage;
  TGlassPropertyDlg* PropertyPage;
  TCatalogInfoDlg* InfoPage;

 private:
  void Close();

  DECLARE_RESPONSE_TABLE(TGlassFolder);
};

// The smallest and the largest wavelength of the system's spectral lines
// (micrometres); both 0 without lines.
void SpectralRangeOf(const TOpticalSystem& system, double* smallest, double* largest);
