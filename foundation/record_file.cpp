#include "foundation/record_file.h"

#include <cstdio>

#include "foundation/path_utilities.h"
#include "platform/system/file_replacement.h"
#include "platform/system/files.h"
#include "platform/system/report_sink.h"

namespace {

constexpr long kCountSize = 4;
constexpr long kBlock = 1024;
constexpr const char* kPackTemporary = "~base.tmp";

bool IsDeleted(const STRING& name) {
  return name.size() == 1 && name[0] == TEasyBase::kDeletedMark;
}

}  // namespace

TEasyBase::TEasyBase(const std::string& name) {
  Open(name);
}

TEasyBase::~TEasyBase() {
  Close();
}

void TEasyBase::Close() {
  names.Allocate(0, 0);
  offsets.Allocate(0, 0);
  count = 0;
  file.reset();
}

int TEasyBase::Create(const std::string& name) {
  Close();
  fileName = name;
  file = TRecordStream::Open(name, TRecordStream::Mode::kCreate);
  if (!file) return -1;
  names.Allocate(1, 1);
  if (offsets.Allocate(1, 1)) offsets[0] = kCountSize;
  return 1;
}

void TEasyBase::ReportDamage() const {
  const std::string text = "The file is damaged and cannot be read:\n" + fileName;
  ReportWarning(text, "Warning");
}

long TEasyBase::SkipRecord() {
  const long at = file->Tell();
  unsigned size = 0;
  if (!ReadU32(*file, size) || size < static_cast<unsigned>(TItemHandler::kHeaderSize) ||
      at + static_cast<long>(size) > file->Size())
    return -1;
  file->Seek(at + static_cast<long>(size));
  return at + static_cast<long>(size);
}

int TEasyBase::Open(const std::string& name) {
  Close();
  fileName = name;
  TRecordStream::Failure failure;
  file = TRecordStream::Open(name, TRecordStream::Mode::kReadWrite, &failure);
  // A file that exists but cannot be written is still read.
  if (!file && failure == TRecordStream::Failure::kCannotOpen && FileExists(name))
    file = TRecordStream::Open(name, TRecordStream::Mode::kReadOnly, &failure);
  if (!file && failure == TRecordStream::Failure::kDamaged) {
    ReportDamage();
    return -1;
  }
  if (!file) return FileExists(name) ? -1 : Create(name);
  const long size = file->Size();
  unsigned n = 0;
  if (size == 0)
    n = 0;
  else if (!ReadU32(*file, n) ||
           n > static_cast<unsigned>((size - kCountSize) / TItemHandler::kHeaderSize)) {
    Close();
    ReportDamage();
    return -1;
  }
  count = static_cast<int>(n);
  if (!names.Allocate(count + 1, 1) || !offsets.Allocate(count + 2, 1)) {
    Close();
    return -1;
  }
  offsets[0] = kCountSize;
  file->Seek(kCountSize);
  for (int i = 0; i < count; ++i) {
    offsets[i + 1] = SkipRecord();
    if (offsets[i + 1] < 0) {
      Close();
      ReportDamage();
      return -1;
    }
  }
  TItemHandler scratch;
  for (int i = 0; i < count; ++i) {
    if (ReadRecord(i, scratch) < 0) {
      Close();
      ReportDamage();
      return -1;
    }
    names[i] = scratch.name;
  }
  return 1;
}

int TEasyBase::AddRecord(TItemHandler& record) {
  if (!file) return 0;
  if (count + 1 >= names.Count() &&
      (names.Resize(count + 1, 1) == 0 || offsets.Resize(count + 2, 1) == 0))
    return 0;
  if (record.name[0] == '\0') record.SetName(std::to_string(count));
  // The record first, then the count: until the count is written the file
  // still reads as before.
  if (!file->Seek(offsets[count]) || !record.Write(file) || !file->Seek(0) ||
      !WriteU32(*file, static_cast<unsigned>(count + 1)) || !file->Flush())
    return 0;
  names[count] = record.name;
  ++count;
  offsets[count] = offsets[count - 1] + record.GetSize();
  record.Clear();
  return 1;
}

void TEasyBase::DeleteRecord(int i) {
  if (i >= 0 && i < count) names[i] = STRING(1, kDeletedMark);
}

int TEasyBase::Pack(const std::string& name) {
  if (!file) return 0;
  const std::string target = name.empty() ? std::string(fileName) : name;
  const bool written = WriteFileReplacing(
      target,
      [this](std::FILE* out) {
        unsigned kept = 0;
        for (int i = 0; i < count; ++i)
          if (!IsDeleted(names[i])) ++kept;
        const unsigned char head[4] = {
            static_cast<unsigned char>(kept), static_cast<unsigned char>(kept >> 8),
            static_cast<unsigned char>(kept >> 16), static_cast<unsigned char>(kept >> 24)};
        if (std::fwrite(head, 1, 4, out) != 4) return false;
        char block[kBlock];
        for (int i = 0; i < count; ++i) {
          if (IsDeleted(names[i])) continue;
          long left = offsets[i + 1] - offsets[i];
          if (!file->Seek(offsets[i])) return false;
          while (left > 0) {
            const long n = left < kBlock ? left : kBlock;
            if (file->Read(block, n) != n || std::fwrite(block, 1, static_cast<std::size_t>(n),
                                                         out) != static_cast<std::size_t>(n))
              return false;
            left -= n;
          }
        }
        return true;
      },
      kPackTemporary);
  if (!written) return 0;
  Open(target);
  return 1;
}

int TEasyBase::ReadRecord(int i, TItemHandler& record) {
  if (!file || i < 0 || i >= count || !file->Seek(offsets[i])) return -1;
  if (!record.Read(file)) return -1;
  record.file = file;
  return i;
}

int TEasyBase::FindRecord(const std::string& name, TItemHandler& record) {
  for (int i = 0; i < count; ++i) {
    TItemHandler scratch;
    if (ReadRecord(i, scratch) < 0) return -1;
    if (name == scratch.name) {
      record = scratch;
      return i;
    }
  }
  return -1;
}

int TEasyBase::IndexOf(const std::string& name) const {
  for (int i = 0; i < count; ++i)
    if (names[i] == name) return i;
  return -1;
}

int TEasyBase::WriteAt(int i, TItemHandler& record) {
  // The record keeps its place and size, so the handler must match it.
  if (record.GetSize() != offsets[i + 1] - offsets[i]) return 0;
  return file->Seek(offsets[i]) && record.Write(file) ? 1 : 0;
}

int TEasyBase::WriteRecord(const std::string& name, TItemHandler& record) {
  for (int i = 0; i < count; ++i) {
    TItemHandler scratch;
    if (ReadRecord(i, scratch) < 0) return 0;
    if (name == scratch.name) return WriteAt(i, record);
  }
  return 0;
}

int TEasyBase::WriteRecord(int i, TItemHandler& record) {
  if (!file || i < 0 || i >= count) return 0;
  return WriteAt(i, record);
}
