#include "platform/framework/event_handler.h"

namespace {

bool SameEvent(const TResponseTableEntry& entry, const TEventInfo& info) {
  return entry.Kind == info.Kind && entry.Msg == info.Msg && entry.Id == info.Id;
}

}  // namespace

bool TEventHandler::Find(TEventInfo&, TEqualOperator) { return false; }

LRESULT TEventHandler::Dispatch(const TEventInfo& info, WPARAM wParam, LPARAM lParam) {
  return info.Entry->Dispatcher(info.Object, wParam, lParam);
}

bool TEventHandler::SearchEntries(const TResponseTableEntry* entries, TEventInfo& info,
                                  TEqualOperator equal, void* object) {
  for (const TResponseTableEntry* e = entries; e->Dispatcher != nullptr; ++e) {
    if (equal ? equal(*e, info) : SameEvent(*e, info)) {
      info.Entry = e;
      info.Object = object;
      return true;
    }
  }
  return false;
}
