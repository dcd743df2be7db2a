#include "optimization/windows/optimization_functions_dialog.h"

#include <algorithm>
#include <cstdio>

#include "foundation/path_utilities.h"
#include "optics/image/system_image.h"
#include "optics/system/system_analyses.h"
#include "optics/system/system_preparation.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/framework/gdi_object.h"
#include "platform/gdi/gdi.h"
#include "platform/system/mul_div.h"
#include "platform/win/painting.h"
#include "platform/win/window.h"
#include "resources/optimization_ids.h"
#include "ui/dialogs/file_name.h"
#include "ui/dialogs/multi_edit.h"
#include "ui/tables/cell_values.h"
#include "ui/tables/table_body.h"

namespace {

constexpr COLORREF kFieldColor = 0xC00000;
constexpr COLORREF kCellText = 0x000000;
constexpr COLORREF kCellBackground = 0xFFFFFF;
constexpr COLORREF kSelectedBackground = 0x00FFFF;
constexpr int kPointsPerInch = 72;
constexpr int kFunctionsCellPoints = 8;
constexpr int kBeamsCellPoints = 6;
// Pixels: the eight function rows fit their frame without scrolling.
constexpr int kHeaderHeight = 18;
constexpr int kFunctionRowHeight = 15;
// Wavelengths beyond this (µm) make a system infrared: Narcissus applies.
constexpr double kInfraredFrom = 2.0;
constexpr double kMinutesPerDegree = 60.0;
const char kFilter[] = "Functions (*.fun)|*.fun|Parameters (*.par)|*.par|";
const char* const kRowTitles[TOptimizationFunctionsDlg::kFunctionRows] = {
    "Foc.length", "Foc.segm.", "Magnification", "Sys.length",
    "Trans.aber.", "Wave aber.", "Distortion", "Strehl"};
const char* const kSpectralModes[] = {"Monochrome", "Polychrome"};
const char* const kImagePlaces[] = {"Current position", "Gauss plane position",
                                    "Position of best installation"};

// The array that function row k edits (rows 4 and 5: the meridional arrays).
Mem<TFunctionDescription>& RowArray(TFunctionsParameters& p, int k) {
  Mem<TFunctionDescription>* arrays[] = {&p.Focus, &p.Sfs, &p.Magnification, &p.LengthOfSystem,
                                         &p.AberT, &p.AberW, &p.Distor, &p.Strehl};
  return *arrays[k];
}

TFont* FontOfPoints(int points) {
  HDC screen = GetDC(nullptr);
  const int height = MulDiv(-points, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
  ReleaseDC(nullptr, screen);
  return new TFont("MS Sans Serif", height);
}

void FillDescriptions(Mem<TFunctionDescription>& m, int count, double r, double w) {
  m.Allocate(std::max(count, 1), 1);
  for (int i = 0; i < m.Nx(); ++i) m[i] = {r, w, 0.0};
  if (count <= 0) m.Allocate(0, 0);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TOptimizationFunctionsDlg, TColorDlg)
  EV_COMMAND(IDC_FUNCTIONS_PREVIOUS, CmPreviousConfiguration),
  EV_COMMAND(IDC_FUNCTIONS_NEXT, CmNextConfiguration),
  EV_COMMAND(IDC_FUNCTIONS_INIT, CmInitParameters),
  EV_COMMAND(IDC_FUNCTIONS_GRAD, CmUnitGrad),
  EV_COMMAND(IDC_FUNCTIONS_MIN, CmUnitMin),
  EV_COMMAND(IDC_FUNCTIONS_MM, CmUnitMm),
  EV_CHILD_NOTIFY(IDC_FUNCTIONS_SPECTRAL, CBN_SELCHANGE, CbnSpectralMode),
  EV_CHILD_NOTIFY(IDC_FUNCTIONS_IMAGE, CBN_SELCHANGE, CbnImageSurface),
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmCancel),
  EV_COMMAND(IDC_FUNCTIONS_LOAD, CmLoad),
  EV_COMMAND(IDC_FUNCTIONS_SAVE, CmSave),
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TOptimizationFunctionsDlg::TOptimizationFunctionsDlg(TWindow* parent,
                                                     TOptimizationFunctions& functions,
                                                     std::string systemFile)
    : TColorDlg(parent, "OptimizationFunctionsDlg"),
      functions_(functions),
      systemFile_(std::move(systemFile)),
      edits_(std::make_unique<TMultiEdit>(this, 3, 32)) {
  Configuration = functions_.System() ? functions_.System()->CurrentConfiguration : 0;
  Required.Allocate(kFunctionRows, 1);
  Weight.Allocate(kFunctionRows, 1);
  RowTitles.Allocate(kFunctionRows, 1);
  for (int k = 0; k < kFunctionRows; ++k) RowTitles[k] = kRowTitles[k];
  edits_->AddEdit(IDC_FUNCTIONS_RAYS, &Rays, 'i', "%d");
  edits_->AddEdit(IDC_FUNCTIONS_SCANNER, &ScannerSurface, 'i', "%d");
  edits_->AddEdit(IDC_FUNCTIONS_NARCISSUS, &NarcissusWeight, 'd', "%g");
}

TOptimizationFunctionsDlg::~TOptimizationFunctionsDlg() = default;

void TOptimizationFunctionsDlg::BuildBeamsTable(int rows) {
  if (beamsTable_ && rows == BeamRows()) return;
  if (beamsTable_) {
    beamsTable_->Destroy();
    delete beamsTable_;
    beamsTable_ = nullptr;
  }
  Y.Allocate(rows, 1);
  Z.Allocate(rows, 1);
  W.Allocate(rows, 1);
  BeamNumbers.Allocate(rows, 1);
  for (int k = 0; k < rows; ++k) BeamNumbers[k] = k + 1;
  beamsTable_ = new TBeamsTable(this, IDC_FUNCTIONS_BEAMS, 3, rows, kPerColumnTable,
                                FontOfPoints(kBeamsCellPoints));
  if (!beamsTable_->Create()) return;
  beamsTable_->Body()->SetColors(kCellText, kCellBackground);
  beamsTable_->Body()->SetSelectedColors(kCellText, kSelectedBackground);
  beamsTable_->AddColumn(kTitleRecord, " N ", BeamNumbers.Data(), rows, kElementInt, "%4d", 0);
  beamsTable_->AddColumn(0, " Y beam ", Y.Data(), rows, kElementDouble, "%g", 0);
  beamsTable_->AddColumn(1, " Z beam ", Z.Data(), rows, kElementDouble, "%g", 0);
  beamsTable_->AddColumn(2, " Weght ", W.Data(), rows, kElementDouble, "%g", 0);
  beamsTable_->LayoutTable(0, 0);
  beamsTable_->SetShowZeros(0);
}

void TOptimizationFunctionsDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  edits_->SetupColors(kFieldColor, 0);
  functionsTable_ = new TFunctionsTable(this, IDC_FUNCTIONS_TABLE, 2, kFunctionRows,
                                        kPerColumnTable, FontOfPoints(kFunctionsCellPoints));
  if (functionsTable_->Create()) {
    functionsTable_->Body()->SetColors(kCellText, kCellBackground);
    functionsTable_->Body()->SetSelectedColors(kCellText, kSelectedBackground);
    functionsTable_->AddColumn(kTitleRecord, "    ", RowTitles.Data(), kFunctionRows,
                               kElementString, "%10s", 0);
    functionsTable_->AddColumn(0, "Required", Required.Data(), kFunctionRows, kElementDouble, "%g",
                               0);
    functionsTable_->AddColumn(1, "Weight", Weight.Data(), kFunctionRows, kElementDouble, "%4.0f",
                               0);
    functionsTable_->LayoutTable(kHeaderHeight, kFunctionRowHeight);
  }
  BuildBeamsTable(std::max(kBeamRows, functions_.BeamCount()));
  ::EnableWindow(GetDlgItem(IDC_FUNCTIONS_MM), System().Info.ObjectFinite != 0);
  for (const char* text : kSpectralModes)
    ::SendDlgItemMessage(GetHandle(), IDC_FUNCTIONS_SPECTRAL, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(text));
  for (const char* text : kImagePlaces)
    ::SendDlgItemMessage(GetHandle(), IDC_FUNCTIONS_IMAGE, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(text));
  ::SendDlgItemMessage(GetHandle(), IDC_FUNCTIONS_IMAGE, CB_SETCURSEL,
                     static_cast<WPARAM>(functions_.SettingImageSurfaceType), 0);
  const Mem<TSpectralInfo>& lines = System().Info.Spectrum;
  bool longWave = false;
  for (int i = 0; i < lines.Count(); ++i) longWave |= lines[i].wavelength > kInfraredFrom;
  Infrared = longWave && System().Info.ImageFinite ? 1 : 0;
  TransferToDialog();
  SetFontToChildren(GetHandle(), nullptr);
}

