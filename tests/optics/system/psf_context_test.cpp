// The PSF computed on a const system with a context of its own: the same bits
// as the ray-by-ray sampling of the system's own grids, whatever the number of
// threads, and runs side by side that don't share progress or grids.
#include <gtest/gtest.h>

#include <bit>
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "foundation/thread_pool.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/psf.h"
#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_file.h"
#include "optics/system/system_preparation.h"
#include "tests/support/report_log.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool SameGrid(const Mem<float>& a, const Mem<float>& b) {
  if (a.Nx() != b.Nx() || a.Ny() != b.Ny()) return false;
  for (int i = 0; i < a.Count(); ++i)
    if (std::bit_cast<unsigned>(a[i]) != std::bit_cast<unsigned>(b[i])) return false;
  return true;
}

class PsfContext : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramGlassCatalog(&catalog_);
    const std::string path = std::string(RUV_SOURCE_DIR) + "/data/os/double_gauss.os";
    ASSERT_EQ(ReadSystemFile(system_, path.c_str(), 1), 1);
    system_.Info.Nd = 64;
    system_.Info.MonochromeSystem = 1;
    PrepareSystem(system_, 0.0, 1, 0);
    field_ = system_.Info.AlfaM[system_.Info.AlfaM.Nx() - 1];
    ComputePupils(system_, field_, 0.0);
  }
  void TearDown() override {
    SetProgramGlassCatalog(nullptr);
  }

  // The PSF of the context form on its own grids.
  Mem<float> ContextPsf(double field, TThreadPool* pool = nullptr) const {
    TPsfContext context(system_);
    context.Pool = pool;
    EXPECT_TRUE(context.SizeGrids());
    EXPECT_EQ(ComputePSF(system_, context, field, 0.0, 1), 1);
    return context.Real;
  }

  ReportLog reports_;  // reports kept quiet, questions answered Yes
  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  TOpticalSystem system_;
  double field_ = 0.0;
};

// The pupil function sampled ray by ray with TraceRay, as a reference: the
// chief ray of mode 2, then every node of the pupil grid inside the stop's
// outline in mode 3: |x| <= rX and |y| <= rY, and inside the ellipse of those
// half-sizes for a round or elliptic stop.
TEST_F(PsfContext, PupilFunctionEqualsTheRayByRaySampling) {
  const int n = system_.Info.Nd, h = n / 2;
  TGeneralParameters& stop = system_.Surface(system_.Info.StopIndex)->General;
  ASSERT_EQ(stop.BoundTypeExt, BoundRound);
  const double stopY = stop.DextY;
  struct Outline {
    int type;
    double widthToHeight;  // DextX / DextY; 0: DextX unset
    bool elliptic;
  };
  const Outline outlines[] = {{BoundRound, 0.0, true},
                              {BoundEllipse, 0.6, true},
                              {BoundRectangle, 0.6, false},
                              {BoundSquare, 0.0, false}};
  for (const Outline& outline : outlines) {
    stop.BoundTypeExt = outline.type;
    stop.DextX = outline.widthToHeight * stopY;
    Mem<float> real, imag;
    real.Allocate(n, n);
    imag.Allocate(n, n);
    TCurrentRay chief = MakeStartRay(system_, field_, 0.0, 0.0, 0.0);
    TraceRay(system_, chief, 2, nullptr, 0);
    const double rY = system_.Info.EntrancePupilDiameter / 2.0;
    const double rX = outline.widthToHeight == 0.0 ? rY : rY * outline.widthToHeight;
    const double step = system_.Info.PupilNodeStep, waves = 1000.0 / system_.Info.LambdaW;
    int rays = 0;
    double transmittance = 0.0;
    for (int i = 0; i < n; ++i) {
      const double y = (h - i) * step;
      for (int c = 0; c < n; ++c) {
        const double x = (c - h) * step;
        if (std::fabs(y) > rY || std::fabs(x) > rX) continue;
        if (outline.elliptic && x * x / (rX * rX) + y * y / (rY * rY) > 1.0) continue;
        ++rays;
        TCurrentRay ray = MakeStartRay(system_, field_, 0.0, y, x);
        if (TraceRay(system_, ray, 3, nullptr, 0) != 1) continue;
        const double a = system_.Eikonal.Transmission;
        const double phase = 2.0 * kPi * system_.Eikonal.Opd * waves;
        real[i * n + c] = static_cast<float>(a * std::cos(phase));
        imag[i * n + c] = static_cast<float>(a * std::sin(phase));
        transmittance += a;
      }
    }
    ASSERT_GT(rays, n * n / 4) << outline.type;

    system_.PsfReal.Allocate(n, n);
    system_.PsfImag.Allocate(n, n);
    const PsfSampleSummary summary = SamplePupilFunction(system_, field_, 0.0, 1);
    EXPECT_EQ(summary.rays, rays) << outline.type;
    EXPECT_EQ(std::bit_cast<unsigned long long>(summary.transmittance),
              std::bit_cast<unsigned long long>(transmittance))
        << outline.type;
    EXPECT_TRUE(SameGrid(system_.PsfReal, real)) << outline.type;
    EXPECT_TRUE(SameGrid(system_.PsfImag, imag)) << outline.type;
  }
}

