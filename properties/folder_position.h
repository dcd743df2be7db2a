#pragma once
// Where the properties folder was last closed, kept in the editor's
// settings file "RizAzi2Z.ini" of the program directory, section
// "[Properties table]", as "Position=left, top;".

#include <string>

// The settings file of the editor.
std::string EditorSettingsFile();

// No position was saved.
constexpr int kNoPosition = -30000;

// The saved position; kNoPosition for both when there is none.
void ReadFolderPosition(const std::string& settingsFile, int* left, int* top);
// 0 when the settings file could not be updated (it is then as it was).
int WriteFolderPosition(const std::string& settingsFile, int left, int top);
