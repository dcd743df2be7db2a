#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "foundation/keyword_file.h"
#include "foundation/path_utilities.h"
#include "platform/system/file_replacement.h"
#include "platform/system/files.h"

// The new file is built front to back in the working file: the lines of the
// data file are copied on up to each section the writer names, the section's
// old body is skipped and the writer's lines follow. Sections named in the
// order of the file therefore cost one pass over it, whatever their number;
// only a section named again after the copy has passed it makes the file
// built so far the data file and starts the copy afresh.

namespace {

constexpr const char* kTempName = "readnf.tmp";

bool CopyRest(std::FILE* from, std::FILE* to, long long& copied) {
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, from)) > 0) {
    if (std::fwrite(block, 1, got, to) != got) return false;
    copied += static_cast<long long>(got);
  }
  return !std::ferror(from);
}

bool EndsInsideLine(std::FILE* stream) {
  std::fflush(stream);
  const long end = std::ftell(stream);
  if (end <= 0) return false;
  std::fseek(stream, -1, SEEK_END);
  const bool inside = std::getc(stream) != '\n';
  std::fseek(stream, end, SEEK_SET);
  return inside;
}

void Truncate(std::FILE* stream, long length) {
  std::fflush(stream);
  if (::ftruncate(::fileno(stream), length) == 0) std::fseek(stream, length, SEEK_SET);
}

}  // namespace

std::string TRead1NF::TempPath() const {
  return JoinPath(ResolvePath(GetFileDirectory(fileName)), kTempName);
}

void TRead1NF::DiscardTemp() {
  std::fclose(temp);
  temp = nullptr;
  ::unlink(tempName.c_str());
  tempName.clear();
}

std::FILE* TRead1NF::OpenForUpdate(int openMode) {
  // The working file has a fresh name, so updates running at the same time in
  // one directory (two programs, or two files) cannot meet in it; complete, it
  // becomes the data file itself, without a second copy.
  temp = OpenTemporaryBeside(fileName, tempName);
  if (!temp) return nullptr;
  // The data file is only read; the new content replaces it when complete.
  // A file started afresh reads as empty until then.
  file = openMode == 1 ? OpenFile(fileName, "rb") : nullptr;
  commitAtClose = file == nullptr;
  // A file that is there but cannot be read is not overwritten with the
  // sections of this update alone.
  if (!file && openMode == 1 && FileExists(fileName)) {
    DiscardTemp();
    return nullptr;
  }
  if (!file) file = std::tmpfile();
  mode = commitAtClose ? "w+" : "r+";
  if (!file) {
    DiscardTemp();
    return nullptr;
  }
  return temp;
}

std::FILE* TRead1NF::OpenInto(std::FILE* stream) {
  Restart("", 2);
  if (!stream) return nullptr;
  // A new file: every section the writer names is appended.
  file = std::tmpfile();
  if (!file) return nullptr;
  temp = stream;
  tempBorrowed = true;
  mode = "w+";
  return temp;
}

void TRead1NF::CopyToTemp(const Line& line) {
  // What follows a new body starts on a line of its own.
  if (bodyEndsInsideLine) std::fputc('\n', temp);
  bodyEndsInsideLine = false;
  std::fwrite(line.raw, 1, static_cast<std::size_t>(line.length), temp);
  CountWritten(line.length);
  tempEndsInsideLine = line.raw[line.length - 1] != '\n';
  if (line.text[0] == '[') passedSections.insert(SectionKey(line.text));
}

void TRead1NF::EndTempLine() {
  if (tempEndsInsideLine || bodyEndsInsideLine) std::fputc('\n', temp);
  tempEndsInsideLine = bodyEndsInsideLine = false;
}

int TRead1NF::WriteSection(const std::string& line) {
  if (!temp) return 0;
  EndTempLine();
  std::fputs(line.c_str(), temp);
  std::fputc('\n', temp);
  CountWritten(static_cast<long long>(line.size()) + 1);
  commitAtClose = true;
  return 1;
}

