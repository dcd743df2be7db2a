#include "properties/windows/page_colors.h"

#include "platform/controls/control_colors.h"

COLORREF PropertiesTextColor(WORD ctlType, int id, COLORREF text) {
  if (ctlType == CTLCOLOR_EDIT) return kFieldTextColor;
  if (ctlType == CTLCOLOR_STATIC && id == kGroupTitleId) return kResultTextColor;
  return text;
}
