#pragma once
// TWorkDirectory: the directory of one image-synthesis run, made with a name
// of its own inside the program's private temporary directory. Every raster,
// spectrum and layer file of the run lives there, and the directory goes with
// everything in it when the run's record is destroyed; nothing outside it is
// ever deleted.

#include <string>

class TWorkDirectory {
 public:
  TWorkDirectory();  // empty Path() when no directory could be made
  ~TWorkDirectory();
  TWorkDirectory(const TWorkDirectory&) = delete;
  TWorkDirectory& operator=(const TWorkDirectory&) = delete;

  const std::string& Path() const { return path_; }
  // path/name.
  std::string File(const std::string& name) const;
  // Removes every file of the directory and keeps the directory.
  void Clear() const;

 private:
  std::string path_;
};
