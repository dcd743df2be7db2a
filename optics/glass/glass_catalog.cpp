#include "optics/glass/glass_catalog.h"

#include <cstring>
#include <mutex>
#include <new>

#include "optics/glass/base_data_file.h"
#include "optics/glass/base_glass_info.h"
#include "optics/glass/private_data_file.h"
#include "optics/glass/private_glass_info.h"

namespace {

constexpr const char* kTextCatalog = "private";

// A new catalog file object of the kind, or null when memory is short.
std::unique_ptr<TDataFile> LoadCatalog(const STRING& path, bool is_text) {
  if (is_text) return std::unique_ptr<TDataFile>(new (std::nothrow) TPrivateDataFile(path.c_str()));
  return std::unique_ptr<TDataFile>(new (std::nothrow) TBaseDataFile(path.c_str()));
}

std::unique_ptr<TGlassInfo> GlassOf(const TDataFile& file, bool is_text, const char* glass) {
  if (!file.IsValid()) return nullptr;
  if (is_text) {
    const auto record = static_cast<const TPrivateDataFile&>(file).GetRecord(glass);
    if (!record) return nullptr;
    return std::unique_ptr<TGlassInfo>(new (std::nothrow) TPrivateGlassInfo(*record));
  }
  const auto record = static_cast<const TBaseDataFile&>(file).GetRecord(glass);
  if (!record) return nullptr;
  return std::unique_ptr<TGlassInfo>(new (std::nothrow) TBaseGlassInfo(*record));
}

}  // namespace

TGlassCatalog::TGlassCatalog(const char* directory, const char* catalog)
    : directory_(directory ? directory : "") {
  SetCatalog(catalog);
}

TGlassCatalog::~TGlassCatalog() = default;

STRING TGlassCatalog::PathOf(const std::string& catalog) const {
  return directory_ + "/" + catalog + (catalog == kTextCatalog ? ".tgc" : ".dgc");
}

TGlassCatalog::TCached TGlassCatalog::Cached(const STRING& path) const {
  const std::shared_lock lock(cache_lock_);
  for (const TCInfo& slot : cache_)
    if (slot.Path == path) return {slot.File.get(), slot.IsText};
  return {};
}

TGlassCatalog::TCached TGlassCatalog::Cache(const STRING& path, std::unique_ptr<TDataFile> file,
                                            bool is_text) const {
  const std::unique_lock lock(cache_lock_);
  for (const TCInfo& slot : cache_)
    if (slot.Path == path) return {slot.File.get(), slot.IsText};
  cache_.push_back({path, std::move(file), is_text});
  return {cache_.back().File.get(), is_text};
}

void TGlassCatalog::SetCatalog(const char* catalog) {
  const std::string name = catalog ? catalog : "";
  const STRING path = PathOf(name);
  if (path == current_path_) return;
  current_path_ = path;
  current_is_text_ = name == kTextCatalog;
  if (const TCached cached = Cached(path); cached.File) {
    current_ = cached.File;
    current_is_text_ = cached.IsText;
    error_text_.clear();
    return;
  }
  std::unique_ptr<TDataFile> file = LoadCatalog(path, current_is_text_);
  if (!file) {
    current_ = nullptr;
    unusable_.reset();
    error_text_ = "GCatalog: Internal error...";
    return;
  }
  if (!file->IsValid()) {
    error_text_ = !file->ErrorText.empty() ? file->ErrorText
                                           : "GCatalog: Catalog '" + path + "' bad or not found...";
    current_ = file.get();
    unusable_ = std::move(file);
    return;
  }
  error_text_.clear();
  current_ = Cache(path, std::move(file), current_is_text_).File;
}

bool TGlassCatalog::IsValid() const {
  return current_ && current_->IsValid();
}

bool TGlassCatalog::HasGlass(const char* glass) const {
  return IsValid() && current_->FindGlass(glass) >= 0;
}

std::unique_ptr<TGlassInfo> TGlassCatalog::CreateGlassInfo(const char* glass) const {
  return current_ ? GlassOf(*current_, current_is_text_, glass) : nullptr;
}

std::unique_ptr<TGlassInfo> TGlassCatalog::CreateGlassInfo(const char* catalog,
                                                           const char* glass) const {
  const std::string name = catalog ? catalog : "";
  const bool is_text = name == kTextCatalog;
  const STRING path = PathOf(name);
  TCached cached = Cached(path);
  if (!cached.File) {
    std::unique_ptr<TDataFile> file = LoadCatalog(path, is_text);
    if (!file || !file->IsValid()) return nullptr;
    cached = Cache(path, std::move(file), is_text);
  }
  return GlassOf(*cached.File, cached.IsText, glass);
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
