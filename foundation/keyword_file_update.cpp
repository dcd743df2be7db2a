#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/keyword_file.h"
#include "foundation/path_utilities.h"
#include "platform/system/file_replacement.h"
#include "platform/system/files.h"

namespace {

constexpr const char* kTempName = "readnf.tmp";

bool CopyRest(std::FILE* from, std::FILE* to) {
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, from)) > 0)
    if (std::fwrite(block, 1, got, to) != got) return false;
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

std::FILE* TRead1NF::OpenForUpdate(int openMode) {
  // The working file has no name once created, so updates running at the same
  // time in one directory (two programs, or two files) cannot meet in it.
  std::string pattern = TempPath() + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return nullptr;
  ::unlink(name.data());
  temp = ::fdopen(fd, "w+b");
  if (!temp) {
    ::close(fd);
    return nullptr;
  }
  // The data file is only read; the new content replaces it when complete.
  // A file started afresh reads as empty until then.
  file = openMode == 1 ? OpenFile(fileName, "rb") : nullptr;
  commitAtClose = file == nullptr;
  // A file that is there but cannot be read is not overwritten with the
  // sections of this update alone.
  if (!file && openMode == 1 && FileExists(fileName)) {
    std::fclose(temp);
    temp = nullptr;
    return nullptr;
  }
  if (!file) file = std::tmpfile();
  mode = commitAtClose ? "w+" : "r+";
  if (!file) {
    std::fclose(temp);
    temp = nullptr;
    return nullptr;
  }
  return temp;
}

void TRead1NF::CopyToTemp(const Line& line) {
  std::fwrite(line.raw, 1, static_cast<std::size_t>(line.length), temp);
  tempEndsInsideLine = line.raw[line.length - 1] != '\n';
}

void TRead1NF::EndTempLine() {
  if (tempEndsInsideLine) std::fputc('\n', temp);
  tempEndsInsideLine = false;
}

void TRead1NF::StartTemp() {
  Flush();
  Truncate(temp, 0);
  tempEndsInsideLine = false;
}

int TRead1NF::WriteSection(const std::string& line) {
  if (!temp) return 0;
  EndTempLine();
  std::fputs(line.c_str(), temp);
  std::fputc('\n', temp);
  return 1;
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
}

void TRead1NF::RewriteSection(const std::string& name) {
  if (!temp) return;
  Flush();
  FindSection(name);
  SkipBody(false);
}

void TRead1NF::ExtendSection(const std::string& name) {
  if (!temp) return;
  Flush();
  FindSection(name);
  SkipBody(true);
}

void TRead1NF::EndSection() {
  ClearIdentificators();
  Flush();
}

void TRead1NF::Flush() {
  if (!rewritePending || !temp || !file) return;
  // The sections after the rewritten one follow the new body on a line of
  // their own, whatever the writer printed last.
  const long rest = std::ftell(file);
  std::fseek(file, 0, SEEK_END);
  const bool restIsEmpty = std::ftell(file) == rest;
  std::fseek(file, rest, SEEK_SET);
  if (!restIsEmpty && EndsInsideLine(temp)) std::fputc('\n', temp);
  bool complete = CopyRest(file, temp) && std::fflush(temp) == 0;
  complete = complete && WriteFileReplacing(fileName, [this](std::FILE* out) {
               std::rewind(temp);
               return CopyRest(temp, out);
             });
  if (complete) {
    std::fclose(file);
    file = OpenFile(fileName, "rb");
    if (!file) file = std::tmpfile();
    commitAtClose = false;
  } else {
    updateFailed = true;
  }
  if (file) std::rewind(file);
  Truncate(temp, 0);
  tempEndsInsideLine = false;
  rewritePending = 0;
}

void TRead1NF::Close() {
  if (temp) {
    if (commitAtClose) rewritePending = 1;
    Flush();
    std::fclose(temp);
    temp = nullptr;
  }
  if (!fileName.empty()) DeleteFileIfExists(TempPath());
  if (file) std::fclose(file);
  file = nullptr;
  rewritePending = 0;
  updating = false;
  commitAtClose = false;
  ClearIdentificators();
}
