#pragma once
// Message boxes answered by their default button and written down, so a
// test reads what the user would have been told.

#include <gtest/gtest.h>

#include <string>

#include "platform/controls/message_box.h"

class MessageLog {
 public:
  MessageLog() {
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      text += r.caption + ": " + r.text + "\n";
      if (r.caption == "Video Compression" && cancelCompressor > 0) {
        --cancelCompressor;
        return IDCANCEL;
      }
      return MessageBoxDefaultAnswer(r.type);
    });
  }
  ~MessageLog() { SetMessageBoxAnswerer({}); }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;
  // Everything told so far, emptied.
  std::string Take() {
    std::string t;
    t.swap(text);
    return t;
  }

  std::string text;
  int cancelCompressor = 0;  // the next n compressor choices are cancelled
};
