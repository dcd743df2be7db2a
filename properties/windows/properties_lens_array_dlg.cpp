#include "properties/windows/properties_lens_array_dlg.h"

#include <cstdio>
#include <strings.h>

#include "optics/image/system_image.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_colors.h"
#include "platform/controls/message_box.h"
#include "platform/controls/scroll_bar.h"
#include "platform/win/win.h"
#include "platform/win/window.h"
#include "properties/lens_array_view_3d.h"
#include "properties/windows/page_colors.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/properties_ids.h"

namespace {

constexpr COLORREF kTabMarked = RGB(255, 0, 0);
constexpr COLORREF kTabPlain = RGB(0, 0, 0);
// f, i, a blank and the degree sign.
const char kAngleLabel[] = "fi \xB0";
constexpr int kCoefficientFields = 10;
// Three decimals, or the shortest exact text where they would lose digits.
const char kFieldFormat[] = "%.3f";

enum TPacking { kLineOX, kLineOY, kRectangle, kHexagon, kRing, kRadial, kRadialRing };
enum TMicro { kPlane, kCylinderOX, kCylinderOY, kAsphere2, kAspherePolynomial, kTor, kDiaphragmRect, kDiaphragmEllips };

// The micro surfaces offered for a packing on a plane, a sphere or a
// cylinder.
std::vector<int> MicroSurfacesFor(MicroBase base, int packing) {
  const std::vector<int> five = {kPlane, kAsphere2, kAspherePolynomial, kDiaphragmRect, kDiaphragmEllips};
  const bool plane = base == MicroBase::Plane, cylinder = base == MicroBase::Cylinder;
  switch (packing) {
    case kLineOX:
      if (cylinder) return {kAsphere2, kAspherePolynomial, kTor};
      return plane ? std::vector<int>{kPlane, kCylinderOY, kAspherePolynomial, kDiaphragmRect, kDiaphragmEllips}
                   : std::vector<int>{kTor};
    case kLineOY:
      if (cylinder) return {kPlane, kCylinderOX, kAspherePolynomial};
      return plane ? std::vector<int>{kPlane, kCylinderOX, kAspherePolynomial, kDiaphragmRect, kDiaphragmEllips}
                   : std::vector<int>{kTor};
    case kRectangle:
    case kHexagon:
      return five;
    case kRing:
      return cylinder ? std::vector<int>{} : std::vector<int>{kTor};
    case kRadial:
      if (cylinder) return {};
      return plane ? std::vector<int>{kCylinderOY, kDiaphragmRect, kDiaphragmEllips}
                   : std::vector<int>{kCylinderOX, kTor};
    case kRadialRing:
      return cylinder ? std::vector<int>{} : five;
    default:
      return {};
  }
}

const char* BaseName(MicroBase base) {
  switch (base) {
    case MicroBase::Sphere:
      return "SPHERE";
    case MicroBase::Cylinder:
      return "CYLINDER";
    default:
      return "PLANE";
  }
}

int NameCode(const char* const* names, int count, const std::string& text) {
  for (int i = 0; i < count; ++i)
    if (text == names[i]) return i;
  return -1;
}

std::string SelectedText(HWND dialog, int id) {
  const int at = static_cast<int>(::SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0));
  if (at < 0) return {};
  char text[64] = {};
  ::SendDlgItemMessage(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
  return text;
}

// A code read from a damaged file shows the list's usual entry.
const char* NameOf(const char* const* names, int count, int code, int usual) {
  return names[code >= 0 && code < count ? code : usual];
}

double At(const Mem<double>& m, int i) { return i < m.Count() ? m[i] : 0.0; }

void Put(Mem<double>& m, int i, double value) {
  if (i >= m.Count()) {
    Mem<double> grown;
    grown.Allocate(i + 1, 1);
    for (int k = 0; k <= i; ++k) grown[k] = At(m, k);
    m = grown;
  }
  m[i] = value;
}

// The zones as a surface holds them: one row, empty without zones.
Mem<TRasterZone> ZoneArray(const std::vector<TRasterZone>& zones) {
  Mem<TRasterZone> array;
  if (!zones.empty()) array.Allocate(static_cast<int>(zones.size()), 1);
  for (std::size_t k = 0; k < zones.size(); ++k) array[k] = zones[k];
  return array;
}

}  // namespace

