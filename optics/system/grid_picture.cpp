#include "optics/system/grid_picture.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/system/file_replacement.h"
#include "platform/system/files.h"
#include "platform/system/report_sink.h"
#include "platform/system/temporary_directory.h"

namespace {

constexpr const char* kCaption = "Grid picture";
constexpr int kHeaderBytes = 52;
constexpr float kWeight = 1.0F;

std::mutex viewerMutex;
TGridPictureViewer installedViewer;

// The raster header in file order, packed without padding: the size, then
// origin, peak and field point (0: the grid is no part of a larger one),
// step 0, the wavelength and the weight.
void PackHeader(int width, int height, unsigned char* out) {
  const std::int32_t ints[6] = {width, height, 0, 0, 0, 0};
  const double field[2] = {0.0, 0.0};
  const float tail[3] = {0.0F, kGridPictureWavelength, kWeight};
  std::memcpy(out, ints, sizeof ints);
  std::memcpy(out + sizeof ints, field, sizeof field);
  std::memcpy(out + sizeof ints + sizeof field, tail, sizeof tail);
  static_assert(sizeof ints + sizeof field + sizeof tail == kHeaderBytes);
}

}  // namespace

TGridPictureViewer SetGridPictureViewer(TGridPictureViewer viewer) {
  const std::lock_guard lock(viewerMutex);
  return std::exchange(installedViewer, std::move(viewer));
}

std::string GridPictureFile() {
  const std::string directory = TemporaryDirectory();
  return directory.empty() ? std::string() : JoinPath(directory, kGridPictureName);
}

int ShowGridPicture(const Mem<float>& grid) {
  if (grid.Nx() <= 0 || grid.Ny() <= 0 || !grid.Data()) return 0;
  const std::string path = GridPictureFile();
  if (path.empty()) {
    ReportWarning("There is no private temporary directory for the grid picture.", kCaption);
    return 0;
  }
  const bool written = WriteFileReplacing(
      path,
      [&grid](std::FILE* out) {
        unsigned char header[kHeaderBytes];
        PackHeader(grid.Nx(), grid.Ny(), header);
        const std::size_t cells = static_cast<std::size_t>(grid.Nx()) * grid.Ny();
        return std::fwrite(header, 1, sizeof header, out) == sizeof header &&
               std::fwrite(grid.Data(), sizeof(float), cells, out) == cells;
      },
      "", TReplacementSafety::Atomic);
  if (!written) {
    ReportWarning("File \"" + path + "\" could not be written.", kCaption);
    return 0;
  }
  TGridPictureViewer viewer;
  {
    const std::lock_guard lock(viewerMutex);
    viewer = installedViewer;
  }
  if (viewer) viewer(path, kGridPictureWavelength, grid.Nx(), grid.Ny());
  return 1;
}
