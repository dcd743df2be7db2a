#pragma once
// The optical system: its name, its surfaces from the object plane (surface 0)
// to the image plane (the last surface), the system-wide parameters that the
// "[Common]" section of a system file holds, the first-order results of the
// last preparation, the eikonal record of the ray trace and the two grids of
// the point-spread computation.
//
// Each system carries a revision that every change of its surfaces or of
// their places moves on; first-order values, pupils and other caches remember
// the revision they were computed at. Revisions come from one process-wide
// sequence, so two systems never share a revision by accident.

#include <cstdint>

#include "foundation/element_records.h"
#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "optics/surface/surface.h"

class TOpticalSystem;

struct TOpticalSystemInformation {
  Mem<double> AlfaM;  // field values of the beams; angular fields in degrees
  int Unit = 0;       // 1: angular minutes in the file
  double Temperature = 20.0;         // degrees Celsius
  double AppliedTemperature = 20.0;  // temperature the stored geometry is scaled to
  double Pressure = 760.0;           // millimetres of mercury
  Mem<TSpectralInfo> Spectrum;       // wavelengths in micrometres with weights
  double LambdaW = 1.0;              // working wavelength, micrometres
  int MonochromeSystem = 1;
  int ObjectFinite = 0;
  int ImageFinite = 1;
  int TurnSystem = 0;
  int AutoSetPupilParameters = 0;
  int Nray = 21;
  int LoadedFlag = 0;
  int EnablePipe = 0;
  int DrawAllRays = 0;
  int RealRayCharacteristics = 1;  // 1: first-order values from real rays
  int Nd = 64;                     // side of the PSF grid
  int NdPower = 0;                 // log2(Nd) after preparation
  int Difrac = 1;                  // 1: PSF by diffraction, 0: by ray density
  double Discrete = 0.0;           // PSF node spacing in the image
  double PupilNodeStep = 0.0;      // spacing of the pupil sampling grid
  int HoeOrderBound = 0;           // holographic orders m0 - M*Q .. m0 + M*Q
  int ShowRecommendation = 1;
  int IdealPupil = 0;  // non-zero: the PSF of the unaberrated pupil
  int Coord = 0;       // 1: absolute surface positions in the file
  double N1 = 1.0;     // index of the surrounding medium

  double FocalLength = 0.0;
  double BackFocalLength = 0.0;  // 0 stands for infinite
  double PupilArea = 0.0;
  double PsfCentreU = 0.0;  // image position of the chief ray, units of Discrete
  double PsfCentreV = 0.0;
  double Magnification = 0.0;

  double EntrancePupilDiameter = 0.0;
  DPOINT3 EntrancePupilPosition;  // in the frame of surface 0
  double ExitPupilDiameter = 0.0;
  DPOINT3 ExitPupilPosition;  // in the frame of the image surface
  double Dentr = 0.0;         // requested entrance pupil diameter, 0 = computed
  int StopIndex = -1;         // aperture-stop surface, -1 = none
  int Naper = 0;              // aperture stop counted from 1, 0 = find it

  TOpticalSystemInformation();
};

// Optical path of a ray against a reference ray (wavefront sampling).
struct TEikonalInfo {
  int Mode = 0;
  int Flag = 0;
  double RefStart = 0.0;  // reference ray's start term
  double RefEndPoint[3] = {0, 0, 0};
  double RefEndDir[3] = {0, 0, 0};
  double Opd = 0.0;           // optical path difference, millimetres
  double Transmission = 1.0;  // product of the surface transmissions
  Mem<double> RefSteps;       // reference ray's step length at each surface

  TEikonalInfo() { Reset(0); }
  void Reset(int mode);
  void Start(const TOpticalSystem& system, int mode);
};

class TOpticalSystem {
 public:
  STRING Name;
  Mem<TSurface*> Surfaces;  // owned
  TOpticalSystemInformation Info;
  TEikonalInfo Eikonal;
  Mem<float> PsfReal;  // Nd x Nd; the PSF after a computation
  Mem<float> PsfImag;  // Nd x Nd work grid

  TOpticalSystem();
  ~TOpticalSystem();
  // Deep: every surface with its zones, holographic data and lens tube, the
  // parameters, the eikonal record, the grids and the revision. The copy
  // shares nothing with its source.
  TOpticalSystem(const TOpticalSystem& source);
  TOpticalSystem& operator=(const TOpticalSystem& source);

  int Count() const { return Surfaces.Count(); }
  // A const system hands out its surfaces const: what reads a system cannot
  // change it.
  const TSurface* Surface(int i) const { return Surfaces[i]; }
  TSurface* Surface(int i) { return Surfaces[i]; }

  void Clear();
  TSurface* AddSurface(TSurface* s);
  int InsertSurface(TSurface* s, int i);
  void DeleteSurface(int i);
  int IndexOfSurface(const TSurface* s) const;
  // Reorders the list without moving the revision on; callers that keep the
  // new order mark the change themselves.
  int MoveSurface(TSurface* s, int i);
  static int SameSurface(const TSurface* a, const TSurface* b) { return a == b; }
  void FreePupilGrid();

  // --- revision ------------------------------------------------------------
  std::uint64_t Revision() const { return revision_; }
  // Every change of the surface list, of a surface's parameters or place, or
  // of a system value the first-order results depend on calls this.
  void BumpRevision();
  // 1 while the first-order results are older than the last change.
  int OpticalSystemModified() const { return characteristicsRevision_ != revision_; }
  // The first-order results now belong to the current revision.
  void MarkCharacteristicsCurrent() { characteristicsRevision_ = revision_; }

 private:
  void CopySurfacesFrom(const TOpticalSystem& source);

  std::uint64_t revision_ = 0;
  std::uint64_t characteristicsRevision_ = 0;
};

// 1 when any surface carries lens-array zones.
int HasLensArrays(const TOpticalSystem& system);
