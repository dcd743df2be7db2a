#pragma once
// The handle of a record file: a plain file read and written in place, or a
// file compressed with the LZ scheme, read from its expanded image. The first
// write to a compressed file writes the whole image out as a plain file (the
// one way such a file is changed) and goes on in place from there.

#include <cstdio>
#include <memory>
#include <string>

class TRecordStream {
 public:
  enum class Mode { kReadWrite, kCreate, kReadOnly };
  enum class Failure { kNone, kCannotOpen, kDamaged };

  // Null when the file cannot be opened, or is compressed and damaged; the
  // reason goes to *failure.
  static std::shared_ptr<TRecordStream> Open(const std::string& path, Mode mode,
                                             Failure* failure = nullptr);
  ~TRecordStream();
  TRecordStream(const TRecordStream&) = delete;
  TRecordStream& operator=(const TRecordStream&) = delete;

  long Size();
  long Tell();
  bool Seek(long position);
  // Bytes read; fewer at the end of the file.
  long Read(void* buffer, long n);
  bool Write(const void* buffer, long n);
  bool Flush();
  const std::string& Path() const { return path_; }

 private:
  TRecordStream() = default;
  bool MakePlain();

  std::string path_;
  std::FILE* plain_ = nullptr;
  bool writable_ = false;
  // The expanded image of a compressed file while it is only read.
  bool fromImage_ = false;
  std::string image_;
  long position_ = 0;
  // A stream may not switch between reading and writing without a seek.
  enum class LastOperation { kNone, kRead, kWrite } last_ = LastOperation::kNone;
};

using TRecordHandle = std::shared_ptr<TRecordStream>;

// Little-endian u32 fields of the record formats.
bool ReadU32(TRecordStream& stream, unsigned& value);
bool WriteU32(TRecordStream& stream, unsigned value);
