#include "synthesis/windows/test_object_folder.h"

#include <filesystem>

#include "editor/system_document.h"
#include "optics/image/recommended_discrete.h"
#include "optics/system/optical_system.h"
#include "optics/system/system_preparation.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/win/message_beep.h"
#include "platform/win/win.h"
#include "platform/system/program_directory.h"
#include "platform/system/report_sink.h"
#include "resources/synthesis_ids.h"
#include "synthesis/colour_image.h"
#include "synthesis/layer_sum.h"
#include "synthesis/test_object_scale.h"
#include "synthesis/windows/colour_picture.h"
#include "synthesis/windows/composition_window.h"
#include "synthesis/windows/detector_page.h"
#include "synthesis/windows/energy_page.h"
#include "synthesis/windows/gauge_progress.h"
#include "synthesis/windows/object_page.h"
#include "synthesis/windows/picture_placement.h"
#include "synthesis/windows/plot_3d.h"
#include "synthesis/windows/psf_page.h"
#include "synthesis/windows/settings_page.h"
#include "ui/dialogs/file_name.h"
#include "ui/dialogs/o_gauge.h"

namespace {

constexpr int kFolderNodeCount = 256;
constexpr int kPictureSize = 256;
constexpr DWORD kPictureStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | kGraphStretch;
constexpr const char* kSettingsFilter = "Settings(*.tti)|*.tti|All files (*.*)|*.*|";
constexpr int kHelpContext = 65;

// The run of the folder: the session's open one, or a new one the folder
// owns.
TTestImage& AcquireRun(TSynthesisSession& synthesis, std::unique_ptr<TTestImage>& own) {
  if (!synthesis.run) {
    own = std::make_unique<TTestImage>();
    synthesis.run = own.get();
  }
  return *synthesis.run;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TTestObjectFolder, TBookMarkFolder)
  EV_COMMAND(IDC_SYNTHESIS_COLOR, CmColor),
  EV_COMMAND(IDC_SYNTHESIS_3D, Cm3D),
  EV_COMMAND(IDCANCEL, CmCancel),
  EV_COMMAND(CM_SETTINGS_READ, CmRead),
  EV_COMMAND(CM_SETTINGS_SAVE, CmSave),
  EV_COMMAND(CM_SETTINGS_SAVE_AS, CmSaveAs),
  EV_COMMAND(CM_SETTINGS_DEFAULT, CmDefault),
  EV_COMMAND(CM_SYNTHESIS_HELP, CmHelp),
  EV_MESSAGE(WM_PICTURE_MODE, EvPictureMode),
  EV_MESSAGE(WM_PICTURE_DRAWN, EvPictureDrawn),
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TTestObjectFolder::TTestObjectFolder(TWindow* parent, TSystemDocument& document, TSynthesisSession& synthesis)
    : TBookMarkFolder(parent, "TestFolder", IDC_PAGE_FRAME, 1),
      TSynthesisChain(AcquireRun(synthesis, ownRun), document.System()),
      document_(document),
      synthesis_(synthesis),
      subscription_(document, [this](const TDocumentChange&) { SystemChanged(); }) {
  TTestImage& run = Run();
  run.distance = 1000.0;
  // The recommendation is judged on a copy that samples as the run will.
  TOpticalSystem system(document_.System());
  system.Info.Nd = kFolderNodeCount;
  double discrete = system.Info.Discrete;
  int difrac = system.Info.Difrac;
  ComputeRecommendedDiscrete(system, discrete, difrac, 1);
  if (discrete <= 0.0) {
    ComputeDiffractionSampling(system);
    discrete = system.Info.Discrete;
  }
  run.savedDiscrete = discrete;
  run.savedDifrac = difrac;
  run.pixelSize = difrac == 0 ? discrete * 10.0 : discrete;
  if (system.Count() < 3 || run.pixelSize <= 0.0) run.pixelSize = 1.0;
  run.SetMatrixSize(kFolderNodeCount);
  run.fieldSize = run.matrixSize * run.pixelSize;
  run.owner = static_cast<TBookMarkFolder*>(this);
  psf.SelectBeam(0);
  objectPage = new TTestObjectParent(this);
  psfPage = new TTestPSFPage(this);
  detectorPage = new TTestDetector(this);
  energyPage = new TTestLight(this);
  settingsPage = new TTestObjectSettings(this);
  AddPage(objectPage, " Object ");
  AddPage(psfPage, " PSF ");
  AddPage(detectorPage, " Detector ");
  AddPage(energyPage, " Energy ");
  AddPage(settingsPage, " Settings ");
  gauge_ = new TOGauge(this, IDC_SYNTHESIS_GAUGE, "");
}

TTestObjectFolder::~TTestObjectFolder() {
  // The composition window draws the custom object, a member of this folder:
  // it goes before the members do, not with the folder's children after them.
  CloseComposition();
  TTestImage& run = Run();
  if (run.owner == static_cast<TBookMarkFolder*>(this)) run.owner = nullptr;
  if (ownRun && synthesis_.run == ownRun.get()) synthesis_.run = nullptr;
}

void TTestObjectFolder::SetupWindow() {
  TBookMarkFolder::SetupWindow();
  if (HMENU menu = ::LoadMenu(nullptr, "TESTOBJECTMENU")) ::SetMenu(GetHandle(), menu);
  TTestImage& run = Run();
  run.colourImage = std::make_unique<TColorImage>();
  run.colourMode = kDefaultColourMode;
  run.pictureCount = 0;
  // Without a system to form an image the plot has nothing to show.
  if (document_.System().Count() < 3) ::EnableWindow(GetDlgItem(IDC_SYNTHESIS_3D), FALSE);
  if (gauge_) {
    gauge_->PlaceOverControl();
    progress_ = std::make_unique<TGaugeProgress>(*gauge_, GetHandle(), IDC_SYNTHESIS_PROGRESS_TEXT);
    SetProgress(progress_.get());
  }
  const std::string name = document_.System().Name;
  if (!name.empty()) {
    std::filesystem::path path(name);
    settingsFile = (path.parent_path() / path.stem()).string() + ".tti";
    if (std::filesystem::exists(settingsFile)) ReadSettingsFile(settingsFile, false);
  }
  const TOpticalSystem& system = System();
  run.distance = system.Info.ObjectFinite == 0 || system.Count() < 2
                     ? 1000.0
                     : 0.001 * system.Surface(1)->GetOrigin().x;
  ComputeObjectScale();
  TransferToControls();
}

int TTestObjectFolder::Busy() const { return progress_ && progress_->CheckUserAbort() ? 1 : 0; }

void TTestObjectFolder::UpdateScale() {
  bool cleared = false;
  TTestImage& run = Run();
  UpdateImageScale(run, System(), objectPage->SizeUsed(), CurrentObject().name.c_str(), cleared);
  if (cleared) {
    ClearStates();
    energyPage->state = 0;
  }
}

void TTestObjectFolder::ComputeObjectScale() { ComputeTestObjectScale(Run(), System()); }

int TTestObjectFolder::TransferFromControls() {
  objectPage->TransferFromControls();
  psfPage->TransferFromControls();
  detectorPage->TransferFromControls();
  settingsPage->TransferFromControls();
  if (psf.state == 0 || CurrentObject().state == 0) {
    state = 0;
    energyPage->state = 0;
  }
  UpdateScale();
  return 1;
}

int TTestObjectFolder::TransferToControls() {
  ComputeObjectScale();
  objectPage->TransferToControls();
  psfPage->TransferToControls();
  detectorPage->TransferToControls();
  settingsPage->TransferToControls();
  return 1;
}

int TTestObjectFolder::ComputeOnly() {
  if (Busy()) {
    ::MessageBeep(0xFFFFFFFF);
    return 0;
  }
  TransferFromControls();
  TransferToControls();
  InitializeScanner(CurrentDetector());
  const int result = Calculate();
  if (Cancelled()) ::SetDlgItemText(GetHandle(), IDC_SYNTHESIS_PROGRESS_TEXT, "Image: cancelled.");
  if (result) {
    energyPage->state = 0;
    ::EnableWindow(energyPage->GetDlgItem(IDC_ENERGY_RECALCULATE), TRUE);
  }
  return result;
}

int TTestObjectFolder::Calculate() {
  const TTestImage& run = Run();
  const TOpticalSystem& system = System();
  // The run forms a real image only when it forms one at all: a valid field,
  // a stage not computed yet, field values to form it over.
  const bool real =
      run.realImage != 0 && run.fieldSize > 0.0 && state != 1 && system.Info.AlfaM.Count() > 0;
  const TRect before = GetWindowRect();
  if (real) {
    Progress().SetValue(0);
    RECT area{};
    if (HWND frame = GetDlgItem(IDC_SYNTHESIS_PROGRESS_FRAME)) {
      ::GetWindowRect(frame, &area);
      MoveWindow(before.left, before.top, before.Width(), area.bottom - before.top, true);
    }
  }
  const int result = TSynthesisChain::Calculate();
  // The isoplanar image names the field of its one PSF; a real image, formed
  // over the whole field, takes the plain name back.
  if (real && result) name = "Total";
  // An outer computation that still polls Escape keeps the progress in view.
  if (real && !Progress().CheckUserAbort()) MoveWindow(before, true);
  return result;
}

namespace {

bool HasLayers(const TTestObject& stage) {
  if (stage.files.Count() != 0) return true;
  ::MessageBeep(0);
  ReportInformation("Not enougn information!", "Warning");
  return false;
}

// The stage's layers composed in the run's colour mode and shown in a new
// picture, cascaded from the last.
TColorPicture* ShowStageLayers(TTestObjectFolder& folder, const TTestObject& stage, const std::string& title) {
  TTestImage& run = folder.Run();
  if (!HasLayers(stage)) return nullptr;
  TColorImage& image = *run.colourImage;
  image.Clear();
  float lo = 0.0f, hi = 0.0f;
  for (int l = 0; l < stage.files.Count(); ++l) {
    const float w = stage.files[l].wavelength;
    lo = l == 0 ? w : std::min(lo, w);
    hi = l == 0 ? w : std::max(hi, w);
    image.AddLayer(stage.files[l]);
  }
  image.SetParameters(lo, hi, 0.001f, static_cast<float>(run.pixelSize));
  image.Compose(run.colourMode);
  const TPoint at = NextPicturePosition(folder, run, TSize(kPictureSize, kPictureSize));
  TColorPicture* picture = ShowColorImage(folder.Synthesis(), image, &folder, at.x, at.y, kPictureSize, kPictureSize, kPictureStyle);
  if (picture) picture->SetTitle(title);
  return picture;
}

}  // namespace

TColorPicture* TTestObjectFolder::CmColor() {
  if (!ComputeOnly()) return nullptr;
  TColorPicture* picture = ShowStageLayers(*this, *this, std::string(name));
  energyPage->Recalculate();
  return picture;
}

TColorPicture* TTestObjectFolder::ShowObjectColorMap() {
  TTestObject& object = CalculatedObject();
  return ShowStageLayers(*this, object, "Image: " + std::string(object.name));
}

TWindow* TTestObjectFolder::Cm3D() {
  if (!ComputeOnly()) return nullptr;
  return Show3DPlot(*this, std::string(name));
}

TWindow* TTestObjectFolder::ShowObject3DPlot() {
  TTestObject& object = CalculatedObject();
  return Show3DPlot(object, "Image: " + std::string(object.name));
}

TTestObject& TTestObjectFolder::CalculatedObject() {
  TransferFromControls();
  TTestObject& object = CurrentObject();
  if (object.state < 1) object.Calculate();
  return object;
}

TWindow* TTestObjectFolder::Show3DPlot(const TTestObject& stage, const std::string& title) {
  if (!HasLayers(stage)) return nullptr;
  TTestImage& run = Run();
  if (!SumLayers(stage.files, run.result)) {
    ReportWarning("The image layers cannot be read.", "Warning");
    return nullptr;
  }
  TPlot3DRequest plot;
  plot.parent = this;
  plot.title = title;
  plot.position = NextPicturePosition(*this, run, TSize(kPictureSize, kPictureSize));
  plot.size = TSize(kPictureSize, kPictureSize);
  plot.values = run.result.Data();
  plot.n = run.result.Nx();
  plot.pitch = run.pixelSize;
  return OpenPlot3D(plot);
}

void TTestObjectFolder::CmCancel() {
  if (Busy()) {
    progress_->ResetUserAbort(1);
    return;
  }
  TTestImage& run = Run();
  run.colourMode = kDefaultColourMode;
  if (run.colourImage) run.colourImage->Clear();
  if (!settingsFile.empty()) WriteSettings(settingsFile, CollectSettings(), run.fieldSize, true);
  run.work.Clear();
  CloseWindow(IDCANCEL);
}

void TTestObjectFolder::EvDestroy() {
  SetProgress(nullptr);
  TTestImage& run = Run();
  run.work.Clear();
  run.colourImage.reset();
  TBookMarkFolder::EvDestroy();
  if (onClosed) onClosed();
}

LRESULT TTestObjectFolder::EvPictureMode(WPARAM mode, LPARAM) {
  const int index = ScaleIndexOf(static_cast<int>(mode));
  if (index >= 0) settingsPage->colorScaleList = index;
  settingsPage->spectrumMode = (mode & kContinuousSpectrum) != 0;
  settingsPage->TransferToControls();
  Run().colourMode = static_cast<int>(mode);
  return 1;
}

LRESULT TTestObjectFolder::EvPictureDrawn(WPARAM, LPARAM) {
  auto* picture = static_cast<TColorPicture*>(Run().picture);
  if (picture && picture->title.find("Total") != std::string::npos) energyPage->DrawZone(*picture);
  return 1;
}

void TTestObjectFolder::SystemChanged() {
  psf.SelectBeam(psf.beamIndex);
  ClearStates();
  energyPage->state = 0;
  if (GetHandle()) TransferToControls();
}

namespace {

// The directory the settings dialogs start in: the edited system's.
std::string SystemDirectory(const TOpticalSystem& system) {
  return std::filesystem::path(std::string(system.Name)).parent_path().string();
}

}  // namespace

bool TTestObjectFolder::ReadSettingsFile(const std::string& fileName, bool tellUnits) {
  TSynthesisSettings settings = CollectSettings();
  const TOpticalSystem& system = System();
  TSettingsFit fit;
  fit.imageFinite = system.Info.ImageFinite;
  fit.lensArrays = HasLensArrays(system);
  fit.beamCount = system.Info.AlfaM.Count();
  fit.tellUnits = tellUnits ? 1 : 0;
  if (!ReadSettings(fileName, settings, &fit)) return false;
  ApplySettings(settings);
  if (GetHandle()) {
    TransferToControls();
    energyPage->TransferToControls();
  }
  return true;
}

void TTestObjectFolder::CmRead() {
  const std::string directory = SystemDirectory(System()), extension = "tti";
  TFileName dialog(this, kSettingsFilter, kFileOpen);
  dialog.SetInitialDir(directory);
  dialog.SetDefExt(extension);
  // A file refused (or no file chosen) leaves the current one current, so
  // that closing the folder never writes over a file that was not read.
  const std::string chosen = dialog.Execute();
  if (!chosen.empty() && ReadSettingsFile(chosen)) settingsFile = chosen;
}

void TTestObjectFolder::CmSave() {
  if (settingsFile.empty()) {
    CmSaveAs();
    return;
  }
  TransferFromControls();
  WriteSettings(settingsFile, CollectSettings(), Run().fieldSize, true);
}

void TTestObjectFolder::CmSaveAs() {
  const std::string directory = SystemDirectory(System()), extension = "tti";
  TFileName dialog(this, kSettingsFilter, kFileSave);
  dialog.SetInitialDir(directory);
  dialog.SetDefExt(extension);
  const std::string chosen = dialog.Execute();
  if (chosen.empty()) return;
  settingsFile = chosen;
  CmSave();
}

void TTestObjectFolder::CmDefault() {
  TSynthesisSettings s = CollectSettings();
  const TTestImage& run = Run();
  s.MatrixSizeList = 1;
  s.ColorScaleList = 0;
  s.SpectrumModeList = 0;
  s.ObjectSpaceCheck = 1;
  s.UnitBtn = 1;  // minutes of arc
  s.TypeList = 1;
  s.DiameterInUnit = run.fieldSize != 0.0 ? run.pixelSize * run.objectSize / run.fieldSize : 0.0;
  const TSynthesisSettings fresh;
  s.NStrokes = fresh.NStrokes;
  s.NGroup = fresh.NGroup;
  s.NStrokesMin = fresh.NStrokesMin;
  s.NStrokesMax = fresh.NStrokesMax;
  s.FileFon.clear();
  s.FileObject.clear();
  s.BeamList = 0;
  s.DetectorList = 0;
  ApplySettings(s);
  if (GetHandle()) TransferToControls();
}

void TTestObjectFolder::CmHelp() {
  const std::string helpFile = ProgramDirectory() + "/ruv.hlp";
  ::WinHelp(GetHandle(), helpFile.c_str(), HELP_CONTEXT, kHelpContext);
}

TSynthesisSettings TTestObjectFolder::CollectSettings() {
  TSynthesisSettings s;
  const TTestImage& run = Run();
  for (int i = 0; i < 5; ++i)
    if (kMatrixSizes[i] == run.matrixSize) s.MatrixSizeList = i;
  s.ObjectSpaceCheck = run.space;
  s.UnitBtn = run.units;
  s.ColorScaleList = settingsPage->colorScaleList;
  s.SpectrumModeList = settingsPage->spectrumMode;
  s.TypeList = objectType;
  s.ObjectSize = run.objectSize;
  s.Distance = run.distance;
  s.DiameterInUnit = point.diameter;
  s.Field = objectPage->fieldValue;
  s.NStrokes = radialMira.nStrokes;
  s.NGroup = squareMira.nGroup;
  s.NStrokesMin = squareMira.nStrokesMin;
  s.NStrokesMax = squareMira.nStrokesMax;
  s.FileFon = customObject.backgroundFile;
  s.FileObject = customObject.objectFile;
  s.BeamList = psf.beamIndex;
  s.DetectorList = detectorType;
  s.RoundDiameter = detectors[1].diameter;
  s.RectangleLy = detectors[2].Ly;
  s.RectangleLz = detectors[2].Lz;
  s.Matrix = {detectors[3].Ly, detectors[3].Lz, detectors[3].dY0, detectors[3].dZ0};
  s.TypeZone = energyPage->zone.shape;
  s.SizeRectX = energyPage->zone.W;
  s.SizeRectY = energyPage->zone.H;
  s.PozitionX = energyPage->zone.X;
  s.PozitionY = energyPage->zone.Y;
  s.Smoothing = energyPage->zone.smoothing;
  s.ShowZone = energyPage->showZone;
  return s;
}

void TTestObjectFolder::ApplySettings(const TSynthesisSettings& s) {
  TTestImage& run = Run();
  if (s.MatrixSizeList >= 0 && s.MatrixSizeList < 5) {
    settingsPage->matrixSizeList = s.MatrixSizeList;
    run.SetMatrixSize(kMatrixSizes[s.MatrixSizeList]);
  }
  run.space = s.ObjectSpaceCheck;
  run.units = s.UnitBtn;
  settingsPage->colorScaleList = s.ColorScaleList;
  settingsPage->spectrumMode = s.SpectrumModeList;
  run.colourMode = ColourModeOf(s.ColorScaleList, s.SpectrumModeList);
  if (s.TypeList >= 0 && s.TypeList < kObjectTypes) objectType = s.TypeList;
  run.objectSize = s.TypeList == 0 ? s.Field : s.ObjectSize;
  run.distance = s.Distance;
  point.diameter = s.DiameterInUnit;
  objectPage->fieldValue = s.Field;
  radialMira.nStrokes = s.NStrokes;
  squareMira.nGroup = s.NGroup;
  squareMira.nStrokesMin = s.NStrokesMin;
  squareMira.nStrokesMax = s.NStrokesMax;
  customObject.backgroundFile = s.FileFon;
  customObject.objectFile = s.FileObject;
  psf.SelectBeam(s.BeamList);
  if (s.DetectorList >= 0 && s.DetectorList < 4) detectorType = s.DetectorList;
  detectors[1].diameter = s.RoundDiameter;
  detectors[2].Ly = s.RectangleLy;
  detectors[2].Lz = s.RectangleLz;
  detectors[3].Ly = s.Matrix.Ly;
  detectors[3].Lz = s.Matrix.Lz;
  detectors[3].dY0 = s.Matrix.dY0;
  detectors[3].dZ0 = s.Matrix.dZ0;
  energyPage->zone = {s.TypeZone, s.SizeRectX, s.SizeRectY, s.PozitionX, s.PozitionY, s.Smoothing};
  energyPage->showZone = s.ShowZone;
  ClearStates();
}

void TTestObjectFolder::ChooseCustomFile(bool object, const std::string& fileName) {
  (object ? customObject.objectFile : customObject.backgroundFile) = fileName;
  customObject.LoadBackground();
  customObject.LoadObject();
  objectPage->ShowCustomNames();
  // A new picture can always be viewed, whatever the system.
  objectPage->EnableViews();
  ::EnableWindow(GetDlgItem(IDC_SYNTHESIS_COLOR), TRUE);
  ::EnableWindow(GetDlgItem(IDC_SYNTHESIS_3D), TRUE);
  ShowComposition();
  state = 0;
  if (object) customObject.Calculate();
}

void TTestObjectFolder::CloseComposition() {
  if (!composition_) return;
  composition_->Destroy();
  delete composition_;
  composition_ = nullptr;
}

void TTestObjectFolder::ShowComposition() {
  CloseComposition();
  if (!customObject.background && !customObject.object) return;
  const TPoint at = NextPicturePosition(*this, Run(), TSize(customObject.compositionWidth, customObject.compositionHeight));
  composition_ = new TGumGraph(this, at.x, at.y, customObject);
  if (!composition_->Create()) {
    delete composition_;
    composition_ = nullptr;
  }
}

void TTestObjectFolder::LeaveCustomObject() {
  customObject.ResetPictures();
  objectPage->ShowCustomNames();
  ShowComposition();
}
