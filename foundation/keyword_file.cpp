#include "foundation/keyword_file.h"

#include <atomic>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/system/character_sets.h"
#include "platform/system/files.h"

namespace {

constexpr int kTableGrowth = 10;

std::atomic<long long> linesRead{0};
std::atomic<long long> bytesWritten{0};

// The end of the text counts as a delimiter too: strchr finds the terminator.
bool IsDelimiter(char c) { return std::strchr("(){}=;,!/\"\n", c) != nullptr; }

// Identifiers and section lines compare in the platform's lower case, which
// knows the letters of the whole character set, not only ASCII.
std::string Lower(std::string text) {
  CharLowerA(text.data());
  return text;
}

// The cursor over one line's text. It never moves past the terminator.
struct Cursor {
  const char* text;
  int at;

  char Here() const { return text[at]; }
  void Step() {
    if (text[at] != '\0') ++at;
  }
  char ScanToDelimiter() {
    while (!IsDelimiter(text[at])) ++at;
    return text[at];
  }
};

// A token runs to the next delimiter; a quoted text met on the way is skipped
// together with the separator behind it. Blanks are removed from the token.
std::string ReadToken(Cursor& c, char& delimiter) {
  int start = c.at;
  delimiter = c.ScanToDelimiter();
  if (delimiter == '"') {
    do {
      c.Step();
      c.ScanToDelimiter();
    } while (c.Here() != '"' && c.Here() != '\0');
    c.Step();
    c.ScanToDelimiter();
    c.Step();
    start = c.at;
    delimiter = c.ScanToDelimiter();
  }
  std::string token(c.text + start, c.text + c.at);
  c.Step();
  std::string compact;
  for (char ch : token)
    if (ch != ' ') compact += ch;
  return compact;
}

double ToDouble(const std::string& token) {
  return std::strtod(token.c_str(), nullptr);
}

// Truncation toward zero that stays inside the range of the target.
long long ToInteger(double v, long long lowest, long long highest) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(lowest)) return lowest;
  if (v >= static_cast<double>(highest)) return highest;
  return static_cast<long long>(v);
}

float ToFloat(double v) {
  if (v > static_cast<double>(FLT_MAX)) return HUGE_VALF;
  if (v < -static_cast<double>(FLT_MAX)) return -HUGE_VALF;
  return static_cast<float>(v);
}

// An explicit index is kept inside the range of int; the running index that
// lists and record lines then count up from it is wider, so that counting on
// from the largest index cannot overflow.
long long ReadIndex(Cursor& c) {
  char delimiter;
  const double v = ToDouble(ReadToken(c, delimiter));
  c.ScanToDelimiter();
  c.Step();
  return ToInteger(v, INT_MIN, INT_MAX);
}

void CopyText(char* buffer, int size, const char* from, int length) {
  if (size <= 0) return;
  const int n = length < size - 1 ? length : size - 1;
  std::memcpy(buffer, from, static_cast<std::size_t>(n));
  buffer[n] = '\0';
}

// Stores one value at the element index and returns the delimiter after it.
char ReadValue(const TIdentificatorParameters& e, Cursor& c, long long index) {
  const bool inRange = index >= 0 && index < e.count;
  switch (e.type) {
    case 'd':
    case 'f':
    case 'i':
    case 'l': {
      char delimiter;
      const double v = ToDouble(ReadToken(c, delimiter));
      if (inRange) {
        if (e.type == 'd') static_cast<double*>(e.address)[index] = v;
        if (e.type == 'f') static_cast<float*>(e.address)[index] = ToFloat(v);
        if (e.type == 'i')
          static_cast<int*>(e.address)[index] = static_cast<int>(ToInteger(v, INT_MIN, INT_MAX));
        if (e.type == 'l')
          static_cast<long*>(e.address)[index] =
              static_cast<long>(ToInteger(v, LONG_MIN, LONG_MAX));
      }
      return delimiter;
    }
    default:
      break;
  }
  // A text in quotes runs to the closing quote, any other to the line's end;
  // an unclosed quote ends with the line.
  const bool quoted = c.Here() == '"';
  if (quoted) c.Step();
  const int start = c.at;
  while (c.Here() != '\0' && c.Here() != '\n' && !(quoted && c.Here() == '"')) c.Step();
  const char* from = c.text + start;
  const int length = c.at - start;
  c.Step();
  const char delimiter = c.ScanToDelimiter();
  switch (e.type) {
    case 's':
      CopyText(static_cast<char*>(e.address), e.bufferSize, from, length);
      if (length > 0) c.Step();
      break;
    case 'S':
      if (inRange) CopyText(static_cast<char**>(e.address)[index], e.bufferSize, from, length);
      break;
    case 't':
      if (inRange) {
        if (e.isSTRING)
          static_cast<STRING*>(e.address)[index].assign(from, static_cast<std::size_t>(length));
        else
          static_cast<std::string*>(e.address)[index].assign(from,
                                                             static_cast<std::size_t>(length));
      }
      break;
    default:
      break;
  }
  return delimiter;
}

}  // namespace

