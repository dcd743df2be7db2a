#include "foundation/record_stream.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/system/file_replacement.h"
#include "platform/system/files.h"
#include "platform/system/lz_expansion.h"

std::shared_ptr<TRecordStream> TRecordStream::Open(const std::string& path, Mode mode,
                                                   Failure* failure) {
  Failure dummy;
  Failure& why = failure ? *failure : dummy;
  why = Failure::kNone;
  std::shared_ptr<TRecordStream> s(new TRecordStream);
  s->path_ = ResolvePath(path);
  s->writable_ = mode != Mode::kReadOnly;
  if (mode == Mode::kCreate) {
    s->plain_ = std::fopen(s->path_.c_str(), "w+b");
    if (!s->plain_) why = Failure::kCannotOpen;
    return s->plain_ ? s : nullptr;
  }
  s->plain_ = std::fopen(s->path_.c_str(), mode == Mode::kReadWrite ? "r+b" : "rb");
  if (!s->plain_) {
    why = Failure::kCannotOpen;
    return nullptr;
  }
  char magic[8] = {};
  const std::size_t got = std::fread(magic, 1, sizeof magic, s->plain_);
  std::rewind(s->plain_);
  if (!IsLzCompressed(std::string_view(magic, got))) return s;
  std::string contents;
  if (!ReadFileExpanded(s->path_, contents)) {
    why = Failure::kDamaged;
    return nullptr;
  }
  s->fromImage_ = true;
  s->image_ = std::move(contents);
  return s;
}

TRecordStream::~TRecordStream() {
  if (plain_) std::fclose(plain_);
}

long TRecordStream::Size() {
  if (fromImage_) return static_cast<long>(image_.size());
  std::fflush(plain_);
  struct stat st;
  return ::fstat(::fileno(plain_), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

long TRecordStream::Tell() {
  return fromImage_ ? position_ : std::ftell(plain_);
}

bool TRecordStream::Seek(long position) {
  if (position < 0) return false;
  if (fromImage_) {
    position_ = position;
    return true;
  }
  last_ = LastOperation::kNone;
  return std::fseek(plain_, position, SEEK_SET) == 0;
}

long TRecordStream::Read(void* buffer, long n) {
  if (n <= 0) return 0;
  if (!fromImage_) {
    if (last_ == LastOperation::kWrite) std::fseek(plain_, 0, SEEK_CUR);
    last_ = LastOperation::kRead;
    return static_cast<long>(std::fread(buffer, 1, static_cast<std::size_t>(n), plain_));
  }
  const long available = static_cast<long>(image_.size()) - position_;
  const long count = available <= 0 ? 0 : (n < available ? n : available);
  if (count > 0) std::memcpy(buffer, image_.data() + position_, static_cast<std::size_t>(count));
  position_ += count;
  return count;
}

bool TRecordStream::MakePlain() {
  if (!WriteFileReplacing(path_, [this](std::FILE* out) {
        return std::fwrite(image_.data(), 1, image_.size(), out) == image_.size();
      }))
    return false;
  std::FILE* reopened = std::fopen(path_.c_str(), "r+b");
  if (!reopened) return false;
  std::fclose(plain_);
  plain_ = reopened;
  fromImage_ = false;
  image_.clear();
  last_ = LastOperation::kNone;
  return std::fseek(plain_, position_, SEEK_SET) == 0;
}

bool TRecordStream::Write(const void* buffer, long n) {
  if (!writable_ || (fromImage_ && !MakePlain())) return false;
  if (n <= 0) return true;
  if (last_ == LastOperation::kRead) std::fseek(plain_, 0, SEEK_CUR);
  last_ = LastOperation::kWrite;
  return std::fwrite(buffer, 1, static_cast<std::size_t>(n), plain_) == static_cast<std::size_t>(n);
}

bool TRecordStream::Flush() {
  return fromImage_ || std::fflush(plain_) == 0;
}

bool ReadU32(TRecordStream& stream, unsigned& value) {
  unsigned char b[4];
  if (stream.Read(b, 4) != 4) return false;
  value = static_cast<unsigned>(b[0]) | static_cast<unsigned>(b[1]) << 8 |
          static_cast<unsigned>(b[2]) << 16 | static_cast<unsigned>(b[3]) << 24;
  return true;
}

bool WriteU32(TRecordStream& stream, unsigned value) {
  const unsigned char b[4] = {
      static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
      static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  return stream.Write(b, 4);
}