// The diffraction PSF is the squared magnitude of the pupil function's
// transform, summed here directly in double precision, centred so that node
// (r, c) holds frequency ((r - n/2) mod n, (c - n/2) mod n) with row and
// column 0 repeating rows and columns 1, and scaled to integrate to the mean
// transmittance per launched ray. The off-axis field's coma makes the pattern
// lopsided, so a grid turned or mirrored the wrong way shows.
TEST_F(PsfContext, PsfIsTheCentredDirectTransformOfThePupilFunction) {
  using Complex = std::complex<double>;
  const int n = system_.Info.Nd, h = n / 2;
  system_.PsfReal.Allocate(n, n);
  system_.PsfImag.Allocate(n, n);
  const PsfSampleSummary summary = SamplePupilFunction(system_, field_, 0.0, 1);
  ASSERT_GT(summary.rays, 0);
  std::vector<Complex> a(static_cast<std::size_t>(n) * n);
  for (std::size_t i = 0; i < a.size(); ++i)
    a[i] = {system_.PsfReal[i], system_.PsfImag[i]};

  // X[k] = sum x[t] e^(-2 pi i t k / n) along the rows, then down the columns.
  std::vector<Complex> roots(n);
  for (int t = 0; t < n; ++t) roots[t] = std::polar(1.0, -2.0 * kPi * t / n);
  const auto transform = [&](std::ptrdiff_t first, std::ptrdiff_t stride) {
    std::vector<Complex> out(n);
    for (int k = 0; k < n; ++k)
      for (int t = 0; t < n; ++t) out[k] += a[first + t * stride] * roots[(t * k) % n];
    for (int k = 0; k < n; ++k) a[first + k * stride] = out[k];
  };
  for (int r = 0; r < n; ++r) transform(static_cast<std::ptrdiff_t>(r) * n, 1);
  for (int c = 0; c < n; ++c) transform(c, n);
  double total = 0.0;
  for (const Complex& x : a) total += std::norm(x);
  const double spacing = system_.Info.Discrete;
  const double scale = summary.transmittance / summary.rays / total / (spacing * spacing);
  const auto expected = [&](int r, int c) {
    const int fr = (std::max(r, 1) - h + n) % n, fc = (std::max(c, 1) - h + n) % n;
    return std::norm(a[static_cast<std::size_t>(fr) * n + fc]) * scale;
  };

  ASSERT_EQ(ComputePSF(system_, field_, 0.0, 1), 1);
  const auto psf = [&](int r, int c) { return static_cast<double>(system_.PsfReal[r * n + c]); };
  double peak = 0.0, worst = 0.0, mirrored = 0.0;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      peak = std::max(peak, expected(r, c));
      worst = std::max(worst, std::fabs(psf(r, c) - expected(r, c)));
      // Lopsided indeed: the grid mirrored top to bottom would be far off.
      if (r > 0) mirrored = std::max(mirrored, std::fabs(psf(n - r, c) - expected(r, c)));
    }
  EXPECT_LT(worst, 1e-5 * peak);
  EXPECT_GT(mirrored, 0.1 * peak);
}

