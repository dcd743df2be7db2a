#include "synthesis/test_object.h"

#include <cmath>
#include <string>

#include "foundation/fft.h"
#include "foundation/thread_pool.h"
#include "synthesis/test_image.h"

TTestObject::TTestObject(TTestImage& run, const char* stageName) : name(stageName), run_(run) {}

TTestObject::~TTestObject() {
  for (int i = 0; i < spectra.Count(); ++i) CloseSpectrumFile(i);
}

double TTestObject::Value(int layer, double x, double y) {
  const int count = rasters_.Count();
  if (count == 0 || run_.objectPixelSize <= 0.0) return 0.0;
  const Mem<float>& raster = rasters_[std::min(layer, count - 1)];
  const double column = std::floor(centreX + x / run_.objectPixelSize + 0.5);
  const double row = std::floor(centreY - y / run_.objectPixelSize + 0.5);
  if (column < 0 || row < 0 || column >= raster.Nx() || row >= raster.Ny()) return 0.0;
  return raster[static_cast<std::size_t>(row) * raster.Nx() + static_cast<std::size_t>(column)];
}

int TTestObject::StoreRasters(const char* stem, Mem<Mem<float>>& layers,
                              const Mem<float>& wavelengths) {
  const int count = layers.Count();
  if (!files.Allocate(count, 1)) return 0;
  for (int l = 0; l < count; ++l) {
    TFileData& record = files[l];
    record.name = run_.work.File(std::string(stem) + std::to_string(l) + ".img");
    record.wavelength = l < wavelengths.Count() ? wavelengths[l] : 0.0f;
    if (!record.Write(layers[l])) return 0;
  }
  width = layers[0].Nx();
  height = layers[0].Ny();
  centreX = width / 2;
  centreY = height / 2;
  rasters_ = std::move(layers);
  state = 1;
  return 1;
}

int TTestObject::CalculateSpectrum() {
  if (state == 2) return 1;
  if (state < 1 && !Calculate()) return 0;
  const int count = files.Count();
  const int n = run_.matrixSize;
  if (count == 0 || !spectra.Allocate(count, 1)) return 0;
  std::vector<int> ok(static_cast<std::size_t>(count), 0);
  TThreadPool::Shared().ParallelFor(count, 1, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
    for (std::ptrdiff_t i = begin; i < end; ++i) {
      TFileData raster = files[i];
      Mem<float> re, im;
      if (!raster.Read(re) || re.Nx() != n || re.Ny() != n || !im.Allocate(n, n)) continue;
      FFT2D(n, n, re.Data(), im.Data(), 0);
      TFileData& spectrum = spectra[i];
      spectrum = raster;
      std::string spcName = raster.name;
      spcName.replace(spcName.size() - 4, 4, ".spc");
      spectrum.name = spcName;
      ok[static_cast<std::size_t>(i)] = WriteSpectrumFile(spcName, n, re.Data(), im.Data());
    }
  });
  for (int v : ok)
    if (!v) return 0;
  state = 2;
  return 1;
}

void TTestObject::FilterImage(Mem<float>&, int) {}

TFileData& TTestObject::Spectrum(int i) {
  const int count = spectra.Count();
  return spectra[count == 1 ? 0 : i];
}

int TTestObject::OpenSpectrumFile(int i) {
  TFileData& s = Spectrum(i);
  if (s.file) return 1;
  s.file = std::fopen(s.name.c_str(), "rb");
  return s.file ? 1 : 0;
}

int TTestObject::ReadSpectrumRow(int i, Mem<float>& row, int r) {
  const int n = run_.matrixSize;
  if (row.Nx() != 2 * n && !row.Allocate(2 * n, 1)) return 0;
  return ::ReadSpectrumRow(Spectrum(i).file, n, r, row.Data());
}

void TTestObject::CloseSpectrumFile(int i) {
  if (i >= spectra.Count()) return;
  TFileData& s = Spectrum(i);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}
