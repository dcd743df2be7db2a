#pragma once
// A window manager (openbox) on a test's X server, as a user's desktop has
// one. Openbox runs its start-up command once it manages windows, so a
// window mapped before then is not missed.

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/child_process.h"

// Starts openbox on the display and waits until it manages windows; the
// file it touches then lies in directory. Null when it did not start or
// never got ready.
std::unique_ptr<ChildProcess> StartOpenbox(const std::string& display,
                                           const std::filesystem::path& directory);
