// The colour dialog on the controls of its template: the two colour grids
// and the sample are drawn here, the rest are ordinary controls.
#include <charconv>

#include "platform/controls/common_dialogs/color_dialog.h"
#include "platform/controls/common_dialogs/common_dialog_ids.h"
#include "platform/controls/common_dialogs/dialog_controls.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/owner_draw.h"
#include "platform/controls/static_control.h"
#include "platform/gdi/drawing.h"
#include "platform/win/classic_painter.h"
#include "platform/win/message_queue.h"
#include "platform/win/painting.h"
#include "platform/win/window.h"

namespace {

constexpr int kGridColumns = 8;
constexpr int kBasicRows = ColorDialog::kBasicColorCount / kGridColumns;
constexpr int kCustomRows = kCustomColorCount / kGridColumns;
constexpr int kCellGap = 2;            // pixels around each swatch
constexpr int kHalfDialogWidth = 150;  // dialog units: the part shown until opened in full

// The controls of the full part, hidden until "Define Custom Colors".
constexpr int kFullPartControls[] = {COLOR_SOLID, COLOR_RED, COLOR_GREEN, COLOR_BLUE, COLOR_ADD};

RECT CellRect(const RECT& area, int rows, int index) {
  const int width = (area.right - area.left) / kGridColumns;
  const int height = (area.bottom - area.top) / rows;
  const int column = index % kGridColumns;
  const int row = index / kGridColumns;
  return RECT{area.left + column * width + kCellGap, area.top + row * height + kCellGap,
              area.left + (column + 1) * width - kCellGap,
              area.top + (row + 1) * height - kCellGap};
}

void DrawSwatch(HDC dc, const RECT& cell, COLORREF color, bool selected) {
  const RECT inside = DrawBevel(dc, cell, Bevel::Field);
  FillSolid(dc, inside, color);
  if (selected) {
    const RECT ring{cell.left - kCellGap, cell.top - kCellGap, cell.right + kCellGap,
                    cell.bottom + kCellGap};
    DrawFocusRing(dc, ring);
  }
}

// The cell under the last click, or -1.
int ClickedCell(HWND control, int rows) {
  const DWORD position = GetMessagePos();
  POINT point{static_cast<SHORT>(LOWORD(position)), static_cast<SHORT>(HIWORD(position))};
  ScreenToClient(control, &point);
  RECT area;
  GetClientRect(control, &area);
  const int width = (area.right - area.left) / kGridColumns;
  const int height = (area.bottom - area.top) / rows;
  if (width <= 0 || height <= 0 || point.x < 0 || point.y < 0) return -1;
  const int column = point.x / width;
  const int row = point.y / height;
  if (column >= kGridColumns || row >= rows) return -1;
  return row * kGridColumns + column;
}

}  // namespace

void ColorDialog::ShowIn(HWND dialog) {
  ShowText(dialog, COLOR_RED, std::to_string(GetRValue(color_)));
  ShowText(dialog, COLOR_GREEN, std::to_string(GetGValue(color_)));
  ShowText(dialog, COLOR_BLUE, std::to_string(GetBValue(color_)));
  for (int id : kFullPartControls) ShowControl(dialog, id, fullOpen_);
  EnableControl(dialog, psh15, canOpenFull() && !fullOpen_);
  RECT dialogUnits{0, 0, kHalfDialogWidth, 0};
  MapDialogRect(dialog, &dialogUnits);
  RECT frame, client;
  GetWindowRect(dialog, &frame);
  GetClientRect(dialog, &client);
  const int frameWidth = (frame.right - frame.left) - client.right;
  const int wanted = fullOpen_ ? 0 : dialogUnits.right + frameWidth;
  if (wanted > 0 && frame.right - frame.left != wanted) {
    SetWindowPos(dialog, nullptr, 0, 0, wanted, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
  }
  for (int id : {COLOR_BOX1, COLOR_CUSTOM1, COLOR_SOLID}) {
    InvalidateRect(GetDlgItem(dialog, id), nullptr, FALSE);
  }
}

void ColorDialog::Command(HWND dialog, int id, int code) {
  switch (id) {
    case COLOR_BOX1:
      if (code == STN_CLICKED) SelectBasicColor(ClickedCell(GetDlgItem(dialog, id), kBasicRows));
      break;
    case COLOR_CUSTOM1:
      if (code == STN_CLICKED) SelectCustomColor(ClickedCell(GetDlgItem(dialog, id), kCustomRows));
      break;
    case psh15:
      DefineCustomColors();
      break;
    case COLOR_ADD:
      AddToCustomColors();
      break;
    case COLOR_RED:
    case COLOR_GREEN:
    case COLOR_BLUE:
      if (code == EN_CHANGE) {
        // Partial typing ("2" on the way to "255") is taken quietly; text
        // that is no value in range waits until it is one.
        const std::string text = ControlText(dialog, id);
        int value = -1;
        const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && rest == text.data() + text.size() && value >= 0 &&
            value <= kMaxColorValue) {
          TypeColorValue(id == COLOR_RED     ? Channel::Red
                         : id == COLOR_GREEN ? Channel::Green
                                             : Channel::Blue,
                         text);
          InvalidateRect(GetDlgItem(dialog, COLOR_SOLID), nullptr, FALSE);
          InvalidateRect(GetDlgItem(dialog, COLOR_BOX1), nullptr, FALSE);
        }
      }
      break;
    default:
      break;
  }
}

bool ColorDialog::DrawItem(HWND, const DRAWITEMSTRUCT& item) {
  const RECT& area = item.rcItem;
  switch (item.CtlID) {
    case COLOR_BOX1: {
      bool marked = false;
      for (int i = 0; i < kBasicColorCount; ++i) {
        const COLORREF c = BasicColors()[static_cast<std::size_t>(i)];
        const bool selected = !marked && c == color_;
        marked = marked || selected;
        DrawSwatch(item.hDC, CellRect(area, kBasicRows, i), c, selected);
      }
      return true;
    }
    case COLOR_CUSTOM1:
      for (int i = 0; i < kCustomColorCount; ++i) {
        DrawSwatch(item.hDC, CellRect(area, kCustomRows, i), custom_[static_cast<std::size_t>(i)],
                   i == slot_);
      }
      return true;
    case COLOR_SOLID:
      FillSolid(item.hDC, DrawBevel(item.hDC, area, Bevel::Field), color_);
      return true;
    default:
      return false;
  }
}
