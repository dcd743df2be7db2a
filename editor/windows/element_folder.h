#pragma once
// TElementFolder: the "Insert element" dialog. The interactive insertion has
// placed a flat surface after the insertion index of the edited system and
// filled the record of the beam there; the folder lets the user choose the
// kind of element in "Element type", shows its page, previews the element
// with three beam rays in an "Element view" window and applies it to the
// document: "&Apply" as often as the user likes (each apply starts again
// from the system as the folder found it), "Ok" once more with one undo
// step "New element", "Cancel" giving back the system as it was before the
// insertion began.
//
// RunElementFolder is what the editor's New Element and Paste commands call.

#include <memory>

#include "editor/editor_fwd.h"
#include "editor/element_insertion.h"
#include "editor/inserted_element_info.h"
#include "ui/dialogs/color_dialog.h"

class TBaseElementDlg;
class TCheckBox;
class TComboBox;
class TElementLibrary;
class TLensGivenFocus;
class TMirrorDlg;
class TMultiEdit;
class TPasteComponent;
class TPrismTopCorner;
class TSingleSurface;

// The element types, in the order of the combo box.
enum TElementPage {
  kLensPage = 0,
  kSingleSurfacePage = 1,
  kMirrorPage = 2,
  kPrismPage = 3,
  kLibraryPage = 4,
  kPastePage = 5,  // only while the editor's clipboard holds elements
};

class TElementFolder : public TColorDlg {
 public:
  static constexpr unsigned kHelpContext = 2000;

  TElementFolder(TWindow* parent, TSystemDocument& document, const TInsertedElementInfo& info,
                 int initialPage);
  ~TElementFolder() override;

  void SetupWindow() override;

  // The page of the combo box's selection; null for none.
  TBaseElementDlg* CurrentPage() const;
  TBaseElementDlg* Page(int index) const;
  // The "Element type" combo box, told from the Help button of its id.
  HWND ElementTypeBox() const;
  int PageCount() const { return Paste ? kPastePage + 1 : kPastePage; }

  // The record as the pages read it: the beam, the flags, Z and Y, and the
  // folder's copy of the system.
  TInsertedElementInfo& Info() { return Record; }
  const TInsertedElementInfo& Info() const { return Record; }
  // "D beam": the beam width on the element's first surface after a fit.
  double DBeam = 0.0;
  // The folder's fields (D beam, Z, Y) to their edits and back.
  void ShowFields();
  void ReadFields();
  // Ok and Apply together; the prism page disables them for a prism the
  // chief ray cannot leave.
  void EnableApply(bool enable);

  void SelectPage();
  void CmView();
  void CmAlignElement();
  void CmSymmetry();
  void CmAutoAlign();
  void CmApply();
  void CmOk();
  void CmCancel();
  void CmHelp();
  void EvDestroy();

 private:
  // The element of the current page, or an empty one.
  TSystemImage& CurrentElement();
  void PlaceFromRecord();
  // A glass the page took as air is named to the user, and nothing applies.
  bool RefusesGlass(const TBaseElementDlg& page);
  // The current page's element built from the fields as they are; false
  // when there is nothing to apply.
  bool BuildForApply();
  void RedrawPreview();

  TSystemDocument& Document;
  TInsertedElementInfo Record;
  TElementInsertion Insertion;
  int InitialPage;
  std::unique_ptr<TMultiEdit> Edits;
  TCheckBox* View;
  TCheckBox* AutoAlign;
  TCheckBox* AlignElement;
  TCheckBox* Symmetry;
  TComboBox* ElementType;
  TSingleSurface* SingleSurface;
  TMirrorDlg* Mirror;
  TLensGivenFocus* Lens;
  TPrismTopCorner* Prism;
  TElementLibrary* Library;
  TPasteComponent* Paste = nullptr;
  std::unique_ptr<TSystemImage> Nothing;  // what an empty page inserts
  bool Closed = false;  // Ok or Cancel has ended the insertion

  DECLARE_RESPONSE_TABLE(TElementFolder);
};

// Runs the folder modally over parent on the document; IDOK or IDCANCEL.
// info: the insertion record the interactive insertion filled, the flat
// surface already after its insertion index. initialPage: kLensPage after
// New Element, kPastePage after Paste (the lens page when the editor's
// clipboard is empty).
int RunElementFolder(TWindow* parent, TSystemDocument& document, const TInsertedElementInfo& info,
                     int initialPage);
