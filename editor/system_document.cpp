#include "editor/system_document.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/system/report_sink.h"

TSystemDocument::TSystemDocument() = default;

TSystemDocument::~TSystemDocument() {
  for (TDocumentSubscription* s : subscriptions_) s->document_ = nullptr;
}

void TSystemDocument::Subscribe(TDocumentSubscription* subscription) {
  // Behind every subscription of its place in the order or an earlier one.
  const auto later = std::find_if(
      subscriptions_.begin(), subscriptions_.end(),
      [&](const TDocumentSubscription* s) { return s->order_ > subscription->order_; });
  subscriptions_.insert(later, subscription);
}

void TSystemDocument::Unsubscribe(TDocumentSubscription* subscription) {
  std::erase(subscriptions_, subscription);
}

void TSystemDocument::Rebuild() {
  system_.EnsureEditData();
  system_.BuildElements();
}

void TSystemDocument::Notify(TDocumentChange::Kind kind, const STRING& label) {
  system_.BumpRevision();
  const TDocumentChange change{kind, label, system_.Revision()};
  // A view told may end its own or another's subscription, or add one: each
  // is told only while it is still subscribed, and the new ones next time.
  const std::vector<TDocumentSubscription*> told = subscriptions_;
  for (TDocumentSubscription* s : told)
    if (std::find(subscriptions_.begin(), subscriptions_.end(), s) != subscriptions_.end() &&
        s->notify_)
      s->notify_(change);
}

bool TSystemDocument::Apply(const TChangeFunction& change, const STRING& label) {
  // A change may be refused half way: the copy puts the system back whole,
  // selection, configuration and revision included.
  const TSystemImage before(system_);
  if (!change(system_)) {
    system_ = before;
    return false;
  }
  Rebuild();
  // An edit that changed nothing the file holds is no step: Undo would do
  // nothing visible and the step ahead would be lost for Redo.
  if (undo_.SaveUndoStep(system_, label, kSkipUnchangedStep) == kUndoStepUnchanged &&
      system_.CurrentConfiguration == before.CurrentConfiguration)
    return true;
  system_.Modified = 1;
  Notify(TDocumentChange::Kind::Edit, label);
  return true;
}

void TSystemDocument::ChangeEditingState(const std::function<void(TSystemImage&)>& change) {
  [[maybe_unused]] const std::uint64_t revision = system_.Revision();
  [[maybe_unused]] const int surfaces = system_.Count();
  change(system_);
  assert(system_.Revision() == revision && system_.Count() == surfaces &&
         "an editing-state change must leave the design alone");
}

void TSystemDocument::ChangeSelection(
    const std::function<void(TSystemImage&, TEditorSelection&)>& change) {
  ChangeEditingState([&](TSystemImage& s) { change(s, selection_); });
}

bool TSystemDocument::Apply(const TSelectionChangeFunction& change, const STRING& label) {
  TEditorSelection selection = selection_;
  if (!Apply([&](TSystemImage& s) { return change(s, selection); }, label)) return false;
  selection_ = selection;
  return true;
}

bool TSystemDocument::Restore(const TSelectionChangeFunction& change) {
  TEditorSelection selection = selection_;
  if (!Restore([&](TSystemImage& s) { return change(s, selection); })) return false;
  selection_ = selection;
  return true;
}

void TSystemDocument::Clear() {
  system_.Clear();
  selection_.Forget();
}

void TSystemDocument::ForgetUndoSteps() { undo_.Forget(); }

int TSystemDocument::RecordStep(const STRING& label) { return undo_.SaveUndoStep(system_, label); }

int TSystemDocument::Save(const char* fileName) {
  const STRING name = fileName ? STRING(fileName) : system_.Name;
  if (!system_.Write(name.c_str())) return 0;
  system_.Name = name;
  system_.Modified = 0;
  return 1;
}

bool TSystemDocument::Restore(const TChangeFunction& change) {
  // As for Apply: a refused change leaves nothing behind.
  const TSystemImage before(system_);
  if (!change(system_)) {
    system_ = before;
    return false;
  }
  Rebuild();
  Notify(TDocumentChange::Kind::Restore, STRING());
  return true;
}

int TSystemDocument::Open(const char* fileName) {
  const std::uint64_t revision = system_.Revision();
  const int read = system_.Read(fileName, 1);
  // A file read replaces the surfaces, also one whose system cannot be
  // prepared; a refused one leaves them and the selection as they were.
  if (system_.Revision() != revision) selection_.Forget();
  if (!read || system_.Count() == 0) return 0;
  undo_.UndoCounter = 0;
  undo_.RedoLimit = 0;
  Rebuild();
  undo_.SaveUndoStep(system_, STRING());
  system_.Modified = 0;
  Notify(TDocumentChange::Kind::Open, STRING());
  return 1;
}

bool TSystemDocument::RestoreStep(int slot) {
  // A step replaces every surface, but the user's selection of elements
  // should survive it.
  const std::vector<int> marks = system_.ElementMarks();
  if (!undo_.RestoreUndoStep(system_, slot)) return false;
  system_.PutElementMarks(marks);
  selection_.Forget();
  return true;
}

bool TSystemDocument::Undo() {
  system_.StoreConfiguration(-1);
  if (!RestoreStep(-1)) return false;
  Notify(TDocumentChange::Kind::Undo, STRING());
  return true;
}

bool TSystemDocument::Redo() {
  ++undo_.UndoCounter;
  if (undo_.UndoCounter >= undo_.RedoLimit) {
    --undo_.UndoCounter;
    ReportBeep(kSimpleBeep);
    return false;
  }
  const int slot = undo_.NStepUndoMax > 0 ? undo_.UndoCounter % undo_.NStepUndoMax : 0;
  if (!RestoreStep(slot)) {
    --undo_.UndoCounter;
    return false;
  }
  Notify(TDocumentChange::Kind::Redo, STRING());
  return true;
}

TDocumentSubscription::TDocumentSubscription(TSystemDocument& document, TNotify notify,
                                             TRefreshOrder order) {
  Subscribe(document, std::move(notify), order);
}

void TDocumentSubscription::Subscribe(TSystemDocument& document, TNotify notify,
                                      TRefreshOrder order) {
  Reset();
  document_ = &document;
  notify_ = std::move(notify);
  order_ = order;
  document.Subscribe(this);
}

TDocumentSubscription::~TDocumentSubscription() { Reset(); }

void TDocumentSubscription::Reset() {
  if (document_) document_->Unsubscribe(this);
  document_ = nullptr;
}
