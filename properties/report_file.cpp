#include "properties/report_file.h"

#include <cstdio>

#include "platform/system/file_replacement.h"
#include "platform/system/files.h"
#include "platform/system/temporary_directory.h"

std::string ReportFileName() { return JoinPath(TemporaryDirectory(), "print.tmp"); }

bool WriteTextFile(const std::string& path, const std::string& text) {
  return WriteFileReplacing(path, [&](std::FILE* f) { return std::fwrite(text.data(), 1, text.size(), f) == text.size(); });
}
