#include "editor/windows/element_folder.h"

#include "editor/editor_clipboard.h"
#include "editor/system_document.h"
#include "editor/windows/base_element_dlg.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/element_library_page.h"
#include "editor/windows/element_preview.h"
#include "editor/windows/lens_given_focus.h"
#include "editor/windows/one_surface_pages.h"
#include "editor/windows/paste_component.h"
#include "editor/windows/prism_top_corner.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/message_box.h"
#include "platform/framework/button.h"
#include "platform/framework/combo_box.h"
#include "platform/system/program_directory.h"
#include "platform/win/win.h"
#include "resources/new_element_ids.h"
#include "ui/dialogs/multi_edit.h"
#include "ui/graphs/graph.h"

namespace {


constexpr const char* kElementTypes[] = {"Lens",           "Single surface",   "Mirror",
                                         "Dispersion prism", "Element library", "Paste from clipboard"};

}  // namespace

// The combo box and the Help button share their id: the combo box tells a
// new selection with code 1, the button a click with code 0.
DEFINE_RESPONSE_TABLE1(TElementFolder, TColorDlg)
  EV_CHILD_NOTIFY(IDC_FOLDER_VIEW, BN_CLICKED, CmView),
  EV_CHILD_NOTIFY(IDC_FOLDER_ALIGN_ELEMENT, BN_CLICKED, CmAlignElement),
  EV_CHILD_NOTIFY(IDC_FOLDER_SYMMETRY, BN_CLICKED, CmSymmetry),
  EV_CHILD_NOTIFY(IDC_FOLDER_AUTO_ALIGN, BN_CLICKED, CmAutoAlign),
  EV_COMMAND(IDCANCEL, CmCancel),
  EV_COMMAND(IDOK, CmOk),
  EV_CHILD_NOTIFY(IDC_FOLDER_APPLY, BN_CLICKED, CmApply),
  EV_CHILD_NOTIFY(IDC_FOLDER_ELEMENT_TYPE, CBN_SELCHANGE, SelectPage),
  EV_CHILD_NOTIFY(IDC_FOLDER_HELP, BN_CLICKED, CmHelp),
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TElementFolder::TElementFolder(TWindow* parent, TSystemDocument& document,
                               const TInsertedElementInfo& info, int initialPage)
    : TColorDlg(parent, IDD_ELEMENT_FOLDER),
      Document(document),
      Record(info),
      Insertion(document, info),
      InitialPage(initialPage),
      Edits(std::make_unique<TMultiEdit>(this, 3)),
      View(new TCheckBox(this, IDC_FOLDER_VIEW)),
      AutoAlign(new TCheckBox(this, IDC_FOLDER_AUTO_ALIGN)),
      AlignElement(new TCheckBox(this, IDC_FOLDER_ALIGN_ELEMENT)),
      Symmetry(new TCheckBox(this, IDC_FOLDER_SYMMETRY)),
      ElementType(new TComboBox(this, IDC_FOLDER_ELEMENT_TYPE)),
      Nothing(std::make_unique<TSystemImage>()) {
  // The preview is the folder's own, opened by "&View".
  Record.Preview = nullptr;
  Record.View = 0;
  Record.SystemCopy = Insertion.SystemCopy();
  // Bound in SetupWindow: the Help button shares the combo box's id.
  ElementType->ClearFlag(wfAutoCreate);
  SingleSurface = new TSingleSurface(this);
  Mirror = new TMirrorDlg(this);
  Lens = new TLensGivenFocus(this);
  Prism = new TPrismTopCorner(this);
  Library = new TElementLibrary(this);
  if (TSystemImage* clipboard = EditorClipboard(); clipboard && clipboard->Count() > 0)
    Paste = new TPasteComponent(this);
  if (InitialPage < 0 || InitialPage >= PageCount()) InitialPage = kLensPage;
  Edits->AddEdit(IDC_FOLDER_D_BEAM, &DBeam, 'd', "%g");
  Edits->AddEdit(IDC_FOLDER_Z, &Record.Z, 'd', "%g");
  Edits->AddEdit(IDC_FOLDER_Y, &Record.Y, 'd', "%g");
  DBeam = Record.BeamDiameter;
  PlaceFromRecord();
}

TElementFolder::~TElementFolder() {
  // A folder closed by other means than its buttons leaves nothing behind.
  if (!Closed) Insertion.Cancel();
}

void TElementFolder::PlaceFromRecord() {
  const DPOINT3& p = Record.AlignElement ? Record.ChiefRay.point : Record.ClickedPoint;
  Record.Z = p.x;
  Record.Y = p.y;
}

