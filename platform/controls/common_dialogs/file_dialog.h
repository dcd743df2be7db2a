#pragma once
// The file-open and file-save dialog: a name field, the files of the current
// directory that match the chosen filter, the directory list, the filter
// list and the read-only check box. Typing a mask filters the list; typing a
// directory (or double-clicking one) moves there.

#include <string>
#include <vector>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/file_filter.h"
#include "platform/controls/common_dialogs/open_file_name.h"

class FileDialog : public CommonDialog {
 public:
  enum class Mode { Open, Save };
  FileDialog(OPENFILENAME& ofn, Mode mode);

  Mode mode() const { return mode_; }
  const std::string& directory() const { return directory_; }
  const std::vector<std::string>& directories() const { return directories_; }
  const std::vector<std::string>& files() const { return files_; }
  const std::vector<FileFilter>& filters() const { return filters_; }
  int filterIndex() const { return filterIndex_; }  // into filters(); -1: a typed mask
  const std::string& fileName() const { return fileName_; }
  bool multipleSelection() const { return (ofn_.Flags & OFN_ALLOWMULTISELECT) != 0; }
  bool readOnlyShown() const { return (ofn_.Flags & OFN_HIDEREADONLY) == 0; }
  bool readOnly() const { return readOnly_; }

  void TypeFileName(const std::string& text);
  void SelectFilter(int index);
  // A name of directories() (".." goes up) or a path of any directory.
  void OpenDirectory(const std::string& name);
  // Clicks in the file list; several only where multiple selection is on.
  void SelectFiles(const std::vector<std::string>& names);
  void CheckReadOnly(bool checked) { readOnly_ = checked; }
  void PressOk() override;

 protected:
  void ShowIn(HWND dialog) override;
  void Command(HWND dialog, int id, int code) override;

 private:
  void ChangeDirectory(const std::string& path);
  void Refresh();
  bool AcceptSingle(const std::string& path);
  bool AcceptSeveral();
  bool WriteResult(const std::string& text, std::size_t offset, const std::string& name);

  OPENFILENAME& ofn_;
  Mode mode_;
  std::vector<FileFilter> filters_;
  int filterIndex_ = 0;
  std::string typedMask_;
  std::string directory_;
  std::vector<std::string> directories_;
  std::vector<std::string> files_;
  std::string fileName_;
  std::vector<std::string> selected_;
  bool readOnly_ = false;
  // What the window's lists hold, so they are refilled only when it changes.
  std::vector<std::string> shownFiles_;
  std::vector<std::string> shownDirectories_;
  bool filtersShown_ = false;
};
