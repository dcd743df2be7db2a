#include "editor/windows/quick_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "editor/command_ids.h"
#include "editor/selection_marks.h"
#include "foundation/mem.h"
#include "optics/surface/pipe_surface.h"
#include "optics/system/surface_placement.h"
#include "platform/framework/button.h"
#include "ui/dialogs/multi_edit.h"

namespace {

// The fields' colour when they have the focus: dark blue.
constexpr COLORREF kFieldColor = RGB(0, 0, 192);
constexpr COLORREF kFieldTextColor = RGB(0, 0, 0);
constexpr double kDegreesPerRadian = 57.295779513093144;
constexpr double kRadiansPerDegree = 0.01745329251994;
constexpr int kEditCapacity = 5;

// The change the user typed into a field: none when the field still holds
// the text it was shown with, which "%g" rounds to six digits.
double Typed(double typed, double now) {
  char shown[32];
  std::snprintf(shown, sizeof shown, "%g", now);
  return typed == std::atof(shown) ? 0.0 : typed - now;
}

// Every tube between two surfaces from the second surface on, anew.
void RebuildTubes(TSystemImage& system) {
  for (int i = 1; i < system.Count(); ++i)
    if (system.Surface(i)->Pipe)
      BuildPipeSurface(system.Surface(i)->Pipe, system.Surface(i - 1), system.Surface(i),
                       system.Info.N1);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TQuickTableDlg, TColorDlg)
  EV_COMMAND(kQuickAbs, CmAbs),
  EV_COMMAND(kQuickSbs, CmSbs),
  EV_WM_CLOSE,
END_RESPONSE_TABLE;

TQuickTableDlg::TQuickTableDlg(TWindow* parent, TSystemDocument& document, const char* resource,
                               UINT closeCommand)
    : TColorDlg(parent, resource),
      Document(document),
      System(document.System()),
      Edits(std::make_unique<TMultiEdit>(this, kEditCapacity)),
      Abs(new TRadioButton(this, kQuickAbs)),
      Sbs(new TRadioButton(this, kQuickSbs)),
      Mode(document.System().Info.Coord),
      CloseCommand(closeCommand) {
  Edits->AddEdit(kQuickThirdEdit, &Third, 'd', "%g");
  Edits->AddEdit(kQuickSecondEdit, &Second, 'd', "%g");
  Edits->AddEdit(kQuickFirstEdit, &First, 'd', "%g");
}

TQuickTableDlg::~TQuickTableDlg() = default;

void TQuickTableDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  Edits->SetupColors(kFieldColor, kFieldTextColor);
  if (Mode == 1)
    CmAbs();
  else
    CmSbs();
  Refill();
  SetFontToChildren(GetHandle(), nullptr);
}

void TQuickTableDlg::CmAbs() {
  Mode = 1;
  Refill();
}

void TQuickTableDlg::CmSbs() {
  Mode = 0;
  Refill();
}

void TQuickTableDlg::EvClose() {
  if (Parent)
    Parent->EvCommand(CloseCommand, nullptr, 0);
  else
    CloseWindow(0);
}

bool TQuickTableDlg::IsSelected(int i) const {
  const TSurface* s = System.Surface(i);
  return s->EditData && s->EditData->Selected;
}

void TQuickTableDlg::FollowSelection() {
  if (!Document.Selection().SelectionFlag) return;
  for (int i = 0; i < System.Count(); ++i)
    if (IsSelected(i)) {
      Index = i;
      return;
    }
}

void TQuickTableDlg::ShowState(const char* prefix) {
  char caption[64];
  const TEditorSelection& selection = Document.Selection();
  if (!selection.SelectionFlag)
    std::snprintf(caption, sizeof caption, "%s - none selected surfaces", prefix);
  else if (selection.HitSurface < 0)
    std::snprintf(caption, sizeof caption, "%s - selected surfaces", prefix);
  else
    std::snprintf(caption, sizeof caption, "%s - surface N%d", prefix, Index + 1);
  if (HWindow) SetCaption(caption);
  if (Abs->HWindow) Abs->SetCheck(Mode == 1 ? 1 : 0);
  if (Sbs->HWindow) Sbs->SetCheck(Mode == 1 ? 0 : 1);
}

void TQuickTableDlg::ApplyChange(const TSystemDocument::TChangeFunction& change,
                                 const char* label) {
  // The system's coordinate mode follows the table's with the change; values
  // typed as they stood then change nothing, and the document records no step.
  const int mode = Mode;
  Document.Apply(
      [&](TSystemImage& system) {
        system.Info.Coord = mode;
        return change(system);
      },
      STRING(label));
  Document.ChangeSelection([](TSystemImage& system, TEditorSelection& selection) {
    MarkWholeElements(system, selection);
  });
  if (Parent) Parent->EvCommand(CM_REFRESH, nullptr, 0);
}

