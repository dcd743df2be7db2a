#pragma once
// Every GDI object and DC lives in one table; a handle is the slot number with
// the slot's generation, so a handle kept after DeleteObject (or one of the
// wrong kind) no longer matches and is refused instead of dereferenced.

#include <cstdint>
#include <memory>

#include "platform/win/types.h"

namespace gdi {

enum class ObjectKind : std::uint8_t { Pen = 1, Brush, Font, Bitmap, Palette, Region, Dc };

std::uintptr_t AddObject(ObjectKind kind, std::shared_ptr<void> data, bool stock = false);
// The object's data when the handle is live and of that kind, else null.
std::shared_ptr<void> FindObject(std::uintptr_t handle, ObjectKind kind);
// The same without a share of it, for the lookups of every drawing call:
// valid while the object is not removed.
void* PeekObject(std::uintptr_t handle, ObjectKind kind);
// The kind of a live handle, or 0 for a stale or unknown one.
int KindOf(std::uintptr_t handle);
bool IsStock(std::uintptr_t handle);
// Removes a live non-stock object; false for stock, stale or unknown handles.
bool RemoveObject(std::uintptr_t handle);

template <class Handle>
std::uintptr_t Raw(Handle h) {
  return reinterpret_cast<std::uintptr_t>(h);
}
template <class Handle>
Handle MakeHandle(std::uintptr_t raw) {
  return reinterpret_cast<Handle>(raw);
}
template <class Data, class Handle>
std::shared_ptr<Data> Find(Handle h, ObjectKind kind) {
  return std::static_pointer_cast<Data>(FindObject(Raw(h), kind));
}

}  // namespace gdi
