#include "optics/glass/private_data_file.h"

#include <charconv>
#include <cstring>
#include <new>

#include "optics/glass/glass_name.h"
#include "optics/glass/parser.h"

namespace {

enum Keyword { kIndices = 1, kWl, kTransmittance, kTh, kP, kAlfa, kBeta, kT, kEnd };

const TTokenEntry kKeywords[] = {
    {"indices", kIndices},
    {"wl", kWl},
    {"transmittance", kTransmittance},
    {"th", kTh},
    {"P", kP},
    {"Alfa", kAlfa},
    {"Beta", kBeta},
    {"t", kT},
    {"end", kEnd},
    {"", -1},
};

constexpr const char* kDuplicated = "Glass is duplicated...";
constexpr const char* kWrongValue = "Wrong value...";
constexpr const char* kIncorrectKeyword = "Incorrect keyword...";
constexpr const char* kLackOfEnd = "Lack of the 'end' keyword...";

// Index positions are 16-bit in the index entries.
constexpr int kMaxGlasses = 32767;

constexpr int Token(Keyword keyword) {
  return TK_KEYWORD + keyword;
}

bool IsNumber(int kind) {
  return kind == TK_INTEGER || kind == TK_DECIMAL;
}
bool IsEnd(int kind) {
  return kind == TK_EOF || kind < 0;
}

// A number token: an optional sign, blanks, digits and an optional point and
// digits, read as decimal text whatever the locale.
double NumberOf(const char* text) {
  bool negative = false;
  if (*text == '+' || *text == '-') {
    negative = *text++ == '-';
    while (*text == ' ' || *text == '\t') ++text;
  }
  double value = 0.0;
  std::from_chars(text, text + std::strlen(text), value);
  return negative ? -value : value;
}

}  // namespace

// Reads the sections of one glass block after its name, up to "end".
class TPrivateDataFile::TBlockReader {
 public:
  TBlockReader(TPrivateDataFile& file, TParser& parser, TPrivateRecord& record)
      : file_(file), parser_(parser), record_(record) {}

  // False when the block has no "end" and the reading of the file stops.
  bool Read() {
    kind_ = parser_.NextLineToken();  // the rest of the name line is ignored
    for (;;) {
      if (IsEnd(kind_) || (kind_ == TK_STRING && parser_.FirstTokenOfLine())) {
        // A name begins a line: met inside a block, it means this block
        // lacks its "end" too.
        Error(kLackOfEnd);
        return false;
      }
      switch (kind_ - TK_KEYWORD) {
        case kIndices:
          ReadIndices();
          break;
        case kTransmittance:
          ReadTransmittance();
          break;
        case kP:
          ReadDensity();
          break;
        case kAlfa:
          ReadAlfa();
          break;
        case kBeta:
          ReadBeta();
          break;
        case kEnd:
          return true;
        default:
          kind_ = parser_.NextFileToken();
          break;  // begins no section
      }
    }
  }

 private:
  void Error(const char* message) {
    file_.Fail(file_.path_ + " line:" + std::to_string(parser_.LineNumber()) + " '" +
               parser_.TokenText() + "' - " + message);
  }

  // The numbers on the rest of the current line. On a wrong token the error is
  // kept and that token is the next one looked at.
  bool ReadLineValues(double* values, int max, std::int32_t& count) {
    count = 0;
    for (;;) {
      const int kind = parser_.NextToken();
      if (kind == TK_EOL) return true;
      if (!IsNumber(kind) || count == max) {
        Error(kWrongValue);
        kind_ = kind;
        return false;
      }
      values[count++] = NumberOf(parser_.TokenText());
    }
  }

  // The next number of the file, over as many lines as needed.
  bool NextValue(double& value) {
    const int kind = parser_.NextFileToken();
    if (!IsNumber(kind)) {
      if (!IsEnd(kind)) Error(kWrongValue);
      kind_ = kind;
      return false;
    }
    value = NumberOf(parser_.TokenText());
    return true;
  }

  // The first token of the next line must be the keyword; otherwise the
  // section is skipped and that token is looked at next.
  bool LineBeginsWith(Keyword keyword) {
    kind_ = parser_.NextLineToken();
    return kind_ == Token(keyword);
  }

  void ReadIndices() {
    const int option = parser_.NextToken();
    const char* text = parser_.TokenText();
    if (option == TK_IDENT && std::strcmp(text, "spl") == 0)
      record_.Mode = kInterpolationSpline;
    else if (option == TK_EOL || (option == TK_IDENT && std::strcmp(text, "hrz") == 0))
      record_.Mode = kInterpolationHerzberger;
    else
      Error(kIncorrectKeyword);
    if (!LineBeginsWith(kWl)) return;
    std::int32_t count = 0;
    if (!ReadLineValues(record_.Lambda, TPrivateRecord::MaxWavelengths, count)) return;
    record_.N = count;
    for (int i = 0; i < count; ++i)
      if (!NextValue(record_.Index[i])) return;
    // The last index ends its line.
    const int after = parser_.NextToken();
    if (after != TK_EOL) {
      Error(kWrongValue);
      kind_ = after;
      return;
    }
    kind_ = parser_.NextFileToken();
  }

