#include "optimization/optimization_functions.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "optics/image/system_image.h"
#include "optics/system/system_analyses.h"
#include "optics/system/system_preparation.h"

namespace {

constexpr int kRayKindsPerEntry = 9;  // reservation of the operand list per ray

TFunctionDescription Described(double r, double w) { return {r, w, 0.0}; }

// Resizes to nx x ny keeping the overlap; new cells default.
void Shape(Mem<TFunctionDescription>& m, int nx, int ny) {
  if (nx <= 0 || ny <= 0) {
    m.Allocate(0, 0);
    return;
  }
  if (m.Nx() == nx && m.Ny() == ny) return;
  if (m.Count() == 0)
    m.Allocate(nx, ny);
  else
    m.Resize(nx, ny);
}

// Every wavelength entry (w, r) a copy of (0, r).
void SpreadFirstWavelength(Mem<TFunctionDescription>& m) {
  for (int r = 0; r < m.Ny(); ++r)
    for (int w = 1; w < m.Nx(); ++w) m.At(w, r) = m[r * m.Nx()];
}


}  // namespace

TFunctionsParameters::TFunctionsParameters() {
  for (Mem<TFunctionDescription>* m : {&Focus, &Magnification, &Sfs, &LengthOfSystem, &Distor,
                                       &Strehl})
    m->Allocate(1, 1);
  Focus[0].W = 1.0;
  for (Mem<TFunctionDescription>* m : {&AberT, &AberTSagittal, &AberW, &AberWSagittal})
    m->Allocate(1, 3);
}

namespace {

// The entry of a record, as const as the record.
template <class Record,
          class Entry = std::conditional_t<std::is_const_v<Record>, const TFunctionDescription,
                                           TFunctionDescription>>
Entry* EntryOf(Record& p, int kind, int w, int r) {
  auto cell = [w, r](auto& m, bool rays) -> Entry* {
    const int y = rays ? r : 0;
    if (w < 0 || w >= m.Nx() || y < 0 || y >= m.Ny()) return nullptr;
    return &m.At(w, y);
  };
  switch (kind) {
    case KindFocus: return cell(p.Focus, false);
    case KindSfs: return cell(p.Sfs, false);
    case KindAberT: return cell(p.AberT, true);
    case KindAberTSagittal: return cell(p.AberTSagittal, true);
    case KindAberW: return cell(p.AberW, true);
    case KindAberWSagittal: return cell(p.AberWSagittal, true);
    case KindDistor: return cell(p.Distor, false);
    case KindNarciss: return &p.Narciss;
    case KindLengthOfSystem: return cell(p.LengthOfSystem, false);
    case KindMagnification: return cell(p.Magnification, false);
    case KindStrehl: return cell(p.Strehl, false);
    default: return nullptr;
  }
}

}  // namespace

TFunctionDescription* FunctionEntry(TFunctionsParameters& p, int kind, int w, int r) {
  return EntryOf(p, kind, w, r);
}

void ShapeRecord(TFunctionsParameters& p, int wavelengths) {
  const int rays = std::max(p.NrayInBeam, 0);
  for (Mem<TFunctionDescription>* m : {&p.AberT, &p.AberTSagittal, &p.AberW, &p.AberWSagittal})
    Shape(*m, wavelengths, rays);
  for (Mem<TFunctionDescription>* m : {&p.Focus, &p.Magnification, &p.Sfs, &p.LengthOfSystem,
                                       &p.Distor, &p.Strehl})
    Shape(*m, wavelengths, 1);
}

TOptimizationFunctions::TOptimizationFunctions() = default;

int TOptimizationFunctions::WavelengthCount() const {
  if (!PolychromeOptimization || !System_) return 1;
  return std::max(System_->Info.Spectrum.Count(), 1);
}

void TOptimizationFunctions::ResizeRecords(int configurations, int beams) {
  if (configurations <= 0 || beams <= 0) {
    Parameters.Allocate(0, 0);
    return;
  }
  if (Parameters.Nx() == configurations && Parameters.Ny() == beams) return;
  if (Parameters.Count() == 0)
    Parameters.Allocate(configurations, beams);
  else
    Parameters.Resize(configurations, beams);
}

void TOptimizationFunctions::SetSystem(TSystemImage* system) {
  if (system == System_) return;
  System_ = system;
  if (!system) return;
  const int C = std::max(system->ConfigurationCount(), 1);
  const int B = system->Info.AlfaM.Count();
  const int L = WavelengthCount();
  if (B == 0)
    Parameters.Allocate(0, 0);
  else
    Parameters.Allocate(C, B);
  const int current = system->CurrentConfiguration;
  for (int c = 0; c < C && Parameters.Nx() > 0; ++c) {
    system->ApplyConfiguration(c);
    PrepareSystem(*system, 0.0, 1, 0);
    const int fields = system->Info.AlfaM.Count();
    if (fields > Parameters.Ny()) ResizeRecords(C, fields);
    for (int b = 0; b < fields; ++b) {
      TFunctionsParameters& p = Record(c, b);
      p.Ybeam = system->Info.AlfaM[b];
      p.Zbeam = 0.0;
      p.Wbeam = 1.0;
      p.Unit = system->Info.Unit;
      p.NrayInBeam = system->Info.Nray;
    }
    TFunctionsParameters& first = Record(c, 0);
    const double targets[] = {system->Info.FocalLength, system->Info.Magnification,
                              system->Info.BackFocalLength, GetSystemLength(*system), 1.0};
    Mem<TFunctionDescription>* arrays[] = {&first.Focus, &first.Magnification, &first.Sfs,
                                           &first.LengthOfSystem, &first.Strehl};
    for (int k = 0; k < 5; ++k) {
      arrays[k]->Allocate(L, 1);
      for (int w = 0; w < L; ++w) (*arrays[k])[w] = Described(targets[k], 0.0);
    }
  }
  system->ApplyConfiguration(current);
  Footprint.Allocate(system->Count(), 1);
}

