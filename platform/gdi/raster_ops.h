#pragma once
// Binary and ternary raster operations on 0x00RRGGBB pixels, computed bitwise
// from the operation's truth table.

#include <cstdint>

#include "platform/gdi/device_context.h"

namespace gdi {

constexpr std::uint32_t kPixelBits = 0x00FFFFFF;

// mode is R2_BLACK .. R2_WHITE; its value minus one is the truth table over
// pen (index bit 2) and destination (index bit 1).
inline std::uint32_t ApplyRop2(int mode, std::uint32_t pen, std::uint32_t dst) {
  switch (mode) {
    case R2_COPYPEN: return pen;
    case R2_XORPEN: return pen ^ dst;
    case R2_NOT: return ~dst & kPixelBits;
    case R2_NOP: return dst;
    default: break;
  }
  unsigned table = static_cast<unsigned>(mode - 1) & 0xF;
  std::uint32_t r = 0;
  if (table & 1) r |= ~pen & ~dst;
  if (table & 2) r |= ~pen & dst;
  if (table & 4) r |= pen & ~dst;
  if (table & 8) r |= pen & dst;
  return r & kPixelBits;
}

// code is the truth table byte (bits 16-23 of the operation) indexed by
// pattern (4), source (2) and destination (1).
inline std::uint32_t ApplyRop3(unsigned code, std::uint32_t pat, std::uint32_t src,
                               std::uint32_t dst) {
  switch (code) {
    case 0x00: return 0;
    case 0x33: return ~src & kPixelBits;
    case 0x55: return ~dst & kPixelBits;
    case 0x5A: return pat ^ dst;
    case 0x66: return src ^ dst;
    case 0x88: return src & dst;
    case 0xBB: return (~src | dst) & kPixelBits;
    case 0xCC: return src;
    case 0xEE: return src | dst;
    case 0xF0: return pat;
    case 0xFF: return kPixelBits;
    default: break;
  }
  std::uint32_t r = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!(code >> i & 1)) continue;
    r |= ((i & 4) ? pat : ~pat) & ((i & 2) ? src : ~src) & ((i & 1) ? dst : ~dst);
  }
  return r & kPixelBits;
}

inline unsigned Rop3Code(std::uint32_t rop) { return rop >> 16 & 0xFF; }
inline bool Rop3UsesPattern(unsigned code) { return (code >> 4 & 0xF) != (code & 0xF); }
inline bool Rop3UsesSource(unsigned code) { return (code >> 2 & 0x33) != (code & 0x33); }

}  // namespace gdi
