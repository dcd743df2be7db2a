#pragma once
// The question put to response tables before a menu pops up or a tool bar
// is refreshed: is this command available, checked, and under what text?
// An enabler handler answers by calling Enable, SetCheck or SetText; the
// menu or gadget then shows the answer.

#include <optional>
#include <string>

#include "platform/win/types.h"

class TCommandEnabler {
 public:
  enum { Unchecked = 0, Checked = 1, Indeterminate = 2 };

  explicit TCommandEnabler(UINT id, HWND receiver = nullptr) : Id(id), Receiver(receiver) {}
  virtual ~TCommandEnabler() = default;

  UINT GetId() const { return Id; }
  HWND GetReceiver() const { return Receiver; }

  virtual void Enable(bool enable = true) {
    Enabled = enable;
    Handled = true;
  }
  virtual void SetCheck(int state) {
    CheckState = state;
    Handled = true;
  }
  virtual void SetText(const char* text) {
    Text = text ? text : "";
    Handled = true;
  }

  bool GetHandled() const { return Handled; }
  bool IsEnabled() const { return Enabled; }
  std::optional<int> GetCheck() const { return CheckState; }
  const std::optional<std::string>& GetText() const { return Text; }

 private:
  UINT Id;
  HWND Receiver;
  bool Handled = false;
  bool Enabled = true;
  std::optional<int> CheckState;
  std::optional<std::string> Text;
};
