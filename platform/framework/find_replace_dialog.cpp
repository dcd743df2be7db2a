#include "platform/framework/find_replace_dialog.h"

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/win/window.h"

TFindReplaceDialog::TData::TData(DWORD flags, int buffSize)
    : Flags(flags),
      FindWhat(nullptr),
      ReplaceWith(nullptr),
      BuffSize(buffSize > 0 ? buffSize : kDefaultBuffSize),
      findBuffer_(static_cast<std::size_t>(BuffSize), '\0'),
      replaceBuffer_(static_cast<std::size_t>(BuffSize), '\0') {
  Rebind();
}

TFindReplaceDialog::TData::TData(const TData& other)
    : Flags(other.Flags),
      Error(other.Error),
      FindWhat(nullptr),
      ReplaceWith(nullptr),
      BuffSize(other.BuffSize),
      findBuffer_(other.findBuffer_),
      replaceBuffer_(other.replaceBuffer_) {
  Rebind();
}

TFindReplaceDialog::TData& TFindReplaceDialog::TData::operator=(const TData& other) {
  if (this == &other) return *this;
  Flags = other.Flags;
  Error = other.Error;
  BuffSize = other.BuffSize;
  findBuffer_ = other.findBuffer_;
  replaceBuffer_ = other.replaceBuffer_;
  Rebind();
  return *this;
}

void TFindReplaceDialog::TData::Rebind() {
  FindWhat = findBuffer_.data();
  ReplaceWith = replaceBuffer_.data();
}

TFindReplaceDialog::TFindReplaceDialog(TWindow* parent, TData& data, const char* templateId,
                                       const char*, TModule*)
    : parent_(parent), data_(data), templateId_(templateId) {}

TFindReplaceDialog::~TFindReplaceDialog() {
  // The dialog reads this object's structure while it is open.
  if (IsWindow(window_)) DestroyWindow(window_);
}

bool TFindReplaceDialog::Create() {
  if (IsWindow(window_)) return true;
  fr_ = FINDREPLACE{};
  fr_.hwndOwner = parent_ ? parent_->HWindow : nullptr;
  fr_.Flags = data_.Flags;
  fr_.lpstrFindWhat = data_.FindWhat;
  fr_.lpstrReplaceWith = data_.ReplaceWith;
  fr_.wFindWhatLen = static_cast<WORD>(data_.BuffSize);
  fr_.wReplaceWithLen = static_cast<WORD>(data_.BuffSize);
  if (templateId_) {
    fr_.Flags |= FR_ENABLETEMPLATE;
    fr_.lpTemplateName = templateId_;
  }
  window_ = Open(&fr_);
  data_.Error = window_ ? 0 : CommDlgExtendedError();
  return window_ != nullptr;
}

void TFindReplaceDialog::UpdateData(LPARAM lParam) {
  const auto* fr = lParam ? reinterpret_cast<const FINDREPLACE*>(lParam) : &fr_;
  data_.Flags = fr->Flags & ~FR_ENABLETEMPLATE;
}

HWND TFindReplaceDialog::DialogWindow() const { return IsWindow(window_) ? window_ : nullptr; }