DEFINE_RESPONSE_TABLE1(TQuickPositionTableDlg, TQuickTableDlg)
  EV_COMMAND(kQuickApply, CmApply),
END_RESPONSE_TABLE;

TQuickPositionTableDlg::TQuickPositionTableDlg(TWindow* parent, TSystemDocument& document)
    : TQuickTableDlg(parent, document, "OptEdit_Position_Table", CM_DECENTER) {}

void TQuickPositionTableDlg::Update(double dx, double dy) {
  FollowSelection();
  if (Index < System.Count()) {
    const DPOINT3 p = GetSurfacePosition(System, Index, std::max(0, Index - 1), Mode);
    First = p.x + dx;
    Second = p.y + dy;
    Third = p.z;
  }
  if (HWindow) Edits->TransferToControls();
  ShowState("Decenter");
}

void TQuickPositionTableDlg::CmApply() {
  Edits->TransferFromControls();
  if (Index >= System.Count()) return;
  const DPOINT3 now = GetSurfacePosition(System, Index, std::max(0, Index - 1), Mode);
  const DPOINT3 d{Typed(First, now.x), Typed(Second, now.y), Typed(Third, now.z)};
  const int first = Index, mode = Mode;
  ApplyChange(
      [this, d, first, mode](TSystemImage& system) {
        // SBS carries every later surface along; Abs moves the marked ones.
        for (int i = first; i < system.Count(); ++i) {
          if (mode != 0 && !IsSelected(i)) continue;
          const DPOINT3 o = system.Surface(i)->GetOrigin();
          SetSurfacePosition(system, i, 0, o.x + d.x, o.y + d.y, o.z + d.z, 1);
        }
        RebuildTubes(system);
        return true;
      },
      "Change position");
  Update(0.0, 0.0);
}

DEFINE_RESPONSE_TABLE1(TQuickInclinationTableDlg, TQuickTableDlg)
  EV_COMMAND(kQuickApply, CmApply),
END_RESPONSE_TABLE;

TQuickInclinationTableDlg::TQuickInclinationTableDlg(TWindow* parent, TSystemDocument& document)
    : TQuickTableDlg(parent, document, "OptEdit_Inclination_Table", CM_TILT) {}

void TQuickInclinationTableDlg::Update(double angle) {
  FollowSelection();
  if (Index < System.Count()) {
    const DPOINT3 a = GetSurfaceOrientation(System, Index, std::max(0, Index - 1), Mode);
    First = a.x * kDegreesPerRadian;
    Second = a.y * kDegreesPerRadian;
    Third = (a.z + angle) * kDegreesPerRadian;
  }
  if (HWindow) Edits->TransferToControls();
  ShowState("Tilt");
}

void TQuickInclinationTableDlg::CmApply() {
  Edits->TransferFromControls();
  if (Index >= System.Count()) return;
  const int first = Index, mode = Mode;
  const DPOINT3 pivot = System.Surface(first)->GetOrigin();
  // The object plane has nothing before it: its angles are global.
  const DPOINT3 now =
      GetSurfaceOrientation(System, first, std::max(0, first - 1), first == 0 ? 1 : mode);
  const DPOINT3 d{Typed(First, now.x * kDegreesPerRadian) * kRadiansPerDegree,
                  Typed(Second, now.y * kDegreesPerRadian) * kRadiansPerDegree,
                  Typed(Third, now.z * kDegreesPerRadian) * kRadiansPerDegree};
  Mem<DPOINT3> next;
  if (!next.Allocate(System.Count(), 1)) return;
  ApplyChange(
      [this, d, first, mode, pivot, &next](TSystemImage& system) {
        const int last = system.Count() - 1;
        const auto turned = [this, mode](int i) { return mode == 0 || IsSelected(i); };
        for (int i = first; i <= last; ++i) {
          if (!turned(i)) continue;
          const int j = std::max(0, i - 1);
          DPOINT3 angles = GetSurfaceOrientation(system, i, j, mode);
          angles = DPOINT3{angles.x + d.x, angles.y + d.y, angles.z + d.z};
          // Where the next surface stands in this one's frame, kept below.
          if (i < last) next[i] = GetSurfacePosition(system, i + 1, i, 0);
          SetSurfaceOrientation(system, i, j, pivot, DPOINT3{0.0, 0.0, 0.0}, mode);
          SetSurfaceOrientation(system, i, j, pivot, angles, mode);
        }
        for (int i = first; i < last; ++i)
          if (turned(i) && (mode != 1 || IsSelected(i + 1))) {
            const DPOINT3& p = next[i];
            SetSurfacePosition(system, i + 1, i, p.x, p.y, p.z, 0);
          }
        RebuildTubes(system);
        return true;
      },
      "Change rotation");
  Update(0.0);
}
