#include "platform/system/files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/system/directory_search.h"
#include "platform/system/environment.h"
#include "platform/system/file_replacement.h"
#include "platform/system/program_directory.h"
#include "platform/system/program_start.h"
#include "platform/system/temporary_directory.h"
#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

class SystemTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return scratch_ / name; }
  void Touch(const std::string& name, const std::string& text = "x") const {
    fs::create_directories(fs::path(Path(name)).parent_path());
    std::ofstream(Path(name)) << text;
  }
  ScratchDirectory scratch_;
};

TEST_F(SystemTest, NamesThatDoNotExistAsSpelledFindTheirEntryWithoutRegardToCase) {
  Touch("Data/RizAzi2Z.ini");
  Touch("two/a.txt");
  Touch("two/A.txt");
  struct Case {
    std::string asked, resolved;
  };
  const Case cases[] = {
      {Path("Data/RizAzi2Z.ini"), Path("Data/RizAzi2Z.ini")},
      {Path("data/rizazi2z.ini"), Path("Data/RizAzi2Z.ini")},
      {Path("DATA\\RIZAZI2Z.INI"), Path("Data/RizAzi2Z.ini")},
      // A new file lands in the directory that was meant, as spelled.
      {Path("data/New.ini"), Path("Data/New.ini")},
      // Two entries that differ only by case: nothing is guessed.
      {Path("two/a.TXT"), Path("two/a.TXT")},
      {Path("missing/x.ini"), Path("missing/x.ini")},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.asked), c.resolved) << c.asked;
  std::FILE* f = OpenFile(Path("data/rizazi2z.INI"), "r");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(FileExists(Path("DATA/rizazi2z.ini")));
  EXPECT_FALSE(FileExists(Path("Data")));
  EXPECT_TRUE(RemoveFile(Path("data/RIZAZI2Z.ini")));
  EXPECT_FALSE(fs::exists(Path("Data/RizAzi2Z.ini")));
}

TEST_F(SystemTest, MasksMatchWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  };
  const Case cases[] = {
      {"Undo3.os", "undo*.*", true},
      {"undo10.OS", "Undo*.*", true},
      {"Undo", "undo*.*", true},
      {"readme", "*.*", true},
      {"a.img", "*.img", true},
      {"a.img.bak", "*.img", false},
      {"crown.dgc", "*.DGC", true},
      {"ab.os", "?b.os", true},
      {"b.os", "?b.os", false},
      {"x", "", false},
      {"", "*", true},
      {"aaaa", "*a*a*a*a*a", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST_F(SystemTest, DirectorySearchListsMatchingFilesSorted) {
  Touch("Undo2.os");
  Touch("undo1.os");
  Touch("Undo3.tmp");
  Touch("other.os");
  Touch(".undo9.os");
  fs::create_directory(Path("undo_dir.os"));
  EXPECT_EQ(FindFilesByMask(scratch_.path().string(), "undo*.os"),
            (std::vector<std::string>{"Undo2.os", "undo1.os"}));
  EXPECT_TRUE(FindFilesByMask(Path("nowhere"), "*.*").empty());
}

TEST_F(SystemTest, AReplacedFileChangesOnlyWhenTheWriteCompletes) {
  Touch("settings.ini", "old");
  ::chmod(Path("settings.ini").c_str(), 0640);
  EXPECT_FALSE(WriteFileReplacing(Path("settings.ini"), [](std::FILE* f) {
    std::fputs("half", f);
    return false;
  }));
  EXPECT_EQ(ReadBytes(Path("settings.ini")), "old");
  EXPECT_TRUE(WriteFileReplacing(Path("Settings.INI"),
                                 [](std::FILE* f) { return std::fputs("new", f) >= 0; }));
  EXPECT_EQ(ReadBytes(Path("settings.ini")), "new");
  struct stat st;
  ::stat(Path("settings.ini").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch_.path()), fs::directory_iterator()), 1);
}

TEST_F(SystemTest, OnlyADurableReplacementWaitsForTheDisk) {
  struct Case {
    TReplacementSafety safety;
    long long synced;
  };
  for (const Case& c : {Case{TReplacementSafety::Durable, 1}, Case{TReplacementSafety::Atomic, 0}}) {
    Touch("scratch.os", "old");
    const long long before = DurableReplacementCount();
    // Either way the content is all or nothing.
    EXPECT_FALSE(WriteFileReplacing(Path("scratch.os"), [](std::FILE* f) {
      std::fputs("half", f);
      return false;
    }, "", c.safety));
    EXPECT_EQ(ReadBytes(Path("scratch.os")), "old");
    EXPECT_TRUE(WriteFileReplacing(Path("scratch.os"),
                                   [](std::FILE* f) { return std::fputs("new", f) >= 0; }, "",
                                   c.safety));
    EXPECT_EQ(ReadBytes(Path("scratch.os")), "new");
    EXPECT_EQ(DurableReplacementCount() - before, c.synced);
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch_.path()), fs::directory_iterator()), 1);
  }
}

