#include "platform/framework/dib.h"

#include <vector>

#include "platform/framework/dc.h"
#include "platform/framework/module.h"
#include "platform/resources/resource_registry.h"

namespace {

int BitsFor(UINT numColors) {
  if (numColors == 0) return 24;
  if (numColors <= 2) return 1;
  if (numColors <= 16) return 4;
  return 8;
}

}  // namespace

TDib::TDib(int width, int height, UINT numColors, UINT mode)
    : Dib(width, height, BitsFor(numColors)), Mode(mode) {
  if (Mode != DIB_PAL_COLORS || !IsOK()) return;
  WORD* index = reinterpret_cast<WORD*>(Dib.Colors());
  for (int i = 0; i < NumColors(); ++i) index[i] = static_cast<WORD>(i);
}

TDib::TDib(const char* fileName) {
  if (!ReadBmpFile(fileName ? fileName : "", &Dib, &Error)) Dib = PackedDib();
}

TDib::TDib(const TModule&, const char* resourceName) {
  const FileResource* resource = FindFileResource(FileResourceType::Bitmap, resourceName);
  if (resource == nullptr) {
    Error = ReportMissingResource("bitmap", resourceName);
    return;
  }
  const std::vector<BYTE> bytes(resource->data, resource->data + resource->size);
  if (!ParseBmp(bytes, &Dib, &Error)) Dib = PackedDib();
}

TDib::TDib(const TDib& other) : Dib(other.Dib), Mode(other.Mode), Error(other.Error) {}

int TDib::NumColors() const { return IsOK() ? DibColorCount(Dib.Info()->bmiHeader) : 0; }

int TDib::SetDIBitsToDevice(TDC& dc, int x, int y, const TRect* source) const {
  if (!IsOK()) return 0;
  const TRect whole(0, 0, Width(), Height());
  const TRect r = source ? *source : whole;
  // Rows lie bottom-up: the source y counts from the last row.
  return ::SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(r.Width()), static_cast<DWORD>(r.Height()), r.left,
                             Height() - (r.top + r.Height()), 0, static_cast<UINT>(Height()), Dib.Bits(),
                             Dib.Info(), Mode);
}

int TDib::StretchDIBits(TDC& dc, const TRect& dest, const TRect& source, DWORD rop) const {
  if (!IsOK()) return 0;
  return ::StretchDIBits(dc, dest.left, dest.top, dest.Width(), dest.Height(), source.left,
                         Height() - (source.top + source.Height()), source.Width(), source.Height(), Dib.Bits(),
                         Dib.Info(), Mode, rop);
}

bool TDib::WriteFile(const char* fileName) {
  return IsOK() && WriteBmpFile(fileName ? fileName : "", Dib.Info(), Dib.Bits(), &Error);
}
