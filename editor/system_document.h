#pragma once
// TSystemDocument: the edited system and everything that goes with editing
// it. It owns the TSystemImage with its marks, and beside it what the user
// picked (TEditorSelection), the ring of undo snapshots (TUndoRing) and the
// view options the settings file keeps (TEditorViewState); every change of
// the system goes through Apply, which rebuilds the elements, records the
// undo step, moves the revision on, marks the system modified and tells
// each subscribed view once, in the editor's refresh order. Nothing else
// reaches the system mutably: windows that edit over time work on a copy of
// their own (a draft) and hand it over through Apply. Views subscribe
// through a TDocumentSubscription they hold, which ends with them: no
// notification reaches a view that is gone, also when a view closes another
// while being told.

#include <cstdint>
#include <functional>
#include <vector>

#include "editor/document_subscription.h"
#include "editor/editor_selection.h"
#include "editor/editor_view_state.h"
#include "editor/undo_ring.h"
#include "foundation/string_class.h"
#include "optics/image/system_image.h"

class TSystemDocument {
 public:
  // Makes its change of the system and returns true; false refuses it (a
  // failed check, a question answered No).
  using TChangeFunction = std::function<bool(TSystemImage&)>;
  // A change that also changes what the user picked (a deletion or a move
  // of the selection, an insertion that ends it).
  using TSelectionChangeFunction = std::function<bool(TSystemImage&, TEditorSelection&)>;

  TSystemDocument();
  ~TSystemDocument();
  TSystemDocument(const TSystemDocument&) = delete;
  TSystemDocument& operator=(const TSystemDocument&) = delete;

  const TSystemImage& System() const { return system_; }
  // The system's revision, which every change the views are told of moves on.
  std::uint64_t Revision() const { return system_.Revision(); }

  // Runs the change. Accepted: the edit data and elements are rebuilt, the
  // undo step is saved under the label, the revision moves on, the system
  // is marked modified and every view is told; true. An accepted change
  // that leaves the system as the undo step now shown holds it records no
  // step, keeps the modified flag and tells nobody; true.
  // Refused: no undo step, no notification, and the system is put back as
  // it was, also when the change had begun on it; false.
  bool Apply(const TChangeFunction& change, const STRING& label);
  // A change that puts back a state the undo ring already holds (Cancel of
  // the properties folder): as Apply, without the undo step and without
  // marking the system modified.
  bool Restore(const TChangeFunction& change);
  // As Apply and Restore, the change given a copy of the selection, which
  // replaces the document's when the change is accepted.
  bool Apply(const TSelectionChangeFunction& change, const STRING& label);
  bool Restore(const TSelectionChangeFunction& change);

  // How the editor shows the system; changed in place, nobody is told (the
  // caller redraws what it showed).
  const TEditorViewState& ViewState() const { return view_; }
  void ChangeViewState(const std::function<void(TEditorViewState&)>& change) { change(view_); }

  // The undo steps: how many the ring holds, which is shown, their names.
  // A change of the ring (its size, as the settings give it) leaves the
  // system alone; the steps themselves come from Apply, RecordStep and Open.
  const TUndoRing& UndoRing() const { return undo_; }
  void ChangeUndoRing(const std::function<void(TUndoRing&)>& change) { change(undo_); }

  // The editing state kept in the system beside the design: the marks of
  // elements and surfaces, the drawing extents, the file name, the modified
  // flag and the view's beam set. The change runs on the
  // system in place: no undo step, the revision stays, nobody is told (the
  // caller redraws what it showed). It must leave the design as it was.
  void ChangeEditingState(const std::function<void(TSystemImage&)>& change);

  // What the user picked: whether there is a selection, the element and
  // surface hit, the drag origin. Its operations change the system's marks
  // with it, so a change of the selection is given both, and is an
  // editing-state change of the system otherwise. New, opened and undone
  // systems start with nothing selected.
  const TEditorSelection& Selection() const { return selection_; }
  void ChangeSelection(const std::function<void(TSystemImage&, TEditorSelection&)>& change);

  // Forgets every undo step (the ring's counters and names; the snapshot
  // files are the editor's to delete).
  void ForgetUndoSteps();
  // Records the system as it stands as an undo step under the label, also
  // when the step shown holds the same: the first step of a loaded or new
  // system (empty label), the start of an animation. Nobody is told; non-zero
  // when it was saved.
  int RecordStep(const STRING& label = STRING());

  // Empties the system (TSystemImage::Clear), as a new system begins and the
  // editor ends: no undo step, nobody is told.
  void Clear();

  // Reads the system file into the system and records it as the first undo
  // step, with an empty name; the views are told. 0 when it cannot be read.
  int Open(const char* fileName);
  // Writes the system as the user's file fileName (null: its own name).
  // Written: the system takes that name and is no longer modified; 1. Else
  // nothing changes; 0.
  int Save(const char* fileName = nullptr);

  // One step back or forward through the undo ring; the elements keep their
  // selection marks, nothing stays selected. A beep and false when there is
  // no such step.
  bool Undo();
  bool Redo();

 private:
  friend class TDocumentSubscription;
  void Subscribe(TDocumentSubscription* subscription);
  void Unsubscribe(TDocumentSubscription* subscription);
  void Rebuild();
  void Notify(TDocumentChange::Kind kind, const STRING& label);
  // Steps the ring to slot (-1: one step back) keeping the elements' marks.
  bool RestoreStep(int slot);

  TSystemImage system_;
  TEditorSelection selection_;
  TEditorViewState view_;
  TUndoRing undo_;
  std::vector<TDocumentSubscription*> subscriptions_;
};
