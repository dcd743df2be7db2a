// The "[Properties table]" section of the editor's settings file: the bytes
// written, the sections around it, and what a file without it reads as.
#include "properties/folder_position.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

TEST(FolderPosition, IsWrittenByteForByteAmongTheOtherSections) {
  const std::string before = "[Common]\nHlpFileName=ruv.hlp\n\n", after = "[Spot]\nField=90\n\n";
  struct Case {
    std::string start;  // the file before writing
    int left, top;
    std::string want;
  };
  const Case cases[] = {
      {before + "[Properties table]\nPosition=1, 2;\n\n" + after, 55, 66,
       before + "[Properties table]\nPosition=55, 66;\n\n" + after},
      {before + after, -15, 0, before + after + "[Properties table]\nPosition=-15, 0;\n\n"},
  };
  for (const Case& c : cases) {
    ScratchDirectory dir;
    const std::string path = dir / "RizAzi2Z.ini";
    WriteBytes(path, c.start);
    ASSERT_EQ(WriteFolderPosition(path, c.left, c.top), 1);
    EXPECT_EQ(ReadBytes(path), c.want);
    int left = 0, top = 0;
    ReadFolderPosition(path, &left, &top);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(top, c.top);
  }
}

TEST(FolderPosition, NoSectionOrNoFileMeansNoPosition) {
  ScratchDirectory dir;
  const std::string path = dir / "RizAzi2Z.ini";
  for (const bool exists : {false, true}) {
    if (exists) WriteBytes(path, "[Spot]\nPosition=3, 4;\n");
    int left = 0, top = 0;
    ReadFolderPosition(path, &left, &top);
    EXPECT_EQ(left, kNoPosition) << exists;
    EXPECT_EQ(top, kNoPosition) << exists;
  }
}

}  // namespace
