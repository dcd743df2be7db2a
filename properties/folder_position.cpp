#include "properties/folder_position.h"

#include "foundation/keyword_file.h"
#include "foundation/keyword_section.h"
#include "platform/system/files.h"
#include "platform/system/program_directory.h"

namespace {

struct FolderPlace {
  int Position[2] = {kNoPosition, kNoPosition};  // left, top; screen pixels
};

constexpr TKeywordSection kSection{"[Properties table]", KeywordKey<&FolderPlace::Position>("Position", ";\n\n")};
constexpr int kRead = 0, kUpdate = 1;

}  // namespace

std::string EditorSettingsFile() { return JoinPath(ProgramDirectory(), "RizAzi2Z.ini"); }

void ReadFolderPosition(const std::string& settingsFile, int* left, int* top) {
  FolderPlace place;
  TRead1NF file;
  if (file.Open(settingsFile, kRead)) kSection.Read(file, place);
  file.Close();
  *left = place.Position[0];
  *top = place.Position[1];
}

int WriteFolderPosition(const std::string& settingsFile, int left, int top) {
  TRead1NF file;
  if (!file.Open(settingsFile, kUpdate)) return 0;
  kSection.Write(file, FolderPlace{{left, top}});
  file.Close();
  return file.UpdateFailed() ? 0 : 1;
}
