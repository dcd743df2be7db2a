#include "platform/gdi/dib.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib_codec.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/palette.h"

using namespace gdi;

namespace {

// The usual sixteen colours of a 4-bit table.
constexpr BYTE kSixteen[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                  {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                  {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                  {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
constexpr int kDefaultPaletteSize = 20;
constexpr int kCubeSteps = 6;

// A memory DC holding the decoded pixels of a window of a DIB, the source of
// the DIB calls: pixel (0, 0) of its bitmap is the window's corner. The
// pixels are decoded straight into the bitmap's own.
class DibSource {
 public:
  DibSource(const BITMAPINFO* info, const void* bits, UINT usage, const DeviceContext* dc,
            int first, int count, DibWindow window) {
    bitmap_ = CreateBitmap(std::max(window.width, 1), std::max(window.height, 1), 1, 32, nullptr);
    // A window within the size limit may still find no memory for its pixels.
    if (bitmap_ == nullptr) return;
    DecodeDibWindow(info, bits, usage, dc, first, count, window,
                    Find<BitmapData>(bitmap_, ObjectKind::Bitmap)->raster);
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~DibSource() {
    if (bitmap_ == nullptr) return;
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  DibSource(const DibSource&) = delete;
  DibSource& operator=(const DibSource&) = delete;
  bool Made() const { return bitmap_ != nullptr; }
  HDC Dc() const { return dc_; }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HBITMAP old_ = nullptr;
};

std::vector<RGBQUAD> DefaultTable(int bits, const DeviceContext* dc) {
  std::vector<RGBQUAD> table;
  auto add = [&](BYTE r, BYTE g, BYTE b) { table.push_back(RGBQUAD{b, g, r, 0}); };
  if (bits == 1) {
    add(0, 0, 0);
    add(255, 255, 255);
  } else if (bits == 4) {
    for (const auto& c : kSixteen) add(c[0], c[1], c[2]);
  } else if (bits == 8) {
    const std::vector<PALETTEENTRY>* entries =
        dc && dc->state.palette_data ? &dc->state.palette_data->entries : nullptr;
    if (entries != nullptr) {
      for (std::size_t i = 0; i < entries->size() && i < 256; ++i) {
        add((*entries)[i].peRed, (*entries)[i].peGreen, (*entries)[i].peBlue);
      }
    }
    if (table.size() <= kDefaultPaletteSize) {
      // The default palette's colours, then a colour cube.
      for (int r = 0; r < kCubeSteps; ++r) {
        for (int g = 0; g < kCubeSteps; ++g) {
          for (int b = 0; b < kCubeSteps; ++b) {
            add(static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51), static_cast<BYTE>(b * 51));
          }
        }
      }
    }
    table.resize(256);
  }
  return table;
}

}  // namespace

int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD width, DWORD height, int src_x, int src_y,
                      UINT start_scan, UINT lines, const void* bits, const BITMAPINFO* info,
                      UINT usage) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || bits == nullptr || info == nullptr || !ValidDibHeader(info->bmiHeader)) {
    return 0;
  }
  const BITMAPINFOHEADER& h = info->bmiHeader;
  int dib_height = std::abs(h.biHeight);
  int first = static_cast<int>(start_scan);
  int count = std::min<int>(static_cast<int>(lines), dib_height - first);
  if (first < 0 || count <= 0) return 0;
  // Image rows (from the top) that the given scan lines cover.
  int rows_top = h.biHeight > 0 ? dib_height - first - count : first;
  int rows_bottom = rows_top + count;
  int top = h.biHeight > 0 ? dib_height - (src_y + static_cast<int>(height)) : src_y;
  int bottom = top + static_cast<int>(height);
  int from = std::max(top, rows_top);
  int to = std::min(bottom, rows_bottom);
  if (from < to) {
    // The destination point is logical, the copy is one DIB pixel a device
    // pixel whatever the mapping.
    POINT at = dc->ToDevice(x, y);
    // Only what lands on the device is decoded: columns and rows of the
    // source beside or past the visible part are left out.
    const RECT seen = Painter(*dc, R2_COPYPEN).DeviceBounds();
    const int left = std::max({src_x, 0, src_x + static_cast<int>(seen.left - at.x)});
    const int right = static_cast<int>(std::min<long long>(
        {static_cast<long long>(src_x) + width, h.biWidth,
         static_cast<long long>(src_x) + seen.right - at.x}));
    // Image row r lands on device row at.y + (r - top).
    from = std::max(from, static_cast<int>(top + seen.top - at.y));
    to = static_cast<int>(std::min<long long>(to, static_cast<long long>(top) + seen.bottom - at.y));
    if (left >= right || from >= to) return count;
    DibSource source(info, bits, usage, dc, first, count, DibWindow{left, from, right - left, to - from});
    if (!source.Made()) return 0;
    SaveDC(hdc);
    SetMapMode(hdc, MM_TEXT);
    SetWindowOrgEx(hdc, 0, 0, nullptr);
    SetViewportOrgEx(hdc, 0, 0, nullptr);
    BitBlt(hdc, at.x + (left - src_x), at.y + (from - top), right - left, to - from, source.Dc(), 0,
           0, SRCCOPY);
    RestoreDC(hdc, -1);
  }
  return count;
}

int StretchDIBits(HDC hdc, int x, int y, int width, int height, int src_x, int src_y,
                  int src_width, int src_height, const void* bits, const BITMAPINFO* info,
                  UINT usage, DWORD rop) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || bits == nullptr || info == nullptr || !ValidDibHeader(info->bmiHeader)) {
    return 0;
  }
  const BITMAPINFOHEADER& h = info->bmiHeader;
  int dib_height = std::abs(h.biHeight);
  int top = h.biHeight > 0 ? dib_height - (src_y + src_height) : src_y;
  // Only the source rectangle is decoded; what of it lies off the DIB is
  // skipped by the stretch as before, the window being no larger.
  const int left = std::clamp(std::min(src_x, src_x + src_width), 0, h.biWidth);
  const int right = std::clamp(std::max(src_x, src_x + src_width), left, h.biWidth);
  const int upper = std::clamp(std::min(top, top + src_height), 0, dib_height);
  const int lower = std::clamp(std::max(top, top + src_height), upper, dib_height);
  // A rectangle wholly off the DIB has nothing to copy.
  if (left == right || upper == lower) return dib_height;
  DibSource source(info, bits, usage, dc, 0, dib_height,
                   DibWindow{left, upper, right - left, lower - upper});
  if (!source.Made()) return 0;
  StretchBlt(hdc, x, y, width, height, source.Dc(), src_x - left, top - upper, src_width, src_height,
             rop);
  return dib_height;
}

