#include "synthesis/windows/psf_folder.h"

#include <cstdio>

#include "editor/system_document.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/discrete_sampling_check.h"
#include "synthesis/windows/colour_picture.h"
#include "synthesis/windows/mtf_window.h"
#include "synthesis/windows/picture_placement.h"
#include "ui/graphs/graph.h"

namespace {

constexpr int kGridSides[] = {32, 64, 128, 256, 512};
constexpr int kPictureSize = 256;
constexpr DWORD kPictureStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | kGraphStretch;
constexpr int kMtfWidth = 360, kMtfHeight = 260;

}  // namespace

DEFINE_RESPONSE_TABLE1(TShowPSF, TBookMarkDlg)
  EV_COMMAND(IDC_PSFWIN_CALCULATE, CmCalculate),
  EV_COMMAND(IDC_PSFWIN_COLOR_MAP, CmColorMap),
  EV_COMMAND(IDC_PSFWIN_MTF, CmMtf),
END_RESPONSE_TABLE;

TShowPSF::TShowPSF(TShowPSFFolder* folder)
    : TBookMarkDlg(folder, "ShowPSF"),
      sampling(TPsfSampling::Of(folder->Document().System())),
      folder_(*folder),
      edits_(this, 1) {
  edits_.AddEdit(IDC_PSFWIN_DISCRETE, &discrete_, 'd', "%g");
}

