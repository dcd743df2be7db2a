#pragma once
// The clipboard. Data is copied in and out as bytes (text without its
// terminating zero); with a display that has one, text is also exchanged with
// the display's clipboard.

#include <optional>
#include <string>

#include "platform/win/types.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_OEMTEXT = 7;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_PALETTE = 9;

// Only one window has the clipboard open at a time.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Needs the clipboard open; the opener becomes the owner.
BOOL EmptyClipboard();
// Needs the clipboard open; replaces that format's data.
BOOL SetClipboardData(UINT format, std::string data);
// Needs the clipboard open; nothing when the format is not there.
std::optional<std::string> GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
// Formats of our own, from 0xC000; the same name gives the same format.
UINT RegisterClipboardFormat(LPCSTR name);
HWND GetClipboardOwner();
