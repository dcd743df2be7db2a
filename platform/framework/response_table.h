#pragma once
// The macros that declare and define a class's response table:
//
//   class TMyDialog : public TDialog {
//     ...
//     DECLARE_RESPONSE_TABLE(TMyDialog);
//   };
//   DEFINE_RESPONSE_TABLE1(TMyDialog, TDialog)
//     EV_COMMAND(IDOK, CmOk),
//     EV_COMMAND_ENABLE(CM_SAVE, CeSave),
//     EV_CHILD_NOTIFY(IDC_LIST, LBN_SELCHANGE, ListChanged),
//     EV_WM_PAINT,
//   END_RESPONSE_TABLE;
//
// The entries are made inside the class's Find, so handlers may be private.
// Entries for window messages (EV_WM_...) are in window_events.h.

#include "platform/framework/event_handler.h"

class TCommandEnabler;

#define DECLARE_RESPONSE_TABLE(cls) \
 public:                            \
  bool Find(TEventInfo& info, TEqualOperator equal = nullptr) override

#define RUV_RESPONSE_TABLE_BEGIN(cls, next_tables)          \
  bool cls::Find(TEventInfo& info, TEqualOperator equal) {  \
    using TMyClass = cls;                                   \
    auto next = [&]() -> bool { return next_tables; };      \
    static const TResponseTableEntry entries[] = {

// A table with no base table to fall back to.
#define DEFINE_RESPONSE_TABLE(cls) RUV_RESPONSE_TABLE_BEGIN(cls, ((void)info, (void)equal, false))
#define DEFINE_RESPONSE_TABLE1(cls, base) RUV_RESPONSE_TABLE_BEGIN(cls, this->base::Find(info, equal))
#define DEFINE_RESPONSE_TABLE2(cls, base1, base2) \
  RUV_RESPONSE_TABLE_BEGIN(cls, this->base1::Find(info, equal) || this->base2::Find(info, equal))

#define END_RESPONSE_TABLE                                                                   \
  {TEventKind::Message, 0, 0, nullptr}};                                                     \
  return SearchEntries(entries, info, equal, static_cast<void*>(this)) || next();            \
  }                                                                                          \
  static_assert(true)

#define RUV_HANDLER(call)                                             \
  [](void* object, [[maybe_unused]] WPARAM wParam,                    \
     [[maybe_unused]] LPARAM lParam) -> LRESULT {                     \
    [[maybe_unused]] TMyClass* self = static_cast<TMyClass*>(object); \
    call;                                                             \
  }

// A menu, accelerator or button command: void method().
#define EV_COMMAND(id, method) \
  {TEventKind::Command, 0, static_cast<UINT>(id), RUV_HANDLER(self->method(); return 0)}
// The same for a range of commands sharing a handler: void method(WPARAM id).
#define EV_COMMAND_AND_ID(id, method) \
  {TEventKind::Command, 0, static_cast<UINT>(id), RUV_HANDLER(self->method(wParam); return 0)}
// Asks whether a command is available: void method(TCommandEnabler&).
#define EV_COMMAND_ENABLE(id, method)                        \
  {TEventKind::CommandEnable, 0, static_cast<UINT>(id),      \
   RUV_HANDLER(self->method(*reinterpret_cast<TCommandEnabler*>(lParam)); return 0)}
// A notification of the child control id, handled by its parent: void method().
#define EV_CHILD_NOTIFY(id, code, method)                                   \
  {TEventKind::ChildNotify, static_cast<UINT>(code), static_cast<UINT>(id), \
   RUV_HANDLER(self->method(); return 0)}
// The same with the notification code: void method(UINT code).
#define EV_CHILD_NOTIFY_AND_CODE(id, code, method)                          \
  {TEventKind::ChildNotify, static_cast<UINT>(code), static_cast<UINT>(id), \
   RUV_HANDLER(self->method(static_cast<UINT>(wParam)); return 0)}
// A notification handled by the control that sends it: void method().
#define EV_NOTIFY_AT_CHILD(code, method) \
  {TEventKind::NotifyAtChild, static_cast<UINT>(code), 0, RUV_HANDLER(self->method(); return 0)}
// Any message, uncracked: LRESULT method(WPARAM, LPARAM).
#define EV_MESSAGE(msg, method) \
  {TEventKind::Message, static_cast<UINT>(msg), 0, RUV_HANDLER(return self->method(wParam, lParam))}
