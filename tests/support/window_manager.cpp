#include "tests/support/window_manager.h"

#include <vector>

#include "tests/support/x_pump.h"

std::unique_ptr<ChildProcess> StartOpenbox(const std::string& display,
                                           const std::filesystem::path& directory) {
  const std::filesystem::path ready = directory / "openbox_ready";
  auto openbox = std::make_unique<ChildProcess>(
      std::vector<std::string>{"openbox", "--sm-disable", "--startup", "touch " + ready.string()},
      std::vector<std::string>{"DISPLAY=" + display});
  if (!openbox->Started() || !PumpUntil([&] { return std::filesystem::exists(ready); })) return nullptr;
  return openbox;
}
