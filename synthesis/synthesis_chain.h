#pragma once
// TSynthesisChain: the stages of one image synthesis and the last of them,
// the "Total" image the system forms of the test object before any detector.
// It holds one object per type (diffraction point, radial mira, square mira,
// custom object),
// the PSF stage and one detector per kind, and its Calculate chooses the
// isoplanar image or the real image. The synthesis folder is this chain with
// its pages; tests run it without windows.
//
// Stage states: 0 nothing, 1 image layers written. A cancelled run (Escape,
// or No to "Size of PSF is too large!") leaves the state 0 and counts as no
// result; so does a failed one.

#include <memory>

#include "foundation/random_numbers.h"
#include "optics/system/optics_system_fwd.h"
#include "synthesis/custom_object.h"
#include "synthesis/detectors.h"
#include "synthesis/diffraction_point.h"
#include "synthesis/mira_objects.h"
#include "synthesis/node_psfs.h"
#include "synthesis/psf_stage.h"
#include "synthesis/real_layer_cache.h"
#include "synthesis/synthesis_progress.h"
#include "synthesis/test_object.h"

// Object types in the order of the Object page's list.
enum class TObjectType { DiffractionPoint = 0, RadialMira, SquareMira, CustomObject };
constexpr int kObjectTypes = 4;

class TSynthesisChain : public TTestObject {
 public:
  TSynthesisChain(TTestImage& run, const TOpticalSystem& system);

  TDiffractionPoint point;
  TRadialMira radialMira;
  TSquareMira squareMira;
  TCustomObject customObject;
  int objectType = 0;  // index into the list above
  TTestPSF psf;
  TNodePsfSet nodes;  // the real image's node PSFs, kept while still valid
  TRealLayerCache realLayers;  // its last layers, kept with their inputs
  TDetector detectors[4];  // None, round, rectangle, matrix
  int detectorType = 0;
  TDetectorParameters detectorParameters;
  // The detector's noise: the chain's own stream, so that a synthesis draws
  // the same values whatever runs beside it.
  TRandomStream noise;

  TTestObject& CurrentObject();
  TDetector& CurrentDetector() { return detectors[detectorType]; }

  // 1 when the image layers are valid afterwards.
  int Calculate() override;
  double Value(int, double, double) override { return 0.0; }
  // 1 when the last Calculate was cancelled by the user.
  int Cancelled() const { return cancelled_; }
  // After a change of the system or of the image scale: every stage anew.
  void ClearStates();
  void SetProgress(TSynthesisProgress* progress) { progress_ = progress ? progress : &quiet_; }
  TSynthesisProgress& Progress() { return *progress_; }
  const TOpticalSystem& System() const { return system_; }

 private:
  const TOpticalSystem& system_;
  TQuietProgress quiet_;
  TSynthesisProgress* progress_ = &quiet_;
  int cancelled_ = 0;
};