TKeywordFileWork KeywordFileWork() { return {linesRead.load(), bytesWritten.load()}; }

void TRead1NF::CountWritten(long long bytes) { bytesWritten += bytes; }

TRead1NF::TRead1NF() = default;

TRead1NF::TRead1NF(const std::string& name, int openMode) {
  if (!name.empty()) Open(name, openMode);
}

TRead1NF::~TRead1NF() {
  Close();
  ClearIdentificators();
}

void TRead1NF::Restart(const std::string& name, int openMode) {
  if (file || temp) Close();
  ClearIdentificators();
  identifiers.Allocate(kTableGrowth, 1);
  fileName = name;
  rewritePending = 0;
  updateFailed = false;
  tempEndsInsideLine = false;
  sectionIndex.clear();
  sectionIndexBuilt = false;
  passedSections.clear();
  updating = openMode == 1 || openMode == 2;
}

std::FILE* TRead1NF::Open(const std::string& name, int openMode) {
  Restart(name, openMode);
  if (!updating) {
    mode = "rb";
    file = OpenFile(fileName, "rb");
    return file;
  }
  return OpenForUpdate(openMode);
}

void TRead1NF::Register(const char* name, void* address, char type, int elements, int bufferSize,
                        bool isSTRING) {
  if (!name || !address) return;
  std::string compact;
  for (const char* p = name; *p; ++p)
    if (*p != ' ') compact += *p;
  AddIdentificator(
      new TIdentificatorParameters{Lower(compact), address, type, elements, bufferSize, isSTRING});
}

void TRead1NF::AddDouble(const char* name, double* address, int n) {
  Register(name, address, 'd', n, 0, false);
}
void TRead1NF::AddFloat(const char* name, float* address, int n) {
  Register(name, address, 'f', n, 0, false);
}
void TRead1NF::AddInt(const char* name, int* address, int n) {
  Register(name, address, 'i', n, 0, false);
}
void TRead1NF::AddLong(const char* name, long* address, int n) {
  Register(name, address, 'l', n, 0, false);
}
void TRead1NF::AddString(const char* name, std::string* address, int n) {
  Register(name, address, 't', n, 0, false);
}
void TRead1NF::AddString(const char* name, STRING* address, int n) {
  Register(name, address, 't', n, 0, true);
}
void TRead1NF::AddChars(const char* name, char* buffer, int bufferSize) {
  Register(name, buffer, 's', 1, bufferSize, false);
}
void TRead1NF::AddCharsArray(const char* name, char** buffers, int n, int bufferSize) {
  Register(name, buffers, 'S', n, bufferSize, false);
}

void TRead1NF::AddIdentificator(TIdentificatorParameters* entry) {
  if (count >= identifiers.Count() && identifiers.Resize(count + kTableGrowth, 1) == 0) {
    delete entry;
    return;
  }
  identifiers[count++] = entry;
}

void TRead1NF::ClearIdentificators() {
  for (int i = 0; i < count; ++i) delete identifiers[i];
  if (count != 0) identifiers.Allocate(0, 0);
  count = 0;
}

