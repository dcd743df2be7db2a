#include "platform/controls/bitmap_resources.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/bmp/bmp_file.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/resources/resource_name.h"
#include "platform/resources/resource_registry.h"
#include "platform/win/classic_painter.h"
#include "platform/win/painting.h"
#include "platform/win/system_metrics.h"

namespace {

// Drawn by the classic painter, so the bitmap shows the tick the menus draw.
HBITMAP CheckMarkBitmap() {
  const int width = ::GetSystemMetrics(SM_CXMENUCHECK), height = ::GetSystemMetrics(SM_CYMENUCHECK);
  HBITMAP bitmap = ::CreateBitmap(width, height, 1, 1, nullptr);
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, ToGdiObject(bitmap));
  ::PatBlt(dc, 0, 0, width, height, WHITENESS);
  DrawCheckMark(dc, RECT{0, 0, width, height}, RGB(0, 0, 0));
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  return bitmap;
}

}  // namespace

HBITMAP LoadBitmap(HINSTANCE module, const char* name) {
  if (module == nullptr && IS_INTRESOURCE(name) && RESOURCE_ID(name) == OBM_CHECK) return CheckMarkBitmap();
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
