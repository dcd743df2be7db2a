#include "platform/testing/dialog_scripts.h"

#include <vector>

#include "platform/win/message_queue.h"
#include "platform/win/window.h"

namespace {

struct Entry {
  std::string name;
  DialogScript script;
  int timesLeft = 0;
};

struct Scripts {
  std::vector<Entry> entries;
  int unanswered = 0;
  bool observing = false;
};

Scripts& TheScripts() {
  static Scripts scripts;
  return scripts;
}

std::string ResourceNameOf(HWND dialog) {
  const auto* name = reinterpret_cast<const char*>(GetProp(dialog, kDialogResourceProp));
  return name ? name : "";
}

void OnModalLoop(HWND window) {
  Scripts& s = TheScripts();
  const std::string caption = GetWindowTextString(window);
  const std::string resource = ResourceNameOf(window);
  for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
    if (it->name != caption && (resource.empty() || it->name != resource)) continue;
    // Taken out before it runs: the script may open further dialogs.
    const DialogScript script = it->script;
    if (--it->timesLeft <= 0) s.entries.erase(it);
    script(window);
    return;
  }
  ++s.unanswered;
}

}  // namespace

void WhenDialogOpens(const std::string& captionOrResource, DialogScript script, int times) {
  Scripts& s = TheScripts();
  if (!s.observing) {
    SetModalLoopObserver(OnModalLoop);
    s.observing = true;
  }
  s.entries.push_back(Entry{captionOrResource, std::move(script), times});
}

void ClearDialogScripts() {
  Scripts& s = TheScripts();
  s.entries.clear();
  s.unanswered = 0;
}

int UnansweredDialogs() { return TheScripts().unanswered; }
