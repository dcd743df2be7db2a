#include "platform/controls/file_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/message_box.h"
#include "platform/controls/static_control.h"
#include "platform/system/directory_search.h"
#include "platform/win/message_beep.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"

namespace fs = std::filesystem;

namespace {

DWORD lastError = 0;

struct Filter {
  std::string name;
  std::string pattern;  // "*.os" or "*.txt;*.doc"
};

struct FileDialogState {
  OPENFILENAME* ofn;
  bool save;
  std::string directory;
  std::string mask;
  std::vector<Filter> filters;
};

std::vector<Filter> ParseFilters(const char* filter) {
  std::vector<Filter> filters;
  if (filter == nullptr) return filters;
  // Pairs of zero-terminated texts, the list ended by an empty one.
  for (const char* p = filter; *p;) {
    Filter f;
    f.name = p;
    p += f.name.size() + 1;
    f.pattern = p;
    p += f.pattern.size() + 1;
    filters.push_back(f);
  }
  return filters;
}

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

bool MatchesAny(const std::string& name, const std::string& mask) {
  std::size_t start = 0;
  while (start <= mask.size()) {
    const std::size_t end = std::min(mask.find(';', start), mask.size());
    const std::string one = mask.substr(start, end - start);
    if (!one.empty() && MatchesMask(name, one)) return true;
    start = end + 1;
  }
  return false;
}

std::string Text(HWND dialog, int id) {
  return GetWindowTextString(GetDlgItem(dialog, id));
}

void Fill(HWND dialog, FileDialogState& s) {
  HWND files = GetDlgItem(dialog, kFileList);
  HWND dirs = GetDlgItem(dialog, kDirectoryList);
  SendMessage(files, LB_RESETCONTENT, 0, 0);
  SendMessage(dirs, LB_RESETCONTENT, 0, 0);
  std::vector<std::string> fileNames, dirNames;
  std::error_code error;
  for (fs::directory_iterator it(s.directory, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code kindError;
    if (it->is_directory(kindError)) dirNames.push_back(name);
    else if (MatchesAny(name, s.mask)) fileNames.push_back(name);
  }
  std::sort(fileNames.begin(), fileNames.end(), LessNoCase);
  std::sort(dirNames.begin(), dirNames.end(), LessNoCase);
  if (fs::path(s.directory).has_parent_path() && fs::path(s.directory) != fs::path(s.directory).root_path())
    dirNames.insert(dirNames.begin(), "..");
  for (const std::string& name : fileNames) SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  for (const std::string& name : dirNames) {
    const std::string shown = "[" + name + "]";
    SendMessage(dirs, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
  }
  SetDlgItemText(dialog, kDirectoryLabel, s.directory.c_str());
}

void EnterDirectory(HWND dialog, FileDialogState& s, const std::string& path) {
  std::error_code error;
  const fs::path canonical = fs::weakly_canonical(path, error);
  s.directory = (error ? fs::path(path) : canonical).string();
  Fill(dialog, s);
  SetDlgItemText(dialog, kFileNameEdit, s.mask.c_str());
}

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

std::string Joined(const FileDialogState& s, std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  if (!name.empty() && name[0] == '/') return name;
  return (fs::path(s.directory) / name).string();
}

// Writes the result into the caller's structure; false when it does not fit.
bool Store(FileDialogState& s, const std::string& result, const std::string& title, std::size_t nameOffset) {
  OPENFILENAME& ofn = *s.ofn;
  if (ofn.lpstrFile == nullptr || result.size() + 1 > ofn.nMaxFile) {
    lastError = FNERR_BUFFERTOOSMALL;
    if (ofn.lpstrFile && ofn.nMaxFile >= 2) {
      // The classic dialog leaves the size it needs in the first two bytes.
      const WORD needed = static_cast<WORD>(std::min<std::size_t>(result.size() + 1, 0xFFFF));
      std::memcpy(ofn.lpstrFile, &needed, sizeof needed);
    }
    return false;
  }
  std::memcpy(ofn.lpstrFile, result.data(), result.size());
  ofn.lpstrFile[result.size()] = '\0';
  ofn.nFileOffset = static_cast<WORD>(nameOffset);
  const std::size_t dot = title.rfind('.');
  ofn.nFileExtension = dot == std::string::npos ? 0 : static_cast<WORD>(nameOffset + dot + 1);
  if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
    const std::size_t n = std::min<std::size_t>(title.size(), ofn.nMaxFileTitle - 1);
    std::memcpy(ofn.lpstrFileTitle, title.data(), n);
    ofn.lpstrFileTitle[n] = '\0';
  }
  return true;
}

void Finish(HWND dialog, FileDialogState& s, bool stored) {
  HWND type = GetDlgItem(dialog, kFileTypeCombo);
  const LRESULT index = SendMessage(type, CB_GETCURSEL, 0, 0);
  if (index >= 0) s.ofn->nFilterIndex = static_cast<DWORD>(index + 1);
  if (IsDlgButtonChecked(dialog, kReadOnlyCheck)) s.ofn->Flags |= OFN_READONLY;
  else s.ofn->Flags &= ~OFN_READONLY;
  EndDialog(dialog, stored ? IDOK : IDABORT);
}

const char* Caption(const FileDialogState& s) {
  return s.ofn->lpstrTitle ? s.ofn->lpstrTitle : (s.save ? "Save As" : "Open");
}

void Accept(HWND dialog, FileDialogState& s) {
  const OPENFILENAME& ofn = *s.ofn;
  // Several files chosen in the list of a multiple-selection dialog.
  HWND files = GetDlgItem(dialog, kFileList);
  if ((ofn.Flags & OFN_ALLOWMULTISELECT) && SendMessage(files, LB_GETSELCOUNT, 0, 0) > 1) {
    std::vector<int> chosen(static_cast<std::size_t>(SendMessage(files, LB_GETSELCOUNT, 0, 0)));
    SendMessage(files, LB_GETSELITEMS, chosen.size(), reinterpret_cast<LPARAM>(chosen.data()));
    std::string result = s.directory;
    result += '\0';
    for (int i : chosen) {
      char name[512] = {};
      SendMessage(files, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name));
      result += name;
      result += '\0';
    }
    Finish(dialog, s, Store(s, result, "", s.directory.size() + 1));
    return;
  }

  std::string text = Text(dialog, kFileNameEdit);
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  if (text.empty()) {
    MessageBeep(0);
    return;
  }
  if (HasWildcard(text)) {
    s.mask = text;
    Fill(dialog, s);
    return;
  }
  std::string path = Joined(s, text);
  std::error_code error;
  if (fs::is_directory(path, error)) {
    EnterDirectory(dialog, s, path);
    return;
  }
  if (fs::path(path).extension().empty() && ofn.lpstrDefExt && *ofn.lpstrDefExt && !fs::exists(path, error))
    path += std::string(".") + ofn.lpstrDefExt;
  const std::string name = fs::path(path).filename().string();
  const bool exists = fs::exists(path, error);
  if ((ofn.Flags & OFN_FILEMUSTEXIST) && !exists) {
    const std::string message = name + "\nFile not found.\nPlease verify the correct filename was given.";
    MessageBox(dialog, message.c_str(), Caption(s), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if ((ofn.Flags & OFN_PATHMUSTEXIST) && !fs::is_directory(fs::path(path).parent_path(), error)) {
    const std::string message = path + "\nPath does not exist.\nPlease verify the correct path was given.";
    MessageBox(dialog, message.c_str(), Caption(s), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (s.save && exists && (ofn.Flags & OFN_OVERWRITEPROMPT)) {
    const std::string message = name + " already exists.\nDo you want to replace it?";
    if (MessageBox(dialog, message.c_str(), Caption(s), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
  }
  Finish(dialog, s, Store(s, path, name, path.size() - name.size()));
}

INT_PTR FileDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* s = reinterpret_cast<FileDialogState*>(GetWindowLongPtr(dialog, DWL_USER));
  if (msg == WM_INITDIALOG) {
    SetWindowLongPtr(dialog, DWL_USER, lParam);
    s = reinterpret_cast<FileDialogState*>(lParam);
    HWND type = GetDlgItem(dialog, kFileTypeCombo);
    for (const Filter& f : s->filters) SendMessage(type, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.name.c_str()));
    const int index = std::clamp(static_cast<int>(s->ofn->nFilterIndex) - 1, 0, std::max(0, static_cast<int>(s->filters.size()) - 1));
    SendMessage(type, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    s->mask = s->filters.empty() ? "*" : s->filters[static_cast<std::size_t>(index)].pattern;
    Fill(dialog, *s);
    const char* initial = s->ofn->lpstrFile && *s->ofn->lpstrFile ? s->ofn->lpstrFile : s->mask.c_str();
    SetDlgItemText(dialog, kFileNameEdit, initial);
    if (s->ofn->Flags & OFN_READONLY) CheckDlgButton(dialog, kReadOnlyCheck, BST_CHECKED);
    return TRUE;
  }
  if (s == nullptr || msg != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  switch (id) {
    case IDOK:
      Accept(dialog, *s);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    case kFileList:
      if (code == LBN_SELCHANGE) {
        HWND files = GetDlgItem(dialog, kFileList);
        std::string names;
        const int count = static_cast<int>(SendMessage(files, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
          if (!SendMessage(files, LB_GETSEL, static_cast<WPARAM>(i), 0)) continue;
          char name[512] = {};
          SendMessage(files, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name));
          if (!names.empty()) names += ' ';
          names += name;
        }
        SetDlgItemText(dialog, kFileNameEdit, names.c_str());
      } else if (code == LBN_DBLCLK) {
        Accept(dialog, *s);
      }
      return TRUE;
    case kDirectoryList:
      if (code == LBN_DBLCLK) {
        HWND dirs = GetDlgItem(dialog, kDirectoryList);
        const LRESULT i = SendMessage(dirs, LB_GETCURSEL, 0, 0);
        char shown[512] = {};
        if (i >= 0) SendMessage(dirs, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(shown));
        std::string name(shown);
        if (name.size() > 2) EnterDirectory(dialog, *s, (fs::path(s->directory) / name.substr(1, name.size() - 2)).string());
      }
      return TRUE;
    case kFileTypeCombo:
      if (code == CBN_SELCHANGE) {
        const LRESULT i = SendDlgItemMessage(dialog, kFileTypeCombo, CB_GETCURSEL, 0, 0);
        if (i >= 0 && i < static_cast<LRESULT>(s->filters.size())) s->mask = s->filters[static_cast<std::size_t>(i)].pattern;
        Fill(dialog, *s);
        SetDlgItemText(dialog, kFileNameEdit, s->mask.c_str());
      }
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL Run(OPENFILENAME* ofn, bool save) {
  lastError = 0;
  if (ofn == nullptr) return FALSE;
  FileDialogState state{ofn, save, {}, {}, ParseFilters(ofn->lpstrFilter)};
  std::error_code error;
  state.directory = ofn->lpstrInitialDir && *ofn->lpstrInitialDir ? ofn->lpstrInitialDir
                                                                  : fs::current_path(error).string();
  const bool multi = (ofn->Flags & OFN_ALLOWMULTISELECT) != 0;
  const DWORD child = WS_CHILD | WS_VISIBLE;
  std::vector<ControlTemplate> controls = {
      {"Static", "File &Name:", -1, 6, 6, 90, 9, child | SS_LEFT, 0},
      {"Edit", "", kFileNameEdit, 6, 16, 90, 12, child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
      {"ListBox", "", kFileList, 6, 32, 90, 68,
       child | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | (multi ? LBS_EXTENDEDSEL : 0), 0},
      {"Static", "&Directories:", -1, 110, 6, 92, 9, child | SS_LEFT, 0},
      {"Static", "", kDirectoryLabel, 110, 18, 92, 9, child | SS_LEFT | SS_NOPREFIX, 0},
      {"ListBox", "", kDirectoryList, 110, 32, 92, 68, child | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 0},
      {"Static", "List Files of &Type:", -1, 6, 104, 90, 9, child | SS_LEFT, 0},
      {"ComboBox", "", kFileTypeCombo, 6, 114, 90, 40, child | WS_TABSTOP | CBS_DROPDOWNLIST, 0},
      {"Button", "OK", IDOK, 208, 6, 50, 14, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
      {"Button", "Cancel", IDCANCEL, 208, 24, 50, 14, child | WS_TABSTOP | BS_PUSHBUTTON, 0},
  };
  if (!(ofn->Flags & OFN_HIDEREADONLY))
    controls.push_back({"Button", "&Read Only", kReadOnlyCheck, 208, 68, 50, 12, child | WS_TABSTOP | BS_AUTOCHECKBOX, 0});
  DialogTemplate t{};
  t.key.name = save ? "FILESAVE" : "FILEOPEN";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
  t.cx = 264;
  t.cy = 134;
  t.caption = ofn->lpstrTitle ? ofn->lpstrTitle : (save ? "Save As" : "Open");
  t.class_name = "";
  t.font_size = 8;
  t.font_face = "MS Sans Serif";
  t.controls = controls.data();
  t.control_count = static_cast<int>(controls.size());
  const INT_PTR result = DialogBoxIndirectParam(ofn->hInstance, &t, ofn->hwndOwner, FileDialogProc,
                                                reinterpret_cast<LPARAM>(&state));
  return result == IDOK ? TRUE : FALSE;
}

}  // namespace

BOOL GetOpenFileName(OPENFILENAME* ofn) { return Run(ofn, false); }
BOOL GetSaveFileName(OPENFILENAME* ofn) { return Run(ofn, true); }
DWORD CommDlgExtendedError() { return lastError; }
