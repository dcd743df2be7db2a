#pragma once
// TGlassCatalog: the one access point to glass data. It keeps one catalog of
// its folder current, caches every usable catalog it has opened (switching
// back costs nothing) and hands out glass objects by glass name.
//
// The catalog "private" (exactly so spelt) is the text catalog "private.tgc";
// every other name is the binary catalog of that name with ".dgc".
//
// Threads: the current catalog belongs to the one thread that sets it. The
// look-up by catalog name changes nothing but the cache, which is locked, and
// a catalog once loaded never changes, so any number of threads may look up
// glasses at once while no thread calls SetCatalog.

#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

#include "foundation/string_class.h"
#include "optics/glass/glass_info.h"

class TDataFile;

// Enumerates the glass names of the catalog it was started on; the caller
// loops while Position < EntryCount.
struct TGlassNameCursor {
  const TDataFile* File = nullptr;
  int EntryCount = 0;
  int Position = 0;
};

class TGlassCatalog {
 public:
  TGlassCatalog(const char* directory, const char* catalog);
  ~TGlassCatalog();
  TGlassCatalog(const TGlassCatalog&) = delete;
  TGlassCatalog& operator=(const TGlassCatalog&) = delete;

  // Makes the catalog current; a failure leaves IsValid false and ErrorText set.
  void SetCatalog(const char* catalog);
  bool IsValid() const;
  const STRING& ErrorText() const { return error_text_; }

  bool HasGlass(const char* glass) const;
  // A new glass object of the current catalog, or null when the catalog is
  // unusable, the glass is not there or memory is short.
  std::unique_ptr<TGlassInfo> CreateGlassInfo(const char* glass) const;
  // The same from the named catalog, loading it into the cache when it is not
  // there yet; the current catalog and the error text stay as they are.
  std::unique_ptr<TGlassInfo> CreateGlassInfo(const char* catalog, const char* glass) const;
  // Glasses the current catalog lists, 0 when it is unusable.
  int GetGlassCount() const;
  // The name under which the glass stands in the glass list when it is
  // another name of a listed glass; empty for a glass listed under its own name.
  STRING GetListedName(const char* glass, const char* catalog = nullptr);
  TGlassNameCursor FirstGlassName() const;
  // The name at the cursor, which then moves past it and past any other name
  // that follows it; empty at the end.
  STRING GetNextGlassName(TGlassNameCursor& cursor) const;

 private:
  struct TCInfo {
    STRING Path;
    std::unique_ptr<TDataFile> File;
    bool IsText = false;
  };

  struct TCached {
    const TDataFile* File = nullptr;  // null: not in the cache
    bool IsText = false;
  };

  STRING PathOf(const std::string& catalog) const;
  TCached Cached(const STRING& path) const;
  // Keeps a usable catalog in the cache and returns the one cached under its
  // path: another thread may have loaded it first.
  TCached Cache(const STRING& path, std::unique_ptr<TDataFile> file, bool is_text) const;

  STRING directory_;  // without a trailing separator
  STRING current_path_;
  const TDataFile* current_ = nullptr;
  bool current_is_text_ = false;
  mutable std::shared_mutex cache_lock_;
  mutable std::vector<TCInfo> cache_;
  std::unique_ptr<TDataFile> unusable_;  // the current catalog when it failed to load
  STRING error_text_;
};

// The folder "cglass" of the program directory.
STRING GlassCatalogDirectory();
