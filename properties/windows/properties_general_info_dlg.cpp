#include "properties/windows/properties_general_info_dlg.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "editor/command_ids.h"
#include "editor/system_document.h"
#include "optics/image/system_image.h"
#include "optics/image/system_queries.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_analyses.h"
#include "optics/system/system_preparation.h"
#include "platform/controls/button.h"
#include "platform/controls/control_colors.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/win/win.h"
#include "platform/win/window.h"
#include "properties/cell_number_text.h"
#include "properties/windows/page_colors.h"
#include "properties/windows/properties_help.h"
#include "resources/properties_ids.h"

namespace {

// Nodes of the pupil grid of the Strehl ratio.
constexpr int kStrehlGrid = 32;
// Where the window opens beside the folder, in pixels from its corner.
constexpr int kBesideOffset = 80;
// The window's labels are results in dark red; its group title is dark blue.
constexpr COLORREF kGroupTitleColor = RGB(0, 0, 128);
constexpr COLORREF kLabelColor = RGB(127, 0, 0);

std::string Formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return TrimmedText(text);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TPropertiesGeneralInfoDlg, TColorDlg)
  EV_COMMAND(IDC_GENERAL_REAL_RAYS, CmRealParaxial),
  EV_COMMAND(IDC_PROPERTIES_APPLY, CmApply),
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmClose),
  EV_COMMAND(IDC_PROPERTIES_HELP, CmHelp),
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TPropertiesGeneralInfoDlg::TPropertiesGeneralInfoDlg(TWindow* parent, TEditorSession& session)
    : TColorDlg(parent, "PropertiesGeneralInfo"),
      session_(session),
      document_(session.Document()),
      subscription_(
          document_,
          [this](const TDocumentChange&) {
            if (HWindow) FillValues();
          },
          TRefreshOrder::GeneralInformation),
      fields_(&HWindow) {}

TPropertiesGeneralInfoDlg::~TPropertiesGeneralInfoDlg() {
  if (session_.WindowOf(CM_GENERAL_PARAMETERS) == this) session_.SetWindowOf(CM_GENERAL_PARAMETERS, nullptr);
}

TPropertiesGeneralInfoDlg* TPropertiesGeneralInfoDlg::Instance(const TEditorSession& session) {
  auto* open = dynamic_cast<TPropertiesGeneralInfoDlg*>(session.WindowOf(CM_GENERAL_PARAMETERS));
  return open && open->HWindow ? open : nullptr;
}

TPropertiesGeneralInfoDlg* TPropertiesGeneralInfoDlg::Open(TEditorSession& session, TWindow* parent,
                                                           TWindow* besides) {
  if (TPropertiesGeneralInfoDlg* open = Instance(session)) {
    open->Show(SW_SHOW);
    ::SetFocus(open->HWindow);
    return open;
  }
  // A window that closed keeps its object until the next opening.
  delete session.WindowOf(CM_GENERAL_PARAMETERS);
  auto* dialog = new TPropertiesGeneralInfoDlg(parent, session);
  session.SetWindowOf(CM_GENERAL_PARAMETERS, dialog);
  if (!dialog->Create()) return nullptr;
  if (besides && besides->HWindow) {
    RECT folder, own;
    ::GetWindowRect(besides->HWindow, &folder);
    ::GetWindowRect(dialog->HWindow, &own);
    ::MoveWindow(dialog->HWindow, folder.left + kBesideOffset, folder.top + kBesideOffset, own.right - own.left,
                 own.bottom - own.top, TRUE);
  }
  dialog->Show(SW_SHOW);
  return dialog;
}

void TPropertiesGeneralInfoDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  SetFontToChildren(GetHandle(), nullptr);
  FillValues();
}

