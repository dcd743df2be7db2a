// After a run that was killed its undo snapshots are still in its own
// temporary directory, whose lock nobody holds any more: the next start
// offers to restore the newest of them. The snapshots of a program that
// still runs (another window of the same user) are never offered.
#include "editor/session_files.h"
#include "editor/windows/optical_editor.h"
#include "platform/controls/message_box.h"
#include "platform/system/temporary_directory.h"

bool TOpticalEditor::RecoverAbortedSession() {
  const std::vector<std::string> runs = AbandonedRunDirectories(PrivateTemporaryDirectory());
  std::vector<std::string> snapshots;
  for (const std::string& run : runs) {
    const std::vector<std::string> found = ListUndoSnapshots(run);
    snapshots.insert(snapshots.end(), found.begin(), found.end());
  }
  const auto forget = [&runs] {
    for (const std::string& run : runs) RemoveAbandonedRunDirectory(run);
  };
  if (snapshots.empty()) {
    forget();  // a run that ended cleanly or before its first step
    return false;
  }
  if (::MessageBox(HWindow,
                   "     The previous session was aborted.\nDo you want to restore the previous session?",
                   "Warning", MB_YESNO | MB_ICONINFORMATION) != IDYES) {
    forget();
    return false;
  }
  const std::string newest = NewestSnapshot(snapshots);
  // A snapshot that does not load is kept for another try.
  if (newest.empty() || !files_.LoadSystem(newest, 0, 0)) return false;
  forget();
  // The restored work is not in its file yet: it waits, modified, for the
  // user to save it.
  document_.ChangeEditingState([](TSystemImage& s) { s.Modified = 1; });
  return true;
}
