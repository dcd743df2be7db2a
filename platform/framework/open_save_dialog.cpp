#include "platform/framework/open_save_dialog.h"

#include <algorithm>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/open_file_name.h"
#include "platform/controls/message_box.h"

namespace {

constexpr int kDefaultMaxPath = 260;

}  // namespace

TOpenSaveDialog::TData::TData(DWORD flags, const char* filter, char* customFilter, char* initialDir, char* defExt,
                              int maxPath)
    : Flags(flags), FileName(nullptr), Filter(nullptr), CustomFilter(customFilter), InitialDir(initialDir),
      DefExt(defExt), MaxPath(maxPath > 0 ? maxPath : kDefaultMaxPath),
      FileNameBuffer(static_cast<std::size_t>(MaxPath), '\0') {
  FileName = FileNameBuffer.data();
  SetFilter(filter);
}

void TOpenSaveDialog::TData::SetFilter(const char* filter) {
  if (filter == nullptr) {
    Filter = nullptr;
    return;
  }
  // '|' separates descriptions and patterns; the platform wants zeros and a
  // second zero at the end.
  FilterPairs = filter;
  std::replace(FilterPairs.begin(), FilterPairs.end(), '|', '\0');
  if (FilterPairs.empty() || FilterPairs.back() != '\0') FilterPairs += '\0';
  FilterPairs += '\0';
  Filter = FilterPairs.c_str();
}

TOpenSaveDialog::TOpenSaveDialog(TWindow* parent, TData& data, const char* title, TModule*)
    : Parent(parent), Data(data), Title(title ? title : "") {}

int TOpenSaveDialog::Run(bool save) {
  OPENFILENAME ofn;
  ofn.hwndOwner = Parent ? Parent->HWindow : nullptr;
  ofn.lpstrFilter = Data.Filter;
  ofn.lpstrCustomFilter = Data.CustomFilter;
  ofn.nMaxCustFilter = Data.CustomFilter ? 40 : 0;
  ofn.nFilterIndex = static_cast<DWORD>(Data.FilterIndex);
  ofn.lpstrFile = Data.FileName;
  ofn.nMaxFile = static_cast<DWORD>(Data.MaxPath);
  ofn.lpstrInitialDir = Data.InitialDir;
  ofn.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
  ofn.Flags = Data.Flags;
  ofn.lpstrDefExt = Data.DefExt;
  const BOOL chosen = save ? ::GetSaveFileName(&ofn) : ::GetOpenFileName(&ofn);
  Data.Flags = ofn.Flags;
  Data.FilterIndex = static_cast<int>(ofn.nFilterIndex);
  Data.Error = chosen ? 0 : ::CommDlgExtendedError();
  return chosen ? IDOK : IDCANCEL;
}

TFileOpenDialog::TFileOpenDialog(TWindow* parent, TData& data, const char*, const char* title, TModule* module)
    : TOpenSaveDialog(parent, data, title, module) {}

TFileSaveDialog::TFileSaveDialog(TWindow* parent, TData& data, const char*, const char* title, TModule* module)
    : TOpenSaveDialog(parent, data, title, module) {}
