#include "platform/controls/common_dialogs/file_dialog.h"

#include <strings.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/controls/common_dialogs/directory_listing.h"
#include "platform/controls/message_box.h"
#include "platform/system/files.h"

namespace {

constexpr const char* kFileDialogTemplate = "FILEOPENORD";

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Joined(const std::vector<std::string>& names, char separator) {
  std::string text;
  for (const auto& name : names) {
    if (!text.empty()) text += separator;
    text += name;
  }
  return text;
}

std::string CurrentDirectory() {
  std::error_code error;
  const auto path = std::filesystem::current_path(error);
  return error ? std::string("/") : path.string();
}

std::string Caption(const OPENFILENAME& ofn, FileDialog::Mode mode) {
  if (ofn.lpstrTitle && *ofn.lpstrTitle) return ofn.lpstrTitle;
  return mode == FileDialog::Mode::Open ? "Open" : "Save As";
}

std::string TemplateName(const OPENFILENAME& ofn) {
  if ((ofn.Flags & OFN_ENABLETEMPLATE) && ofn.lpTemplateName) return ofn.lpTemplateName;
  return kFileDialogTemplate;
}

// Copies text into a buffer of size characters, cut and always terminated.
void CopyCut(const std::string& text, char* buffer, DWORD size) {
  if (!buffer || size == 0) return;
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

}  // namespace

FileDialog::FileDialog(OPENFILENAME& ofn, Mode mode)
    : CommonDialog(ofn.hwndOwner, Caption(ofn, mode), TemplateName(ofn)),
      ofn_(ofn),
      mode_(mode),
      filters_(ParseFileFilter(ofn.lpstrFilter)),
      readOnly_((ofn.Flags & OFN_READONLY) != 0) {
  const int index = static_cast<int>(ofn.nFilterIndex) - 1;
  filterIndex_ = index >= 0 && index < static_cast<int>(filters_.size()) ? index : 0;

  const std::string cwd = CurrentDirectory();
  std::string initialName =
      ofn.lpstrFile ? std::string(ofn.lpstrFile, strnlen(ofn.lpstrFile, ofn.nMaxFile)) : "";
  std::string directory = cwd;
  if (initialName.find_first_of("/\\") != std::string::npos) {
    const std::string path = AbsolutePath(cwd, initialName);
    directory = DirectoryOf(path);
    initialName = NameOf(path);
  }
  if (ofn.lpstrInitialDir && *ofn.lpstrInitialDir) {
    directory = AbsolutePath(cwd, ofn.lpstrInitialDir);
  }
  if (!IsDirectory(directory)) directory = cwd;
  if (HasWildcard(initialName)) {
    typedMask_ = initialName;
    filterIndex_ = -1;
  }
  fileName_ = initialName;
  ChangeDirectory(directory);
}

void FileDialog::TypeFileName(const std::string& text) {
  fileName_ = text;
  selected_.clear();
}

void FileDialog::SelectFilter(int index) {
  if (index < 0 || index >= static_cast<int>(filters_.size())) return;
  filterIndex_ = index;
  typedMask_.clear();
  Refresh();
}

void FileDialog::OpenDirectory(const std::string& name) {
  const std::string path = AbsolutePath(directory_, name);
  if (!IsDirectory(path)) {
    Tell(path + "\nThis folder does not exist.\nCheck the name and try again.",
         MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  ChangeDirectory(path);
}

void FileDialog::SelectFiles(const std::vector<std::string>& names) {
  selected_.clear();
  for (const auto& name : names) {
    if (std::find(files_.begin(), files_.end(), name) == files_.end()) continue;
    if (!multipleSelection()) selected_.clear();
    if (std::find(selected_.begin(), selected_.end(), name) == selected_.end()) {
      selected_.push_back(name);
    }
  }
  fileName_ = Joined(selected_, ' ');
}

void FileDialog::PressOk() {
  if (selected_.size() > 1) {
    if (AcceptSeveral()) End(true);
    return;
  }
  const std::string text = Trimmed(fileName_);
  if (text.empty()) return;
  const std::string path = AbsolutePath(directory_, text);
  if (HasWildcard(text)) {
    // A typed mask filters the list and stays in the name field.
    const std::string folder = DirectoryOf(path);
    if (!IsDirectory(folder)) {
      Tell(folder + "\nThis folder does not exist.\nCheck the name and try again.",
           MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    typedMask_ = NameOf(path);
    filterIndex_ = -1;
    fileName_ = typedMask_;
    ChangeDirectory(folder);
    return;
  }
  if (IsDirectory(path)) {
    fileName_.clear();
    ChangeDirectory(path);
    return;
  }
  if (AcceptSingle(path)) End(true);
}

void FileDialog::ChangeDirectory(const std::string& path) {
  directory_ = path;
  selected_.clear();
  Refresh();
}

void FileDialog::Refresh() {
  directories_ = ListSubdirectories(directory_);
  std::string masks = "*.*";
  if (filterIndex_ >= 0 && filterIndex_ < static_cast<int>(filters_.size())) {
    masks = filters_[static_cast<std::size_t>(filterIndex_)].masks;
  } else if (!typedMask_.empty()) {
    masks = typedMask_;
  }
  files_ = FindFilesByMasks(directory_, masks);
}

bool FileDialog::AcceptSingle(const std::string& typedPath) {
  std::string path = typedPath;
  const std::string folder = DirectoryOf(path);
  if (NameOf(path).empty()) {
    Tell(path + "\nThis is not a valid file name.", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if ((ofn_.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !IsDirectory(ResolvePath(folder))) {
    Tell(folder + "\nThis folder does not exist.\nCheck the name and try again.",
         MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  const bool hasExtension = NameOf(path).find('.') != std::string::npos;
  if (!hasExtension && ofn_.lpstrDefExt && *ofn_.lpstrDefExt &&
      (mode_ == Mode::Save || !FileExists(path))) {
    path += std::string(".") + ofn_.lpstrDefExt;
  }
  const bool exists = FileExists(path);
  // An existing file is returned as it is spelled on disk.
  if (exists) path = ResolvePath(path);
  const std::string name = NameOf(path);
  if (mode_ == Mode::Open && !exists) {
    if (ofn_.Flags & OFN_FILEMUSTEXIST) {
      Tell(name + "\nThis file does not exist.\nCheck the name and try again.",
           MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    if ((ofn_.Flags & OFN_CREATEPROMPT) &&
        Tell(name + " does not exist.\nCreate the file?", MB_YESNO | MB_ICONQUESTION) != IDYES) {
      return false;
    }
  }
  if (mode_ == Mode::Save && exists && (ofn_.Flags & OFN_OVERWRITEPROMPT) &&
      Tell(name + " already exists.\nReplace it?", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
    return false;
  }
  const std::size_t offset = path.find_last_of('/') + 1;
  return WriteResult(path, offset, name);
}

bool FileDialog::AcceptSeveral() {
  for (const auto& name : selected_) {
    if ((ofn_.Flags & OFN_FILEMUSTEXIST) && !FileExists(JoinPath(directory_, name))) {
      Tell(name + "\nThis file does not exist.\nCheck the name and try again.",
           MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
  }
  const char separator = (ofn_.Flags & OFN_EXPLORER) ? '\0' : ' ';
  std::string text = directory_;
  for (const auto& name : selected_) text += separator + name;
  // The zero-separated form ends with an empty name.
  if (separator == '\0') text += '\0';
  return WriteResult(text, directory_.size() + 1, selected_.front());
}

bool FileDialog::WriteResult(const std::string& text, std::size_t offset, const std::string& name) {
  const std::size_t needed = text.size() + 1;
  if (needed > ofn_.nMaxFile) {
    // The caller learns the size it needs and may call again.
    if (ofn_.nMaxFile >= sizeof(WORD)) {
      const WORD size = static_cast<WORD>(std::min<std::size_t>(needed, 0xFFFF));
      std::memcpy(ofn_.lpstrFile, &size, sizeof size);
    }
    SetCommDlgExtendedError(FNERR_BUFFERTOOSMALL);
    End(false);
    return false;
  }
  std::memcpy(ofn_.lpstrFile, text.data(), text.size());
  ofn_.lpstrFile[text.size()] = '\0';
  ofn_.nFileOffset = static_cast<WORD>(offset);
  const std::size_t dot = name.find_last_of('.');
  const bool single = selected_.size() <= 1;
  ofn_.nFileExtension =
      single && dot != std::string::npos ? static_cast<WORD>(offset + dot + 1) : WORD{0};
  CopyCut(name, ofn_.lpstrFileTitle, ofn_.nMaxFileTitle);
  ofn_.nFilterIndex = filterIndex_ >= 0 ? static_cast<DWORD>(filterIndex_ + 1) : 0;
  ofn_.Flags &= ~(OFN_READONLY | OFN_EXTENSIONDIFFERENT);
  if (readOnly_ && readOnlyShown()) ofn_.Flags |= OFN_READONLY;
  if (single && ofn_.lpstrDefExt && *ofn_.lpstrDefExt &&
      (dot == std::string::npos || strcasecmp(name.c_str() + dot + 1, ofn_.lpstrDefExt) != 0)) {
    ofn_.Flags |= OFN_EXTENSIONDIFFERENT;
  }
  return true;
}
