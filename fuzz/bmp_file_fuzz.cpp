// BMP files: parsed, then drawn as the program draws DIBs, one to one and
// stretched.

#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kCanvas = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PackedDib dib;
  std::string error;
  if (!ParseBmp(std::vector<BYTE>(data, data + size), &dib, &error)) return 0;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, kCanvas, kCanvas);
  HBITMAP old = SelectObject(dc, bitmap);
  const BITMAPINFOHEADER& h = dib.Info()->bmiHeader;
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(h.biWidth), static_cast<DWORD>(std::abs(h.biHeight)),
                    0, 0, 0, static_cast<UINT>(std::abs(h.biHeight)), dib.Bits(), dib.Info(),
                    DIB_RGB_COLORS);
  StretchDIBits(dc, 0, 0, kCanvas, kCanvas, 0, 0, h.biWidth, std::abs(h.biHeight), dib.Bits(),
                dib.Info(), DIB_RGB_COLORS, SRCCOPY);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return 0;
}
