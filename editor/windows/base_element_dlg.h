#pragma once
// TBaseElementDlg: the base of every page of the "Insert element" folder. A
// page asks for the parameters of one kind of element, builds it as a small
// system of its own (the element image) against the folder's copy of the
// edited system, fits it to the beam the user pointed into, and draws it
// with three beam rays in the folder's "Element view" when that is open. The
// folder inserts the element image when it applies.
//
// Pages with a glass field (edit 105, "Catalog" 106) keep the glass as a
// catalog glass "name_catalog" or a plain index, and its index at the
// working wavelength.

#include <memory>
#include <string>

#include "optics/image/optics_image_fwd.h"
#include "optics/surface/optics_surface_fwd.h"
#include "ui/dialogs/color_dialog.h"

class TElementFolder;
class TMultiEdit;

class TBaseElementDlg : public TColorDlg {
 public:
  static constexpr int kGlassTextSize = 30;

  // textLength: the size of every text buffer the page binds, terminator
  // included (the glass text's on pages with a glass).
  TBaseElementDlg(TElementFolder* folder, int resId, int hasGlass,
                  int textLength = kGlassTextSize);
  ~TBaseElementDlg() override;

  void SetupWindow() override;

  // Reads edit 105 and derives the index; a text that is neither a glass of
  // the catalogs nor an index from 1 to 10 gives 1 (and the message why).
  virtual void ReadGlass();
  // The glass chooser; the chosen glass goes into edit 105.
  virtual void ChooseGlass();
  // Builds or rebuilds the element image from the page's fields.
  virtual void BuildElement();
  // rebuild: BuildElement first. Nothing while the preview is closed.
  virtual void DrawPreview(int rebuild);
  // Told when the folder shows this page.
  virtual void PageShown() {}

  // The element to insert; null until the first build.
  TSystemImage* ElementImage() const { return Element.get(); }
  // Why the typed glass was taken as air; empty when it was not.
  const std::string& GlassRefusal() const { return Refusal; }

  // Fits the element image to the beam by the page's fit mode: 1, or 0 when
  // a ray missed (nothing changed). The folder's D beam shows the width.
  int FitToBeam();

  void EvDestroy();

 protected:
  // The base build: the element image exists, with the copy's one
  // wavelength, and (readFields) the page's and the folder's fields are
  // read back. False when the folder holds no copy of the system.
  bool StartBuild(bool readFields = true);
  // The surface after the insertion index in the folder's copy: the flat
  // surface the interactive insertion placed, which the pages copy.
  const TSurface* TemplateSurface() const;
  // Half the beam diameter of the insertion record.
  double HalfBeam() const;

  TElementFolder* Folder;
  std::unique_ptr<TSystemImage> Element;
  int FitMode = -1;
  int HasGlass;
  std::string Glass = "1.";
  double RefractiveIndex = 1.0;
  std::string Refusal;
  int Busy = 0;
  char GlassText[kGlassTextSize] = {};
  std::unique_ptr<TMultiEdit> Edits;

 private:
  void GlassUpdated() { ReadGlass(); }
  void CatalogClicked() { ChooseGlass(); }

  DECLARE_RESPONSE_TABLE(TBaseElementDlg);
};