void TPropertiesGeneralInfoDlg::FillValues() {
  // The first-order values and the Strehl ratio are computed into the
  // system: a copy of the document's.
  TSystemImage system(document_.System());
  const int n = system.Count();
  if (n < 2 || !HWindow) return;
  TOpticalSystemInformation& info = system.Info;
  ::CheckDlgButton(HWindow, IDC_GENERAL_REAL_RAYS, info.RealRayCharacteristics ? BST_CHECKED : BST_UNCHECKED);
  const double field = info.AlfaM.Count() > 0 ? info.AlfaM[0] : 0.0;
  RecomputeSystem(system, field, 0.0);
  const DPOINT3 setting = GetSurfacePosition(system, n - 1, n - 2, 0);
  const bool afocal = info.FocalLength == 0.0 || (info.ObjectFinite == 0 && info.ImageFinite == 0);
  double strehl = 0.0;
  ComputeStrehlRatio(system, strehl, kStrehlGrid);
  const struct {
    int id;
    std::string text;
  } readouts[] = {
      {IDC_GENERAL_EXIT_PUPIL, Formatted("%-9.3f", info.ExitPupilDiameter)},
      {IDC_GENERAL_ENTRANCE_DISTANCE, Formatted("%-9.3f", info.EntrancePupilPosition.x)},
      {IDC_GENERAL_EXIT_DISTANCE, Formatted("%-9.3f", info.ExitPupilPosition.x)},
      {IDC_GENERAL_FOCAL, afocal ? "Infinite" : Formatted("%-15.3f", info.FocalLength)},
      {IDC_GENERAL_BACK_FOCAL, afocal ? "Infinite" : Formatted("%-15.3f", info.BackFocalLength)},
      {IDC_GENERAL_SETTING_PLANE,
       Formatted("%-9.3f", std::sqrt(setting.x * setting.x + setting.y * setting.y + setting.z * setting.z))},
      {IDC_GENERAL_MAGNIFICATION, Formatted("%-8.3f", info.Magnification)},
      {IDC_GENERAL_LENGTH, Formatted("%-9.3f", GetSystemLength(system))},
      {IDC_GENERAL_STREHL, Formatted("%-9.3f", strehl)},
  };
  for (const auto& r : readouts) ::SetDlgItemText(HWindow, r.id, r.text.c_str());
  fields_.Show(IDC_GENERAL_STOP, info.Naper, "%.0f");
  // The pupil the system works with: the one asked for, else the computed.
  fields_.Show(IDC_GENERAL_ENTRANCE_PUPIL, info.Dentr != 0.0 ? info.Dentr : info.EntrancePupilDiameter, "%-9.3f");
  fields_.Show(IDC_GENERAL_TEMPERATURE, info.Temperature, "%5.1f");
  fields_.Show(IDC_GENERAL_PRESSURE, info.Pressure, "%5.1f");
}

bool TPropertiesGeneralInfoDlg::ApplyValues() {
  const TSystemImage& system = document_.System();
  const int n = system.Count();
  const struct {
    int id;
    const char* name;
  } inputs[] = {{IDC_GENERAL_STOP, "Aperture stop"},
                {IDC_GENERAL_ENTRANCE_PUPIL, "Entrance pupil diameter"},
                {IDC_GENERAL_TEMPERATURE, "Temperature"},
                {IDC_GENERAL_PRESSURE, "Pressure"}};
  double values[4] = {};
  for (int k = 0; k < 4; ++k)
    if (!fields_.Read(inputs[k].id, &values[k])) {
      const std::string text = std::string(inputs[k].name) + " is not a number:\n\"" + fields_.Text(inputs[k].id) +
                               "\"\n\nNothing was written.";
      MessageBox(text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
  // The stop is a surface's number: 1 .. the surfaces, the image plane left
  // out when the image is finite; 0 lets the program find it.
  const int highest = system.Info.ImageFinite == 0 ? n : n - 1;
  int stop = 0;
  if (fields_.Changed(IDC_GENERAL_STOP)) {
    const double typed = values[0];
    stop = typed == std::floor(typed) && typed >= 0.0 && typed <= highest ? static_cast<int>(typed) : 0;
  } else {
    stop = system.Info.Naper >= 0 && system.Info.Naper <= highest ? system.Info.Naper : 0;
  }
  const bool real = ::IsDlgButtonChecked(HWindow, IDC_GENERAL_REAL_RAYS) == BST_CHECKED;
  const bool pupilTyped = fields_.Changed(IDC_GENERAL_ENTRANCE_PUPIL);
  const bool temperatureTyped = fields_.Changed(IDC_GENERAL_TEMPERATURE);
  const bool pressureTyped = fields_.Changed(IDC_GENERAL_PRESSURE);
  const bool applied = document_.Apply(
      [&](TSystemImage& s) {
        TOpticalSystemInformation& info = s.Info;
        info.Naper = stop;
        if (pupilTyped) info.Dentr = values[1];
        if (stop < 1) info.Dentr = 0.0;
        if (temperatureTyped) info.Temperature = values[2];
        if (pressureTyped) info.Pressure = values[3];
        info.RealRayCharacteristics = real ? 1 : 0;
        s.BumpRevision();
        PrepareSystem(s, 0.0, 1, 1);
        return true;
      },
      "General parameters");
  FillValues();
  return applied;
}

void TPropertiesGeneralInfoDlg::CmRealParaxial() { ApplyValues(); }

void TPropertiesGeneralInfoDlg::CmOk() {
  if (ApplyValues()) Destroy(IDOK);
}

void TPropertiesGeneralInfoDlg::CmClose() { Destroy(IDCANCEL); }

void TPropertiesGeneralInfoDlg::CmHelp() { ShowHelpTopic(*this, kHelpGeneralInformation); }

void TPropertiesGeneralInfoDlg::EvDestroy() {
  subscription_.Reset();
  TColorDlg::EvDestroy();
}

void TPropertiesGeneralInfoDlg::SetControlColors() {
  TColorDlg::SetControlColors();
  if (CtlType == CTLCOLOR_EDIT) TextColor = kFieldTextColor;
  if (CtlType == CTLCOLOR_STATIC) TextColor = CtlId == kGroupTitleId ? kGroupTitleColor : kLabelColor;
}
