#pragma once
// The merit functions of an optimisation of the edited system: for every
// configuration and beam (field point) a record of eleven kinds of quality
// figures, each entry a target R, a weight W (0 = not used) and the value of
// the last evaluation. The entries in use are flattened into a numbered list
// of operands that the optimiser reads by number.
//
// Records are element (configuration, beam) of Parameters. Per-wavelength
// arrays hold one entry per wavelength (every spectral line when
// PolychromeOptimization, else the working wavelength); ray arrays are
// element (wavelength, ray).
//
// The functions file holds one section per configuration, "[Functions]" for
// the first and "[Functions %d]" for configuration c from 1 on, beside any
// other sections of the file (the variables of the ".par" file among them).
#include <functional>
#include <string>

#include "foundation/mem.h"
#include "foundation/points.h"
#include "optimization/optimization_failure.h"
#include "optics/image/optics_image_fwd.h"

struct TFunctionDescription {
  double R = 0.0;      // target
  double W = 0.0;      // weight; 0 disables the entry
  double Value = 0.0;  // computed by the last evaluation
};

// Kinds of operands, numbered as the operand list stores them.
enum TFunctionKind {
  KindFocus = 0,
  KindSfs = 1,
  KindAberT = 2,
  KindAberTSagittal = 3,
  KindAberW = 4,
  KindAberWSagittal = 5,
  KindDistor = 6,
  KindNarciss = 7,
  KindLengthOfSystem = 8,
  KindMagnification = 9,
  KindStrehl = 10,
};

struct TFunctionsParameters {
  TFunctionsParameters();
  int Unit = 0;  // 1: field angles in minutes of arc in the file
  int NrayInBeam = 3;
  int ScannerSurface = 0;
  Mem<TFunctionDescription> Focus, Magnification, Sfs, LengthOfSystem;
  TFunctionDescription Narciss;
  Mem<TFunctionDescription> AberT, AberTSagittal, AberW, AberWSagittal;
  Mem<TFunctionDescription> Distor, Strehl;
  double Ybeam = 0.0, Zbeam = 0.0;  // field values of the beam
  double Wbeam = 0.0;               // 0: the beam traces no rays
};

struct TIndexOfFunction {
  int Configuration = 0;
  int Beam = 0;
  int Kind = -1;
  int Row = 0;  // ray of kinds 2 to 5, else -1
  int Column = 0;  // wavelength
};

class TOptimizationFunctions {
 public:
  TOptimizationFunctions();

  // Attaches the system and fills Parameters with defaults from it.
  void SetSystem(TSystemImage* system);
  TSystemImage* System() const { return System_; }
  // Points a copy of the functions at a copy of their system, keeping every
  // record.
  void Rebind(TSystemImage* system) { System_ = system; }
  // Arrays in line with the system and the options, operand list rebuilt.
  void Rebuild();
  void SetPolychrome(int flag);
  void BuildIndex();

  int GetNumberOfFunctions() const { return Index.Count(); }
  double Target(int j) const;
  // Kinds 2 to 5 weighted by their beam's Wbeam.
  double Weight(int j) const;
  double Value(int j) const;

  // Every value by ray tracing the system in every configuration; 1 when
  // nothing failed. Answers 0 at once while the abort check says stop.
  int Evaluate();

  // 1 when the sections were all found in the file.
  int ReadFile(const std::string& name);
  // 1 when written.
  int WriteFile(const std::string& name);

  // Applies the configuration the editor shows; the caller refreshes.
  void RestoreEditorConfiguration(int configuration);

  int ConfigurationCount() const { return Parameters.Nx(); }
  int BeamCount() const { return Parameters.Ny(); }
  TFunctionsParameters& Record(int c, int b) { return Parameters.At(c, b); }
  const TFunctionsParameters& Record(int c, int b) const { return Parameters.At(c, b); }
  // Resizes the records to (configurations, beams), keeping those that stay.
  void ResizeRecords(int configurations, int beams);
  // Spectral lines when PolychromeOptimization, else 1.
  int WavelengthCount() const;

  int PolychromeOptimization = 0;
  Mem<TFunctionsParameters> Parameters;  // x configuration, y beam
  Mem<TIndexOfFunction> Index;
  Mem<DPOINT3> Footprint;  // per surface: largest |local x|, |y|, |z| of traced rays
  int ShowEachStep = 1;
  int EnableSagittalRays = 0;
  int SettingImageSurfaceType = 0;  // 0 kept, 1 back focal distance, 2 best image plane
  TOptimizationFailure Failure;

  // Asked before every evaluation; 0 stops it (Escape, Stop, no run).
  std::function<int()> CheckAbort;

 private:
  const TFunctionDescription& Entry(int j) const;
  // Computes configuration c; 0 on an early failure.
  int EvaluateConfiguration(int c);
  // Indices, preparation, image surface and first-order values for one
  // wavelength; 0 with the failure noted.
  int PrepareWavelength(double lambda, const Mem<double>& activeY, const Mem<double>& activeZ);
  int EvaluateBeam(int c, int b, int w, double lambda);
  static bool TracesRays(const TFunctionsParameters& p);
  TSystemImage* System_ = nullptr;
};

// The entry of kind `kind` of a record: wavelength w, ray r for the ray kinds.
TFunctionDescription* FunctionEntry(TFunctionsParameters& record, int kind, int w, int r);

// Ray arrays of (wavelengths x NrayInBeam), the others of wavelengths
// entries, keeping what overlaps; new entries are copies of the first
// wavelength's.
void ShapeRecord(TFunctionsParameters& record, int wavelengths);