int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start_scan, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage) {
  DeviceContext* dc = FindDc(hdc);
  auto bm = Find<BitmapData>(bitmap, ObjectKind::Bitmap);
  if (dc == nullptr || !bm || info == nullptr || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) {
    return 0;
  }
  BITMAPINFOHEADER& h = info->bmiHeader;
  int width = bm->raster.width;
  int height = bm->raster.height;
  if (h.biBitCount == 0) {
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = bm->monochrome ? 1 : 32;
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>(DibRowBytes(width, h.biBitCount) * height);
    h.biClrUsed = 0;
    return height;
  }
  bool top_down = h.biHeight < 0;
  h.biWidth = width;
  h.biHeight = top_down ? -height : height;
  h.biPlanes = 1;
  if (h.biCompression == BI_BITFIELDS && h.biBitCount != 32) h.biCompression = BI_RGB;
  h.biClrUsed = 0;
  if (!ValidDibHeader(h)) return 0;
  h.biSizeImage = static_cast<DWORD>(DibRowBytes(width, h.biBitCount) * height);
  if (h.biBitCount <= 8) {
    BYTE* after = reinterpret_cast<BYTE*>(info) + h.biSize;
    if (usage == DIB_PAL_COLORS) {
      // Every index names the entry of the DC's palette of the same number.
      WORD* index = reinterpret_cast<WORD*>(after);
      for (int i = 0; i < 1 << h.biBitCount; ++i) index[i] = static_cast<WORD>(i);
    } else {
      std::vector<RGBQUAD> table = DefaultTable(h.biBitCount, dc);
      std::copy(table.begin(), table.end(), reinterpret_cast<RGBQUAD*>(after));
    }
  }
  if (bits == nullptr) return height;
  int first = static_cast<int>(start_scan);
  int count = std::min<int>(static_cast<int>(lines), height - first);
  if (first < 0 || count <= 0) return 0;
  EncodeDibRows(bm->raster, info, usage, dc, first, count, bits);
  return count;
}

int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start_scan, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage) {
  DeviceContext* dc = FindDc(hdc);
  auto bm = Find<BitmapData>(bitmap, ObjectKind::Bitmap);
  if (!bm || bits == nullptr || info == nullptr || !ValidDibHeader(info->bmiHeader)) return 0;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  int dib_height = std::abs(h.biHeight);
  int first = static_cast<int>(start_scan);
  int count = std::min<int>(static_cast<int>(lines), dib_height - first);
  if (first < 0 || count <= 0) return 0;
  Raster decoded;
  DecodeDibRows(info, bits, usage, dc, first, count, decoded);
  int rows_top = h.biHeight > 0 ? dib_height - first - count : first;
  Raster& target = bm->raster;
  for (int y = rows_top; y < rows_top + count && y < target.height; ++y) {
    for (int x = 0; x < decoded.width && x < target.width; ++x) {
      std::uint32_t p = decoded.At(x, y);
      if (bm->monochrome) {
        int sum = static_cast<int>((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF));
        p = sum > 382 ? kRgbMask : 0;
      }
      target.At(x, y) = p;
    }
  }
  return count;
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
  if (header == nullptr) return nullptr;
  HBITMAP bitmap = CreateCompatibleBitmap(dc, header->biWidth, std::abs(header->biHeight));
  if (bitmap != nullptr && (init & CBM_INIT)) {
    SetDIBits(dc, bitmap, 0, static_cast<UINT>(std::abs(header->biHeight)), bits, info, usage);
  }
  return bitmap;
}
