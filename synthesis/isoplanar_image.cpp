#include "synthesis/isoplanar_image.h"

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/fft.h"
#include "foundation/random_numbers.h"
#include "foundation/thread_pool.h"
#include "platform/system/report_sink.h"
#include "synthesis/run_checks.h"
#include "synthesis/test_image.h"

namespace {

constexpr int kTvMode = 4;

// A spectrum file read row by row through a stream of its own.
class TSpectrumRows {
 public:
  TSpectrumRows(const std::string& name, int n) : file_(std::fopen(name.c_str(), "rb")), n_(n) {
    if (file_) row_.resize(2 * static_cast<std::size_t>(n));
  }
  ~TSpectrumRows() {
    if (file_) std::fclose(file_);
  }
  TSpectrumRows(const TSpectrumRows&) = delete;
  TSpectrumRows& operator=(const TSpectrumRows&) = delete;
  bool Open() const { return file_ != nullptr; }
  const float* Row(int r) { return ReadSpectrumRow(file_, n_, r, row_.data()) ? row_.data() : nullptr; }

 private:
  std::FILE* file_;
  int n_;
  std::vector<float> row_;
};

}  // namespace

int IsoplanarLayer(int n, double pixelSize, bool tvMode, const std::string& objectSpectrum,
                   const std::string& psfSpectrum, const std::string* detectorSpectrum,
                   Mem<float>& image, double& energy) {
  TSpectrumRows object(objectSpectrum, n), psf(psfSpectrum, n);
  std::unique_ptr<TSpectrumRows> detector;
  if (detectorSpectrum) detector = std::make_unique<TSpectrumRows>(*detectorSpectrum, n);
  if (!object.Open() || !psf.Open() || (detector && !detector->Open())) return 0;
  Mem<float> im;
  if (!image.Allocate(n, n) || !im.Allocate(n, n)) return 0;
  energy = 0.0;
  for (int r = 0; r < n; ++r) {
    const float* o = object.Row(r);
    const float* p = psf.Row(r);
    const float* d = detector ? detector->Row(r) : nullptr;
    if (!o || !p || (detector && !d)) return 0;
    float* re = image.Data() + static_cast<std::size_t>(r) * n;
    float* ii = im.Data() + static_cast<std::size_t>(r) * n;
    for (int c = 0; c < n; ++c) {
      const float a = o[c], b = o[n + c], pr = p[c], pi = p[n + c];
      energy += static_cast<double>(a) * static_cast<double>(a) + static_cast<double>(b) * static_cast<double>(b);
      float x = a * pr - b * pi;
      float y = pr * b + a * pi;
      if (d) {
        const float dr = d[c], di = d[n + c];
        const float x2 = x * dr - y * di;
        y = dr * y + x * di;
        x = x2;
      }
      re[c] = x;
      ii[c] = y;
    }
  }
  FFT2D(n, n, image.Data(), im.Data(), 1);
  double scale = pixelSize * pixelSize;
  if (detector) {
    if (!tvMode) {
      energy /= static_cast<double>(n) * n;
      scale = energy == 0.0 ? 0.0 : pixelSize * pixelSize / energy;
    }
  } else {
    FFTShift2D(n, n, image.Data());
  }
  const float s = static_cast<float>(scale);
  for (int i = 0; i < n * n; ++i) image[i] *= s;
  return 1;
}

int CalculateIsoplanarImage(TTestImage& run, const TIsoplanarStages& stages,
                            const TDetectorParameters& parameters, TRandomStream& noise,
                            TTestObject& total) {
  if (!CheckFieldSize(run)) return 0;
  TTestObject& object = *stages.object;
  TTestObject& psf = *stages.psf;
  if (!object.CalculateSpectrum()) return 0;
  psf.CalculateSpectrum();
  const int layers = psf.files.Count();
  if (layers == 0 || psf.spectra.Count() == 0) {
    ReportBeep(0xFFFFFFFF);
    ReportInformation("Not enougn information for PSF!", "Warning");
    return 0;
  }
  const int n = run.matrixSize;
  const bool tvMode = run.colourMode == 4;
  run.customObject = object.name == "Custom object" ? 1 : 0;
  TTestObject* detector =
      stages.detector && stages.detector->name != "None" ? stages.detector : nullptr;
  if (detector) detector->CalculateSpectrum();
  if (!total.files.Allocate(layers, 1)) return 0;

  std::vector<Mem<float>> images(static_cast<std::size_t>(layers));
  std::vector<double> energy(static_cast<std::size_t>(layers), 0.0);
  std::vector<int> ok(static_cast<std::size_t>(layers), 0);
  TThreadPool::Shared().ParallelFor(layers, 1, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
    for (std::ptrdiff_t l = begin; l < end; ++l) {
      const int i = static_cast<int>(l);
      std::string detectorName = detector ? std::string(detector->Spectrum(i).name) : "";
      ok[l] = IsoplanarLayer(n, run.pixelSize, tvMode, object.Spectrum(i).name,
                             psf.Spectrum(i).name, detector ? &detectorName : nullptr, images[l],
                             energy[l]);
    }
  });
  for (int l = 0; l < layers; ++l) {
    if (!ok[l]) return 0;
    Mem<float>& image = images[l];
    float maximum = 0.0f;
    for (int i = 0; i < n * n; ++i) maximum = std::max(maximum, image[i]);
    if (parameters.noiseType != 0 && parameters.noiseLevel != 0.0f) {
      const double sigma = static_cast<double>(maximum) * static_cast<double>(parameters.noiseLevel);
      for (int i = 0; i < n * n; ++i) image[i] += static_cast<float>(noise.Gauss(0.0, sigma));
    }
    (detector ? detector : stages.detector ? stages.detector : &object)->FilterImage(image, 0);
    TFileData& record = total.files[l];
    record = TFileData();
    record.name = run.work.File("img" + std::to_string(l) + ".img");
    record.wavelength = psf.files[l].wavelength;
    record.weight = psf.files[l].weight;
    record.step = static_cast<float>(run.pixelSize);
    if (!record.Write(image)) return 0;
  }
  if (run.customObject == 1 && detector) {
    double most = 0.0;
    for (double e : energy) most = std::max(most, e);
    if (most == 0.0) most = 1.0;
    for (int l = 0; l < layers; ++l) {
      const float factor = static_cast<float>(energy[l] / most);
      for (int i = 0; i < n * n; ++i) images[l][i] *= factor;
      if (!total.files[l].Write(images[l])) return 0;
    }
  }
  char title[64];
  std::snprintf(title, sizeof title, "Total (Y=%g)", stages.psfFieldY);
  total.name = title;
  total.width = total.height = n;
  total.centreX = total.centreY = n / 2;
  return 1;
}
