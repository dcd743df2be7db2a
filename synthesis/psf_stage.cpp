#include "synthesis/psf_stage.h"

#include <string>
#include <vector>

#include "foundation/thread_pool.h"
#include "optics/system/psf.h"
#include "optics/system/system_preparation.h"
#include "synthesis/system_wavelengths.h"
#include "synthesis/test_image.h"

TTestPSF::TTestPSF(TTestImage& run, const TOpticalSystem& system)
    : TTestObject(run, "PSF"), system_(system) {}

void TTestPSF::SelectBeam(int i) {
  const Mem<double>& fields = system_.Info.AlfaM;
  const int count = fields.Count();
  beamIndex = count == 0 ? 0 : std::clamp(i, 0, count - 1);
  fieldY = count == 0 ? 0.0 : fields[beamIndex];
  fieldX = 0.0;
  state = 0;
}

int TTestPSF::Calculate() {
  TTestImage& run = Run();
  const int n = run.matrixSize;
  if (run.pixelSize <= 0.0 || n <= 0) return 0;
  const std::vector<TSpectralInfo> lines = SystemWavelengths(system_);
  const int count = static_cast<int>(lines.size());
  std::vector<Mem<float>> psfs(lines.size());
  TThreadPool::Shared().ParallelFor(count, 1, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
    for (std::ptrdiff_t k = begin; k < end; ++k) {
      TOpticalSystem copy(system_);
      copy.Info.Nd = n;
      copy.Info.Difrac = run.savedDifrac;
      copy.Info.MonochromeSystem = 1;
      // The preparation derives the pupil sampling from the node spacing.
      copy.Info.Discrete = run.pixelSize;
      PrepareSystem(copy, lines[k].wavelength, 1, 0);
      if (!copy.PsfReal.Allocate(n, n) || !copy.PsfImag.Allocate(n, n)) continue;
      if (ComputePSF(copy, fieldY, fieldX, 1) == 1) psfs[k] = std::move(copy.PsfReal);
    }
  });
  if (!files.Allocate(count, 1)) return 0;
  for (int k = 0; k < count; ++k) {
    if (psfs[k].Nx() != n) return 0;
    TFileData& record = files[k];
    record.name = run.work.File("psf" + std::to_string(k) + ".img");
    record.wavelength = static_cast<float>(lines[k].wavelength);
    record.weight = static_cast<float>(lines[k].weight);
    record.step = static_cast<float>(run.pixelSize);
    record.originX = record.originY = n / 2;
    record.fieldY = fieldY;
    record.fieldX = fieldX;
    if (!record.Write(psfs[k])) return 0;
  }
  width = height = n;
  centreX = centreY = n / 2;
  state = 1;
  return 1;
}
