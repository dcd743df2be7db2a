#include "ui/dialogs/multi_edit.h"

#include <string>
#include <vector>

#include "platform/controls/edit.h"
#include "platform/gdi/gdi.h"
#include "platform/system/beep_sounds.h"
#include "platform/win/win.h"
#include "ui/dialogs/bound_value.h"
#include "ui/dialogs/field_navigation.h"

namespace {

constexpr int kReadLimit = 255;  // a field gives 254 characters and the terminator

void ShowText(TWindow* window, const std::string& text) {
  window->SetWindowText(text.c_str());
  window->UpdateWindow();
}

}  // namespace

// ---- one field ----

DEFINE_RESPONSE_TABLE1(TBaseEdit, TEdit)
  EV_WM_SETFOCUS,
  EV_WM_KILLFOCUS,
  EV_WM_KEYDOWN,
END_RESPONSE_TABLE;

TBaseEdit::TBaseEdit(TWindow* dialog, int controlId, TEditCollection* owner, int textLength)
    : TEdit(dialog, controlId, static_cast<UINT>(textLength)), Owner(owner) {}

LRESULT TBaseEdit::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Tabbing in asks to select the text; the caret stays where it was.
  if (msg == EM_SETSEL) return 1;
  return TEdit::DefWindowProc(msg, wParam, lParam);
}

void TBaseEdit::EvSetFocus(HWND) {
  Invalidate(true);
  DefaultProcessing();
}

void TBaseEdit::EvKillFocus(HWND) {
  Invalidate(true);
  DefaultProcessing();
}

void TBaseEdit::EvKeyDown(UINT key, UINT, UINT) {
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  FieldDirection direction;
  switch (key) {
    case VK_UP: direction = FieldDirection::Up; break;
    case VK_DOWN: direction = FieldDirection::Down; break;
    case VK_LEFT:
    case VK_RIGHT: {
      UINT before = 0, end = 0;
      GetSelection(before, end);
      DefaultProcessing();
      UINT after = 0;
      GetSelection(after, end);
      if (after != before && !ctrl) return;
      direction = key == VK_LEFT ? FieldDirection::Left : FieldDirection::Right;
      break;
    }
    case VK_PRIOR:
    case VK_NEXT: direction = FieldDirection::Up; break;
    default: DefaultProcessing(); return;
  }
  if (!Owner || Owner->Count == 0) return;
  int target = -1;
  if (key == VK_PRIOR) {
    target = 0;
  } else if (key == VK_NEXT) {
    target = Owner->Count - 1;
  } else {
    std::vector<RECT> fields;
    for (int i = 0; i < Owner->Count; ++i) fields.push_back(Owner->At(i).Edit->GetWindowRect());
    POINT caret{0, 0};
    GetCaretPos(&caret);
    target = NearestField(fields, Owner->IndexOf(this), caret.x, direction);
  }
  if (target < 0) {
    MessageBeep(kDefaultBeep);
    return;
  }
  TBaseEdit* next = Owner->At(target).Edit;
  next->SetFocus();
  // Setting the text again puts the caret at the start and drops a selection.
  for (TBaseEdit* field : {this, next}) {
    const std::string text = field->GetText();
    field->SetText(text.c_str());
  }
}

// ---- the group ----

int TEditCollection::Add(const ValueParameters& binding) {
  if (Count >= Items.Count() && !Items.Resize(Count + Delta, 1)) return 0;
  Items[Count++] = binding;
  return 1;
}

int TEditCollection::IndexOf(const TBaseEdit* edit) const {
  for (int i = 0; i < Count; ++i)
    if (Items[i].Edit == edit) return i;
  return -1;
}

TMultiEdit::TMultiEdit(TWindow* dialog, int capacity, int textLength)
    : Dialog(dialog), TextLength(textLength > 0 ? textLength : kDefaultTextLength),
      Edits(capacity) {}

TMultiEdit::~TMultiEdit() {
  // Each field leaves the dialog's children as it goes, and none outlives
  // the collection its navigation reads.
  for (int i = 0; i < Edits.Count; ++i) delete Edits.At(i).Edit;
  if (FocusBrush) DeleteObject(FocusBrush);
}

void TMultiEdit::AddEdit(int controlId, void* address, char type, const char* format) {
  ValueParameters binding;
  binding.Edit = new TBaseEdit(Dialog, controlId, &Edits, TextLength);
  binding.CtlId = controlId;
  binding.Address = address;
  binding.Type = type;
  binding.Format = format;
  if (!Edits.Add(binding)) delete binding.Edit;
}

ValueParameters* TMultiEdit::FindByAddress(const void* address) {
  for (int i = 0; i < Edits.Count; ++i)
    if (Edits.At(i).Address == address) return &Edits.At(i);
  return nullptr;
}

ValueParameters* TMultiEdit::FindByControlId(int controlId) {
  for (int i = 0; i < Edits.Count; ++i)
    if (Edits.At(i).CtlId == controlId) return &Edits.At(i);
  return nullptr;
}

ValueParameters* TMultiEdit::Select(void* address, int controlId) {
  return controlId == 0 ? FindByAddress(address) : FindByControlId(controlId);
}

int TMultiEdit::TransferToControl(void* address, int controlId) {
  ValueParameters* b = Select(address, controlId);
  if (!b) return 0;
  std::string text;
  if (!FormatBoundValue(address, b->Type, b->Format, TextLength, &text)) return 0;
  ShowText(b->Edit, text);
  return 1;
}

int TMultiEdit::TransferFromControl(void* address, int controlId) {
  ValueParameters* b = Select(address, controlId);
  if (!b) return 0;
  char buffer[kReadLimit] = {};
  b->Edit->GetText(buffer, kReadLimit);
  return ParseBoundValue(buffer, address, b->Type, b->Format, TextLength);
}

void TMultiEdit::TransferToControls() {
  for (int i = 0; i < Edits.Count; ++i) TransferToControl(Edits.At(i).Address, Edits.At(i).CtlId);
}

void TMultiEdit::TransferFromControls() {
  for (int i = 0; i < Edits.Count; ++i) TransferFromControl(Edits.At(i).Address, Edits.At(i).CtlId);
}

int TMultiEdit::IsModified(int index) {
  if (index >= 0) return index < Edits.Count && Edits.At(index).Edit->IsModified() ? 1 : 0;
  for (int i = 0; i < Edits.Count; ++i)
    if (Edits.At(i).Edit->IsModified()) return 1;
  return 0;
}

void TMultiEdit::SetupColors(COLORREF color, COLORREF textColor) {
  if (Edits.Count == 0) return;
  FirstId = Edits.At(0).CtlId;
  LastId = Edits.At(Edits.Count - 1).CtlId;
  FocusBkColor = color;
  FocusTextColor = textColor;
  if (FocusBrush) DeleteObject(FocusBrush);
  FocusBrush = CreateSolidBrush(color);
}

void SetStaticTextF(TWindow* window, double value, const char* format) {
  std::string text;
  FormatBoundValue(&value, 'd', format, 0, &text);
  ShowText(window, text);
}

void SetStaticTextF1(TWindow* window, int value, const char* format) {
  std::string text;
  FormatBoundValue(&value, 'i', format, 0, &text);
  ShowText(window, text);
}
