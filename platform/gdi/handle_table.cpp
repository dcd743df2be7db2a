#include "platform/gdi/handle_table.h"

#include <vector>

namespace gdi {
namespace {

struct Slot {
  ObjectKind kind = ObjectKind::Pen;
  std::uint32_t generation = 0;
  bool live = false;
  bool stock = false;
  std::shared_ptr<void> data;
};

// Handle layout: bits 0-23 slot + 1, bits 24-27 kind, bits 28-59 generation.
constexpr int kKindShift = 24;
constexpr int kGenerationShift = 28;
constexpr std::uintptr_t kSlotMask = (1u << kKindShift) - 1;

std::vector<Slot>& Slots() {
  static std::vector<Slot> slots;
  return slots;
}
std::vector<std::size_t>& FreeSlots() {
  static std::vector<std::size_t> free_slots;
  return free_slots;
}

Slot* Lookup(std::uintptr_t handle) {
  std::uintptr_t index = handle & kSlotMask;
  if (index == 0 || index > Slots().size()) return nullptr;
  Slot& slot = Slots()[index - 1];
  if (!slot.live) return nullptr;
  if ((handle >> kKindShift & 0xF) != static_cast<std::uintptr_t>(slot.kind)) return nullptr;
  if ((handle >> kGenerationShift) != slot.generation) return nullptr;
  return &slot;
}

}  // namespace

std::uintptr_t AddObject(ObjectKind kind, std::shared_ptr<void> data, bool stock) {
  std::size_t index;
  if (!FreeSlots().empty()) {
    index = FreeSlots().back();
    FreeSlots().pop_back();
  } else {
    index = Slots().size();
    Slots().emplace_back();
  }
  Slot& slot = Slots()[index];
  slot.kind = kind;
  slot.generation = (slot.generation + 1) & 0xFFFFFFFu;
  slot.live = true;
  slot.stock = stock;
  slot.data = std::move(data);
  return (index + 1) | (static_cast<std::uintptr_t>(kind) << kKindShift) |
         (static_cast<std::uintptr_t>(slot.generation) << kGenerationShift);
}

std::shared_ptr<void> FindObject(std::uintptr_t handle, ObjectKind kind) {
  Slot* slot = Lookup(handle);
  if (slot == nullptr || slot->kind != kind) return nullptr;
  return slot->data;
}

void* PeekObject(std::uintptr_t handle, ObjectKind kind) {
  Slot* slot = Lookup(handle);
  if (slot == nullptr || slot->kind != kind) return nullptr;
  return slot->data.get();
}

int KindOf(std::uintptr_t handle) {
  Slot* slot = Lookup(handle);
  return slot == nullptr ? 0 : static_cast<int>(slot->kind);
}

bool IsStock(std::uintptr_t handle) {
  Slot* slot = Lookup(handle);
  return slot != nullptr && slot->stock;
}

bool RemoveObject(std::uintptr_t handle) {
  Slot* slot = Lookup(handle);
  if (slot == nullptr || slot->stock) return false;
  slot->live = false;
  slot->data.reset();
  FreeSlots().push_back((handle & kSlotMask) - 1);
  return true;
}

}  // namespace gdi
