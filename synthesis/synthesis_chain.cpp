#include "synthesis/synthesis_chain.h"

#include "optics/system/optical_system.h"
#include "synthesis/isoplanar_image.h"
#include "synthesis/real_image.h"
#include "synthesis/run_checks.h"
#include "synthesis/test_image.h"

TSynthesisChain::TSynthesisChain(TTestImage& run, const TOpticalSystem& system)
    : TTestObject(run, "Total"),
      point(run),
      radialMira(run),
      squareMira(run),
      customObject(run),
      psf(run, system),
      detectors{TDetector(run, TDetectorKind::None), TDetector(run, TDetectorKind::Round),
                TDetector(run, TDetectorKind::Rectangle), TDetector(run, TDetectorKind::Matrix)},
      system_(system) {}

TTestObject& TSynthesisChain::CurrentObject() {
  switch (static_cast<TObjectType>(objectType)) {
    case TObjectType::RadialMira: return radialMira;
    case TObjectType::SquareMira: return squareMira;
    case TObjectType::CustomObject: return customObject;
    case TObjectType::DiffractionPoint: break;
  }
  return point;
}

void TSynthesisChain::ClearStates() {
  state = 0;
  point.state = radialMira.state = squareMira.state = customObject.state = 0;
  psf.state = 0;
  nodes.Invalidate();
  for (TDetector& d : detectors) d.state = 0;
}

int TSynthesisChain::Calculate() {
  cancelled_ = 0;
  TTestImage& run = Run();
  if (!CheckFieldSize(run)) return 0;
  TDetector& detector = CurrentDetector();
  const bool noDetector = detector.kind == TDetectorKind::None;
  if (state == 1 && noDetector) return 1;
  const int fields = system_.Info.AlfaM.Count();
  int result = 0;
  if (run.realImage == 0 || fields == 0) {
    TIsoplanarStages stages{&CurrentObject(), &psf, &detector, psf.fieldY};
    result = CalculateIsoplanarImage(run, stages, detectorParameters, noise, *this);
  } else {
    if (state == 1) return 1;  // the real image applies no detector
    const TRealImageResult real = CalculateRealImage(system_, run, CurrentObject(), *this, nodes,
                                                     realLayers, *progress_);
    result = real.ok;
    cancelled_ = real.cancelled;
  }
  state = result ? 1 : 0;
  return result;
}