HWND TElementFolder::ElementTypeBox() const {
  for (HWND child = ::GetWindow(GetHandle(), GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    char name[16] = {};
    ::GetClassName(child, name, sizeof name);
    if (GetDlgCtrlID(child) == IDC_FOLDER_ELEMENT_TYPE && std::string(name) == "ComboBox")
      return child;
  }
  return nullptr;
}

void TElementFolder::SetupWindow() {
  TColorDlg::SetupWindow();
  if (HWND box = ElementTypeBox()) {
    ElementType->AttachHandle(box);
    ElementType->SetupWindow();
  }
  Edits->SetupColors(kFocusFieldColor, kFocusFieldTextColor);
  View->SetCheck(Record.View ? BST_CHECKED : BST_UNCHECKED);
  AutoAlign->SetCheck(Record.AutoAlign ? BST_CHECKED : BST_UNCHECKED);
  AlignElement->SetCheck(Record.AlignElement ? BST_CHECKED : BST_UNCHECKED);
  Symmetry->SetCheck(Record.Symmetry ? BST_CHECKED : BST_UNCHECKED);
  PlaceFromRecord();
  ShowFields();
  for (int i = 0; i < PageCount(); ++i) ElementType->AddString(kElementTypes[i]);
  for (int i = 0; i < PageCount(); ++i) {
    Page(i)->Create();
    Page(i)->Show(SW_HIDE);
  }
  ElementType->SetSelIndex(InitialPage);
  SelectPage();
  SetFontToChildren(GetHandle(), nullptr);
}

TBaseElementDlg* TElementFolder::Page(int index) const {
  switch (index) {
    case kLensPage: return Lens;
    case kSingleSurfacePage: return SingleSurface;
    case kMirrorPage: return Mirror;
    case kPrismPage: return Prism;
    case kLibraryPage: return Library;
    case kPastePage: return Paste;
    default: return nullptr;
  }
}

TBaseElementDlg* TElementFolder::CurrentPage() const {
  return ElementType->GetHandle() ? Page(ElementType->GetSelIndex()) : nullptr;
}

void TElementFolder::ShowFields() {
  if (GetHandle()) Edits->TransferToControls();
}

void TElementFolder::ReadFields() {
  if (GetHandle()) Edits->TransferFromControls();
}

void TElementFolder::EnableApply(bool enable) {
  if (!GetHandle()) return;
  ::EnableWindow(GetDlgItem(IDOK), enable);
  ::EnableWindow(GetDlgItem(IDC_FOLDER_APPLY), enable);
}

void TElementFolder::SelectPage() {
  TBaseElementDlg* current = CurrentPage();
  for (int i = 0; i < PageCount(); ++i)
    if (Page(i) != current) Page(i)->Show(SW_HIDE);
  // What one page disabled does not hold for another.
  EnableApply(true);
  if (current == nullptr) return;
  current->Show(SW_SHOW);
  current->PageShown();
  RedrawPreview();
}

void TElementFolder::RedrawPreview() {
  if (Record.Preview != nullptr)
    if (TBaseElementDlg* page = CurrentPage()) page->DrawPreview(1);
}

void TElementFolder::CmView() {
  Record.View = !Record.View;
  View->SetCheck(Record.View ? BST_CHECKED : BST_UNCHECKED);
  if (!Record.View) {
    CloseAndDeleteWindow(Record.Preview);
    Record.Preview = nullptr;
    return;
  }
  if (Record.Preview != nullptr) return;
  Record.Preview = OpenPreviewBeside(*this, "Element view");
  if (Record.Preview == nullptr) {
    Record.View = 0;
    View->SetCheck(BST_UNCHECKED);
    return;
  }
  RedrawPreview();
}

void TElementFolder::CmAlignElement() {
  Record.AlignElement = !Record.AlignElement;
  AlignElement->SetCheck(Record.AlignElement ? BST_CHECKED : BST_UNCHECKED);
  ReadFields();
  PlaceFromRecord();
  ShowFields();
  RedrawPreview();
}

void TElementFolder::CmSymmetry() {
  Record.Symmetry = !Record.Symmetry;
  Symmetry->SetCheck(Record.Symmetry ? BST_CHECKED : BST_UNCHECKED);
  RedrawPreview();
}

void TElementFolder::CmAutoAlign() {
  Record.AutoAlign = !Record.AutoAlign;
  AutoAlign->SetCheck(Record.AutoAlign ? BST_CHECKED : BST_UNCHECKED);
}

TSystemImage& TElementFolder::CurrentElement() {
  TBaseElementDlg* page = CurrentPage();
  TSystemImage* element = page ? page->ElementImage() : nullptr;
  return element ? *element : *Nothing;
}

bool TElementFolder::RefusesGlass(const TBaseElementDlg& page) {
  if (page.GlassRefusal().empty()) return false;
  MessageBox(page.GlassRefusal().c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
  return true;
}

bool TElementFolder::BuildForApply() {
  TBaseElementDlg* page = CurrentPage();
  if (page == nullptr || Closed || RefusesGlass(*page)) return false;
  // Z and Y as the user typed them place the element of every page.
  ReadFields();
  page->BuildElement();
  return true;
}

void TElementFolder::CmApply() {
  if (BuildForApply()) Insertion.Apply(CurrentElement(), Record);
}

void TElementFolder::CmOk() {
  if (!BuildForApply()) return;
  Insertion.Ok(CurrentElement(), Record);
  Closed = true;
  Record.SystemCopy = nullptr;
  TDialog::CmOk();
}

void TElementFolder::CmCancel() {
  if (!Closed) Insertion.Cancel();
  Closed = true;
  Record.SystemCopy = nullptr;
  TDialog::CmCancel();
}

void TElementFolder::CmHelp() {
  const std::string helpFile = ProgramDirectory() + "/ruv.hlp";
  WinHelp(GetHandle(), helpFile.c_str(), HELP_CONTEXT, kHelpContext);
}

void TElementFolder::EvDestroy() {
  if (Record.Preview != nullptr) CloseAndDeleteWindow(Record.Preview);
  Record.Preview = nullptr;
  TColorDlg::EvDestroy();
}

int RunElementFolder(TWindow* parent, TSystemDocument& document, const TInsertedElementInfo& info,
                     int initialPage) {
  TElementFolder folder(parent, document, info, initialPage);
  return folder.Execute();
}