TEST_F(PsfContext, ContextFormEqualsTheSystemFormForBothMethods) {
  for (const int difrac : {1, 0}) {
    system_.Info.Difrac = difrac;
    const int n = system_.Info.Nd;
    system_.PsfReal.Allocate(n, n);
    system_.PsfImag.Allocate(n, n);
    ASSERT_EQ(ComputePSF(system_, field_, 0.0, 1), 1) << difrac;
    const TOpticalSystem& system = system_;
    TPsfContext context(system);
    ASSERT_TRUE(context.SizeGrids());
    ASSERT_EQ(ComputePSF(system, context, field_, 0.0, 1), 1);
    EXPECT_TRUE(SameGrid(context.Real, system_.PsfReal)) << difrac;
    EXPECT_EQ(context.CentreU, system_.Info.PsfCentreU);
    EXPECT_EQ(context.CentreV, system_.Info.PsfCentreV);
  }
}

TEST_F(PsfContext, ThreadsOnOneConstSystemGiveTheBitsOfOne) {
  const double fields[] = {0.0, field_};
  Mem<float> alone[2] = {ContextPsf(fields[0]), ContextPsf(fields[1])};
  // Two threads, each its own context, on the same const system.
  Mem<float> side[2];
  {
    std::jthread a([&] { side[0] = ContextPsf(fields[0]); });
    std::jthread b([&] { side[1] = ContextPsf(fields[1]); });
  }
  for (int k = 0; k < 2; ++k) EXPECT_TRUE(SameGrid(side[k], alone[k])) << k;
  // One context whose rays are traced by a pool of any size.
  for (const int threads : {2, 7}) {
    TThreadPool pool(threads);
    EXPECT_TRUE(SameGrid(ContextPsf(field_, &pool), alone[1])) << threads;
  }
}

// FNV-1a of a grid's bits.
std::uint64_t BitsHash(const Mem<float>& grid) {
  std::uint64_t h = 14695981039346656037ull;
  for (int i = 0; i < grid.Count(); ++i) {
    h ^= std::bit_cast<std::uint32_t>(grid[i]);
    h *= 1099511628211ull;
  }
  return h;
}

// A PSF large enough that every pass of it is shared out over the threads,
// against the bits the single-threaded code of an earlier release gave.
TEST_F(PsfContext, EveryThreadCountGivesTheSavedBits) {
  constexpr std::uint64_t kSaved = 16327464614726977889ull;
  system_.Info.Nd = 256;
  PrepareSystem(system_, 0.0, 1, 0);
  ComputePupils(system_, field_, 0.0);
  for (const int threads : {1, 3, 15}) {
    TThreadPool pool(threads);
    EXPECT_EQ(BitsHash(ContextPsf(field_, &pool)), kSaved) << threads;
  }
}

class StopAtOnce : public TPsfProgress {
 public:
  bool Advance(int, int, const char*) override { return false; }
};

TEST_F(PsfContext, EachRunHasItsOwnProgress) {
  StopAtOnce stop;
  TPsfProgressRun cancelled(&stop, system_.Info.Nd), quiet;
  TPsfContext first(system_), second(system_);
  ASSERT_TRUE(first.SizeGrids() && second.SizeGrids());
  first.Progress = &cancelled;
  second.Progress = &quiet;
  EXPECT_EQ(ComputePSF(system_, first, field_, 0.0, 1), 0);
  EXPECT_EQ(ComputePSF(system_, second, field_, 0.0, 1), 1);
  EXPECT_EQ(cancelled.Steps(), 1);
  EXPECT_EQ(quiet.Steps(), system_.Info.Nd);
}

}  // namespace
