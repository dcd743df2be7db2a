#pragma once
// The file-open and file-save dialogs as the program calls them.
//
// On OK the file buffer holds the full name of the file chosen. A multiple
// selection comes back as the directory followed by each name: separated by
// single blanks in the classic form, by zeros (and ended by two) with
// OFN_EXPLORER. nFileOffset and nFileExtension index the buffer.

#include "platform/win/types.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

using LPOFNHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAME {
  DWORD lStructSize = sizeof(OPENFILENAME);
  HWND hwndOwner = nullptr;
  HINSTANCE hInstance = nullptr;
  LPCSTR lpstrFilter = nullptr;       // description and pattern pairs
  LPSTR lpstrCustomFilter = nullptr;  // the user's own pattern, kept between calls
  DWORD nMaxCustFilter = 0;
  DWORD nFilterIndex = 0;     // 1 for the first pair; 0: the custom filter
  LPSTR lpstrFile = nullptr;  // in: initial name; out: the choice
  DWORD nMaxFile = 0;
  LPSTR lpstrFileTitle = nullptr;  // out: the name without its directory
  DWORD nMaxFileTitle = 0;
  LPCSTR lpstrInitialDir = nullptr;
  LPCSTR lpstrTitle = nullptr;  // caption; null: "Open" or "Save As"
  DWORD Flags = 0;
  WORD nFileOffset = 0;
  WORD nFileExtension = 0;       // 0 when the name has no extension
  LPCSTR lpstrDefExt = nullptr;  // added to a name typed without extension
  LPARAM lCustData = 0;
  LPOFNHOOKPROC lpfnHook = nullptr;
  LPCSTR lpTemplateName = nullptr;
};

// TRUE when the user chose; FALSE on Cancel or failure (CommDlgExtendedError
// tells which: FNERR_BUFFERTOOSMALL leaves the needed size in the first two
// bytes of the buffer).
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
