#pragma once
// Fonts and text. Face names go through one alias table to the Liberation
// and DejaVu fonts; text is UTF-8 when it is valid UTF-8, else Windows-1252.

#include "platform/win/types.h"

constexpr int LF_FACESIZE = 32;

constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int FW_HEAVY = 900;

constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OEM_CHARSET = 255;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
constexpr BYTE FF_SCRIPT = 0x40;
constexpr BYTE FF_DECORATIVE = 0x50;
// tmPitchAndFamily bits; TMPF_FIXED_PITCH set means a variable pitch.
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE TMPF_VECTOR = 0x02;
constexpr BYTE TMPF_TRUETYPE = 0x04;

struct LOGFONT {
  LONG lfHeight = 0;       // < 0: character height, > 0: cell height, 0: default
  LONG lfWidth = 0;        // average character width, 0: natural
  LONG lfEscapement = 0;   // tenths of a degree, counter-clockwise
  LONG lfOrientation = 0;
  LONG lfWeight = FW_NORMAL;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = ANSI_CHARSET;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};
};

struct TEXTMETRIC {
  LONG tmHeight = 0;
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;
  LONG tmMaxCharWidth = 0;
  LONG tmWeight = 0;
  LONG tmOverhang = 0;
  LONG tmDigitizedAspectX = 0;
  LONG tmDigitizedAspectY = 0;
  char tmFirstChar = 0;
  char tmLastChar = 0;
  char tmDefaultChar = 0;
  char tmBreakChar = 0;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  BYTE tmPitchAndFamily = 0;
  BYTE tmCharSet = 0;
};

// Text alignment (SetTextAlign).
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

// ExtTextOut options.
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

// DrawText formats.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_TABSTOP = 0x0080;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_EXTERNALLEADING = 0x0200;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_INTERNAL = 0x1000;

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                 DWORD italic, DWORD underline, DWORD strike_out, DWORD char_set,
                 DWORD out_precision, DWORD clip_precision, DWORD quality,
                 DWORD pitch_and_family, const char* face);
HFONT CreateFontIndirect(const LOGFONT* font);

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// The face the DC's font draws with (after the alias table).
int GetTextFace(HDC dc, int size, char* face);
// Width and height of the text in logical units (height: the font's cell).
BOOL GetTextExtentPoint(HDC dc, const char* text, int count, SIZE* size);
BOOL GetTextExtentPoint32(HDC dc, const char* text, int count, SIZE* size);
// The extent of each prefix of the text (dx[i]: up to and including byte i)
// and how many bytes fit within max_extent; fit and dx may be null.
BOOL GetTextExtentExPoint(HDC dc, const char* text, int count, int max_extent, int* fit, int* dx,
                          SIZE* size);
// Text with tabs: tab stops at the given logical positions from
// tab_origin, every positions[0] when there is one, every eight average
// characters when there are none. Returns the width in the low word and the
// height in the high word.
LONG TabbedTextOut(HDC dc, int x, int y, const char* text, int count, int tab_count,
                   const int* tab_positions, int tab_origin);
DWORD GetTabbedTextExtent(HDC dc, const char* text, int count, int tab_count,
                          const int* tab_positions);
// Advance widths of the characters first..last (byte codes, Windows-1252),
// in logical units.
BOOL GetCharWidth(HDC dc, UINT first, UINT last, int* widths);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
BOOL TextOut(HDC dc, int x, int y, const char* text, int count);
// dx, when given, holds the distance to the next character origin of each
// byte of text, in logical units.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text,
                UINT count, const int* dx);
// Returns the height of the text drawn; count -1 means up to the zero byte.
int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format);
