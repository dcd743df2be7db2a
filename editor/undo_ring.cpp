#include "editor/undo_ring.h"

#include <cstdio>
#include <optional>
#include <string>

#include "optics/image/file_bytes.h"
#include "optics/image/system_image.h"
#include "platform/system/files.h"
#include "platform/system/report_sink.h"
#include "platform/system/temporary_directory.h"

namespace {

int Slot(int counter, int slots) {
  return slots > 0 ? counter % slots : 0;
}

// Each file read whole in one go: a snapshot is a few kilobytes, and a
// comparison character by character through a stream costs more than the
// reading.
bool SameFileContent(const std::string& a, const std::string& b) {
  const std::optional<std::string> first = ReadFileBytes(a);
  if (!first) return false;
  const std::optional<std::string> second = ReadFileBytes(b);
  return second && *first == *second;
}

}  // namespace

std::string TUndoRing::UndoFileName(int slot) const {
  const std::string directory = TemporaryDirectory();
  if (directory.empty()) return {};
  // Slot -1 is where a new snapshot is written before it takes its place;
  // its name stays out of the recovery's "Undo*.os".
  if (slot < 0) return directory + "/~undo.tmp";
  return directory + "/Undo" + std::to_string(slot) + ".os";
}

void TUndoRing::Forget() {
  UndoCounter = 0;
  RedoLimit = 0;
  UndoLabels.Allocate(NStepUndoMax, 1);
}

int TUndoRing::SaveUndoStep(TSystemImage& system, STRING label, int mode) {
  system.StoreConfiguration(-1);
  const int current = system.CurrentConfiguration;
  system.ApplyConfiguration(0);
  const int coord = system.Info.Coord;
  const int slot = Slot(UndoCounter + 1, NStepUndoMax);
  const std::string fileName = UndoFileName(slot);
  // The snapshot is written beside the ring first: one that repeats the step
  // now shown must not cost the step ahead that its slot may still hold.
  const std::string next = fileName.empty() ? std::string() : UndoFileName(-1);
  system.Info.Coord = 1;
  // A snapshot serves Undo and the recovery after the program died, both on
  // this machine's running system: atomic replacement is all it needs.
  const int written = next.empty() ? 0 : system.Write(next.c_str(), TSystemFileUse::Scratch);
  system.Info.Coord = coord;
  system.ApplyConfiguration(current);
  if (written && mode == kSkipUnchangedStep && UndoCounter >= 1 &&
      SameFileContent(next, UndoFileName(Slot(UndoCounter, NStepUndoMax)))) {
    RemoveFile(next);
    return kUndoStepUnchanged;
  }
  if (!written || std::rename(next.c_str(), fileName.c_str()) != 0) {
    if (!next.empty()) RemoveFile(next);
    // The ring keeps its last good step, so Undo still finds what it shows.
    const std::string text = "The undo step \"" + label + "\" could not be saved:\n" +
                             (fileName.empty() ? std::string("no temporary directory") : fileName);
    ReportWarning(text, "Warning");
    return 0;
  }
  ++UndoCounter;
  if (UndoLabels.Count() <= slot) UndoLabels.Resize(NStepUndoMax, 1);
  if (slot < UndoLabels.Count()) UndoLabels[slot] = label;
  RedoLimit = UndoCounter + 1;
  return kUndoStepSaved;
}

int TUndoRing::RestoreUndoStep(TSystemImage& system, int slot) {
  const int current = system.CurrentConfiguration;
  system.ApplyConfiguration(0);
  const bool undo = slot < 0;
  if (undo) {
    --UndoCounter;
    slot = Slot(UndoCounter, NStepUndoMax);
  }
  if (UndoCounter < 1 || UndoCounter < RedoLimit - NStepUndoMax) {
    if (undo) ++UndoCounter;
    system.ApplyConfiguration(current);
    ReportBeep(kSimpleBeep);
    return 0;
  }
  // Read into a scratch system first: a snapshot that cannot be read must
  // not cost the system being edited.
  TSystemImage snapshot;
  const std::string fileName = UndoFileName(slot);
  if (fileName.empty() || !snapshot.Read(fileName.c_str(), 2)) {
    if (undo) ++UndoCounter;
    system.ApplyConfiguration(current);
    ReportBeep(kSimpleBeep);
    return 0;
  }
  const int coord = system.Info.Coord;
  system.TakeSystem(snapshot);
  system.Info.Coord = coord;
  system.ApplyConfiguration(current);
  return 1;
}
