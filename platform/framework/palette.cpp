#include "platform/framework/palette.h"

#include <cstring>

HPALETTE TPalette::Make(const PALETTEENTRY* entries, int count) {
  // LOGPALETTE ends in a one-entry array that really holds count entries.
  std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<std::size_t>(count > 0 ? count : 1));
  auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
  log->palVersion = 0x300;
  log->palNumEntries = static_cast<WORD>(count);
  if (count > 0) std::memcpy(log->palPalEntry, entries, sizeof(PALETTEENTRY) * static_cast<std::size_t>(count));
  return ::CreatePalette(log);
}

TPalette::TPalette(const LOGPALETTE* logPalette) : TGdiObject(ToGdiObject(::CreatePalette(logPalette)), true) {}

TPalette::TPalette(const PALETTEENTRY* entries, int count) : TGdiObject(ToGdiObject(Make(entries, count)), true) {}

TPalette::TPalette(const TPalette& other) : TGdiObject(nullptr, true) {
  std::vector<PALETTEENTRY> entries(other.GetNumEntries());
  other.GetPaletteEntries(0, static_cast<WORD>(entries.size()), entries.data());
  Handle = ToGdiObject(Make(entries.data(), static_cast<int>(entries.size())));
}

UINT TPalette::GetNumEntries() const { return ::GetPaletteEntries(*this, 0, 0, nullptr); }

UINT TPalette::GetPaletteEntries(WORD start, WORD count, PALETTEENTRY* entries) const {
  return ::GetPaletteEntries(*this, start, count, entries);
}

UINT TPalette::SetPaletteEntries(WORD start, WORD count, const PALETTEENTRY* entries) {
  return ::SetPaletteEntries(*this, start, count, entries);
}

UINT TPalette::GetNearestPaletteIndex(COLORREF color) const { return ::GetNearestPaletteIndex(*this, color); }

bool TPalette::ResizePalette(UINT numEntries) { return ::ResizePalette(*this, numEntries) != 0; }
