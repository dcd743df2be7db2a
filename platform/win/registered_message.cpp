#include "platform/win/registered_message.h"

#include <strings.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kFirstRegisteredMessage = 0xC000;
constexpr UINT kLastRegisteredMessage = 0xFFFF;

}  // namespace

UINT RegisterWindowMessage(LPCSTR name) {
  static std::vector<std::string> names;
  if (!name || !*name) return 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (strcasecmp(names[i].c_str(), name) == 0) {
      return kFirstRegisteredMessage + static_cast<UINT>(i);
    }
  }
  if (kFirstRegisteredMessage + names.size() > kLastRegisteredMessage) return 0;
  names.emplace_back(name);
  return kFirstRegisteredMessage + static_cast<UINT>(names.size() - 1);
}
