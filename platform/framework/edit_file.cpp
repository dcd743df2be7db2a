#include "platform/framework/edit_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/controls/message_box.h"
#include "platform/controls/common_dialogs/open_file_name.h"
#include "platform/framework/application.h"
#include "platform/framework/open_save_dialog.h"
#include "platform/resources/resource_registry.h"
#include "platform/system/file_replacement.h"
#include "platform/system/files.h"

namespace {

constexpr UINT kUnableToWrite = 32552;
constexpr UINT kTextChanged = 32553;
constexpr DWORD kOpenFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
constexpr DWORD kSaveFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;

std::string Formatted(const std::string& pattern, const char* name) {
  // The pattern holds one %s, for the file name; it is never given to printf.
  const std::size_t at = pattern.find("%s");
  if (at == std::string::npos) return pattern;
  return pattern.substr(0, at) + (name ? name : "") + pattern.substr(at + 2);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TEditFile, TEditSearch)
  EV_COMMAND(CM_FILENEW, CmFileNew),
  EV_COMMAND(CM_FILEOPEN, CmFileOpen),
  EV_COMMAND(CM_FILESAVE, CmFileSave),
  EV_COMMAND(CM_FILESAVEAS, CmFileSaveAs),
END_RESPONSE_TABLE;

TEditFile::TEditFile(TWindow* parent, int id, const char* text, int x, int y, int w, int h, const char* fileName,
                     TModule* module)
    : TEditSearch(parent, id, text, x, y, w, h, module), FileData(kOpenFlags, "All files (*.*)|*.*|") {
  SetFileName(fileName);
}

TEditFile::~TEditFile() { delete[] FileName; }

void TEditFile::SetFileName(const char* fileName) {
  delete[] FileName;
  FileName = nullptr;
  if (fileName && *fileName) {
    FileName = new char[std::strlen(fileName) + 1];
    std::strcpy(FileName, fileName);
  }
}

int TEditFile::Tell(const std::string& text, UINT type) {
  // An edit's title is its first text: the boxes carry the program's name.
  const TApplication* application = GetApplication();
  return MessageBox(text.c_str(), application ? application->GetName() : "", type);
}

std::string TEditFile::Text(UINT id, const char* fallback) const {
  const char* text = FindStringResource(id);
  return text ? text : fallback;
}

void TEditFile::SetupWindow() {
  TEditSearch::SetupWindow();
  if (FileName) Read();
}

bool TEditFile::Read(const char* fileName) {
  const char* name = fileName ? fileName : FileName;
  std::FILE* file = name ? OpenFile(name, "rb") : nullptr;
  if (file == nullptr) {
    const std::string text = Formatted("Unable to read file %s from disk.", name);
    Tell(text, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  std::string content;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) content.append(buffer, n);
  std::fclose(file);
  // Lines keep the "\r\n" of the edit, whatever the file used.
  std::string lines;
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (content[i] == '\n' && (i == 0 || content[i - 1] != '\r')) lines += '\r';
    lines += content[i];
  }
  SetText(lines.c_str());
  ClearModify();
  if (fileName) SetFileName(fileName);
  return true;
}

bool TEditFile::Write(const char* fileName) {
  const char* name = fileName ? fileName : FileName;
  const std::string content = GetText();
  const bool written = name && WriteFileReplacing(name, [&](std::FILE* file) {
                         return std::fwrite(content.data(), 1, content.size(), file) == content.size();
                       });
  if (!written) {
    const std::string text = Formatted(Text(kUnableToWrite, "Unable to write file %s to disk."), name);
    Tell(text, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  ClearModify();
  if (fileName) SetFileName(fileName);
  return true;
}

bool TEditFile::CanClear() {
  if (!IsModified()) return true;
  const std::string text = Formatted(
      Text(kTextChanged, "The text in the %s file has changed.\n\nDo you want to save the changes?"),
      FileName ? FileName : "untitled");
  switch (Tell(text, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return Save();
    case IDNO: return true;
    default: return false;
  }
}

bool TEditFile::CanClose() { return CanClear() && TEditSearch::CanClose(); }

void TEditFile::NewFile() {
  if (!CanClear()) return;
  Clear();
  ClearModify();
  SetFileName(nullptr);
}

bool TEditFile::Open() {
  if (!CanClear()) return false;
  FileData.Flags = kOpenFlags;
  FileData.FileName[0] = '\0';
  return TFileOpenDialog(this, FileData).Execute() == IDOK && Read(FileData.FileName);
}

bool TEditFile::Save() { return FileName ? Write() : SaveAs(); }

bool TEditFile::SaveAs() {
  FileData.Flags = kSaveFlags;
  const std::size_t room = static_cast<std::size_t>(FileData.MaxPath - 1);
  std::strncpy(FileData.FileName, FileName ? FileName : "", room);
  FileData.FileName[room] = '\0';
  return TFileSaveDialog(this, FileData).Execute() == IDOK && Write(FileData.FileName);
}
