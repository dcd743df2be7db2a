#pragma once
// TLightSourceSetupFolder: the modal light-source design folder that the
// synthesis settings page opens ("Generation"). It makes its own light
// source and owns it; its " Source " page sets the kind of emitter, its size
// and the band and lines of its spectrum. Ok takes the page's values once
// every one is usable (else a message names the one that is not and the
// folder stays open); Cancel leaves the source as it was.

#include <memory>

#include "synthesis/light_source.h"
#include "ui/dialogs/book_mark_folder.h"

class TLightSourcePage : public TBookMarkDlg {
 public:
  TLightSourcePage(TBookMarkFolder* folder, TLightSource& source);

  void SetupWindow() override;
  int TransferToControls();
  // The controls into a copy of the source; false after a message naming
  // the field when one is not a number or the source is not usable.
  bool Read(TLightSource& out);
  // Size Z only for a rectangle, size Y not for a point.
  void EvKindChange();

 private:
  TLightSource& source_;

  DECLARE_RESPONSE_TABLE(TLightSourcePage);
};

class TLightSourceSetupFolder : public TBookMarkFolder {
 public:
  explicit TLightSourceSetupFolder(TWindow* parent);

  void SetupWindow() override;
  void CmOk();

  const TLightSource& Source() const { return *source_; }
  TLightSourcePage* sourcePage;

 private:
  std::unique_ptr<TLightSource> source_;

  DECLARE_RESPONSE_TABLE(TLightSourceSetupFolder);
};