  void ReadTransmittance() {
    if (!LineBeginsWith(kTh)) return;
    if (!ReadLineValues(record_.Thickness, TPrivateRecord::MaxThicknesses, record_.ThicknessCount))
      return;
    if (!LineBeginsWith(kWl)) return;
    if (!ReadLineValues(record_.TransmittanceLambda, TPrivateRecord::MaxWavelengths,
                        record_.TransmittanceCount))
      return;
    for (int i = 0; i < record_.ThicknessCount; ++i)
      for (int j = 0; j < record_.TransmittanceCount; ++j)
        if (!NextValue(record_.Transmittance[i][j])) return;
    kind_ = parser_.NextFileToken();
  }

  void ReadDensity() {
    const int kind = parser_.NextToken();
    if (!IsNumber(kind)) {
      Error(kWrongValue);
      kind_ = kind == TK_EOL ? parser_.NextFileToken() : kind;
      return;
    }
    record_.Density = NumberOf(parser_.TokenText());
    kind_ = parser_.NextFileToken();
  }

  void ReadAlfa() {
    if (!LineBeginsWith(kT)) return;
    if (!ReadLineValues(record_.AlfaT, TPrivateRecord::MaxThermal, record_.AlfaCount)) return;
    for (int i = 0; i < record_.AlfaCount; ++i)
      if (!NextValue(record_.Alfa[i])) return;
    kind_ = parser_.NextFileToken();
  }

  void ReadBeta() {
    if (!LineBeginsWith(kT)) return;
    if (!ReadLineValues(record_.BetaT, TPrivateRecord::MaxThermal, record_.BetaTCount)) return;
    if (!LineBeginsWith(kWl)) return;
    if (!ReadLineValues(record_.BetaLambda, TPrivateRecord::MaxThermal, record_.BetaLambdaCount))
      return;
    for (int i = 0; i < record_.BetaTCount; ++i)
      for (int j = 0; j < record_.BetaLambdaCount; ++j)
        if (!NextValue(record_.Beta[i][j])) return;
    kind_ = parser_.NextFileToken();
  }

  TPrivateDataFile& file_;
  TParser& parser_;
  TPrivateRecord& record_;
  int kind_ = TK_EOF;  // the token to look at next
};

TPrivateDataFile::TPrivateDataFile(const char* path) : path_(path ? path : "") {
  try {
    TParser parser(path_.c_str(), kKeywords);
    CollectNames(parser);
    if (!Index.empty()) ReadBlocks(parser);
  } catch (const std::bad_alloc&) {
    error_.clear();
    Index.clear();
  }
  if (Index.empty() || !error_.empty()) {
    Invalidate(error_);
    records_.clear();
    return;
  }
  EntryCount = static_cast<std::int32_t>(Index.size());
  ListedCount = EntryCount;
}

void TPrivateDataFile::Fail(const std::string& message) {
  error_ = message;
}

void TPrivateDataFile::CollectNames(TParser& parser) {
  for (int kind = parser.NextLineToken(); !IsEnd(kind); kind = parser.NextLineToken()) {
    if (kind != TK_STRING) continue;
    if (Index.size() == static_cast<std::size_t>(kMaxGlasses)) {
      Fail(path_ + " line:" + std::to_string(parser.LineNumber()) + " '" + parser.TokenText() +
           "' - " + kWrongValue);
      return;
    }
    TIndexEntry entry;
    const char* name = parser.TokenText();
    std::memcpy(entry.Name, name, strnlen(name, TIndexEntry::NameSize - 1));
    NormalizeGlassName(entry.Name);
    entry.Offset = static_cast<std::uint32_t>(Index.size());
    Index.push_back(entry);
  }
  if (const int duplicate = LinkHashChains(Index); duplicate >= 0)
    Fail(path_ + " '" + Index[duplicate].Name + "' - " + kDuplicated);
}

void TPrivateDataFile::ReadBlocks(TParser& parser) {
  parser.Rewind();
  records_.resize(Index.size());
  for (std::size_t i = 0;; ++i) {
    const int kind = parser.NextFileToken();
    if (IsEnd(kind)) return;
    // Only names that begin a line are in the index, so a block named
    // elsewhere has no record to go to.
    if (kind != TK_STRING || i == records_.size()) {
      Fail(path_ + " line:" + std::to_string(parser.LineNumber()) + " '" + parser.TokenText() +
           "' - " + kWrongValue);
      return;
    }
    if (!TBlockReader(*this, parser, records_[i]).Read()) return;
  }
}

std::unique_ptr<TPrivateRecord> TPrivateDataFile::GetRecord(const char* name) const {
  const int i = FindGlass(name);
  if (i < 0) return nullptr;
  auto copy = std::unique_ptr<TPrivateRecord>(new (std::nothrow) TPrivateRecord);
  if (copy) *copy = records_[Index[i].Offset];
  return copy;
}