bool TRead1NF::CopyOnToSection(const std::string& lowerName) {
  const bool bracketed = !lowerName.empty() && lowerName[0] == '[';
  Line line;
  while (ReadLine(file, line)) {
    CopyToTemp(line);
    if ((!bracketed || line.text[0] == '[') && SectionKey(line.text) == lowerName) return true;
  }
  return false;
}

void TRead1NF::CopyRestToTemp() {
  Line line;
  while (ReadLine(file, line)) CopyToTemp(line);
}

void TRead1NF::RestartFromNewFile() {
  CopyRestToTemp();
  std::FILE* next = std::tmpfile();
  long long copied = 0;
  std::fflush(temp);
  std::rewind(temp);
  if (!next || !CopyRest(temp, next, copied)) {
    // Without room for a second copy the update cannot go on; Close then
    // keeps the old file.
    if (next) std::fclose(next);
    updateFailed = true;
    std::fseek(temp, 0, SEEK_END);
    return;
  }
  CountWritten(copied);
  std::fclose(file);
  file = next;
  std::rewind(file);
  Truncate(temp, 0);
  tempEndsInsideLine = bodyEndsInsideLine = false;
  passedSections.clear();
}

void TRead1NF::LocateSection(const std::string& name) {
  Flush();
  const std::string lowerName = SectionKey(name.c_str());
  // The first line of that name counts, as a search from the top finds it.
  if (passedSections.count(lowerName)) RestartFromNewFile();
  if (CopyOnToSection(lowerName)) return;
  WriteSection(name);
  passedSections.insert(lowerName);
}

void TRead1NF::SkipBody(bool keepBody) {
  EndTempLine();
  long end = std::ftell(file);
  long keptData = end;
  std::fflush(temp);
  long keptTemp = std::ftell(temp);
  Line line;
  for (;;) {
    const long before = std::ftell(file);
    if (!ReadLine(file, line) || line.text[0] == '[') {
      end = before;
      break;
    }
    if (!keepBody) continue;
    CopyToTemp(line);
    if (std::strcmp(line.text, "\n") != 0) {
      keptData = std::ftell(file);
      std::fflush(temp);
      keptTemp = std::ftell(temp);
    }
  }
  if (keepBody) {
    std::fseek(file, keptData, SEEK_SET);
    Truncate(temp, keptTemp);
    tempEndsInsideLine = EndsInsideLine(temp);
    EndTempLine();
  } else {
    std::fseek(file, end, SEEK_SET);
  }
  rewritePending = 1;
  commitAtClose = true;
}

void TRead1NF::RewriteSection(const std::string& name) {
  if (!temp) return;
  FindSection(name);
  SkipBody(false);
}

void TRead1NF::ExtendSection(const std::string& name) {
  if (!temp) return;
  FindSection(name);
  SkipBody(true);
}

void TRead1NF::EndSection() {
  ClearIdentificators();
  Flush();
}

void TRead1NF::Flush() {
  if (!rewritePending || !temp) return;
  bodyEndsInsideLine = EndsInsideLine(temp);
  tempEndsInsideLine = false;
  rewritePending = 0;
}

void TRead1NF::Close() {
  if (temp && tempBorrowed) {
    Flush();
    if (!updateFailed) CopyRestToTemp();
    if (std::fflush(temp) != 0 || std::ferror(temp)) updateFailed = true;
    temp = nullptr;
    tempBorrowed = false;
  } else if (temp) {
    Flush();
    // After a failure on the way the new file is not what the writer asked
    // for, and the old one stays.
    if (commitAtClose && file && !updateFailed) {
      CopyRestToTemp();
      if (CommitReplacement(temp, tempName, fileName, replacementSafety)) tempName.clear();
      else updateFailed = true;
    }
    // A working file not made the data file goes.
    if (tempName.empty()) {
      std::fclose(temp);
      temp = nullptr;
    } else {
      DiscardTemp();
    }
  }
  if (!fileName.empty()) DeleteFileIfExists(TempPath());
  if (file) std::fclose(file);
  file = nullptr;
  rewritePending = 0;
  updating = false;
  commitAtClose = false;
  bodyEndsInsideLine = tempEndsInsideLine = false;
  passedSections.clear();
  ClearIdentificators();
}
