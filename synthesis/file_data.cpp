#include "synthesis/file_data.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <algorithm>
#include "platform/system/report_sink.h"

namespace {

constexpr const char* kFileCaption = "Image synthesis";

void ReportShortFile(const std::string& verb, const std::string& name) {
  ReportWarning("File \"" + name + "\" could not be " + verb + " completely.", kFileCaption);
}

// The header in file order, packed without padding.
void PackHeader(const TFileData& d, unsigned char* out) {
  auto put = [&out](const void* value, std::size_t size) {
    std::memcpy(out, value, size);
    out += size;
  };
  put(&d.width, 4);
  put(&d.height, 4);
  put(&d.originX, 4);
  put(&d.originY, 4);
  put(&d.peakX, 4);
  put(&d.peakY, 4);
  put(&d.fieldX, 8);
  put(&d.fieldY, 8);
  put(&d.step, 4);
  put(&d.wavelength, 4);
  put(&d.weight, 4);
}

void UnpackHeader(const unsigned char* in, TFileData& d) {
  auto get = [&in](void* value, std::size_t size) {
    std::memcpy(value, in, size);
    in += size;
  };
  get(&d.width, 4);
  get(&d.height, 4);
  get(&d.originX, 4);
  get(&d.originY, 4);
  get(&d.peakX, 4);
  get(&d.peakY, 4);
  get(&d.fieldX, 8);
  get(&d.fieldY, 8);
  get(&d.step, 4);
  get(&d.wavelength, 4);
  get(&d.weight, 4);
}

long long FileLength(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long long length = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  return length;
}

// Opens the raster and reads a header whose size agrees with the file's
// length; null (file closed, nothing reported for a missing file) otherwise.
std::FILE* OpenCheckedRaster(TFileData& d, TFileData& header) {
  std::FILE* f = std::fopen(d.name.c_str(), "rb");
  if (!f) return nullptr;
  unsigned char bytes[kRasterHeaderBytes];
  const long long length = FileLength(f);
  if (length < kRasterHeaderBytes || std::fread(bytes, 1, sizeof bytes, f) != sizeof bytes) {
    std::fclose(f);
    ReportWarning("File \"" + d.name + "\" is not a raster file.", kFileCaption);
    return nullptr;
  }
  header = d;
  UnpackHeader(bytes, header);
  // An empty raster is 0 x 0: one size of 0 beside another, or a negative
  // size, describes no raster that was ever written.
  const bool shaped = header.width >= 0 && header.height >= 0 &&
                      (header.width == 0) == (header.height == 0);
  const long long cells = static_cast<long long>(header.width) * header.height;
  if (!shaped || cells > (1LL << 31) || length != kRasterHeaderBytes + 4 * cells) {
    std::fclose(f);
    ReportWarning("File \"" + d.name + "\" is damaged: its header does not fit its length.",
                  kFileCaption);
    return nullptr;
  }
  return f;
}

}  // namespace

int TFileData::Write(const Mem<float>& raster) {
  width = raster.Nx();
  height = raster.Ny();
  return WriteFile(raster.Data(), raster.Nx(), raster.Ny());
}

int TFileData::WriteFile(const float* cells, int columns, int rows) {
  file = std::fopen(name.c_str(), "wb+");
  if (!file) return 0;
  unsigned char bytes[kRasterHeaderBytes];
  PackHeader(*this, bytes);
  bool ok = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
  for (int r = 0; ok && r < rows && columns > 0; ++r)
    ok = std::fwrite(cells + static_cast<std::size_t>(r) * columns, 4, columns, file) ==
         static_cast<std::size_t>(columns);
  ok = std::fclose(file) == 0 && ok;
  file = nullptr;
  if (!ok) {
    std::remove(name.c_str());
    ReportShortFile("written", name);
    return 0;
  }
  return 1;
}

int TFileData::Read(Mem<float>& raster) {
  TFileData header;
  std::FILE* f = OpenCheckedRaster(*this, header);
  if (!f) return 0;
  if (header.width <= 0 || header.height <= 0) {
    std::fclose(f);
    *this = header;
    file = nullptr;
    raster = Mem<float>();
    return 1;
  }
  Mem<float> cells;  // the allocator reports a failure itself
  if (!cells.Allocate(header.width, header.height)) {
    std::fclose(f);
    return 0;
  }
  const std::size_t n = static_cast<std::size_t>(header.width) * header.height;
  const bool ok = std::fread(cells.Data(), 4, n, f) == n;
  std::fclose(f);
  if (!ok) {
    ReportShortFile("read", name);
    return 0;
  }
  *this = header;
  file = nullptr;
  raster = std::move(cells);
  return 1;
}

int TFileData::ReadFile(float* cells, int columns, int rows) {
  TFileData header;
  std::FILE* f = OpenCheckedRaster(*this, header);
  if (!f) return 0;
  // The caller's dimensions, but never past the cells the file holds.
  const int readColumns = std::min(columns, std::max(header.width, 0));
  const int readRows = std::min(rows, std::max(header.height, 0));
  std::vector<float> row(static_cast<std::size_t>(std::max(header.width, 0)));
  bool ok = true;
  for (int r = 0; ok && r < readRows; ++r) {
    ok = std::fread(row.data(), 4, row.size(), f) == row.size();
    if (ok) std::memcpy(cells + static_cast<std::size_t>(r) * columns, row.data(), 4u * readColumns);
  }
  std::fclose(f);
  if (!ok) {
    ReportShortFile("read", name);
    return 0;
  }
  *this = header;
  file = nullptr;
  return 1;
}

int WriteSpectrumFile(const std::string& name, int n, const float* re, const float* im) {
  std::FILE* f = std::fopen(name.c_str(), "wb+");
  if (!f) return 0;
  bool ok = true;
  for (int r = 0; ok && r < n; ++r) {
    const std::size_t at = static_cast<std::size_t>(r) * n;
    ok = std::fwrite(re + at, 4, n, f) == static_cast<std::size_t>(n) &&
         std::fwrite(im + at, 4, n, f) == static_cast<std::size_t>(n);
  }
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    std::remove(name.c_str());
    ReportShortFile("written", name);
  }
  return ok ? 1 : 0;
}

int ReadSpectrumRow(std::FILE* file, int n, int r, float* row) {
  if (!file) return 0;
  if (std::fseek(file, static_cast<long>(r) * n * 8, SEEK_SET) != 0) return 0;
  return std::fread(row, 4, 2 * static_cast<std::size_t>(n), file) == 2 * static_cast<std::size_t>(n)
             ? 1
             : 0;
}

int ReadSpectrumFile(const std::string& name, int n, float* re, float* im) {
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return 0;
  bool ok = FileLength(f) == 8LL * n * n;
  std::vector<float> row(2 * static_cast<std::size_t>(n));
  for (int r = 0; ok && r < n; ++r) {
    ok = ReadSpectrumRow(f, n, r, row.data()) == 1;
    if (ok) {
      std::memcpy(re + static_cast<std::size_t>(r) * n, row.data(), 4u * n);
      std::memcpy(im + static_cast<std::size_t>(r) * n, row.data() + n, 4u * n);
    }
  }
  std::fclose(f);
  if (!ok) ReportShortFile("read", name);
  return ok ? 1 : 0;
}
