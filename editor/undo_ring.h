#pragma once
// TUndoRing: undo and redo over whole snapshots of the edited system. After
// every editing command the complete system is written as an ordinary
// system file into a ring of numbered files in the program's private
// temporary directory; Undo and Redo read one of them back. Step n lives in
// slot n modulo NStepUndoMax. Each snapshot is self-contained (absolute
// coordinates and its configuration sections), so an aborted session can be
// recovered from the newest one.

#include <string>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "optics/image/optics_image_fwd.h"

// SaveUndoStep's modes and results.
constexpr int kSaveEveryStep = 0, kSkipUnchangedStep = 1;
constexpr int kUndoStepSaved = 1, kUndoStepUnchanged = 2;

class TUndoRing {
 public:
  // Writes the whole system into the next slot of the ring: kUndoStepSaved.
  // A snapshot that cannot be written is reported and the ring does not
  // advance: 0. With kSkipUnchangedStep a snapshot equal, byte for byte, to
  // the step now shown is dropped and the ring keeps its steps ahead too:
  // kUndoStepUnchanged. The system's current configuration is stored first.
  int SaveUndoStep(TSystemImage& system, STRING label, int mode = kSaveEveryStep);
  // slot < 0: one step back; else the slot the caller advanced the counter to.
  // The system takes the snapshot's design; its name, beams and coordinate
  // mode stay, the selection is cleared. 0 with a beep when the ring no
  // longer holds the step or its snapshot cannot be read; the system and the
  // counter are then unchanged.
  int RestoreUndoStep(TSystemImage& system, int slot);
  // "<temporary directory>/Undo<slot>.os"; slot -1: the new snapshot's
  // scratch name.
  std::string UndoFileName(int slot) const;
  // Forgets every step: the counters and the names (the files stay).
  void Forget();

  int NStepUndoMax = 10;
  int UndoCounter = 0;     // step now shown; 0 before the first snapshot
  int RedoLimit = 0;       // one past the newest step saved
  Mem<STRING> UndoLabels;  // label of each ring slot
};
