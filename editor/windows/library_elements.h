#pragma once
// TLibraryElements: the "Element library" dialog of the editor's component
// library command. The user opens or creates a ".lct" library, stores the
// selected elements of the edited system as a new component with a title
// and a comment, renames or deletes components, and looks at the chosen
// one in a 2-D "Component view" beside the dialog with a ray aimed through
// it, and in a 3-D view when one is handed in. A library that can't be
// read is reported and left as it is. The dialog opens again on the library
// last opened or created while the program runs, and "Add element" follows
// the editor's selection while the dialog is open.
//
// RunComponentLibrary is what the editor's command calls.

#include <memory>
#include <string>

#include "editor/editor_fwd.h"
#include "editor/windows/component_library.h"
#include "optics/image/optics_image_fwd.h"
#include "ui/dialogs/color_dialog.h"

class TComboBox;
class TComponentView3D;
class TMultiEdit;

class TLibraryElements : public TColorDlg {
 public:
  static constexpr int kTextSize = 255;
  static constexpr unsigned kHelpContext = 2010;
  static constexpr char kFilter[] = "Components library(*.lct)|*.lct|";

  // view3d: the 3-D view of "View 3D", or null (the button stays disabled).
  TLibraryElements(TWindow* parent, TSystemDocument& document, TComponentView3D* view3d = nullptr);
  ~TLibraryElements() override;

  void SetupWindow() override;

  // What "Library..." and "New library" do with the chosen file: 1, or 0
  // after a message with everything as it was.
  int OpenLibrary(const std::string& path);
  int CreateLibrary(const std::string& path);
  TComponentLibrary& Library() { return Components; }
  TEditGraph* Preview() const { return PreviewWindow; }
  // The component last loaded or added; null before.
  TSystemImage* Component() const { return ComponentSystem.get(); }

  void CmOk();
  void CmOpenLibrary();
  void CmNewLibrary();
  void CmAddElement();
  void CmDeleteElement();
  void CmRenameElement();
  void CmView();
  void CmView3D();
  void CmHelp();
  void EvSelChange();
  void EvTimer(UINT timerId);
  void EvDestroy();

 private:
  void FillList();
  void EnableListControls();
  void EnableAdd();
  std::string SelectedTitle() const;
  void ShowComment(const std::string& title);
  // Reads the selected component into the component system.
  bool LoadSelectedElement();
  // Redraws the 2-D preview and the 3-D view of the selected component.
  void DrawPreview();
  // The open 3-D view follows the selected component.
  void ShowPreview3D();

  TSystemDocument& Document;
  TComponentLibrary Components;
  std::unique_ptr<TSystemImage> ComponentSystem;
  char PathText[kTextSize] = {};
  char CommentText[kTextSize] = {};
  TComboBox* Elements;
  TEditGraph* PreviewWindow = nullptr;
  TComponentView3D* View3D;
  std::unique_ptr<TMultiEdit> Edits;

  DECLARE_RESPONSE_TABLE(TLibraryElements);
};

// Runs the dialog modally over parent on the document's system; view3d as
// for the constructor.
int RunComponentLibrary(TWindow* parent, TSystemDocument& document,
                        TComponentView3D* view3d = nullptr);