void TOptimizationFunctionsDlg::TransferToDialog() {
  const int C = std::max(System().ConfigurationCount(), 1);
  Configuration = std::clamp(Configuration, 0, C - 1);
  if (functions_.BeamCount() == 0 || Configuration >= functions_.ConfigurationCount()) return;
  TFunctionsParameters& first = functions_.Record(Configuration, 0);
  for (const int id : {IDC_FUNCTIONS_GRAD, IDC_FUNCTIONS_MIN, IDC_FUNCTIONS_MM})
    ::CheckDlgButton(GetHandle(), id, BST_UNCHECKED);
  ::CheckDlgButton(GetHandle(),
                 first.Unit == 0   ? IDC_FUNCTIONS_GRAD
                 : first.Unit == 1 ? IDC_FUNCTIONS_MIN
                                   : IDC_FUNCTIONS_MM,
                 BST_CHECKED);
  const double factor = first.Unit == 1 ? 1.0 / kMinutesPerDegree : 1.0;
  BuildBeamsTable(std::max(kBeamRows, functions_.BeamCount()));
  for (int b = 0; b < BeamRows(); ++b) {
    const bool held = b < functions_.BeamCount();
    const TFunctionsParameters* p = held ? &functions_.Record(Configuration, b) : nullptr;
    Y[b] = p ? p->Ybeam / factor : 0.0;
    Z[b] = p ? p->Zbeam / factor : 0.0;
    W[b] = p ? p->Wbeam : 0.0;
  }
  Rays = first.NrayInBeam;
  for (int k = 0; k < kFunctionRows; ++k) {
    const Mem<TFunctionDescription>& m = RowArray(first, k);
    Required[k] = m.Count() > 0 ? m[0].R : 0.0;
    Weight[k] = m.Count() > 0 ? m[0].W : 0.0;
  }
  // A weight read from a file stays, shown disabled, on a system it does
  // not apply to.
  NarcissusWeight = first.Narciss.W;
  ScannerSurface = first.ScannerSurface;
  ::EnableWindow(GetDlgItem(IDC_FUNCTIONS_SCANNER), Infrared != 0);
  ::EnableWindow(GetDlgItem(IDC_FUNCTIONS_NARCISSUS), Infrared != 0);
  edits_->TransferToControls();
  if (functionsTable_) functionsTable_->TransferToTable();
  if (beamsTable_) beamsTable_->TransferToTable();
  const bool monochrome = System().Info.MonochromeSystem != 0;
  ::SendDlgItemMessage(GetHandle(), IDC_FUNCTIONS_SPECTRAL, CB_SETCURSEL,
                     functions_.PolychromeOptimization && !monochrome ? 1 : 0, 0);
  ::EnableWindow(GetDlgItem(IDC_FUNCTIONS_SPECTRAL), !monochrome);
  ::CheckDlgButton(GetHandle(), IDC_FUNCTIONS_SAGITTAL,
                 functions_.EnableSagittalRays ? BST_CHECKED : BST_UNCHECKED);
  ::EnableWindow(GetDlgItem(IDC_FUNCTIONS_PREVIOUS), Configuration >= 1);
  ::EnableWindow(GetDlgItem(IDC_FUNCTIONS_NEXT), Configuration < C - 1);
  if (C != 1) {
    char caption[80];
    std::snprintf(caption, sizeof caption, "Optimization functions. Configuration %d/%d.",
                  Configuration + 1, C);
    ::SetWindowText(GetHandle(), caption);
  } else {
    ::SetWindowText(GetHandle(), "Optimization functions");
  }
}

