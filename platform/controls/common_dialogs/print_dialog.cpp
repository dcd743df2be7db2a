#include "platform/controls/common_dialogs/print_dialog.h"

#include <charconv>

#include "platform/controls/common_dialogs/paper_sizes.h"
#include "platform/controls/message_box.h"

namespace {

constexpr int kMaxCopies = 999;

std::string Caption(const PRINTDLG& pd) {
  return (pd.Flags & PD_PRINTSETUP) ? "Print Setup" : "Print";
}

std::string TemplateName(const PRINTDLG& pd) {
  if (pd.Flags & PD_PRINTSETUP) {
    if ((pd.Flags & PD_ENABLESETUPTEMPLATE) && pd.lpSetupTemplateName) {
      return pd.lpSetupTemplateName;
    }
    return "PRNSETUPDLGORD";
  }
  if ((pd.Flags & PD_ENABLEPRINTTEMPLATE) && pd.lpPrintTemplateName) return pd.lpPrintTemplateName;
  return "PRINTDLGORD";
}

// A whole number typed in a field; false for anything else.
bool ParseNumber(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && rest == end;
}

}  // namespace

PrintDialog::PrintDialog(PRINTDLG& pd)
    : CommonDialog(pd.hwndOwner, Caption(pd), TemplateName(pd)),
      pd_(pd),
      setup_((pd.Flags & PD_PRINTSETUP) != 0),
      devMode_(pd.DevMode),
      from_(std::to_string(pd.nFromPage)),
      to_(std::to_string(pd.nToPage)),
      copies_(std::to_string((pd.Flags & PD_USEDEVMODECOPIES) ? pd.DevMode.dmCopies : pd.nCopies)),
      collate_((pd.Flags & PD_COLLATE) != 0) {
  if (pd.Flags & PD_PAGENUMS) {
    range_ = Range::Pages;
  } else if (pd.Flags & PD_SELECTION) {
    range_ = Range::Selection;
  }
}

void PrintDialog::SelectRange(Range range) {
  if (range == Range::Selection && (pd_.Flags & PD_NOSELECTION)) return;
  if (range == Range::Pages && (pd_.Flags & PD_NOPAGENUMS)) return;
  range_ = range;
}

void PrintDialog::TypeFromPage(const std::string& text) {
  from_ = text;
  SelectRange(Range::Pages);
}

void PrintDialog::TypeToPage(const std::string& text) {
  to_ = text;
  SelectRange(Range::Pages);
}

void PrintDialog::SelectOrientation(short orientation) {
  if (orientation == DMORIENT_PORTRAIT || orientation == DMORIENT_LANDSCAPE) {
    devMode_.dmOrientation = orientation;
  }
}

void PrintDialog::SelectPaper(short paperSize) {
  if (FindPaperSize(paperSize)) devMode_.dmPaperSize = paperSize;
}

void PrintDialog::PressSetup() {
  if (setup_) return;
  PRINTDLG setup = pd_;
  setup.Flags = (pd_.Flags | PD_PRINTSETUP) & ~(PD_RETURNDC | PD_RETURNDEFAULT);
  setup.DevMode = devMode_;
  PrintDialog dialog(setup);
  if (RunCommonDialog(dialog)) devMode_ = setup.DevMode;
}

bool PrintDialog::CheckNumbers() {
  int copies = 0;
  if (!ParseNumber(copies_, copies) || copies < 1 || copies > kMaxCopies) {
    Tell("Enter a number of copies from 1 to 999.", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  copiesValue_ = static_cast<WORD>(copies);
  if (range_ != Range::Pages) return true;
  int from = 0;
  int to = 0;
  const bool fromOk = ParseNumber(from_, from);
  // A range without a last page is the first page alone.
  const bool toOk = to_.empty() ? (to = from, fromOk) : ParseNumber(to_, to);
  const int low = pd_.nMinPage;
  const int high = pd_.nMaxPage;
  if (!fromOk || !toOk || from < low || from > high || to < low || to > high) {
    Tell("Enter page numbers from " + std::to_string(low) + " to " + std::to_string(high) + ".",
         MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (from > to) {
    Tell("The first page to print comes after the last.\nEnter the lower number in From.",
         MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  fromValue_ = static_cast<WORD>(from);
  toValue_ = static_cast<WORD>(to);
  return true;
}

void PrintDialog::PressOk() {
  if (!setup_ && !CheckNumbers()) return;
  if (!setup_) {
    pd_.Flags &= ~(PD_RANGEMASK | PD_COLLATE);
    if (range_ == Range::Selection) pd_.Flags |= PD_SELECTION;
    if (range_ == Range::Pages) {
      pd_.Flags |= PD_PAGENUMS;
      pd_.nFromPage = fromValue_;
      pd_.nToPage = toValue_;
    }
    if (collate_) pd_.Flags |= PD_COLLATE;
    pd_.nCopies = copiesValue_;
    devMode_.dmCopies = static_cast<short>(copiesValue_);
    devMode_.dmCollate = collate_ ? 1 : 0;
  }
  pd_.DevMode = devMode_;
  End(true);
}
