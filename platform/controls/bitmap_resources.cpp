#include "platform/controls/bitmap_resources.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gdi/bmp_file.h"
#include "platform/gdi/dib.h"
#include "platform/resources/resource_registry.h"
#include "platform/win/painting.h"

HBITMAP LoadBitmap(HINSTANCE, const char* name) {
  const FileResource* resource = FindFileResource(FileResourceType::Bitmap, name);
  if (resource == nullptr) {
    ReportMissingResource("bitmap", name);
    return nullptr;
  }
  const std::vector<BYTE> bytes(resource->data, resource->data + resource->size);
  PackedDib dib;
  std::string error;
  if (!ParseBmp(bytes, &dib, &error)) {
    std::fprintf(stderr, "Bitmap %s (%s): %s\n", DescribeResourceName(name).c_str(), resource->file_name,
                 error.c_str());
    return nullptr;
  }
  HDC screen = ::GetDC(nullptr);
  HBITMAP bitmap = ::CreateDIBitmap(screen, &dib.Info()->bmiHeader, CBM_INIT, dib.Bits(), dib.Info(), DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  return bitmap;
}
