#include "platform/win/cursor.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/resources/cursor_file.h"
#include "platform/resources/resource_registry.h"

#include "platform/win/display.h"
#include "platform/win/input_events.h"
#include "platform/win/window_table.h"

namespace {

constexpr int kFirstStock = 32512;
constexpr int kLastStock = 32651;
// Created cursors are numbered from here, above every stock id.
constexpr std::uintptr_t kFirstCreated = 0x10000;
// Cursor files may hold several sizes; the display shows this one.
constexpr int kCursorSize = 32;

struct CursorState {
  POINT pos;
  HCURSOR current = nullptr;
  int showCount = 0;
  std::vector<std::unique_ptr<CursorImage>> created;
  std::vector<std::unique_ptr<CursorImage>> stock;
  std::map<const FileResource*, HCURSOR> loaded;  // shared, as the program expects
};

CursorState& State() {
  static CursorState state;
  return state;
}

void ShowOnDisplay() {
  CursorState& s = State();
  if (DisplayBackend* d = CurrentDisplay()) d->ShowCursorImage(GetCursorImage(s.current), s.showCount >= 0);
}

HCURSOR LoadCursorResource(LPCSTR name) {
  const FileResource* resource = FindFileResource(FileResourceType::Cursor, name);
  if (!resource) {
    ReportMissingResource("cursor", name);
    return nullptr;
  }
  CursorState& s = State();
  const auto known = s.loaded.find(resource);
  if (known != s.loaded.end() && GetCursorImage(known->second)) return known->second;
  CursorFileImage image;
  std::string error;
  if (!ReadCursorFile(resource->data, resource->size, kCursorSize, &image, &error)) {
    std::fprintf(stderr, "Cursor %s (%s): %s\n", DescribeResourceName(name).c_str(),
                 resource->file_name, error.c_str());
    return nullptr;
  }
  const HCURSOR cursor = CreateCursor(nullptr, image.hotX, image.hotY, image.width, image.height,
                                      image.andMask.data(), image.xorMask.data());
  s.loaded[resource] = cursor;
  return cursor;
}

}  // namespace

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  if (!name) return nullptr;
  if (!instance && IS_INTRESOURCE(name)) {
    const auto id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
    if (id >= kFirstStock && id <= kLastStock)
      return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(id));
  }
  return LoadCursorResource(name);
}

HCURSOR CreateCursor(HINSTANCE, int hotX, int hotY, int width, int height, const void* andMask,
                     const void* xorMask) {
  if (width <= 0 || height <= 0 || !andMask || !xorMask) return nullptr;
  auto shape = std::make_unique<CursorImage>();
  shape->width = width;
  shape->height = height;
  shape->hotSpot = POINT{hotX, hotY};
  shape->pixels.assign(static_cast<std::size_t>(width) * height, 0);
  shape->opaque.assign(static_cast<std::size_t>(width) * height, 0);
  const int stride = ((width + 15) / 16) * 2;  // bytes a row, padded to 16 bits
  const auto* a = static_cast<const std::uint8_t*>(andMask);
  const auto* x = static_cast<const std::uint8_t*>(xorMask);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const std::size_t byte = static_cast<std::size_t>(row) * stride + col / 8;
      const int bit = 7 - col % 8;
      const bool andBit = (a[byte] >> bit) & 1, xorBit = (x[byte] >> bit) & 1;
      const std::size_t i = static_cast<std::size_t>(row) * width + col;
      // AND 0 paints the XOR colour; AND 1 with XOR 0 is transparent; AND 1
      // with XOR 1 would invert the screen, shown here as black.
      shape->opaque[i] = !andBit || xorBit;
      shape->pixels[i] = (!andBit && xorBit) ? 0xFFFFFF : 0x000000;
    }
  }
  State().created.push_back(std::move(shape));
  return reinterpret_cast<HCURSOR>(kFirstCreated + State().created.size() - 1);
}

BOOL DestroyCursor(HCURSOR cursor) {
  const auto v = reinterpret_cast<std::uintptr_t>(cursor);
  CursorState& s = State();
  if (v < kFirstCreated || v - kFirstCreated >= s.created.size() || !s.created[v - kFirstCreated]) return FALSE;
  if (s.current == cursor) SetCursor(nullptr);
  s.created[v - kFirstCreated].reset();
  return TRUE;
}

const CursorImage* GetCursorImage(HCURSOR cursor) {
  const auto v = reinterpret_cast<std::uintptr_t>(cursor);
  CursorState& s = State();
  if (v >= kFirstStock && v <= kLastStock) {
    for (const auto& shape : s.stock)
      if (shape->stockId == static_cast<int>(v)) return shape.get();
    auto shape = std::make_unique<CursorImage>();
    shape->stockId = static_cast<int>(v);
    s.stock.push_back(std::move(shape));
    return s.stock.back().get();
  }
  if (v >= kFirstCreated && v - kFirstCreated < s.created.size()) return s.created[v - kFirstCreated].get();
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  CursorState& s = State();
  const HCURSOR old = s.current;
  if (cursor == old) return old;
  s.current = cursor;
  ShowOnDisplay();
  return old;
}

HCURSOR GetCursor() { return State().current; }

int ShowCursor(BOOL show) {
  CursorState& s = State();
  s.showCount += show ? 1 : -1;
  ShowOnDisplay();
  return s.showCount;
}

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  *point = State().pos;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  const POINT p{x, y};
  if (DisplayBackend* d = CurrentDisplay()) d->WarpCursor(p);
  InjectMouseMove(p);
  return TRUE;
}

namespace win_internal {

void NoteCursorPosition(POINT screen) { State().pos = screen; }

}  // namespace win_internal
