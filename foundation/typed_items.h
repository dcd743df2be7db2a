#pragma once
// Records of named, typed data items, as the record file stores them
// (little-endian, packed):
//
//   record: u32 total size (this field included) | 20-byte name | u32 item
//           count | the items
//   item:   10-byte name | u8 type | u32 count | the data
//
// Data size by type: 1 and 7 (texts with their NUL) and 8 (an embedded file):
// count bytes; 2: 2 * count; 3, 4, 5: 4 * count; 6 (doubles): 8 * count;
// other types carry no data. Names end at their first NUL or fill the field.
//
// A record built for writing points at the caller's data (nothing is
// copied). A record read from a file holds only the items' headers and where
// their data lies; GetData fetches an item into the caller's memory, or for
// an embedded file into a new file of the given name. Damaged records (sizes
// that leave the record or the file) are refused, never read past.

#include <string>

#include "foundation/mem.h"
#include "foundation/record_stream.h"

class TItem {
 public:
  static constexpr int kNameSize = 10;
  static constexpr int kHeaderSize = 15;

  TItem() = default;
  TItem(const std::string& itemName, void* itemData, char itemType, int itemCount);
  virtual ~TItem() = default;
  TItem(const TItem&) = default;
  TItem& operator=(const TItem&) = default;

  // Reads the header at the current position and moves past the data; false
  // when the header cannot be read or the data would end after limit.
  bool ReadHeader(TRecordStream& stream, long limit);
  long GetDataSize() const;
  long GetSize() const { return GetDataSize() + kHeaderSize; }
  // Types 1 to 7: the data into dest. Type 8: dest names the file that is
  // written with the embedded content (replaced only when complete). False
  // when the data cannot be read.
  bool ReadData(TRecordStream& stream, void* dest) const;
  // Writes the item at the current position; an item without data is skipped
  // over, keeping its stored bytes.
  bool Write(TRecordStream& stream);

  char name[kNameSize + 1] = {};
  unsigned char type = 0;
  void* data = nullptr;  // the caller's elements, or for type 8 a file name
  int count = 0;
  long position = 0;  // where the data lies in the file
};

class TItemHandler {
 public:
  static constexpr int kNameSize = 20;
  static constexpr int kHeaderSize = 28;

  TItemHandler() = default;
  virtual ~TItemHandler() = default;
  TItemHandler(const TItemHandler&) = default;
  TItemHandler& operator=(const TItemHandler&) = default;

  // At most 20 characters are kept.
  void SetName(const std::string& recordName);
  // Appends an item. For type 8, data is the name of the file to embed and the
  // count becomes its length; 0 (nothing added) when it cannot be read.
  int AddItem(const std::string& itemName, void* itemData, char itemType, int elements);
  int GetSize() const { return totalSize; }
  // Reads the record at the current position (a null handle: the handler's
  // own file); 1, or 0 when its name is empty or it is damaged.
  int Read(const TRecordHandle& handle = nullptr);
  // Not const: each item notes where its data now lies.
  bool Write(const TRecordHandle& handle = nullptr);
  // The data of the first item of that name and type, through the handler's
  // file; 1, or 0 when there is none or it cannot be read.
  int GetData(const std::string& itemName, char itemType, void* dest) const;
  // Points the first item of that name at data; 1, or 0 when there is none.
  int SetData(const std::string& itemName, void* itemData);
  // The item of that name and type, or null: callers size their buffers
  // from its count.
  const TItem* FindItem(const std::string& itemName, char itemType) const;
  // Back to an empty record without a file.
  void Clear();

  char name[kNameSize + 1] = {};
  TRecordHandle file;
  long position = 0;
  Mem<TItem> items;
  int itemCount = 0;
  int totalSize = kHeaderSize;
};
