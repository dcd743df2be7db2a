#pragma once
// The file open and save dialogs: a file-name field, the files of the
// current directory that match the chosen type, the directories to move
// between, and the list of file types. Drawn and run like every dialog.

#include "platform/win/types.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;

// The controls, by the numbers the classic dialog gives them.
constexpr int kFileNameEdit = 1152;
constexpr int kFileList = 1120;
constexpr int kDirectoryList = 1121;
constexpr int kFileTypeCombo = 1136;
constexpr int kDirectoryLabel = 1088;
constexpr int kReadOnlyCheck = 1040;

// What CommDlgExtendedError reports after a dialog returned FALSE.
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

struct OPENFILENAME {
  DWORD lStructSize = sizeof(OPENFILENAME);
  HWND hwndOwner = nullptr;
  HINSTANCE hInstance = nullptr;
  const char* lpstrFilter = nullptr;   // "Systems (*.os)\0*.os\0All files\0*.*\0\0"
  char* lpstrCustomFilter = nullptr;
  DWORD nMaxCustFilter = 0;
  DWORD nFilterIndex = 1;              // 1-based
  char* lpstrFile = nullptr;           // in: initial name; out: the path chosen
  DWORD nMaxFile = 0;
  char* lpstrFileTitle = nullptr;      // out: the name without its directory
  DWORD nMaxFileTitle = 0;
  const char* lpstrInitialDir = nullptr;
  const char* lpstrTitle = nullptr;
  DWORD Flags = 0;
  WORD nFileOffset = 0;
  WORD nFileExtension = 0;
  const char* lpstrDefExt = nullptr;
  LPARAM lCustData = 0;
};

// TRUE when the user chose a file (or, with OFN_ALLOWMULTISELECT and more
// than one file, the directory and the names, each ended by a zero, the
// list by a second zero). With multiple files the directory comes first.
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
DWORD CommDlgExtendedError();