void TShowPSF::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  const Mem<double>& fields = folder_.Document().System().Info.AlfaM;
  for (int i = 0; i < fields.Count(); ++i) {
    char text[64];
    std::snprintf(text, sizeof text, "Beam %d (%g)", i + 1, fields[i]);
    ::SendDlgItemMessage(GetHandle(), IDC_PSFWIN_BEAM, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  for (int n : kGridSides) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    ::SendDlgItemMessage(GetHandle(), IDC_PSFWIN_SIZE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  TransferToControls();
}

void TShowPSF::TransferToControls() {
  const TOpticalSystem& system = folder_.Document().System();
  ::SendDlgItemMessage(GetHandle(), IDC_PSFWIN_BEAM, CB_SETCURSEL, static_cast<WPARAM>(beam), 0);
  for (int i = 0; i < 5; ++i)
    if (kGridSides[i] == sampling.Nd)
      ::SendDlgItemMessage(GetHandle(), IDC_PSFWIN_SIZE, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
  discrete_ = sampling.Discrete;
  edits_.TransferToControls();
  ::SetDlgItemText(GetHandle(), IDC_PSFWIN_DISCRETE_LABEL,
                   system.Info.ImageFinite ? "Discrete (mm)" : "Discrete (mrad)");
  ::CheckDlgButton(GetHandle(), IDC_PSFWIN_DIFRAC, sampling.Difrac ? 1 : 0);
  ::CheckDlgButton(GetHandle(), IDC_PSFWIN_RECOMMENDATION, sampling.ShowRecommendation ? 1 : 0);
}

int TShowPSF::TransferFromControls() {
  sampling.Difrac = ::IsDlgButtonChecked(GetHandle(), IDC_PSFWIN_DIFRAC) == 1 ? 1 : 0;
  sampling.ShowRecommendation = ::IsDlgButtonChecked(GetHandle(), IDC_PSFWIN_RECOMMENDATION) == 1 ? 1 : 0;
  edits_.TransferFromControls();
  sampling.Discrete = discrete_;
  const LRESULT size = ::SendDlgItemMessage(GetHandle(), IDC_PSFWIN_SIZE, CB_GETCURSEL, 0, 0);
  if (size >= 0 && size < 5) sampling.Nd = kGridSides[size];
  const LRESULT b = ::SendDlgItemMessage(GetHandle(), IDC_PSFWIN_BEAM, CB_GETCURSEL, 0, 0);
  if (b >= 0) beam = static_cast<int>(b);
  const int result =
      CheckDiscreteSampling(folder_.Document().System(), sampling, sampling.ShowRecommendation);
  TransferToControls();
  return result;
}

int TShowPSF::CmCalculate() {
  if (!TransferFromControls()) return 0;
  const TOpticalSystem& system = folder_.Document().System();
  const Mem<double>& fields = system.Info.AlfaM;
  const double field = beam < fields.Count() ? fields[beam] : 0.0;
  computed = AnalysePSF(system, sampling, field, 0.0, analysis);
  char text[128] = "";
  if (computed) {
    // The square about the peak of the first dark ring's disc area, for a
    // round pupil: 1.22 lambda F.
    const Mem<DPOINT3>& c = analysis.concentration;
    const int k = c.Nx() > 1 ? std::min(c.Nx() - 1, 4) : 0;
    std::snprintf(text, sizeof text, "Energy concentration in square %g: %5.1f %%",
                  2.0 * k * analysis.discrete, c.Nx() > 0 ? c[k].z * 100.0 : 0.0);
    TTestImage& run = folder_.Run();
    run.SetMatrixSize(analysis.psf.Nx());
    run.pixelSize = analysis.discrete;
    run.result = analysis.psf;
  }
  ::SetDlgItemText(GetHandle(), IDC_PSFWIN_RESULT, text);
  return computed;
}

TColorPicture* TShowPSF::CmColorMap() {
  if (!computed && !CmCalculate()) return nullptr;
  TTestImage& run = folder_.Run();
  if (!run.colourImage) run.colourImage = std::make_unique<TColorImage>();
  TColorImage& image = *run.colourImage;
  image.Clear();
  TFileData layer;
  image.AddLayer(layer, &analysis.psf, run.work.Path());
  image.SetParameters(0.0f, 0.0f, 0.001f, static_cast<float>(analysis.discrete));
  image.SetZScale(1);
  image.Compose(kGrayScale | kLineSpectrum);
  const TPoint at = NextPicturePosition(folder_, run, TSize(kPictureSize, kPictureSize));
  TColorPicture* picture = ShowColorImage(folder_.Synthesis(), image, &folder_, at.x, at.y, kPictureSize, kPictureSize, kPictureStyle);
  if (picture) picture->SetTitle("PSF");
  return picture;
}

TGraph* TShowPSF::CmMtf() {
  if (!computed && !CmCalculate()) return nullptr;
  TMtfCurves curves{analysis.mtfY, analysis.mtfX, analysis.FrequencyStep(),
                    folder_.Document().System().Info.ImageFinite ? "Frequency (1/mm)" : "Frequency (1/mrad)"};
  // Owned by the folder, so it goes with it and stays above it.
  const TPoint at = NextPicturePosition(folder_, folder_.Run(), TSize(kMtfWidth, kMtfHeight));
  auto* graph = new TMtfGraph(&folder_, at.x, at.y, kMtfWidth, kMtfHeight, std::move(curves));
  CreateAndShowGraph(graph, "MTF");
  return graph;
}

DEFINE_RESPONSE_TABLE1(TShowPSFFolder, TBookMarkFolder)
  EV_COMMAND(IDCANCEL, CmCancel),
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TShowPSFFolder::TShowPSFFolder(TWindow* parent, TSystemDocument& document, TSynthesisSession& synthesis)
    : TBookMarkFolder(parent, "ShowPSFFolder", IDC_PAGE_FRAME, 1),
      document_(document),
      synthesis_(synthesis),
      subscription_(document, [this](const TDocumentChange&) { SystemChanged(); }) {
  if (!synthesis_.run) {
    ownRun_ = std::make_unique<TTestImage>();
    synthesis_.run = ownRun_.get();
  }
  Run().owner = this;
  psfPage = new TShowPSF(this);
  AddPage(psfPage, " PSF ");
}

TShowPSFFolder::~TShowPSFFolder() {
  if (synthesis_.run && synthesis_.run->owner == this) synthesis_.run->owner = nullptr;
  if (ownRun_ && synthesis_.run == ownRun_.get()) synthesis_.run = nullptr;
}

void TShowPSFFolder::SetupWindow() { TBookMarkFolder::SetupWindow(); }

void TShowPSFFolder::CmCancel() { CloseWindow(IDCANCEL); }

void TShowPSFFolder::EvDestroy() {
  if (ownRun_) ownRun_->colourImage.reset();
  TBookMarkFolder::EvDestroy();
  if (onClosed) onClosed();
}

void TShowPSFFolder::SystemChanged() {
  psfPage->computed = 0;
  if (psfPage->GetHandle()) psfPage->TransferToControls();
}
