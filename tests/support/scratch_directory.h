#pragma once
// A fresh directory for one test's files, removed with everything in it.
// Its name carries the test suite and the test, for a reader, and ends in
// characters that make it new: the same test running in another build at
// the same time, or a second scratch directory of the same test, never
// shares it.

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class ScratchDirectory {
 public:
  ScratchDirectory() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "ruv_";
    if (info) name += std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have a '/' in their names; the directory stays one level.
    std::replace(name.begin(), name.end(), '/', '_');
    constexpr std::size_t kLongestStem = 180;  // a name has room for 255 bytes
    if (name.size() > kLongestStem) name.resize(kLongestStem);
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "_XXXXXX")).string();
    std::vector<char> text(pattern.begin(), pattern.end());
    text.push_back('\0');
    if (::mkdtemp(text.data()) == nullptr) ADD_FAILURE() << "no scratch directory at " << pattern;
    path_ = text.data();
  }
  ~ScratchDirectory() {
    std::error_code ignored;  // a test that made a file unremovable must not end the run
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // A file inside, as a string: most of the code under test takes C strings.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
