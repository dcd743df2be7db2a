#pragma once
// The program's temporary directory. Its snapshot and scratch files have fixed
// names, so they live in a directory of this user alone: "ruv-<uid>" inside
// the first of TMP, TEMP, TMPDIR that is set, else /tmp, created with mode
// 0700. An existing directory of that name is used only when it is a real
// directory owned by this user with mode 0700; otherwise the next base is
// tried. Empty when no base gives a safe directory.

#include <string>

std::string TemporaryDirectory();

// The same rule on a given base directory.
std::string PrivateDirectoryIn(const std::string& base);
