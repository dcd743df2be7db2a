#include "properties/folder_position.h"

#include <cstdio>

#include "foundation/keyword_file.h"
#include "platform/system/files.h"
#include "platform/system/program_directory.h"

namespace {

const char* const kSection = "[Properties table]";
constexpr int kRead = 0, kUpdate = 1;

}  // namespace

std::string EditorSettingsFile() { return JoinPath(ProgramDirectory(), "RizAzi2Z.ini"); }

void ReadFolderPosition(const std::string& settingsFile, int* left, int* top) {
  int position[2] = {kNoPosition, kNoPosition};
  TRead1NF file;
  if (file.Open(settingsFile, kRead) && file.FindSection(kSection)) {
    file.AddInt("Position", position, 2);
    file.ReadSection();
  }
  file.Close();
  *left = position[0];
  *top = position[1];
}

int WriteFolderPosition(const std::string& settingsFile, int left, int top) {
  TRead1NF file;
  if (!file.Open(settingsFile, kUpdate)) return 0;
  file.RewriteSection(kSection);
  std::fprintf(file.temp, "Position=%d, %d;\n\n", left, top);
  file.EndSection();
  file.Close();
  return file.UpdateFailed() ? 0 : 1;
}
