#pragma once
// TEasyBase: a file of named records (typed-item records, one after another)
// with an index of their names and offsets in memory. The component library
// keeps its elements in such files.
//
//   u32 N | N records, each starting with its own u32 size
//
// Files compressed with the LZ scheme are read as well as plain ones; any
// change writes plain bytes. A record is added by writing it after the last
// one and only then counting it, so an interrupted append leaves the file as
// it was. A damaged file (a count or a size that does not fit the file) is
// reported and left untouched, never read past. Packing writes the kept
// records to "~base.tmp" beside the file and replaces the file only when that
// is complete.

#include <string>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "foundation/typed_items.h"

class TEasyBase {
 public:
  // The name of a record deleted since the file was opened.
  static constexpr char kDeletedMark = static_cast<char>(0xF5);

  TEasyBase() = default;
  explicit TEasyBase(const std::string& name);
  virtual ~TEasyBase();
  TEasyBase(const TEasyBase&) = delete;
  TEasyBase& operator=(const TEasyBase&) = delete;

  void Close();
  // Creates or truncates the file; 1, or -1 when it cannot be created.
  int Create(const std::string& name);
  // Opens the file and builds the index; a missing file is created. 1, or -1
  // when the file is damaged (after a message) or cannot be opened.
  int Open(const std::string& name);

  // Appends the record and empties the handler; 0 when it could not be
  // written (the file is unchanged).
  int AddRecord(TItemHandler& record);
  // Marks record i deleted in memory; Pack removes it from the file.
  void DeleteRecord(int i);
  // Rewrites the file without the deleted records; "" is the file itself.
  // 0 when it fails, with the file as it was.
  int Pack(const std::string& name = "");

  // i, or -1 when i is out of range or the record cannot be read.
  int ReadRecord(int i, TItemHandler& record);
  // Index of the first record stored under name, read into record; -1 if none.
  int FindRecord(const std::string& name, TItemHandler& record);
  // Index of the first listed name equal to name; -1 if none.
  int IndexOf(const std::string& name) const;
  // Rewrites a record in place; the handler must describe exactly the stored
  // record (same items, types and counts). 1, or 0 when there is no such
  // record or the handler does not fit it.
  int WriteRecord(const std::string& name, TItemHandler& record);
  int WriteRecord(int i, TItemHandler& record);
  // Reads the record size at the current position and moves past the record;
  // the new position, or -1 when the size does not fit the file.
  long SkipRecord();

  STRING fileName;
  int count = 0;
  Mem<STRING> names;
  Mem<long> offsets;
  TRecordHandle file;

 private:
  int WriteAt(int i, TItemHandler& record);
  void ReportDamage() const;
};
