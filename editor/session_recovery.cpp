// After a run that was killed its undo snapshots are still there: the next
// start offers to restore the newest one.
#include "editor/optical_editor.h"
#include "editor/session_files.h"
#include "platform/controls/message_box.h"

bool TOpticalEditor::RecoverAbortedSession() {
  const std::vector<std::string> snapshots = ListUndoSnapshots(EditorTemporaryDirectory());
  if (snapshots.empty()) return false;
  if (::MessageBox(HWindow,
                   "     The previous session was aborted.\nDo you want to restore the previous session?",
                   "Warning", MB_YESNO | MB_ICONINFORMATION) != IDYES)
    return false;
  const std::string newest = NewestSnapshot(snapshots);
  if (newest.empty() || !LoadSystem(newest, 0, 0)) return false;
  // The restored work is not in its file yet: it waits, modified, for the
  // user to save it.
  document_.ChangeEditingState([](TSystemImage& s) { s.Modified = 1; });
  return true;
}
