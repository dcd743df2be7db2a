#include "optics/system/optical_system.h"

#include <atomic>

#include "optics/surface/pipe_surface.h"

namespace {

// One sequence for all systems: a revision names one state of one system.
std::atomic<std::uint64_t> revisionSequence{0};

std::uint64_t NextRevision() { return revisionSequence.fetch_add(1) + 1; }

}  // namespace

TOpticalSystemInformation::TOpticalSystemInformation() {
  if (AlfaM.Allocate(1, 1)) AlfaM[0] = 0.0;
  Spectrum.Allocate(1, 1);
}

void TEikonalInfo::Reset(int mode) {
  Mode = mode;
  Flag = 0;
  Opd = 0.0;
  Transmission = 1.0;
}

void TEikonalInfo::Start(const TOpticalSystem& system, int mode) {
  Mode = mode;
  Flag = 1;
  RefStart = 0.0;
  RefEndPoint[0] = RefEndPoint[1] = 0.0;
  Transmission = 1.0;
  const int n = system.Count();
  if (n == 0) {
    RefSteps.Allocate(0, 0);
    return;
  }
  if (RefSteps.Count() != n) RefSteps.Allocate(n, 1);
  for (int i = 0; i < RefSteps.Count(); ++i) RefSteps[i] = 0.0;
}

TOpticalSystem::TOpticalSystem() : revision_(NextRevision()) {}

TOpticalSystem::~TOpticalSystem() { Clear(); }

TOpticalSystem::TOpticalSystem(const TOpticalSystem& source)
    : Name(source.Name),
      Info(source.Info),
      Eikonal(source.Eikonal),
      PsfReal(source.PsfReal),
      PsfImag(source.PsfImag),
      revision_(source.revision_),
      characteristicsRevision_(source.characteristicsRevision_) {
  CopySurfacesFrom(source);
}

TOpticalSystem& TOpticalSystem::operator=(const TOpticalSystem& source) {
  if (this == &source) return *this;
  Clear();
  Name = source.Name;
  Info = source.Info;
  Eikonal = source.Eikonal;
  PsfReal = source.PsfReal;
  PsfImag = source.PsfImag;
  CopySurfacesFrom(source);
  revision_ = source.revision_;
  characteristicsRevision_ = source.characteristicsRevision_;
  return *this;
}

void TOpticalSystem::CopySurfacesFrom(const TOpticalSystem& source) {
  const int n = source.Count();
  if (!Surfaces.Allocate(n, n > 0 ? 1 : 0)) return;
  for (int i = 0; i < n; ++i) Surfaces[i] = new TSurface(*source.Surface(i));
  // A tube joins two surfaces of its own system: point the copies' tubes at
  // the copied neighbours.
  for (int i = 0; i < n; ++i) {
    TPipeSurface* tube = Surfaces[i]->Pipe;
    if (tube == nullptr) continue;
    const int first = source.IndexOfSurface(tube->First);
    const int second = source.IndexOfSurface(tube->Second);
    tube->First = first >= 0 ? Surfaces[first] : nullptr;
    tube->Second = second >= 0 ? Surfaces[second] : nullptr;
  }
}

void TOpticalSystem::BumpRevision() { revision_ = NextRevision(); }

void TOpticalSystem::Clear() {
  for (int i = 0; i < Count(); ++i) delete Surfaces[i];
  Surfaces.Allocate(0, 0);
  BumpRevision();
  Info.Naper = 0;
  Info.Dentr = 0.0;
  Info.StopIndex = -1;
  Info.ObjectFinite = 0;
  Info.ImageFinite = 1;
}

TSurface* TOpticalSystem::AddSurface(TSurface* s) {
  const int n = Count();
  if (n > 0) {
    const double index = Surface(n - 1)->General.NAfter;
    s->General.NAfter = index;
    s->General.NBefore = index;
  }
  Surfaces.Append(s);
  BumpRevision();
  return s;
}

int TOpticalSystem::InsertSurface(TSurface* s, int i) {
  Surfaces.Insert(i, s);
  BumpRevision();
  return 1;
}

void TOpticalSystem::DeleteSurface(int i) {
  delete Surfaces[i];
  Surfaces.Delete(i);
  BumpRevision();
}

int TOpticalSystem::IndexOfSurface(const TSurface* s) const {
  for (int i = 0; i < Count(); ++i)
    if (Surfaces[i] == s) return i;
  return -1;
}

int TOpticalSystem::MoveSurface(TSurface* s, int i) {
  const int from = IndexOfSurface(s);
  if (from < 0) return 0;
  if (i >= Count()) i = Count() - 1;
  if (i < 0) i = 0;
  const int step = i > from ? 1 : -1;
  for (int k = from; k != i; k += step) Surfaces[k] = Surfaces[k + step];
  Surfaces[i] = s;
  return 1;
}

void TOpticalSystem::FreePupilGrid() { PsfImag.Allocate(0, 0); }

int HasLensArrays(const TOpticalSystem& system) {
  for (int i = 0; i < system.Count(); ++i) {
    const auto& zones = system.Surface(i)->RasterZones;
    if (zones.Count() > 0) return 1;
  }
  return 0;
}
