#include "foundation/typed_items.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/system/file_replacement.h"
#include "platform/system/lz_expansion.h"

namespace {

constexpr long kBlock = 1024;

void CopyName(char* field, int size, const std::string& text) {
  std::memset(field, 0, static_cast<std::size_t>(size) + 1);
  std::memcpy(field, text.data(), std::min(text.size(), static_cast<std::size_t>(size)));
}

bool WriteField(TRecordStream& stream, const char* text, int size) {
  char field[TItemHandler::kNameSize] = {};
  std::memcpy(field, text, strnlen(text, static_cast<std::size_t>(size)));
  return stream.Write(field, size);
}

}  // namespace

TItem::TItem(const std::string& itemName, void* itemData, char itemType, int itemCount)
    : type(static_cast<unsigned char>(itemType)), data(itemData), count(itemCount) {
  CopyName(name, kNameSize, itemName);
}

long TItem::GetDataSize() const {
  const long n = count < 0 ? 0 : count;
  switch (type) {
    case 1:
    case 7:
    case 8:
      return n;
    case 2:
      return 2 * n;
    case 3:
    case 4:
    case 5:
      return 4 * n;
    case 6:
      return 8 * n;
    default:
      return 0;
  }
}

bool TItem::ReadHeader(TRecordStream& stream, long limit) {
  char field[kNameSize];
  unsigned char itemType = 0;
  unsigned itemCount = 0;
  if (stream.Read(field, kNameSize) != kNameSize || stream.Read(&itemType, 1) != 1 ||
      !ReadU32(stream, itemCount) || itemCount > 0x7FFFFFFFu)
    return false;
  std::memcpy(name, field, kNameSize);
  name[kNameSize] = '\0';
  type = itemType;
  count = static_cast<int>(itemCount);
  data = nullptr;
  position = stream.Tell();
  if (position + GetDataSize() > limit) return false;
  return stream.Seek(position + GetDataSize());
}

bool TItem::ReadData(TRecordStream& stream, void* dest) const {
  if (!stream.Seek(position)) return false;
  const long size = GetDataSize();
  if (type >= 1 && type <= 7) return stream.Read(dest, size) == size;
  if (type != 8) return true;
  std::vector<char> content(static_cast<std::size_t>(size));
  if (stream.Read(content.data(), size) != size) return false;
  return WriteFileReplacing(static_cast<const char*>(dest), [&](std::FILE* out) {
    return content.empty() || std::fwrite(content.data(), 1, content.size(), out) == content.size();
  });
}

bool TItem::Write(TRecordStream& stream) {
  if (!data) return stream.Seek(stream.Tell() + GetSize());
  if (!WriteField(stream, name, kNameSize) || !stream.Write(&type, 1) ||
      !WriteU32(stream, static_cast<unsigned>(count)))
    return false;
  position = stream.Tell();
  if (type != 8) return stream.Write(data, GetDataSize());
  // The embedded file is written as long as it was when added, so the
  // record's layout holds even if the file changed since.
  std::string content;
  ReadFileExpanded(static_cast<const char*>(data), content);
  content.resize(static_cast<std::size_t>(GetDataSize()), '\0');
  for (std::size_t at = 0; at < content.size(); at += kBlock) {
    const long n = static_cast<long>(std::min<std::size_t>(kBlock, content.size() - at));
    if (!stream.Write(content.data() + at, n)) return false;
  }
  return true;
}

void TItemHandler::SetName(const std::string& recordName) {
  CopyName(name, kNameSize, recordName);
}

int TItemHandler::AddItem(const std::string& itemName, void* itemData, char itemType,
                          int elements) {
  TItem item(itemName, itemData, itemType, elements);
  if (itemType == 8) {
    std::string content;
    if (!itemData || !ReadFileExpanded(static_cast<const char*>(itemData), content)) return 0;
    item.count = static_cast<int>(content.size());
  }
  if (itemCount >= items.Count() && items.Resize(itemCount + 1, 1) == 0) return 0;
  items[itemCount++] = item;
  totalSize += static_cast<int>(item.GetSize());
  return 1;
}

void TItemHandler::Clear() {
  std::memset(name, 0, sizeof name);
  file.reset();
  position = 0;
  items.Allocate(0, 0);
  itemCount = 0;
  totalSize = kHeaderSize;
}

int TItemHandler::Read(const TRecordHandle& handle) {
  const TRecordHandle stream = handle ? handle : file;
  if (!stream) return 0;
  position = stream->Tell();
  const long fileSize = stream->Size();
  unsigned size = 0, count = 0;
  char field[kNameSize];
  if (!ReadU32(*stream, size) || stream->Read(field, kNameSize) != kNameSize || field[0] == '\0')
    return 0;
  std::memcpy(name, field, kNameSize);
  name[kNameSize] = '\0';
  // The record must lie inside the file and its items inside the record.
  const long end = position + static_cast<long>(size);
  if (size < kHeaderSize || end > fileSize || !ReadU32(*stream, count) ||
      count > (size - kHeaderSize) / TItem::kHeaderSize)
    return 0;
  itemCount = 0;
  totalSize = kHeaderSize;
  if (count > 0 && !items.Allocate(static_cast<int>(count), 1)) return 0;
  if (count == 0) items.Allocate(0, 0);
  for (unsigned i = 0; i < count; ++i) {
    if (!items[i].ReadHeader(*stream, end)) return 0;
    totalSize += static_cast<int>(items[i].GetSize());
    ++itemCount;
  }
  return 1;
}

bool TItemHandler::Write(const TRecordHandle& handle) {
  const TRecordHandle stream = handle ? handle : file;
  if (!stream) return false;
  if (!WriteU32(*stream, static_cast<unsigned>(totalSize)) ||
      !WriteField(*stream, name, kNameSize) || !WriteU32(*stream, static_cast<unsigned>(itemCount)))
    return false;
  for (int i = 0; i < itemCount; ++i)
    if (!items[i].Write(*stream)) return false;
  return stream->Flush();
}

const TItem* TItemHandler::FindItem(const std::string& itemName, char itemType) const {
  for (int i = 0; i < itemCount; ++i)
    if (itemName == items[i].name && items[i].type == static_cast<unsigned char>(itemType))
      return &items[i];
  return nullptr;
}

int TItemHandler::GetData(const std::string& itemName, char itemType, void* dest) const {
  const TItem* item = FindItem(itemName, itemType);
  if (!item || !file) return 0;
  return item->ReadData(*file, dest) ? 1 : 0;
}

int TItemHandler::SetData(const std::string& itemName, void* itemData) {
  for (int i = 0; i < itemCount; ++i)
    if (itemName == items[i].name) {
      items[i].data = itemData;
      return 1;
    }
  return 0;
}
