#include "ui/graphs/o_font.h"

#include <cstring>

namespace {

constexpr const char* kDefaultFace = "MS Sans Serif";

}  // namespace

void TOFont::Init(const char* face, int height, int width, int roman) {
  logFont_ = LOGFONT();
  logFont_.lfHeight = height;
  logFont_.lfWidth = width;
  logFont_.lfWeight = 400;
  logFont_.lfCharSet = 0;
  logFont_.lfQuality = kProofQuality;
  SetRoman(roman);
  SetFaceName(face ? face : kDefaultFace);
}

TOFont::TOFont(const TOFont& other) : logFont_(other.logFont_) {
  logFont_.lfOrientation = logFont_.lfEscapement;
}

TOFont& TOFont::operator=(const TOFont& other) {
  if (this != &other) {
    logFont_ = other.logFont_;
    logFont_.lfOrientation = logFont_.lfEscapement;
  }
  return *this;
}

void TOFont::SetFaceName(const char* face) {
  std::strncpy(logFont_.lfFaceName, face ? face : "", LF_FACESIZE - 1);
  logFont_.lfFaceName[LF_FACESIZE - 1] = '\0';
}

void TOFont::Create() { font_ = std::make_unique<TFont>(logFont_); }

void TOFont::SelectInto(TDC& dc) {
  dc.RestoreFont();
  if (font_) dc.SelectObject(*font_);
}
