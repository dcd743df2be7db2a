#include "foundation/path_utilities.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/double_sorting.h"
#include "foundation/text_helpers.h"
#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

TEST(PathUtilities, PartsOfAPath) {
  struct Case {
    const char* path;
    const char* directory;
    const char* name;
    const char* extension;
    const char* base;
  };
  const Case cases[] = {
      {"C:\\OPTICS\\LENS.OS", "C:\\OPTICS", "LENS.OS", "OS", "LENS"},
      {"/home/user/optics/lens.os", "/home/user/optics", "lens.os", "os", "lens"},
      {"data/os\\cooke.os", "data/os", "cooke.os", "os", "cooke"},
      {"A:LENS.OS", "A:", "LENS.OS", "OS", "LENS"},
      {"LENS.BAK.OS", "", "LENS.BAK.OS", "OS", "LENS.BAK"},
      {"lens", "", "lens", "", "lens"},
      {"lens.", "", "lens.", "", "lens"},
      {"dir\\", "dir", "", "", ""},
      {"\\Undo1.os", "", "Undo1.os", "os", "Undo1"},
      {"dir.d/name", "dir.d", "name", "", "name"},
      {"12:30.os", "", "12:30.os", "os", "12:30"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetFileDirectory(c.path), c.directory) << c.path;
    EXPECT_EQ(GetFileName(c.path), c.name) << c.path;
    EXPECT_EQ(GetFileExtension(c.path), c.extension) << c.path;
    EXPECT_EQ(GetFileBaseName(c.path), c.base) << c.path;
  }
}

TEST(PathUtilities, DeleteFileIfExists) {
  ScratchDirectory dir;
  WriteBytes(dir / "undo1.os", "x");
  EXPECT_EQ(DeleteFileIfExists(dir / "missing.os"), 0);
  EXPECT_EQ(DeleteFileIfExists(dir / "Undo1.os"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "undo1.os"));
  EXPECT_EQ(DeleteFileIfExists(dir / "undo1.os"), 0);
}

TEST(DoubleSorting, SortsAscendingAndFindsTheRange) {
  struct Case {
    std::vector<double> values, sorted;
  };
  const Case cases[] = {
      {{}, {}},
      {{4}, {4}},
      {{3, -1, 2, -1, 0.5}, {-1, -1, 0.5, 2, 3}},
      {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    Mem<double> m;
    for (double v : c.values) m.Append(v);
    SortDoublesAscending(m);
    EXPECT_EQ(std::vector<double>(m.Data(), m.Data() + m.Count()), c.sorted);
    if (c.values.empty()) continue;
    double lo = 0, hi = 0;
    MinMaxOfDoubles(c.values.data(), static_cast<int>(c.values.size()), &lo, &hi);
    EXPECT_EQ(lo, c.sorted.front());
    EXPECT_EQ(hi, c.sorted.back());
  }
  // A grid is sorted as one row of all its cells.
  Mem<double> grid;
  grid.Allocate(2, 2);
  grid[0] = 4;
  grid[1] = 3;
  grid[2] = 2;
  grid[3] = 1;
  SortDoublesAscending(grid);
  EXPECT_EQ(std::vector<double>(grid.Data(), grid.Data() + 4), (std::vector<double>{1, 2, 3, 4}));
}

TEST(TextHelpers, FindAndRemove) {
  char text[] = "a b  c";
  EXPECT_EQ(StrFind(" ", text), text + 1);
  EXPECT_EQ(StrFind("x", text), nullptr);
  EXPECT_EQ(StrFind("", text), nullptr);
  char empty[] = "";
  EXPECT_EQ(StrFind("a", empty), nullptr);
  EXPECT_EQ(StrRemoveAll(" ", text), text);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(StrRemoveAll(" ", text), nullptr);
  char twice[] = "aaaa";
  EXPECT_EQ(StrRemove("aa", twice), twice);
  EXPECT_STREQ(twice, "aa");
  char nested[] = "abab";
  StrRemoveAll("ab", nested);
  EXPECT_STREQ(nested, "");
  EXPECT_EQ(SubString("glass_cat", 6, 8), "cat");
  EXPECT_EQ(SubString("glass", 2, 1), "");
  EXPECT_EQ(SubString("glass", 3, 99), "ss");
}

}  // namespace

#include "foundation/file_list.h"

namespace {

TEST(PathUtilities, JoinPath) {
  EXPECT_EQ(JoinPath("/tmp/ruv", "Undo1.os"), "/tmp/ruv/Undo1.os");
  EXPECT_EQ(JoinPath("/tmp/ruv/", "Undo1.os"), "/tmp/ruv/Undo1.os");
  EXPECT_EQ(JoinPath("", "Undo1.os"), "Undo1.os");
}

TEST(FileList, ListsMatchingFilesAsPaths) {
  ScratchDirectory dir;
  for (const char* name : {"Undo2.os", "undo1.os", "undo3.tmp", "lens.os"})
    WriteBytes(dir / name, "x");
  Mem<STRING> list;
  EXPECT_EQ(ListFilesByMask(dir.path(), "Undo*.os", &list), 2);
  ASSERT_EQ(list.Nx(), 2);
  EXPECT_EQ(list[0], dir / "Undo2.os");
  EXPECT_EQ(list[1], dir / "undo1.os");

  // Without a match the list keeps what it held.
  EXPECT_EQ(ListFilesByMask(dir.path(), "*.dgc", &list), 0);
  EXPECT_EQ(list.Nx(), 2);
  EXPECT_EQ(ListFilesByMask(dir / "missing", "*.*", &list), 0);
}

}  // namespace
