#pragma once
// TFileName: every command that asks the user for a file goes through it.
// The caller gives the parent window, a filter ("Optical System (*.os)|*.os|"
// pairs) and whether it opens or saves; the common file dialog runs and the
// chosen path comes back, or, for several files chosen in an open dialog,
// each of them by index with their common directory.

#include <optional>
#include <string>
#include <vector>

#include "platform/framework/window.h"

constexpr int kFileOpen = 0;
constexpr int kFileSave = 1;

class TFileName {
 public:
  TFileName(TWindow* parent, const char* filter, int mode, TModule* module = nullptr);
  ~TFileName();
  TFileName(const TFileName&) = delete;
  TFileName& operator=(const TFileName&) = delete;

  // The caller's strings must live until the dialog has run.
  // Both are kept as copies: callers often pass a temporary.
  void SetInitialDir(const std::string& directory) { initialDir_ = directory; }
  void SetDefExt(const std::string& extension) { defExt_ = extension; }
  void SetFileName(const char* name);
  void SetTemplate(int id) { templateId_ = id; }

  // Runs the dialog; the path of the index-th file, or empty on cancel.
  std::string Execute(int index = 0);
  int CountFiles() const { return static_cast<int>(names_.size()); }
  std::string GetName(int index) const;
  std::string GetPath(int index) const;
  std::string GetExtension(int index) const;
  const std::string& GetDirectory() const { return directory_; }
  int HasSelection() const { return hasSelection_; }

 private:
  TWindow* parent_;
  TModule* module_;
  int mode_;
  std::string filter_;  // with zero separators
  std::string initialName_;
  std::optional<std::string> initialDir_;
  std::optional<std::string> defExt_;
  int templateId_ = 0;
  int hasSelection_ = 0;
  std::string directory_;
  std::vector<std::string> names_;
  bool several_ = false;
};
