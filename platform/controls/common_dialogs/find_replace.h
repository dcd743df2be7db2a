#pragma once
// The find and replace dialogs as the program calls them. They are
// modeless: FindText and ReplaceText return the dialog's window at once, and
// every button the user presses is sent to the owner as the message
// registered under FINDMSGSTRING, with the FINDREPLACE as lParam and its
// Flags telling which button (FR_FINDNEXT, FR_REPLACE, FR_REPLACEALL, or
// FR_DIALOGTERM as the dialog closes) and which options are on. The owner
// keeps the structure and its buffers alive while the dialog is open.

#include "platform/win/types.h"

inline constexpr const char* FINDMSGSTRING = "commdlg_FindReplace";

constexpr DWORD FR_DOWN = 0x00000001;
constexpr DWORD FR_WHOLEWORD = 0x00000002;
constexpr DWORD FR_MATCHCASE = 0x00000004;
constexpr DWORD FR_FINDNEXT = 0x00000008;
constexpr DWORD FR_REPLACE = 0x00000010;
constexpr DWORD FR_REPLACEALL = 0x00000020;
constexpr DWORD FR_DIALOGTERM = 0x00000040;
constexpr DWORD FR_SHOWHELP = 0x00000080;
constexpr DWORD FR_ENABLEHOOK = 0x00000100;
constexpr DWORD FR_ENABLETEMPLATE = 0x00000200;
constexpr DWORD FR_NOUPDOWN = 0x00000400;
constexpr DWORD FR_NOMATCHCASE = 0x00000800;
constexpr DWORD FR_NOWHOLEWORD = 0x00001000;
constexpr DWORD FR_HIDEUPDOWN = 0x00004000;
constexpr DWORD FR_HIDEMATCHCASE = 0x00008000;
constexpr DWORD FR_HIDEWHOLEWORD = 0x00010000;

using LPFRHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct FINDREPLACE {
  DWORD lStructSize = sizeof(FINDREPLACE);
  HWND hwndOwner = nullptr;  // receives the registered message
  HINSTANCE hInstance = nullptr;
  DWORD Flags = 0;
  LPSTR lpstrFindWhat = nullptr;     // in: initial text; out: the text to find
  LPSTR lpstrReplaceWith = nullptr;  // the same for the replacement
  WORD wFindWhatLen = 0;             // buffer sizes in characters
  WORD wReplaceWithLen = 0;
  LPARAM lCustData = 0;
  LPFRHOOKPROC lpfnHook = nullptr;
  LPCSTR lpTemplateName = nullptr;
};

// The dialog's window, or null (CommDlgExtendedError: CDERR_INITIALIZATION
// without an owner window or buffer, FRERR_BUFFERLENGTHZERO for a buffer of
// no size).
HWND FindText(FINDREPLACE* fr);
HWND ReplaceText(FINDREPLACE* fr);
