// Pictures and documents are written the one way files are replaced: the
// old file stays whole until the new one is complete, and keeps its
// permissions; no temporary is left beside it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

struct Writer {
  const char* name;
  const char* file;
  std::function<bool(const std::string& path, std::string* error)> write;
};

const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers = {
      {"BMP", "picture.bmp",
       [](const std::string& path, std::string* error) {
         const PackedDib dib(8, 8, 24);
         return WriteBmpFile(path, dib.Info(), dib.Bits(), error);
       }},
      {"PNG", "picture.png",
       [](const std::string& path, std::string* error) {
         Raster raster;
         raster.Resize(8, 8, 0x123456);
         return WritePng(path, raster, error);
       }},
      {"PDF", "document.pdf",
       [](const std::string& path, std::string* error) {
         Raster page;
         page.Resize(72, 72, 0xFFFFFF);
         return WritePdf(path, {page}, 72, error);
       }},
  };
  return writers;
}

mode_t Permissions(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(FileWrites, AReplacedFileKeepsItsPermissionsAndNoTemporaryStays) {
  for (const Writer& w : Writers()) {
    const ScratchDirectory dir;
    const std::string path = dir / w.file;
    WriteBytes(path, "old content");
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    std::string error;
    EXPECT_TRUE(w.write(path, &error)) << w.name << ": " << error;
    EXPECT_NE(ReadBytes(path), "old content") << w.name;
    EXPECT_EQ(Permissions(path), 0604u) << w.name;
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1) << w.name << ": only the file itself";
  }
}

TEST(FileWrites, WhatCannotBeReplacedStaysAsItWasAndTheFailureIsTold) {
  for (const Writer& w : Writers()) {
    const ScratchDirectory dir;
    // A directory in the file's place: the finished file can't be renamed
    // over it, whoever runs the test.
    const std::string path = dir / w.file;
    std::filesystem::create_directory(path);
    WriteBytes(path + "/kept", "old content");
    std::string error;
    EXPECT_FALSE(w.write(path, &error)) << w.name;
    EXPECT_NE(error.find(w.file), std::string::npos) << w.name << ": " << error;
    EXPECT_EQ(ReadBytes(path + "/kept"), "old content") << w.name;
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1) << w.name << ": no temporary is left";
  }
}

}  // namespace