TEST_F(SystemTest, TheTemporaryDirectoryIsPrivate) {
  const std::string base = scratch_.path().string();
  const std::string mine = PrivateDirectoryIn(base);
  ASSERT_FALSE(mine.empty());
  struct stat st;
  ASSERT_EQ(::lstat(mine.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(PrivateDirectoryIn(base), mine);

  // A directory of that name that others can enter, or a link planted in its
  // place, is not used.
  ::chmod(mine.c_str(), 0777);
  EXPECT_EQ(PrivateDirectoryIn(base), "");
  fs::remove(mine);
  fs::create_directory(Path("elsewhere"));
  fs::create_directory_symlink(Path("elsewhere"), mine);
  EXPECT_EQ(PrivateDirectoryIn(base), "");
  fs::remove(mine);

  ::setenv("TMP", base.c_str(), 1);
  EXPECT_EQ(PrivateTemporaryDirectory(), mine);
  EXPECT_EQ(fs::path(TemporaryDirectory()).parent_path(), mine);
  ::setenv("TMP", Path("does/not/exist").c_str(), 1);
  EXPECT_EQ(PrivateTemporaryDirectory(), PrivateDirectoryIn("/tmp"));
  EXPECT_EQ(fs::path(TemporaryDirectory()).parent_path(), PrivateDirectoryIn("/tmp"));
  ::unsetenv("TMP");
}

TEST_F(SystemTest, EachRunningProgramHasItsOwnLockedDirectoryInThePrivateOne) {
  const std::string base = scratch_.path().string();
  ::setenv("TMP", base.c_str(), 1);
  const std::string mine = PrivateTemporaryDirectory();
  const std::string run = TemporaryDirectory();
  EXPECT_EQ(TemporaryDirectory(), run) << "one directory for the whole run";
  EXPECT_EQ(fs::path(run).filename().string().rfind("run-", 0), 0u) << run;
  // Another program's directory, its lock held while it runs; one of a
  // program that has ended; and a plain folder that is no run's.
  const std::string running = mine + "/run-running", ended = mine + "/run-ended";
  for (const std::string& d : {running, ended, mine + "/notes"}) fs::create_directory(d);
  const int lock = ::open((running + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  std::ofstream(ended + "/Undo1.os") << "[Common]\n";

  EXPECT_EQ(AbandonedRunDirectories(mine), std::vector<std::string>{ended});
  EXPECT_FALSE(RemoveAbandonedRunDirectory(running));
  EXPECT_FALSE(RemoveAbandonedRunDirectory(run)) << "this program's own";
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(run));
  EXPECT_TRUE(RemoveAbandonedRunDirectory(ended));
  EXPECT_FALSE(fs::exists(ended));
  ::close(lock);
  EXPECT_EQ(AbandonedRunDirectories(mine), std::vector<std::string>{running}) << "it has ended now";

  // A directory removed under the program is made again.
  fs::remove_all(run);
  EXPECT_TRUE(fs::is_directory(TemporaryDirectory()));
  ::unsetenv("TMP");
}

TEST_F(SystemTest, EnvironmentAndProgramDirectory) {
  ::setenv("RUV_TEST_VALUE", "42", 1);
  EXPECT_EQ(EnvironmentValue("RUV_TEST_VALUE"), "42");
  ::unsetenv("RUV_TEST_VALUE");
  EXPECT_EQ(EnvironmentValue("RUV_TEST_VALUE"), "");
  const std::string directory = ProgramDirectory();
  EXPECT_TRUE(fs::exists(fs::path(directory) / "platform_system_tests"));
}

TEST_F(SystemTest, StartsProgramsWithArgumentsAndNoShell) {
  // A file name that a shell would expand or split reaches the program as is.
  const std::string target = Path("a b;$(x)*.txt");
  const int pid = StartProgram({"touch", target});
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(StartProgram({"no-such-program-ruv"}), 0);
  EXPECT_EQ(StartProgram({}), 0);
}

}  // namespace