const char* const TPropertiesRastrDlg::kMicroNames[8] = {
    "Plane", "Cylinder OX", "Cylinder OY", "Asphere 2 order", "Asphere polinomial", "Tor", "Diaphragm Rect",
    "Diaphragm Ellips"};
const char* const TPropertiesRastrDlg::kPackingNames[7] = {"Line OX", "Line OY", "Rectangle", "Hexagon",
                                                           "Ring",    "Radial",  "Radial-Ring"};

TLensArrayView3D& LensArrayView3D() {
  static TLensArrayView3D view;
  return view;
}

DEFINE_RESPONSE_TABLE1(TPropertiesRastrDlg, TPropertiesPage)
  EV_COMMAND(IDC_RASTR_3D_VIEW, Cm3DView),
  EV_COMMAND(IDC_RASTR_ADD, CmAdd),
  EV_COMMAND(IDC_RASTR_INSERT, CmInsert),
  EV_COMMAND(IDC_RASTR_DELETE, CmDelete),
  EV_COMMAND(IDC_RASTR_DELETE_ALL, CmDeleteAll),
  EV_WM_VSCROLL,
  EV_CHILD_NOTIFY(IDC_RASTR_PACKING, CBN_SELCHANGE, EvPackingChange),
  EV_CHILD_NOTIFY(IDC_RASTR_MICRO, CBN_SELCHANGE, EvMicroSurfaceChange),
  EV_CHILD_NOTIFY(IDC_RASTR_LOCATION, CBN_SELCHANGE, EvLocationChange),
  EV_CHILD_NOTIFY(IDC_RASTR_LIMITATION, CBN_SELCHANGE, EvLimitationChange),
END_RESPONSE_TABLE;

TPropertiesRastrDlg::TPropertiesRastrDlg(TSystemPropertiesFolder* folder)
    : TPropertiesPage(folder, "PropertiesRastr"), fields_(&HWindow) {
  zone_.SetDefaults();
}

