#include "optics/glass/glass_catalog.h"

#include <cstring>
#include <new>

#include "optics/glass/base_data_file.h"
#include "optics/glass/base_glass_info.h"
#include "optics/glass/private_data_file.h"
#include "optics/glass/private_glass_info.h"

namespace {

constexpr const char* kTextCatalog = "private";

}  // namespace

TGlassCatalog::TGlassCatalog(const char* directory, const char* catalog)
    : directory_(directory ? directory : "") {
  SetCatalog(catalog);
}

TGlassCatalog::~TGlassCatalog() = default;

void TGlassCatalog::SetCatalog(const char* catalog) {
  const std::string name = catalog ? catalog : "";
  const bool is_text = name == kTextCatalog;
  const STRING path = directory_ + "/" + name + (is_text ? ".tgc" : ".dgc");
  if (path == current_path_) return;
  current_path_ = path;
  current_is_text_ = is_text;
  for (const TCInfo& slot : cache_) {
    if (slot.Path == path) {
      current_ = slot.File.get();
      current_is_text_ = slot.IsText;
      error_text_.clear();
      return;
    }
  }
  std::unique_ptr<TDataFile> file;
  if (is_text)
    file.reset(new (std::nothrow) TPrivateDataFile(path.c_str()));
  else
    file.reset(new (std::nothrow) TBaseDataFile(path.c_str()));
  if (!file) {
    current_ = nullptr;
    unusable_.reset();
    error_text_ = "GCatalog: Internal error...";
    return;
  }
  current_ = file.get();
  if (!file->IsValid()) {
    error_text_ = !file->ErrorText.empty() ? file->ErrorText
                                           : "GCatalog: Catalog '" + path + "' bad or not found...";
    unusable_ = std::move(file);
    return;
  }
  error_text_.clear();
  cache_.push_back({path, std::move(file), is_text});
}

bool TGlassCatalog::IsValid() const {
  return current_ && current_->IsValid();
}

bool TGlassCatalog::HasGlass(const char* glass) const {
  return IsValid() && current_->FindGlass(glass) >= 0;
}

std::unique_ptr<TGlassInfo> TGlassCatalog::CreateGlassInfo(const char* glass) const {
  if (!IsValid()) return nullptr;
  if (current_is_text_) {
    const auto record = static_cast<const TPrivateDataFile*>(current_)->GetRecord(glass);
    if (!record) return nullptr;
    return std::unique_ptr<TGlassInfo>(new (std::nothrow) TPrivateGlassInfo(*record));
  }
  const auto record = static_cast<const TBaseDataFile*>(current_)->GetRecord(glass);
  if (!record) return nullptr;
  return std::unique_ptr<TGlassInfo>(new (std::nothrow) TBaseGlassInfo(*record));
}

int TGlassCatalog::GetGlassCount() const {
  return IsValid() ? current_->ListedCount : 0;
}

STRING TGlassCatalog::GetListedName(const char* glass, const char* catalog) {
  if (catalog) SetCatalog(catalog);
  if (!IsValid()) return "";
  const int i = current_->FindGlass(glass);
  if (i < 0) return "";
  const int link = current_->Index[i].Link;
  if (link == TIndexEntry::LinkToPrevious) return i > 0 ? current_->Index[i - 1].Name : "";
  if (link >= 0 && link < current_->EntryCount) return current_->Index[link].Name;
  return "";
}

TGlassNameCursor TGlassCatalog::FirstGlassName() const {
  if (!IsValid()) return {};
  return {current_, current_->EntryCount, 0};
}

STRING TGlassCatalog::GetNextGlassName(TGlassNameCursor& cursor) const {
  if (!cursor.File || cursor.Position >= cursor.EntryCount) return "";
  const auto& index = cursor.File->Index;
  STRING name = index[cursor.Position].Name;
  ++cursor.Position;
  if (cursor.Position < cursor.EntryCount &&
      index[cursor.Position].Link == TIndexEntry::LinkToPrevious)
    ++cursor.Position;
  return name;
}
