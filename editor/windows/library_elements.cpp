#include "editor/windows/library_elements.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "editor/component_view_3d.h"
#include "editor/system_document.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/element_preview.h"
#include "editor/windows/element_title_dialog.h"
#include "optics/image/system_image.h"
#include "optics/surface/intersection_point.h"
#include "optics/system/ray_trace.h"
#include "optics/system/surface_placement.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/message_box.h"
#include "platform/framework/combo_box.h"
#include "platform/system/program_directory.h"
#include "platform/win/win.h"
#include "resources/new_element_ids.h"
#include "ui/dialogs/file_name.h"
#include "ui/dialogs/multi_edit.h"
#include "ui/graphs/graph.h"

namespace {

constexpr COLORREF kElementLines = 0xFFFFFF;
constexpr COLORREF kElementFill = 0xFF0000;  // COLORREF blue
constexpr COLORREF kRayColor = 0x00FFFF;     // COLORREF yellow
// The preview's ray starts this far out along the left world limit.
constexpr double kRayStart = 0.6;

constexpr int kListControls[] = {IDC_LIBRARY_ELEMENTS, IDC_LIBRARY_RENAME, IDC_LIBRARY_DELETE,
                                 IDC_LIBRARY_VIEW};

// The editor's selection changes without telling anybody: the dialog looks
// at it this often (ms) to enable "Add element".
constexpr UINT_PTR kSelectionTimer = 1;
constexpr UINT kSelectionTickMs = 250;

// The library last opened or created while the program runs, which the
// dialog opens again.
std::string& LastLibrary() {
  static std::string path;
  return path;
}

void CopyInto(char* buffer, int size, const std::string& text) {
  std::strncpy(buffer, text.c_str(), static_cast<std::size_t>(size) - 1);
  buffer[size - 1] = '\0';
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TLibraryElements, TColorDlg)
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDC_LIBRARY_OPEN, CmOpenLibrary),
  EV_COMMAND(IDC_LIBRARY_NEW, CmNewLibrary),
  EV_COMMAND(IDC_LIBRARY_ADD, CmAddElement),
  EV_COMMAND(IDC_LIBRARY_DELETE, CmDeleteElement),
  EV_COMMAND(IDC_LIBRARY_RENAME, CmRenameElement),
  EV_COMMAND(IDC_LIBRARY_VIEW, CmView),
  EV_COMMAND(IDC_LIBRARY_VIEW_3D, CmView3D),
  EV_COMMAND(IDC_LIBRARY_HELP, CmHelp),
  EV_CHILD_NOTIFY(IDC_LIBRARY_ELEMENTS, CBN_SELCHANGE, EvSelChange),
  EV_WM_TIMER,
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TLibraryElements::TLibraryElements(TWindow* parent, TSystemDocument& document,
                                   TComponentView3D* view3d)
    : TColorDlg(parent, IDD_LIBRARY_ELEMENTS),
      Document(document),
      View3D(view3d),
      Elements(new TComboBox(this, IDC_LIBRARY_ELEMENTS)),
      Edits(std::make_unique<TMultiEdit>(this, 2, kTextSize)) {
  Edits->AddEdit(IDC_LIBRARY_PATH, PathText, 'S', "%s");
  Edits->AddEdit(IDC_LIBRARY_COMMENT, CommentText, 'S', "%s");
}

TLibraryElements::~TLibraryElements() = default;

void TLibraryElements::SetupWindow() {
  TColorDlg::SetupWindow();
  Edits->SetupColors(kFocusFieldColor, kFocusFieldTextColor);
  CommentText[0] = '\0';
  ::EnableWindow(GetDlgItem(IDC_LIBRARY_ADD), FALSE);
  EnableListControls();
  SetFontToChildren(GetHandle(), nullptr);
  // Only a library still there: opening a missing one would create it.
  std::error_code error;
  if (!LastLibrary().empty() && std::filesystem::is_regular_file(LastLibrary(), error)) OpenLibrary(LastLibrary());
  SetTimer(kSelectionTimer, kSelectionTickMs);
}

void TLibraryElements::EvTimer(UINT timerId) {
  if (timerId == kSelectionTimer) EnableAdd();
}

void TLibraryElements::EnableListControls() {
  const BOOL any = Elements->GetHandle() && Elements->GetCount() > 0;
  for (int id : kListControls) ::EnableWindow(GetDlgItem(id), any);
  ::EnableWindow(GetDlgItem(IDC_LIBRARY_VIEW_3D), any && View3D != nullptr);
}

void TLibraryElements::EnableAdd() {
  ::EnableWindow(GetDlgItem(IDC_LIBRARY_ADD),
                 Components.IsOpen() && Document.Selection().SelectionFlag != 0);
}

std::string TLibraryElements::SelectedTitle() const {
  const int i = Elements->GetSelIndex();
  return i >= 0 ? Elements->GetString(i) : std::string();
}

void TLibraryElements::ShowComment(const std::string& title) {
  CopyInto(CommentText, kTextSize, title.empty() ? std::string() : Components.Comment(title));
  Edits->TransferToControls();
}

void TLibraryElements::CmOk() { TColorDlg::CmOk(); }

void TLibraryElements::CmOpenLibrary() {
  TFileName dialog(this, kFilter, kFileOpen);
  const std::string path = dialog.Execute();
  if (!path.empty()) OpenLibrary(path);
}

int TLibraryElements::OpenLibrary(const std::string& path) {
  if (!Components.Open(path)) return 0;
  LastLibrary() = path;
  CopyInto(PathText, kTextSize, path);
  FillList();
  EnableAdd();
  EnableListControls();
  return 1;
}