void TOptimizationFunctionsDlg::TransferFromDialog() {
  if (functions_.BeamCount() == 0 || Configuration >= functions_.ConfigurationCount()) return;
  edits_->TransferFromControls();
  if (functionsTable_) functionsTable_->TransferFromTable();
  if (beamsTable_) beamsTable_->TransferFromTable();
  const double factor = functions_.Record(Configuration, 0).Unit == 1 ? 1.0 / kMinutesPerDegree
                                                                      : 1.0;
  int n = 1;
  for (int b = BeamRows() - 1; b >= 0; --b)
    if ((Y[b] != 0.0 || Z[b] != 0.0) && W[b] != 0.0) {
      n = b + 1;
      break;
    }
  if (functions_.BeamCount() != n) functions_.ResizeRecords(functions_.ConfigurationCount(), n);
  functions_.EnableSagittalRays =
      ::IsDlgButtonChecked(GetHandle(), IDC_FUNCTIONS_SAGITTAL) == BST_CHECKED ? 1 : 0;
  for (int b = 0; b < n; ++b) {
    TFunctionsParameters& p = functions_.Record(Configuration, b);
    p.NrayInBeam = Rays;
    p.Ybeam = Y[b] * factor;
    p.Zbeam = Z[b] * factor;
    p.Wbeam = W[b];
    p.Narciss = {0.0, b == 0 ? NarcissusWeight : 0.0, 0.0};
    p.ScannerSurface = ScannerSurface;
    for (int k : {0, 1, 2, 3, 6, 7}) FillDescriptions(RowArray(p, k), 1, Required[k], Weight[k]);
    for (Mem<TFunctionDescription>* m : {&p.AberT, &p.AberTSagittal})
      FillDescriptions(*m, 1, Required[4], Weight[4]);
    for (Mem<TFunctionDescription>* m : {&p.AberW, &p.AberWSagittal})
      FillDescriptions(*m, 1, Required[5], Weight[5]);
    // One entry of each; Rebuild gives every wavelength and ray a copy.
    for (Mem<TFunctionDescription>* m : {&p.AberT, &p.AberTSagittal, &p.AberW, &p.AberWSagittal})
      if (Rays > 0) {
        const TFunctionDescription e = (*m)[0];
        m->Allocate(1, Rays);
        for (int r = 0; r < Rays; ++r) (*m)[r] = e;
      } else {
        m->Allocate(0, 0);
      }
  }
  functions_.Rebuild();
}

