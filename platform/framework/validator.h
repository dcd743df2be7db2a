#pragma once
// Validators of edit fields: TFilterValidator lets only the characters of
// its set be typed ("0-9+-.eE"); a field's text is checked again when the
// program asks (TEdit::IsValid) and when its dialog closes.

#include <bitset>
#include <string>

class TWindow;

class TValidator {
 public:
  virtual ~TValidator() = default;
  // The whole text, as it stands.
  virtual bool IsValid(const char* text) = 0;
  // The text as it would be after a keystroke; false refuses the key.
  virtual bool IsValidInput(const char* text) = 0;
  // Tells the user why the text is not valid.
  virtual void Error(TWindow* owner) = 0;
};

class TFilterValidator : public TValidator {
 public:
  // A set of characters; "a-z" stands for the range.
  explicit TFilterValidator(const char* validChars);
  bool IsValid(const char* text) override { return IsValidInput(text); }
  bool IsValidInput(const char* text) override;
  void Error(TWindow* owner) override;

 private:
  std::bitset<256> Valid;
};