void TPropertiesRastrDlg::SetupWindow() {
  TPropertiesPage::SetupWindow();
  for (const char* name : {"Rectangle", "Sector"})
    SendDlgItemMessage(IDC_RASTR_LIMITATION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  for (const char* name : {"Decart", "Polar"})
    SendDlgItemMessage(IDC_RASTR_LOCATION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  for (const char* name : {"Lower", "Middle", "Hight", "Best"})
    SendDlgItemMessage(IDC_RASTR_QUALITY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  SendDlgItemMessage(IDC_RASTR_QUALITY, CB_SETCURSEL, kQualityLower);
  ::EnableWindow(GetDlgItem(IDC_RASTR_3D_VIEW), LensArrayView3D() != nullptr);
  SetDlgItemText(IDC_RASTR_ZONE_TOTAL, "0");
  SetDlgItemText(IDC_RASTR_ZONE_NUMBER, "0");
}

void TPropertiesRastrDlg::SetControlColors() {
  TPropertiesPage::SetControlColors();
  if (CtlType == CTLCOLOR_STATIC && (CtlId == IDC_RASTR_SURFACE_TYPE || CtlId == IDC_RASTR_ZONE_TOTAL))
    TextColor = kResultTextColor;
}

int TPropertiesRastrDlg::EnterPage() {
  const int i = CurrentSurface();
  if (i < 0) return 0;
  const TSurface& s = *System().Surface(i);
  if (!s.Shape().CarriesLensArrays()) {
    MessageBox("Array of micro elements can't be set on aspherical surface.", "Warning", MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  if (s.Hoe) {
    MessageBox("Array of micro elements can't be set on HOE surface.", "Warning", MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  char number[16];
  std::snprintf(number, sizeof number, "%-d", i + 1);
  SetDlgItemText(IDC_RASTR_SURFACE_NUMBER, number);
  LoadSurface();
  return 1;
}

void TPropertiesRastrDlg::LoadSurface() {
  const int i = CurrentSurface();
  if (i < 0 || !HWindow) return;
  const TSurface& s = *System().Surface(i);
  surface_ = i;
  surfaceShape_ = &s.Shape();
  surfaceRadius_ = s.General.R;
  changed_ = false;
  zones_.clear();
  current_ = -1;
  if (!surfaceShape_->CarriesLensArrays()) return;
  SetDlgItemText(IDC_RASTR_SURFACE_TYPE, BaseName(surfaceShape_->ArrayBase()));
  for (int k = 0; k < s.RasterZones.Nx() * s.RasterZones.Ny(); ++k) zones_.push_back(s.RasterZones[k]);
  FillPackingList();
  FillMicroSurfaceList();
  current_ = zones_.empty() ? -1 : 0;
  if (zones_.empty()) zone_.SetDefaults();
  ShowZone();
  ShowCount();
  folder_->DrawTabs();
  UpdateZoneButtons();
}

void TPropertiesRastrDlg::FillPackingList() {
  SendDlgItemMessage(IDC_RASTR_PACKING, CB_RESETCONTENT);
  const int count =
      surfaceShape_->ArrayBase() == MicroBase::Cylinder ? kHexagon + 1 : kRadialRing + 1;
  for (int p = 0; p < count; ++p)
    SendDlgItemMessage(IDC_RASTR_PACKING, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kPackingNames[p]));
  SendDlgItemMessage(IDC_RASTR_PACKING, CB_SETCURSEL, kRectangle);
}

void TPropertiesRastrDlg::FillMicroSurfaceList() {
  SendDlgItemMessage(IDC_RASTR_MICRO, CB_RESETCONTENT);
  for (int m : MicroSurfacesFor(surfaceShape_->ArrayBase(), SelectedPacking()))
    SendDlgItemMessage(IDC_RASTR_MICRO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kMicroNames[m]));
}

int TPropertiesRastrDlg::SelectedPacking() const {
  return NameCode(kPackingNames, 7, SelectedText(HWindow, IDC_RASTR_PACKING));
}

int TPropertiesRastrDlg::SelectedMicroSurface() const {
  return NameCode(kMicroNames, 8, SelectedText(HWindow, IDC_RASTR_MICRO));
}

void TPropertiesRastrDlg::ShowZone() {
  if (current_ >= 0) zone_ = zones_[static_cast<std::size_t>(current_)];
  SendDlgItemMessage(IDC_RASTR_LOCATION, CB_SETCURSEL, zone_.SCType);
  EvLocationChange();
  SendDlgItemMessage(IDC_RASTR_LIMITATION, CB_SETCURSEL, zone_.LimitType);
  EvLimitationChange();
  const int packing = static_cast<int>(SendDlgItemMessage(IDC_RASTR_PACKING, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                          reinterpret_cast<LPARAM>(NameOf(kPackingNames, 7, zone_.Packing, kRectangle))));
  SendDlgItemMessage(IDC_RASTR_PACKING, CB_SETCURSEL, static_cast<WPARAM>(packing));
  EvPackingChange();
  const int micro = static_cast<int>(SendDlgItemMessage(IDC_RASTR_MICRO, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                        reinterpret_cast<LPARAM>(NameOf(kMicroNames, 8, zone_.MicroType, kAsphere2))));
  SendDlgItemMessage(IDC_RASTR_MICRO, CB_SETCURSEL, static_cast<WPARAM>(micro));
  EvMicroSurfaceChange();
  const char* const format = kFieldFormat;
  fields_.Show(IDC_RASTR_LIMIT_MAX_1, At(zone_.LimitUpper, 1), format);
  fields_.Show(IDC_RASTR_LIMIT_MIN_1, At(zone_.LimitLower, 1), format);
  fields_.Show(IDC_RASTR_LIMIT_MAX_2, At(zone_.LimitUpper, 2), format);
  fields_.Show(IDC_RASTR_LIMIT_MIN_2, At(zone_.LimitLower, 2), format);
  fields_.Show(IDC_RASTR_ORIGIN_1, At(zone_.Origin, 1), format);
  fields_.Show(IDC_RASTR_ORIGIN_2, At(zone_.Origin, 2), format);
  fields_.Show(IDC_RASTR_PERIOD_Y, At(zone_.PackCoef, 0), format);
  fields_.Show(IDC_RASTR_PERIOD_X, At(zone_.PackCoef, 1), format);
  for (const auto& [id, k] : {std::pair{IDC_RASTR_APERTURE_Y, 2}, std::pair{IDC_RASTR_APERTURE_X, 3}}) {
    // An aperture of 0 is as wide as the period allows.
    if (At(zone_.PackCoef, k) == 0.0) {
      fields_.Show(id, 0.0, format);
      SetDlgItemText(id, "Max");
    } else {
      fields_.Show(id, At(zone_.PackCoef, k), format);
    }
  }
  const int n = zone_.MicroCoef.Count();
  for (int k = 0; k < n && k < kCoefficientFields; ++k)
    fields_.Show(IDC_RASTR_COEFFICIENT + k, zone_.MicroCoef[k], format);
  if (SelectedMicroSurface() == kCylinderOX && surfaceShape_->ArrayBase() == MicroBase::Sphere &&
      SelectedPacking() == kRadial) {
    fields_.Show(IDC_RASTR_COEFFICIENT, surfaceRadius_, format);
    fields_.Show(IDC_RASTR_COEFFICIENT + 1, 0.0, format);
  }
}

void TPropertiesRastrDlg::EvPackingChange() {
  for (int id : {IDC_RASTR_PERIOD_Y, IDC_RASTR_PERIOD_X, IDC_RASTR_APERTURE_Y, IDC_RASTR_APERTURE_X}) {
    ::EnableWindow(GetDlgItem(id), FALSE);
    SetDlgItemText(id, "");
  }
  struct Row {
    bool periodY, periodX, apertureY, apertureX;
    const char* labelY;
    const char* labelX;
  };
  static const Row rows[] = {{false, true, false, true, " ", "x"},        {true, false, true, false, "y", " "},
                             {true, true, true, true, "y", "x"},          {true, false, true, true, "y", " "},
                             {true, false, true, false, "r", " "},        {false, true, false, true, " ", kAngleLabel},
                             {true, true, true, false, "r", kAngleLabel}};
  const int packing = SelectedPacking();
  SetDlgItemText(IDC_RASTR_PACK_LABEL_Y, " ");
  SetDlgItemText(IDC_RASTR_PACK_LABEL_X, " ");
  if (packing >= 0) {
    const Row& r = rows[packing];
    ::EnableWindow(GetDlgItem(IDC_RASTR_PERIOD_Y), r.periodY);
    ::EnableWindow(GetDlgItem(IDC_RASTR_PERIOD_X), r.periodX);
    ::EnableWindow(GetDlgItem(IDC_RASTR_APERTURE_Y), r.apertureY);
    ::EnableWindow(GetDlgItem(IDC_RASTR_APERTURE_X), r.apertureX);
    SetDlgItemText(IDC_RASTR_PACK_LABEL_Y, r.labelY);
    SetDlgItemText(IDC_RASTR_PACK_LABEL_X, r.labelX);
  }
  FillMicroSurfaceList();
  SendDlgItemMessage(IDC_RASTR_MICRO, CB_SETCURSEL, 0);
  EvMicroSurfaceChange();
}

void TPropertiesRastrDlg::EvMicroSurfaceChange() {
  for (int k = 0; k < kCoefficientFields; ++k) {
    ::EnableWindow(GetDlgItem(IDC_RASTR_COEFFICIENT + k), FALSE);
    SetDlgItemText(IDC_RASTR_COEFFICIENT + k, "");
  }
  const int labels[] = {IDC_RASTR_COEF_LABEL, IDC_RASTR_COEF_LABEL + 1, IDC_RASTR_COEF_LABEL + 2,
                        IDC_RASTR_COEF_LABEL + 3, IDC_RASTR_COEF_LABEL + 4};
  for (int id : labels) SetDlgItemText(id, " ");
  SetDlgItemText(IDC_RASTR_COEF_SQUARE, " ");
  const int micro = SelectedMicroSurface();
  int enabled = 0;
  std::vector<const char*> texts;
  switch (micro) {
    case kCylinderOX:
    case kCylinderOY:
    case kAsphere2:
      enabled = 2;
      texts = {"R    e"};
      break;
    case kAspherePolynomial:
      enabled = 10;
      texts = {"R    e", "Ax  Ay", "c 4, 6", "c 8, 10", "c12,14"};
      break;
    case kTor:
      enabled = 1;
      texts = {"R"};
      break;
    case kDiaphragmRect:
    case kDiaphragmEllips:
      enabled = 4;
      texts = {"Ox  Oy", "Inx Iny"};
      break;
    default:
      break;
  }
  if (micro == kCylinderOX && surfaceShape_->ArrayBase() == MicroBase::Sphere &&
      SelectedPacking() == kRadial) {
    // The radial cylinders follow the sphere: their radius is the surface's.
    enabled = 0;
    const char* const format = kFieldFormat;
    fields_.Show(IDC_RASTR_COEFFICIENT, surfaceRadius_, format);
    fields_.Show(IDC_RASTR_COEFFICIENT + 1, 0.0, format);
  }
  for (int k = 0; k < enabled; ++k) ::EnableWindow(GetDlgItem(IDC_RASTR_COEFFICIENT + k), TRUE);
  for (std::size_t k = 0; k < texts.size(); ++k) SetDlgItemText(labels[k], texts[k]);
  if (!texts.empty() && std::string(texts[0]) == "R    e") SetDlgItemText(IDC_RASTR_COEF_SQUARE, "2");
}

void TPropertiesRastrDlg::EvLocationChange() {
  const int at = static_cast<int>(SendDlgItemMessage(IDC_RASTR_LOCATION, CB_GETCURSEL));
  SetDlgItemText(IDC_RASTR_ORIGIN_LABEL_1, at == 0 ? "y" : at == 1 ? "r" : " ");
  SetDlgItemText(IDC_RASTR_ORIGIN_LABEL_2, at == 0 ? "x" : at == 1 ? kAngleLabel : " ");
}

void TPropertiesRastrDlg::EvLimitationChange() {
  const int at = static_cast<int>(SendDlgItemMessage(IDC_RASTR_LIMITATION, CB_GETCURSEL));
  SetDlgItemText(IDC_RASTR_LIMIT_LABEL_1, at == 0 ? "y" : at == 1 ? "r" : " ");
  SetDlgItemText(IDC_RASTR_LIMIT_LABEL_2, at == 0 ? "x" : at == 1 ? kAngleLabel : " ");
}

bool TPropertiesRastrDlg::ReadField(int id, double* value, bool maxIsZero) {
  if (!fields_.Changed(id)) return true;  // untouched: the value stays exact
  const std::string text = fields_.Text(id);
  if (maxIsZero && strcasecmp(text.c_str(), "max") == 0) {
    *value = 0.0;
    return true;
  }
  if (fields_.Read(id, value)) return true;
  MessageBox(("\"" + text + "\" is not a number.").c_str(), "Error", MB_OK | MB_ICONSTOP);
  return false;
}

int TPropertiesRastrDlg::StoreZone() {
  if (current_ < 0) return 1;
  TRasterZone z = zone_;
  z.LimitType = static_cast<int>(SendDlgItemMessage(IDC_RASTR_LIMITATION, CB_GETCURSEL));
  z.SCType = static_cast<int>(SendDlgItemMessage(IDC_RASTR_LOCATION, CB_GETCURSEL));
  z.Packing = SelectedPacking();
  z.MicroType = SelectedMicroSurface();
  struct Field {
    int id;
    Mem<double>* array;
    int index;
    bool maxIsZero;
  };
  const Field fields[] = {{IDC_RASTR_LIMIT_MAX_1, &z.LimitUpper, 1, false}, {IDC_RASTR_LIMIT_MIN_1, &z.LimitLower, 1, false},
                          {IDC_RASTR_LIMIT_MAX_2, &z.LimitUpper, 2, false}, {IDC_RASTR_LIMIT_MIN_2, &z.LimitLower, 2, false},
                          {IDC_RASTR_ORIGIN_1, &z.Origin, 1, false},        {IDC_RASTR_ORIGIN_2, &z.Origin, 2, false},
                          {IDC_RASTR_PERIOD_Y, &z.PackCoef, 0, false},      {IDC_RASTR_PERIOD_X, &z.PackCoef, 1, false},
                          {IDC_RASTR_APERTURE_Y, &z.PackCoef, 2, true},     {IDC_RASTR_APERTURE_X, &z.PackCoef, 3, true}};
  for (const Field& f : fields) {
    double v = At(*f.array, f.index);
    if (!ReadField(f.id, &v, f.maxIsZero)) return 0;
    Put(*f.array, f.index, v);
  }
  Mem<double> coefficients;
  coefficients.Allocate(kCoefficientFields, 1);
  for (int k = 0; k < kCoefficientFields; ++k) {
    // An empty field is a coefficient of 0.
    double v = fields_.Text(IDC_RASTR_COEFFICIENT + k).empty() ? 0.0 : At(z.MicroCoef, k);
    if (v != 0.0 || !fields_.Text(IDC_RASTR_COEFFICIENT + k).empty())
      if (!ReadField(IDC_RASTR_COEFFICIENT + k, &v)) return 0;
    coefficients[k] = v;
  }
  z.MicroCoef = coefficients;
  const double* p = z.PackCoef.Data();
  const double* m = z.MicroCoef.Data();
  bool refused = false;
  const bool periodY = p[0] > 0.0, periodX = p[1] > 0.0;
  const bool period = z.Packing == kLineOX || z.Packing == kRadial ? periodX
                      : z.Packing == kLineOY || z.Packing == kHexagon || z.Packing == kRing ? periodY
                                                                                           : periodX && periodY;
  if (!period) {
    MessageBox("Period should be positive.", "Error", MB_OK | MB_ICONSTOP);
    refused = true;
  }
  if (z.MicroType == kAspherePolynomial && m[2] == 0.0 && m[3] == 0.0) {
    MessageBox("Ax and Ay should be non zero simultaneously.", "Error", MB_OK | MB_ICONSTOP);
    refused = true;
  }
  if (z.MicroType >= kCylinderOX && z.MicroType <= kTor && m[0] == 0.0) {
    MessageBox("Radius Micro Surface should be non zero.", "Error", MB_OK | MB_ICONSTOP);
    refused = true;
  }
  if ((z.MicroType == kDiaphragmRect || z.MicroType == kDiaphragmEllips) && (m[0] == 0.0 || m[1] == 0.0))
    MessageBox("Bx and By Micro Diapfragm should be positive.", "Warning", MB_OK | MB_ICONEXCLAMATION);
  if (At(z.LimitUpper, 1) <= At(z.LimitLower, 1) || At(z.LimitUpper, 2) <= At(z.LimitLower, 2))
    MessageBox("Upper limit should be greater than low limit.", "Warning", MB_OK | MB_ICONEXCLAMATION);
  if (refused) return 0;
  z.TrimCoefficients();
  zone_ = z;
  zones_[static_cast<std::size_t>(current_)] = z;
  changed_ = true;
  return 1;
}

int TPropertiesRastrDlg::CommitSurface() {
  if (surface_ < 0 || surface_ != CurrentSurface() || !surfaceShape_->CarriesLensArrays()) return 1;
  if (!StoreZone()) return 0;
  if (!changed_) return 1;
  System().Surface(surface_)->RasterZones = ZoneArray(zones_);
  changed_ = false;
  SystemChanged();
  return 1;
}

int TPropertiesRastrDlg::LeavePage() {
  if (surface_ < 0 || !surfaceShape_->CarriesLensArrays()) return 1;
  // A refused zone keeps the user on it.
  if (!CommitSurface()) return 0;
  MarkTab();
  return 1;
}

void TPropertiesRastrDlg::MarkTab() {
  const int i = CurrentSurface();
  if (i < 0) return;
  const Mem<TRasterZone>& z = System().Surface(i)->RasterZones;
  const COLORREF colour = z.Count() != 0 ? kTabMarked : kTabPlain;
  folder_->SetTabColors(this, colour, colour);
  folder_->DrawTabs();
}

void TPropertiesRastrDlg::ShowCount() {
  char text[16];
  std::snprintf(text, sizeof text, "%-d", ZoneCount());
  SetDlgItemText(IDC_RASTR_ZONE_TOTAL, text);
  std::snprintf(text, sizeof text, "%-d", current_ + 1);
  SetDlgItemText(IDC_RASTR_ZONE_NUMBER, text);
}

void TPropertiesRastrDlg::UpdateZoneButtons() {
  const int n = ZoneCount();
  ::EnableWindow(GetDlgItem(IDC_RASTR_DELETE_ALL), n > 0);
  ::EnableWindow(GetDlgItem(IDC_RASTR_DELETE), n > 0);
  ::EnableWindow(GetDlgItem(IDC_RASTR_ZONE_SCROLL), n > 1);
  ::EnableWindow(GetDlgItem(IDC_RASTR_SHIFT_SCROLL), n > 1);
  if (n == 0) ::SetFocus(GetDlgItem(IDC_RASTR_INSERT));
}

void TPropertiesRastrDlg::CmAdd() {
  const int was = current_;
  zones_.push_back(zone_);
  current_ = ZoneCount() - 1;
  if (!StoreZone()) {
    zones_.pop_back();
    current_ = was;
    return;
  }
  ShowZone();
  ShowCount();
  UpdateZoneButtons();
}

void TPropertiesRastrDlg::CmInsert() {
  if (zones_.empty()) {
    CmAdd();
    return;
  }
  const auto at = zones_.begin() + current_;
  zones_.insert(at, zone_);
  if (!StoreZone()) {
    zones_.erase(zones_.begin() + current_);
  } else {
    ShowZone();
    ShowCount();
  }
  UpdateZoneButtons();
}

void TPropertiesRastrDlg::CmDelete() {
  if (zones_.empty()) return;
  char question[64];
  std::snprintf(question, sizeof question, "Delete zone %d?", current_ + 1);
  if (MessageBox(question, "Lens Arrays", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  zones_.erase(zones_.begin() + current_);
  if (current_ >= ZoneCount()) --current_;
  if (current_ < 0) zone_.SetDefaults();
  changed_ = true;
  ShowZone();
  ShowCount();
  UpdateZoneButtons();
}

void TPropertiesRastrDlg::CmDeleteAll() {
  if (zones_.empty()) return;
  if (MessageBox("Delete all zones?", "Lens Arrays", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  zones_.clear();
  current_ = -1;
  zone_.SetDefaults();
  changed_ = true;
  ShowZone();
  ShowCount();
  UpdateZoneButtons();
}

TSurface TPropertiesRastrDlg::WorkingSurface() const {
  TSurface surface;
  if (surface_ >= 0 && surface_ < System().Count()) surface.CopyOpticalData(*System().Surface(surface_));
  surface.RasterZones = ZoneArray(zones_);
  return surface;
}

void TPropertiesRastrDlg::Cm3DView() {
  if (zones_.empty()) {
    MessageBox("The surface does not contain array of micro elements.", "Warning", MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (!StoreZone() || !surfaceShape_->CarriesLensArrays() || !LensArrayView3D()) return;
  const int quality = static_cast<int>(SendDlgItemMessage(IDC_RASTR_QUALITY, CB_GETCURSEL));
  LensArrayView3D()(*this, WorkingSurface(), quality < 0 ? kQualityLower : quality);
}

void TPropertiesRastrDlg::Step(int to, bool swap) {
  if (current_ < 0 || to < 0 || to >= ZoneCount() || !StoreZone()) return;
  if (swap) {
    std::swap(zones_[static_cast<std::size_t>(current_)], zones_[static_cast<std::size_t>(to)]);
    changed_ = true;
  }
  current_ = to;
  ShowCount();
  ShowZone();
}

void TPropertiesRastrDlg::EvVScroll(UINT code, UINT, HWND control) {
  const bool up = code == SB_LINEUP;
  if (code != SB_LINEUP && code != SB_LINEDOWN) return;
  if (control == GetDlgItem(IDC_RASTR_ZONE_SCROLL))
    Step(up ? current_ + 1 : current_ - 1, false);
  else if (control == GetDlgItem(IDC_RASTR_SHIFT_SCROLL))
    Step(up ? current_ - 1 : current_ + 1, true);
}