void TOptimizationFunctionsDlg::CmPreviousConfiguration() {
  TransferFromDialog();
  --Configuration;
  TransferToDialog();
}

void TOptimizationFunctionsDlg::CmNextConfiguration() {
  TransferFromDialog();
  ++Configuration;
  TransferToDialog();
}

void TOptimizationFunctionsDlg::SetUnit(int unit) {
  TransferFromDialog();
  if (functions_.BeamCount() > 0) functions_.Record(Configuration, 0).Unit = unit;
  TransferToDialog();
}

void TOptimizationFunctionsDlg::CmUnitGrad() { SetUnit(0); }
void TOptimizationFunctionsDlg::CmUnitMin() { SetUnit(1); }
void TOptimizationFunctionsDlg::CmUnitMm() { SetUnit(2); }

void TOptimizationFunctionsDlg::CbnSpectralMode() {
  const LRESULT selection =
      ::SendDlgItemMessage(GetHandle(), IDC_FUNCTIONS_SPECTRAL, CB_GETCURSEL, 0, 0);
  functions_.SetPolychrome(selection == 1 ? 1 : 0);
}

void TOptimizationFunctionsDlg::CbnImageSurface() {
  const LRESULT selection = ::SendDlgItemMessage(GetHandle(), IDC_FUNCTIONS_IMAGE, CB_GETCURSEL, 0, 0);
  if (selection >= 0) functions_.SettingImageSurfaceType = static_cast<int>(selection);
}

