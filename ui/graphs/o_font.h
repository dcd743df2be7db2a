#pragma once
// TOFont: a font description (LOGFONT) and the font object made from it by
// Create. Setters take effect at the next Create.

#include <memory>

#include "platform/framework/dc.h"
#include "platform/framework/gdi_object.h"
#include "platform/gdi/text.h"

// Quality and pitch-and-family bytes of the program's fonts.
constexpr BYTE kProofQuality = 2;
constexpr BYTE kVariableRoman = 0x12;
constexpr BYTE kVariableSwiss = 0x22;

class TOFont {
 public:
  TOFont(const char* face = nullptr, int height = 0, int width = 0, int roman = 0) {
    Init(face, height, width, roman);
  }
  // Copies describe the same font and make their own font object.
  TOFont(const TOFont& other);
  TOFont& operator=(const TOFont& other);
  ~TOFont() = default;

  void Init(const char* face, int height, int width, int roman);
  void Create();
  void ReleaseFont() { font_.reset(); }
  // Puts back the font the DC held before, then selects this one (after
  // Create).
  void SelectInto(TDC& dc);
  const TFont* GetHandle() const { return font_.get(); }
  const LOGFONT& GetLogFont() const { return logFont_; }

  void SetEscapement(int tenthsOfDegree) { logFont_.lfEscapement = tenthsOfDegree; }
  void SetPitchAndFamily(BYTE value) { logFont_.lfPitchAndFamily = value; }
  void SetRoman(int roman) { logFont_.lfPitchAndFamily = roman ? kVariableRoman : kVariableSwiss; }
  void SetWeight(int weight) { logFont_.lfWeight = weight; }
  void SetSize(int height, int width) {
    logFont_.lfHeight = height;
    logFont_.lfWidth = width;
  }
  void SetFaceName(const char* face);
  void SetItalic(BYTE on) { logFont_.lfItalic = on; }
  void SetUnderline(BYTE on) { logFont_.lfUnderline = on; }
  void SetStrikeOut(BYTE on) { logFont_.lfStrikeOut = on; }

 private:
  LOGFONT logFont_;
  std::unique_ptr<TFont> font_;
};
