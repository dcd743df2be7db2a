#pragma once
// Response tables: each class maps messages, commands, command enablers and
// control notifications to its member functions in a table of its own, and
// its Find searches that table before the table of its base class. A match
// leaves the entry and the object in the event info; Dispatch calls it.

#include "platform/win/types.h"

// What an entry answers to. Commands come from menus, accelerators and
// buttons; enablers are asked whether a command is available; a control's
// notification is offered to the control itself first (AtChild), then to
// its parent (Child).
enum class TEventKind { Message, Command, CommandEnable, ChildNotify, NotifyAtChild };

struct TResponseTableEntry {
  TEventKind Kind;
  UINT Msg;  // message, or notification code for the notify kinds
  UINT Id;   // command or control identifier
  // Calls the member function on the object the table belongs to, with the
  // message's parameters; null ends a table.
  LRESULT (*Dispatcher)(void* object, WPARAM wParam, LPARAM lParam);
};

struct TEventInfo {
  TEventInfo(TEventKind kind, UINT msg, UINT id = 0) : Kind(kind), Msg(msg), Id(id) {}
  TEventKind Kind;
  UINT Msg;
  UINT Id;
  const TResponseTableEntry* Entry = nullptr;  // set by a successful Find
  void* Object = nullptr;                      // the object whose table matched
};

// Decides whether an entry answers an event; the default compares kind,
// message and identifier.
using TEqualOperator = bool (*)(const TResponseTableEntry& entry, const TEventInfo& info);

class TEventHandler {
 public:
  virtual ~TEventHandler() = default;

  // Searches this object's tables, most derived first; true when an entry
  // matched (then info.Entry and info.Object are set).
  virtual bool Find(TEventInfo& info, TEqualOperator equal = nullptr);
  // Calls the entry that Find left in info.
  static LRESULT Dispatch(const TEventInfo& info, WPARAM wParam, LPARAM lParam);

 protected:
  static bool SearchEntries(const TResponseTableEntry* entries, TEventInfo& info,
                            TEqualOperator equal, void* object);
};
