#include "ui/dialogs/file_name.h"

#include <cstring>

#include "foundation/path_utilities.h"
#include "platform/controls/common_dialogs/open_file_name.h"
#include "platform/framework/module.h"

namespace {

constexpr std::size_t kOpenBuffer = 2048;
constexpr std::size_t kSaveBuffer = 260;
constexpr DWORD kAlways = OFN_PATHMUSTEXIST;
// Several files come back separated by zeros, so names holding blanks stay
// whole.
constexpr DWORD kOpenFlags = OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_EXPLORER;
constexpr DWORD kSaveFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;

}  // namespace

TFileName::TFileName(TWindow* parent, const char* filter, int mode, TModule* module)
    : parent_(parent), module_(module), mode_(mode) {
  for (const char* p = filter ? filter : ""; *p; ++p) filter_ += *p == '|' ? '\0' : *p;
  filter_ += '\0';
}

TFileName::~TFileName() {
  if (parent_ && parent_->GetHandle()) parent_->UpdateWindow();
}

void TFileName::SetFileName(const char* name) {
  initialName_ = name ? name : "";
  const std::size_t room = (mode_ == kFileOpen ? kOpenBuffer : kSaveBuffer) - 1;
  if (initialName_.size() > room) initialName_.resize(room);
}

std::string TFileName::Execute(int index) {
  std::vector<char> buffer(mode_ == kFileOpen ? kOpenBuffer : kSaveBuffer, '\0');
  std::memcpy(buffer.data(), initialName_.data(), initialName_.size());
  OPENFILENAME ofn;
  ofn.hwndOwner = parent_ ? parent_->GetHandle() : nullptr;
  ofn.hInstance = module_ ? module_->GetInstance() : nullptr;
  ofn.lpstrFilter = filter_.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = buffer.data();
  ofn.nMaxFile = static_cast<DWORD>(buffer.size());
  ofn.lpstrInitialDir = initialDir_ ? initialDir_->c_str() : nullptr;
  ofn.lpstrDefExt = defExt_ ? defExt_->c_str() : nullptr;
  ofn.Flags = kAlways | (mode_ == kFileOpen ? kOpenFlags : kSaveFlags);
  if (templateId_) {
    ofn.Flags |= OFN_ENABLETEMPLATE;
    ofn.lpTemplateName = MAKEINTRESOURCE(templateId_);
  }
  const BOOL chosen = mode_ == kFileOpen ? GetOpenFileName(&ofn) : GetSaveFileName(&ofn);
  if (!chosen) return std::string();
  if (buffer[0] == '\0') return std::string();
  hasSelection_ = 1;
  names_.clear();
  const char* first = buffer.data();
  const char* next = first + std::strlen(first) + 1;
  several_ = mode_ == kFileOpen && static_cast<std::size_t>(next - first) < buffer.size() && *next;
  if (several_) {
    directory_ = first;
    for (const char* p = next; *p; p += std::strlen(p) + 1) names_.push_back(p);
  } else {
    names_.push_back(first);
    directory_ = GetFileDirectory(first);
  }
  return GetPath(index);
}

std::string TFileName::GetName(int index) const {
  if (!hasSelection_ || index < 0 || index >= CountFiles()) return std::string();
  const std::string& name = names_[static_cast<std::size_t>(index)];
  return several_ ? name : ::GetFileName(name);
}

std::string TFileName::GetPath(int index) const {
  if (!hasSelection_ || index < 0 || index >= CountFiles()) return std::string();
  if (!several_) return names_[0];
  return JoinPath(directory_, names_[static_cast<std::size_t>(index)]);
}

std::string TFileName::GetExtension(int index) const { return GetFileExtension(GetPath(index)); }
