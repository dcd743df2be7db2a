#include "platform/controls/help_viewer.h"

#include <optional>
#include <string>

#include "platform/controls/control_classes.h"
#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/system/help_topic.h"
#include "platform/win/focus.h"
#include "platform/win/message_queue.h"
#include "platform/win/messages.h"
#include "platform/win/system_colors.h"
#include "platform/win/window.h"
#include "platform/win/window_styles.h"

namespace {

constexpr const char* kViewerClass = "RuvHelpViewer";
constexpr int kTextId = 1;
constexpr int kViewerWidth = 520;   // pixels
constexpr int kViewerHeight = 400;  // pixels

HWND viewer = nullptr;

LRESULT ViewerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      MoveWindow(GetDlgItem(hwnd, kTextId), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_SETFOCUS:
      SetFocus(GetDlgItem(hwnd, kTextId));
      return 0;
    case WM_DESTROY:
      if (hwnd == viewer) viewer = nullptr;
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

HWND OpenViewer() {
  if (viewer && IsWindow(viewer)) return viewer;
  static const bool registered = [] {
    RegisterControlClasses();
    WNDCLASS wc;
    wc.lpfnWndProc = ViewerProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOW + 1));
    wc.lpszClassName = kViewerClass;
    return RegisterClass(&wc) != 0;
  }();
  (void)registered;
  viewer = CreateWindow(kViewerClass, "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        kViewerWidth, kViewerHeight, nullptr, nullptr, nullptr, nullptr);
  const HWND text = CreateWindow(
      "Edit", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
      0, 0, 0, 0, viewer, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kTextId)), nullptr,
      nullptr);
  RECT client;
  GetClientRect(viewer, &client);
  MoveWindow(text, 0, 0, client.right, client.bottom, FALSE);
  return viewer;
}

// The edit control separates its lines with "\r\n".
std::string EditLines(const std::string& text) {
  std::string lines;
  for (char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  return lines;
}

// Whether the text lines words up in columns: a run of blanks after a
// word, which only a fixed pitch keeps aligned with the lines around it.
bool LaidOutInColumns(const std::string& text) {
  for (std::size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at + 1))
    if (at > 0 && text[at - 1] != ' ' && text[at - 1] != '\n') return true;
  return false;
}

}  // namespace

BOOL WinHelp(HWND owner, LPCSTR help_file, UINT command, DWORD data) {
  if (command == HELP_QUIT) {
    if (viewer) DestroyWindow(viewer);
    return TRUE;
  }
  if (command != HELP_CONTEXT && command != HELP_CONTENTS) return FALSE;
  const std::string file = help_file ? help_file : "";
  const std::optional<int> context =
      command == HELP_CONTEXT ? std::optional<int>(static_cast<int>(data)) : std::nullopt;
  const std::optional<HelpTopic> topic = FindHelpTopic(file, context);
  if (!topic) {
    const std::string text = "Cannot find the help file " + file + ".";
    MessageBox(owner, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  const HWND window = OpenViewer();
  SetWindowText(window, topic->title.c_str());
  const int font = LaidOutInColumns(topic->text) ? ANSI_FIXED_FONT : DEFAULT_GUI_FONT;
  SendDlgItemMessage(window, kTextId, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(font)), FALSE);
  SetDlgItemText(window, kTextId, EditLines(topic->text).c_str());
  ShowWindow(window, SW_SHOWNORMAL);
  BringWindowToTop(window);
  return TRUE;
}
