#pragma once
// TShowPSFFolder: the modeless "PSF and MTF" folder. Its " PSF " page
// (TShowPSF) takes the beam, the grid side Nd, the sampling step Discrete and
// the method (Difrac), checks them against what the system supports, and
// computes the PSF of the beam's field point: shown as a colour picture,
// with its energy concentration and its MTF along both axes. The sampling is
// the page's own setting, starting from the system's; the edited system is
// only read.
//
// Entry point of the editor's "&PSF and MTF" command: construct it on the
// editor's frame and document and the editor session's TSynthesisSession,
// then Create(); onClosed runs when it closes.

#include <functional>
#include <memory>

#include "editor/document_subscription.h"
#include "synthesis/colour_image.h"
#include "synthesis/psf_analysis.h"
#include "synthesis/psf_sampling.h"
#include "synthesis/synthesis_session.h"
#include "synthesis/test_image.h"
#include "ui/dialogs/book_mark_folder.h"
#include "ui/dialogs/multi_edit.h"

class TShowPSFFolder;
class TColorPicture;
class TGraph;

class TShowPSF : public TBookMarkDlg {
 public:
  explicit TShowPSF(TShowPSFFolder* folder);

  void SetupWindow() override;
  // The controls into the sampling, then the sampling check;
  // 0 when the check stopped or the user refused a proposal.
  int TransferFromControls();
  void TransferToControls();
  // Computes the PSF of the chosen beam; 1 when it is there.
  int CmCalculate();
  TColorPicture* CmColorMap();
  TGraph* CmMtf();

  TPsfAnalysis analysis;
  TPsfSampling sampling;
  int computed = 0;
  int beam = 0;

 private:
  TShowPSFFolder& folder_;
  TMultiEdit edits_;
  double discrete_ = 0.0;

  DECLARE_RESPONSE_TABLE(TShowPSF);
};

class TShowPSFFolder : public TBookMarkFolder {
 public:
  TShowPSFFolder(TWindow* parent, TSystemDocument& document, TSynthesisSession& synthesis);
  ~TShowPSFFolder() override;

  void SetupWindow() override;
  void EvDestroy();
  void CmCancel();
  // The edited system changed: the results are stale.
  void SystemChanged();

  TSystemDocument& Document() { return document_; }
  TTestImage& Run() { return *synthesis_.run; }
  TSynthesisSession& Synthesis() { return synthesis_; }
  TShowPSF* psfPage;
  std::function<void()> onClosed;

 private:
  TSystemDocument& document_;
  TSynthesisSession& synthesis_;
  TDocumentSubscription subscription_;
  std::unique_ptr<TTestImage> ownRun_;

  DECLARE_RESPONSE_TABLE(TShowPSFFolder);
};