void TOptimizationFunctions::Rebuild() {
  if (System_) {
    const int C = std::max(System_->ConfigurationCount(), 1);
    if (Parameters.Nx() != C && Parameters.Ny() > 0) ResizeRecords(C, Parameters.Ny());
  }
  const int L = WavelengthCount();
  for (int i = 0; i < Parameters.Count(); ++i) {
    TFunctionsParameters& p = Parameters[i];
    ShapeRecord(p, L);
    for (Mem<TFunctionDescription>* m : {&p.AberT, &p.AberTSagittal, &p.AberW, &p.AberWSagittal,
                                         &p.Focus, &p.Magnification, &p.Sfs, &p.LengthOfSystem,
                                         &p.Distor, &p.Strehl})
      SpreadFirstWavelength(*m);
  }
  BuildIndex();
}

void TOptimizationFunctions::SetPolychrome(int flag) {
  PolychromeOptimization = flag;
  Rebuild();
}

void TOptimizationFunctions::BuildIndex() {
  Failure.Clear();
  if (Parameters.Count() == 0) {
    Index.Allocate(0, 0);
    return;
  }
  const int C = Parameters.Nx(), B = Parameters.Ny();
  const int L = std::max(Record(0, 0).Focus.Nx(), 1);
  int N = 1;
  for (int c = 0; c < C; ++c) N = std::max(N, Record(c, 0).NrayInBeam);
  // Reserved for the usual case; the list grows past it when more are used.
  // The product is taken in 64 bits and the reservation kept within an int.
  const std::int64_t reserved = std::min<std::int64_t>(
      static_cast<std::int64_t>(C) * B * L * N * kRayKindsPerEntry, std::int64_t{1} << 16);
  Mem<TIndexOfFunction> list;
  list.Allocate(static_cast<int>(reserved), 1);
  int count = 0;
  auto add = [&](int c, int b, int kind, int row, int w) {
    if (count == list.Nx() && !list.Resize(std::max(2 * list.Nx(), 16), 1)) return;
    list[count++] = {c, b, kind, row, w};
  };
  auto used = [](const Mem<TFunctionDescription>& m, int w, int r) {
    return w < m.Nx() && r < m.Ny() && m.At(w, r).W != 0.0;
  };
  for (int c = 0; c < C; ++c)
    for (int b = 0; b < B; ++b) {
      TFunctionsParameters& p = Record(c, b);
      for (int w = 0; w < L; ++w) {
        if (b == 0) {
          if (used(p.Focus, w, 0)) add(c, b, KindFocus, -1, w);
          if (used(p.Sfs, w, 0)) add(c, b, KindSfs, -1, w);
          if (used(p.LengthOfSystem, w, 0)) add(c, b, KindLengthOfSystem, -1, w);
          if (used(p.Magnification, w, 0)) add(c, b, KindMagnification, -1, w);
          if (used(p.Strehl, w, 0)) add(c, b, KindStrehl, -1, w);
          if (w == 0 && p.Narciss.W != 0.0) add(c, b, KindNarciss, -1, w);
        }
        if (used(p.Distor, w, 0)) add(c, b, KindDistor, -1, w);
        if (p.Wbeam == 0.0) continue;
        for (int r = 0; r < p.NrayInBeam; ++r) {
          if (used(p.AberT, w, r)) add(c, b, KindAberT, r, w);
          if (EnableSagittalRays && used(p.AberTSagittal, w, r)) add(c, b, KindAberTSagittal, r, w);
          if (used(p.AberW, w, r)) add(c, b, KindAberW, r, w);
          if (EnableSagittalRays && used(p.AberWSagittal, w, r)) add(c, b, KindAberWSagittal, r, w);
        }
      }
    }
  if (count == 0)
    Index.Allocate(0, 0);
  else {
    list.Resize(count, 1);
    Index = std::move(list);
  }
  Failure.Clear();
}

const TFunctionDescription& TOptimizationFunctions::Entry(int j) const {
  static const TFunctionDescription none;
  if (j < 0 || j >= GetNumberOfFunctions()) return none;
  const TIndexOfFunction& o = Index[j];
  if (o.Configuration >= Parameters.Nx() || o.Beam >= Parameters.Ny()) return none;
  const TFunctionDescription* e =
      EntryOf(Record(o.Configuration, o.Beam), o.Kind, o.Column, o.Row);
  return e ? *e : none;
}

double TOptimizationFunctions::Target(int j) const { return Entry(j).R; }

double TOptimizationFunctions::Weight(int j) const {
  const double w = Entry(j).W;
  if (j < 0 || j >= GetNumberOfFunctions()) return w;
  const TIndexOfFunction& o = Index[j];
  if (o.Kind >= KindAberT && o.Kind <= KindAberWSagittal)
    return w * Record(o.Configuration, o.Beam).Wbeam;
  return w;
}

double TOptimizationFunctions::Value(int j) const { return Entry(j).Value; }

void TOptimizationFunctions::RestoreEditorConfiguration(int configuration) {
  if (System_) System_->ApplyConfiguration(configuration);
}
