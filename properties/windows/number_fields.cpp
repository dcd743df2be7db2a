#include "properties/windows/number_fields.h"

#include "platform/win/window.h"
#include "properties/cell_number_text.h"

void TNumberFields::Show(int id, double value, const char* format) {
  const std::string text = FieldNumberText(format, value);
  shown_[id] = text;
  if (*dialog_) SetDlgItemText(*dialog_, id, text.c_str());
}

std::string TNumberFields::Text(int id) const {
  char text[256] = {};
  if (*dialog_) GetDlgItemText(*dialog_, id, text, sizeof text);
  return TrimmedText(text);
}

bool TNumberFields::Changed(int id) const {
  const auto shown = shown_.find(id);
  return shown == shown_.end() || shown->second != Text(id);
}

bool TNumberFields::Read(int id, double* value) const { return ReadCellNumber(Text(id), value); }
