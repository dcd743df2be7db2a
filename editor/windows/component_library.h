#pragma once
// TComponentLibrary: a ".lct" component library without its window. Each
// component is one record of a TEasyBase file, named by its title, with the
// items "Comment" (the text with its NUL, type 7) and "File" (the complete
// system file of the component, type 8).
//
// A component keeps the selected surfaces of an edited system, shifted so
// that its first surface lies at the global origin (orientations unchanged),
// with one wavelength: the system's working wavelength at weight 1.
//
// Titles are kept unique in the file (a clash gets " (2)", " (3)", ... within
// the record's 20 characters), so every title names exactly one component.
// A library that cannot be opened or is damaged is reported and left as it
// is; renames and deletes rewrite the file through a temporary beside it.
// The system file travels through "tmp.os" in the program's private
// temporary directory and is removed after each use.

#include <string>
#include <vector>

#include "editor/editor_selection.h"
#include "foundation/record_file.h"
#include "optics/image/optics_image_fwd.h"

class TComponentLibrary {
 public:
  static constexpr char kCommentItem[] = "Comment";
  static constexpr char kFileItem[] = "File";
  static constexpr char kTemporaryName[] = "tmp.os";

  // 1 when the library is open; 0 after a message, with the file untouched.
  // A missing file is created empty.
  int Open(const std::string& path);
  // Creates (or replaces) an empty library; 1, or 0 after a message.
  int Create(const std::string& path);
  bool IsOpen() const { return base_.file != nullptr; }
  const std::string& Path() const { return path_; }

  // The titles in file order.
  std::vector<std::string> Titles() const;
  bool Contains(const std::string& title) const { return base_.IndexOf(title) >= 0; }
  // The title under which a component called title would be stored: cut to
  // the record's 20 characters, the record index when empty, and made unique
  // among the other components (except).
  std::string StoredTitle(const std::string& title, const std::string& except = "") const;

  // Stores the selection of system as a component; its stored title, or ""
  // when nothing is selected or it could not be written.
  std::string Add(const TSystemImage& system, const TEditorSelection& selection,
                  const std::string& title, const std::string& comment);
  // The component's comment; "" when there is none.
  std::string Comment(const std::string& title);
  // Reads the component's system, named by its title, into component; 1,
  // or 0 (component unchanged) when the title, its file or its surfaces are
  // missing.
  int Load(const std::string& title, TSystemImage& component);
  // New title and comment for a component; the record moves to the end of
  // the file. The new stored title, or "" when nothing changed.
  std::string Rename(const std::string& title, const std::string& newTitle,
                     const std::string& comment);
  // 1 when the component was removed from the file.
  int Delete(const std::string& title);

  // "tmp.os" in the private temporary directory.
  static std::string TemporaryFile();

 private:
  // Appends a record of title, comment and the system file at path.
  int Append(const std::string& title, const std::string& comment, const std::string& path);
  // Marks record i deleted and packs the file; on failure the mark is lifted.
  int DeleteAndPack(int i);

  TEasyBase base_;
  std::string path_;
};

// The component made of the selected surfaces of system, as the library
// stores it: named title, one wavelength, its first surface at the origin.
void BuildComponentSystem(const TSystemImage& system, const std::string& title,
                          TSystemImage& component);
