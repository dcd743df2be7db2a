// The recent files at the end of the File menu, and closing the editor: the
// close check, the close request, Exit and the removal of the run's
// temporary files.
#include <cstdio>

#include "editor/editor_clipboard.h"
#include "editor/session_files.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/optical_editor.h"
#include "foundation/path_utilities.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/win/message_queue.h"

namespace {

constexpr int kMenuItemsSearched = 20;
constexpr int kItemsRemoved = 10;
constexpr int kRecentShown = 5;
constexpr const char* kSystemCopy = "~~system.tmp";
constexpr const char* kPrintFile = "print.tmp";

int Count(const Mem<STRING>& list) { return list.Count(); }

}  // namespace

void TOpticalEditor::UpdateRecentFiles() {
  HMENU file = FileMenu();
  if (!file) return;
  int exitAt = -1;
  for (int i = 0; i < kMenuItemsSearched && exitAt < 0; ++i)
    if (::GetMenuItemID(file, i) == CM_EXIT) exitAt = i;

  const std::string current = System().Name.c_str();
  for (int i = Count(recentFiles_) - 1; i >= 0; --i)
    if (!current.empty() && recentFiles_[i].c_str() == current) recentFiles_.Delete(i);
  for (int i = 0; i + 1 < Count(recentFiles_) && !recentFiles_[i].empty(); ++i)
    for (int j = Count(recentFiles_) - 1; j > i; --j)
      if (recentFiles_[j] == recentFiles_[i]) recentFiles_.Delete(j);

  if (exitAt >= 0)
    for (int k = 0; k < kItemsRemoved; ++k) ::DeleteMenu(file, static_cast<UINT>(exitAt), MF_BYPOSITION);
  ::AppendMenu(file, MF_STRING, CM_EXIT, "&Exit");
  int shown = 0;
  while (shown < kRecentShown && shown < Count(recentFiles_) && !recentFiles_[shown].empty()) ++shown;
  if (shown == 0) return;
  ::AppendMenu(file, MF_SEPARATOR, 0, nullptr);
  for (int i = 0; i < shown; ++i) {
    char text[600];
    std::snprintf(text, sizeof text, "&%d %s", i + 1, recentFiles_[i].c_str());
    ::AppendMenu(file, MF_STRING, static_cast<UINT_PTR>(CM_RECENT_FILE_FIRST + i), text);
  }
}

void TOpticalEditor::CmOpenRecent(WPARAM id) {
  const int k = static_cast<int>(id) - CM_RECENT_FILE_FIRST;
  if (k < 0 || k >= Count(recentFiles_) || recentFiles_[k].empty()) return;
  if (!files_.AskToSave()) return;
  const std::string previous = System().Name.c_str();
  const std::string path = recentFiles_[k].c_str();
  if (!files_.LoadSystem(path, 1, 0)) {
    // The system being edited stays as it is, unsaved edits included: it is
    // not read back from its file.
    ::MessageBox(HWindow, ("System '" + path + "' does not exist!").c_str(), "Warning",
                 MB_OK | MB_ICONINFORMATION);
    recentFiles_.Delete(k);
    UpdateRecentFiles();
    return;
  }
  document_.ChangeEditingState([&](TSystemImage& s) { s.Name = path.c_str(); });
  recentFiles_.Delete(k);
  if (SameFileName(previous, UntitledSystemPath()))
    DeleteFileIfExists(previous);
  else if (!previous.empty())
    recentFiles_.Insert(0, STRING(previous.c_str()));
  UpdateRecentFiles();
  document_.ChangeEditingState([](TSystemImage& s) { s.ComputeBounds(); });
  CmRefresh();
}

bool TOpticalEditor::CanClose() {
  if (analyses_.AnimationRunning()) {
    ::MessageBox(HWindow, "You should complete animated process!", "Warning", MB_OK | MB_ICONINFORMATION);
    return false;
  }
  return files_.AskToSave();
}

void TOpticalEditor::EvClose() {
  if (!CanClose() || !live_) return;
  WriteEditorSettings();
  document_.ChangeEditingState([](TSystemImage& s) { s.Modified = 0; });
  DeleteSessionFiles();
  DeleteFileIfExists(JoinPath(EditorTemporaryDirectory(), kPrintFile));
  ClearEditorClipboard();
  TDecoratedFrame::EvClose();
}

void TOpticalEditor::CmExit() {
  if (!CanClose()) return;
  WriteEditorSettings();
  PostMessage(WM_CLOSE, 0, 0);
}

void TOpticalEditor::DeleteSessionFiles() {
  const std::string temporary = EditorTemporaryDirectory();
  if (!temporary.empty()) {
    for (const std::string& snapshot : ListUndoSnapshots(temporary)) DeleteFileIfExists(snapshot);
    DeleteFileIfExists(JoinPath(temporary, kSystemCopy));
  }
  document_.ForgetUndoSteps();
}