bool TRead1NF::ReadLine(std::FILE* stream, Line& line) {
  line.length = 0;
  if (!stream) return false;
  int ch = 0;
  while (line.length < kLineSize - 1 && (ch = std::getc(stream)) != EOF) {
    line.raw[line.length++] = static_cast<char>(ch);
    if (ch == '\n') break;
  }
  if (line.length == 0) return false;
  ++linesRead;
  // The parser sees the text as a text-mode read gives it: up to a NUL byte,
  // and a CR LF line end as LF.
  int n = 0;
  while (n < line.length && line.raw[n] != '\0') {
    line.text[n] = line.raw[n];
    ++n;
  }
  if (n >= 2 && line.text[n - 1] == '\n' && line.text[n - 2] == '\r') {
    line.text[n - 2] = '\n';
    --n;
  }
  line.text[n] = '\0';
  return true;
}

namespace {

// The section line of a piece: its text without the line end.
std::string WithoutLineEnd(const char* text) {
  std::string s(text);
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

}  // namespace

std::string TRead1NF::SectionKey(const char* text) { return Lower(WithoutLineEnd(text)); }

void TRead1NF::BuildSectionIndex() {
  if (sectionIndexBuilt) return;
  sectionIndexBuilt = true;
  std::rewind(file);
  Line line;
  while (ReadLine(file, line))
    if (line.text[0] == '[')
      sectionIndex.emplace(SectionKey(line.text), std::ftell(file));
}

int TRead1NF::FindSection(const std::string& name) {
  ClearIdentificators();
  if (!file) return 0;
  section = Lower(name);
  if (UpdateMode()) {
    LocateSection(name);
    return 1;
  }
  // Only a line that begins with '[' can be a section line of that name.
  if (section.empty() || section[0] != '[') {
    std::rewind(file);
    Line line;
    while (ReadLine(file, line))
      if (SectionKey(line.text) == section) return 1;
    return 0;
  }
  BuildSectionIndex();
  const auto found = sectionIndex.find(section);
  if (found == sectionIndex.end()) {
    std::fseek(file, 0, SEEK_END);
    return 0;
  }
  std::fseek(file, found->second, SEEK_SET);
  return 1;
}

void TRead1NF::ReadSection(int close) {
  records = 0;
  if (!file) return;
  long long index = 0;
  Line line;
  for (;;) {
    // While updating, the lines read stay in the new file; the next section
    // line is left for the search that comes next.
    const long before = UpdateMode() ? std::ftell(file) : 0;
    if (!ReadLine(file, line)) break;
    const char first = line.text[0];
    if (first == '[') {
      section = WithoutLineEnd(line.text);
      if (UpdateMode()) std::fseek(file, before, SEEK_SET);
      break;
    }
    if (UpdateMode()) CopyToTemp(line);
    if (first == '^') break;
    if (std::strlen(line.text) == 1) continue;
    const bool record = first == '{';
    if (!record) index = 0;
    ParseLine(line.text, record ? 1 : 0, index, record);
    if (!record) continue;
    ++index;
    if (!IsCutOff(line)) ++records;
  }
  if (close) Close();
}

bool TRead1NF::IsCutOff(const Line& line) const {
  if (line.raw[line.length - 1] == '\n' || !std::feof(file)) return false;
  int last = line.length - 1;
  while (last >= 0 && (line.raw[last] == ' ' || line.raw[last] == '\t' || line.raw[last] == '\r'))
    --last;
  return last < 0 || line.raw[last] != '}';
}

void TRead1NF::ParseLine(const char* text, int start, long long& index, bool record) {
  Cursor c{text, start};
  while (c.Here() != '\0') {
    char delimiter;
    std::string token = ReadToken(c, delimiter);
    if (token.empty()) return;
    token = Lower(token);
    if (delimiter == '(') index = ReadIndex(c);
    const TIdentificatorParameters* entry = nullptr;
    for (int i = 0; i < count && !entry; ++i)
      if (identifiers[i]->name == token) entry = identifiers[i];
    if (!entry) continue;
    for (;;) {
      delimiter = ReadValue(*entry, c, index);
      if (delimiter == ';') {
        c.Step();
        if (!record) index = 0;
      } else if (delimiter == '!') {
        return;
      } else if (delimiter == ',') {
        ++index;
        continue;
      }
      break;
    }
  }
}

std::string TRead1NF::NextSection() {
  if (!section.empty()) {
    std::string s = section;
    section.clear();
    return s;
  }
  Line line;
  while (ReadLine(file, line)) {
    if (UpdateMode()) CopyToTemp(line);
    if (line.text[0] == '[') return WithoutLineEnd(line.text);
  }
  return {};
}
