#pragma once
// Acting as the user of a common dialog: the test's script runs when the
// dialog opens, and message boxes it raises are answered from a list and
// recorded.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/message_box.h"

template <typename Dialog>
class ScriptedUser {
 public:
  explicit ScriptedUser(std::function<void(Dialog&)> script) {
    SetCommonDialogAnswerer([this, script](CommonDialog& dialog) {
      ++opened;
      captions.push_back(dialog.caption());
      auto* typed = dynamic_cast<Dialog*>(&dialog);
      ASSERT_NE(typed, nullptr) << "unexpected dialog " << dialog.caption();
      script(*typed);
    });
    SetMessageBoxAnswerer([this](const MessageBoxRequest& request) {
      messages.push_back(request.text);
      if (answers.empty()) return MessageBoxDefaultAnswer(request.type);
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  ~ScriptedUser() {
    SetCommonDialogAnswerer({});
    SetMessageBoxAnswerer({});
  }
  ScriptedUser(const ScriptedUser&) = delete;
  ScriptedUser& operator=(const ScriptedUser&) = delete;

  int opened = 0;
  std::vector<std::string> captions;
  std::vector<std::string> messages;
  std::deque<int> answers;  // buttons for the message boxes, in order
};