void TLibraryElements::CmNewLibrary() {
  TFileName dialog(this, kFilter, kFileSave);
  const std::string path = dialog.Execute();
  if (!path.empty()) CreateLibrary(path);
}

int TLibraryElements::CreateLibrary(const std::string& path) {
  if (!Components.Create(path)) return 0;
  LastLibrary() = path;
  CopyInto(PathText, kTextSize, path);
  // The list shows the new, empty library.
  FillList();
  EnableAdd();
  EnableListControls();
  return 1;
}

void TLibraryElements::FillList() {
  Elements->ClearList();
  for (const std::string& title : Components.Titles()) Elements->AddString(title.c_str());
  Elements->SetSelIndex(0);
  ShowComment(SelectedTitle());
  DrawPreview();
}

void TLibraryElements::EvSelChange() {
  if (Elements->GetSelIndex() < 0) return;
  ShowComment(SelectedTitle());
  DrawPreview();
}

void TLibraryElements::CmAddElement() {
  std::string title, comment;
  if (TElementTitleDlg(this, title, comment).Execute() != IDOK) return;
  const std::string stored =
      Components.Add(Document.System(), Document.Selection(), title, comment);
  if (stored.empty()) return;
  Elements->SetSelIndex(Elements->AddString(stored.c_str()));
  ShowComment(stored);
  // The component as the library gives it back.
  LoadSelectedElement();
  DrawPreview();
  EnableListControls();
}

void TLibraryElements::CmRenameElement() {
  const std::string old = SelectedTitle();
  if (old.empty()) return;
  std::string title = old, comment = Components.Comment(old);
  if (TElementTitleDlg(this, title, comment).Execute() != IDOK) return;
  const std::string stored = Components.Rename(old, title, comment);
  if (stored.empty()) return;
  Elements->DeleteString(Elements->GetSelIndex());
  Elements->SetSelIndex(Elements->AddString(stored.c_str()));
  ShowComment(stored);
  DrawPreview();
}

void TLibraryElements::CmDeleteElement() {
  int s = Elements->GetSelIndex();
  const std::string title = SelectedTitle();
  if (s < 0 || !Components.Delete(title)) return;
  Elements->DeleteString(s);
  if (s >= Elements->GetCount()) s = Elements->GetCount() - 1;
  Elements->SetSelIndex(s);
  EnableListControls();
  ShowComment(SelectedTitle());
  DrawPreview();
}

bool TLibraryElements::LoadSelectedElement() {
  const std::string title = SelectedTitle();
  if (title.empty()) return false;
  auto component = std::make_unique<TSystemImage>();
  if (!Components.Load(title, *component)) return false;
  ComponentSystem = std::move(component);
  return true;
}

void TLibraryElements::CmView() {
  if (PreviewWindow != nullptr) {
    CloseAndDeleteWindow(PreviewWindow);
    PreviewWindow = nullptr;
    return;
  }
  PreviewWindow = OpenPreviewBeside(*this, "Component view");
  DrawPreview();
}

void TLibraryElements::ShowPreview3D() {
  if (View3D != nullptr && View3D->IsOpen() && LoadSelectedElement())
    View3D->Show(*this, *ComponentSystem, SelectedTitle());
}

void TLibraryElements::CmView3D() {
  if (View3D == nullptr) return;
  if (View3D->IsOpen())
    View3D->Close();
  else if (LoadSelectedElement())
    View3D->Show(*this, *ComponentSystem, SelectedTitle());
}

void TLibraryElements::DrawPreview() {
  ShowPreview3D();
  if (PreviewWindow == nullptr || !LoadSelectedElement()) return;
  TSystemImage& component = *ComponentSystem;
  component.ComputeBounds();
  PreviewWindow->Draw(component, kElementLines, kElementLines, kElementFill, 1);

  // A ray aimed at the first surface's vertex along its tilt.
  const double g = GetSurfaceOrientation(component, 0, 0, 1).z;
  const double x0 = kRayStart * PreviewWindow->Mapping().Xmin();
  const double y0 = x0 * std::tan(g);
  const double d = std::hypot(x0, y0);
  // A world window that starts at the vertex leaves no room for the ray.
  if (d == 0.0) return;
  TCurrentRay ray;
  InitRayAt(ray, x0, y0, 0.0);
  SetRayDirection(ray, x0, y0, 0.0, 0.0, 0.0, 0.0, 1);
  Mem<TIntersectionPoint> points;
  TraceRay(component, ray, 1, &points, 0);
  PreviewWindow->SetPenColor(kRayColor);
  PreviewWindow->LineTo(x0, y0, 0);
  const int n = points.Count();
  int drawn = 0;
  for (int i = 0; i < n && !IsEndOfPoints(points[i]); ++i, ++drawn)
    PreviewWindow->LineTo(points[i].x, points[i].y, 1);
  if (drawn > 0) {
    const TIntersectionPoint& last = points[drawn - 1];
    PreviewWindow->LineTo(last.x + d * last.l, last.y + d * last.m, 1);
  }
}

void TLibraryElements::CmHelp() {
  const std::string helpFile = ProgramDirectory() + "/ruv.hlp";
  WinHelp(GetHandle(), helpFile.c_str(), HELP_CONTEXT, kHelpContext);
}

void TLibraryElements::EvDestroy() {
  KillTimer(kSelectionTimer);
  if (PreviewWindow != nullptr) CloseAndDeleteWindow(PreviewWindow);
  PreviewWindow = nullptr;
  if (View3D != nullptr) View3D->Close();
  TColorDlg::EvDestroy();
}

int RunComponentLibrary(TWindow* parent, TSystemDocument& document, TComponentView3D* view3d) {
  TLibraryElements dialog(parent, document, view3d);
  return dialog.Execute();
}
