// Until the drawing layer makes real DCs, the window tests get numbered
// stand-ins that remember their targets.
#include <cstdint>
#include <map>

#include "platform/gdi/device_target.h"

namespace {

std::map<HDC, DeviceTarget>& Live() {
  static std::map<HDC, DeviceTarget> live;
  return live;
}

}  // namespace

HDC CreateDeviceContext(const DeviceTarget& target) {
  static std::uintptr_t next = 0x1000;
  const HDC dc = reinterpret_cast<HDC>(next++);
  Live()[dc] = target;
  return dc;
}

BOOL DestroyDeviceContext(HDC dc) { return Live().erase(dc) ? TRUE : FALSE; }