void TOptimizationFunctionsDlg::CmInitParameters() {
  functions_.Rebuild();
  TSystemImage& system = System();
  const int current = system.CurrentConfiguration;
  system.ApplyConfiguration(Configuration);
  PrepareSystem(system, 0.0, 1, 0);
  const int n = system.Info.AlfaM.Count();
  const int C = std::max(system.ConfigurationCount(), 1);
  if (n != functions_.BeamCount() || C != functions_.ConfigurationCount())
    functions_.ResizeRecords(C, std::max(n, 1));
  if (functions_.BeamCount() > 0) {
    TFunctionsParameters& first = functions_.Record(Configuration, 0);
    const TOpticalSystemInformation& info = system.Info;
    auto set = [](Mem<TFunctionDescription>& m, double r, double w) {
      for (int i = 0; i < m.Count(); ++i) m[i] = {r, w, 0.0};
    };
    set(first.Focus, info.FocalLength, 1.0);
    set(first.Sfs, info.BackFocalLength, 0.0);
    set(first.Magnification, info.Magnification, 0.0);
    set(first.LengthOfSystem, GetSystemLength(system), 0.0);
    set(first.Strehl, 1.0, 0.0);
    for (int b = 0; b < functions_.BeamCount(); ++b) {
      TFunctionsParameters& p = functions_.Record(Configuration, b);
      p.Ybeam = p.Zbeam = p.Wbeam = 0.0;
      if (b < n) {
        p.Ybeam = info.AlfaM[b];
        p.Wbeam = 1.0;
        p.Unit = info.Unit;
      }
    }
  }
  TransferToDialog();
  system.ApplyConfiguration(current);
}

void TOptimizationFunctionsDlg::CmOk() {
  TransferFromDialog();
  TColorDlg::CmOk();
}

void TOptimizationFunctionsDlg::CmCancel() { TColorDlg::CmCancel(); }

void TOptimizationFunctionsDlg::CmLoad() {
  TFileName dialog(this, kFilter, kFileOpen);
  const std::string directory = GetFileDirectory(systemFile_);
  dialog.SetInitialDir(directory);
  dialog.SetFileName((GetFileBaseName(systemFile_) + ".fun").c_str());
  const std::string path = dialog.Execute();
  if (path.empty()) return;
  functions_.ReadFile(path);
  TransferToDialog();
}

void TOptimizationFunctionsDlg::CmSave() {
  TransferFromDialog();
  TFileName dialog(this, kFilter, kFileSave);
  const std::string directory = GetFileDirectory(systemFile_);
  const std::string extension = "fun";
  dialog.SetInitialDir(directory);
  dialog.SetDefExt(extension);
  dialog.SetFileName((GetFileBaseName(systemFile_) + ".fun").c_str());
  const std::string path = dialog.Execute();
  if (!path.empty()) functions_.WriteFile(path);
}

void TOptimizationFunctionsDlg::EvDestroy() {
  if (beamsTable_) {
    delete beamsTable_;
    beamsTable_ = nullptr;
  }
  edits_.reset();
  TColorDlg::EvDestroy();
}
