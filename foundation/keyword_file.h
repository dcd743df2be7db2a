#pragma once
// Keyword text files: the settings files and most data files of the program.
//
//   [Section]
//   Temperature=20; Pressure=760
//   Position=10, 20, 300, 200;
//   dX(2)=1.5 ; dY(2)=0; dZ(2)=0;
//   Glass="BK7_SCHOTT"; R=25.4
//   { Ybeam=0; Zbeam=0; Wbeam=1 }
//
// A reader registers, per section, the identifiers it wants and where their
// values go, then reads the section: every recognised value is stored
// straight into the caller's variables, unknown ones are skipped. Sections
// are found by their whole line, without regard to case. Identifiers have
// their blanks removed and are compared in small letters. Statements are
// separated by "; " (the character after the ';' is skipped); record lines
// "{ ... }" store into consecutive elements; "!" starts a comment; a line "^"
// ends the data of a section.
//
// Writers replace one section at a time: Open in an update mode gives the
// stream to print into; RewriteSection names the section whose body the
// printed lines replace. Every other section keeps its bytes and place; a
// missing section is appended. The new file is built in a working file of a
// fresh name beside the data file, so that updates running at once in one
// directory cannot meet; that file replaces the data file when complete, so
// a failed or interrupted update leaves the old file whole. A "readnf.tmp"
// left beside the file by earlier versions is removed.
//
// Values are stored only at indexes below the count given at registration, so
// a file cannot write past the caller's arrays.
//
// Reading finds sections through an index of the section lines built in one
// pass over the file, so reading every section of a file reads each line a
// bounded number of times. Writers that rewrite sections in the order of the
// file stream the new file once: it is committed at Close.

#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "platform/system/file_replacement.h"

// One registered identifier.
struct TIdentificatorParameters {
  std::string name;  // in small letters
  void* address;     // first element of the target
  char type;         // d, f, i, l, s (char buffer), S (char buffers), t (strings)
  int count;         // elements at address
  int bufferSize;    // bytes of each character buffer (s, S)
  bool isSTRING;     // t: the target is STRING rather than std::string
};

class TRead1NF {
 public:
  // Line pieces are at most this long, terminator included; a longer line is
  // read as several.
  static constexpr int kLineSize = 512;

  TRead1NF();
  TRead1NF(const std::string& fileName, int mode);
  ~TRead1NF();
  TRead1NF(const TRead1NF&) = delete;
  TRead1NF& operator=(const TRead1NF&) = delete;

  // Mode 0 reads and returns the data file's stream (null when it cannot be
  // opened). Mode 1 updates the file (created when missing), mode 2 starts it
  // empty; both return the stream that writers print into, null when the
  // working file cannot be made.
  std::FILE* Open(const std::string& fileName, int mode);
  // Mode 2 without a file of its own: the new file's lines go into the
  // caller's stream, which the caller then makes the file; Close writes no
  // file. The stream, returned, stays the caller's; null when the empty
  // data file cannot be made.
  std::FILE* OpenInto(std::FILE* stream);

  // Registration: the name (any case, blanks allowed) and the target; count
  // elements for arrays. The forms with several names take the names first and
  // then as many single targets, in the same order.
  void AddDouble(const char* name, double* address, int count = 1);
  void AddFloat(const char* name, float* address, int count = 1);
  void AddInt(const char* name, int* address, int count = 1);
  void AddLong(const char* name, long* address, int count = 1);
  void AddString(const char* name, std::string* address, int count = 1);
  void AddString(const char* name, STRING* address, int count = 1);
  void AddChars(const char* name, char* buffer, int bufferSize);
  template <std::size_t N>
  void AddChars(const char* name, char (&buffer)[N]) {
    AddChars(name, buffer, static_cast<int>(N));
  }
  void AddCharsArray(const char* name, char** buffers, int count, int bufferSize);

  template <typename... Args>
  requires(sizeof...(Args) >= 4 &&
           sizeof...(Args) % 2 == 0) void AddDouble(Args... namesThenTargets) {
    AddPairs(std::make_tuple(namesThenTargets...),
             [this](const char* n, double* a) { AddDouble(n, a); });
  }
  template <typename... Args>
  requires(sizeof...(Args) >= 4 &&
           sizeof...(Args) % 2 == 0) void AddFloat(Args... namesThenTargets) {
    AddPairs(std::make_tuple(namesThenTargets...),
             [this](const char* n, float* a) { AddFloat(n, a); });
  }
  template <typename... Args>
  requires(sizeof...(Args) >= 4 && sizeof...(Args) % 2 == 0) void AddInt(Args... namesThenTargets) {
    AddPairs(std::make_tuple(namesThenTargets...), [this](const char* n, int* a) { AddInt(n, a); });
  }
  template <typename... Args>
  requires(sizeof...(Args) >= 4 &&
           sizeof...(Args) % 2 == 0) void AddLong(Args... namesThenTargets) {
    AddPairs(std::make_tuple(namesThenTargets...),
             [this](const char* n, long* a) { AddLong(n, a); });
  }
  template <typename... Args>
  requires(sizeof...(Args) >= 4 &&
           sizeof...(Args) % 2 == 0) void AddString(Args... namesThenTargets) {
    AddPairs(std::make_tuple(namesThenTargets...),
             [this](const char* n, auto* a) { AddString(n, a); });
  }

  void AddIdentificator(TIdentificatorParameters* entry);
  void ClearIdentificators();

  // 1 when the section was found (or, in an update mode, appended), else 0.
  // Clears the registrations.
  int FindSection(const std::string& name);
  // Reads the current section into the registered variables.
  void ReadSection(int close = 0);
  // The record lines of the section read last. A record that the end of the
  // file cuts off (no closing brace, no line end) is not counted.
  int RecordCount() const { return records; }
  // The next section line (without its line end), or empty at the end.
  std::string NextSection();

  // Update modes: what is printed next replaces the section's body, or is
  // added after its last non-empty line.
  void RewriteSection(const std::string& name);
  void ExtendSection(const std::string& name);
  void EndSection();
  // Ends the body being printed: the rest of the file follows it on a line of
  // its own.
  void Flush();
  // Writes a line to the file under construction; 0 without one.
  int WriteSection(const std::string& line);

  // Completes the update, replacing the data file by the new one when any
  // section was written, and closes the files.
  void Close();
  // How Close replaces the data file: durable unless the file is a scratch
  // file of the program's own.
  void SetReplacementSafety(TReplacementSafety safety) { replacementSafety = safety; }

  // True once an update could not be written; the data file then still holds
  // its previous content.
  bool UpdateFailed() const { return updateFailed; }

  Mem<TIdentificatorParameters*> identifiers;
  int count = 0;
  STRING fileName;
  std::FILE* file = nullptr;
  std::FILE* temp = nullptr;
  std::string tempName;  // the working file's path
  STRING mode;
  STRING section;
  int rewritePending = 0;

 private:
  // One piece of a line, as read (line end included), and the text the parser
  // sees: up to the first NUL, without the line end's carriage return.
  struct Line {
    char raw[kLineSize];
    int length = 0;
    char text[kLineSize];
  };

  template <typename Tuple, typename Add>
  static void AddPairs(const Tuple& args, Add add) {
    constexpr std::size_t n = std::tuple_size_v<Tuple> / 2;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (add(std::get<I>(args), std::get<n + I>(args)), ...);
    }
    (std::make_index_sequence<n>());
  }

  void Register(const char* name, void* address, char type, int count, int bufferSize,
                bool isSTRING);
  bool ReadLine(std::FILE* stream, Line& line);
  static void CountWritten(long long bytes);
  // The text a section line is compared by: without its line end, in small
  // letters.
  static std::string SectionKey(const char* text);
  void CopyToTemp(const Line& line);
  void ParseLine(const char* text, int start, long long& index, bool record);
  // A record line that the end of the file ends before its closing brace.
  bool IsCutOff(const Line& line) const;
  bool UpdateMode() const { return updating; }
  // Reading: the body of every section line, found in one pass.
  void BuildSectionIndex();
  std::FILE* OpenForUpdate(int openMode);
  // Open's reset of everything a previous file left.
  void Restart(const std::string& name, int openMode);
  // Closes and removes the working file.
  void DiscardTemp();
  std::string TempPath() const;
  // Update: copies the data file on to just behind the line of the section
  // (the lower-cased name); false, with the whole rest copied, when the rest
  // does not hold it.
  bool CopyOnToSection(const std::string& lowerName);
  // Update: finds the section in the file as it now stands, appending it
  // when missing.
  void LocateSection(const std::string& name);
  // Update: the file built so far and the rest of the data file become the
  // data file, and the working file starts afresh.
  void RestartFromNewFile();
  void CopyRestToTemp();
  // Moves past the current section's body; keepBody copies it to the working
  // file up to its last non-empty line.
  void SkipBody(bool keepBody);
  void EndTempLine();

  bool updating = false;
  bool updateFailed = false;
  // The working file is the caller's stream (OpenInto): Close neither
  // commits nor closes it.
  bool tempBorrowed = false;
  // The new file differs from the data file and is written at Close: mode 2,
  // a missing file in mode 1, or any section written or appended.
  bool commitAtClose = false;
  TReplacementSafety replacementSafety = TReplacementSafety::Durable;
  // Whether the last line copied to the working file lacked its line end,
  // and whether the body the writer printed last did.
  bool tempEndsInsideLine = false;
  bool bodyEndsInsideLine = false;
  // Reading: the position behind the first line of each section line text.
  std::unordered_map<std::string, long> sectionIndex;
  bool sectionIndexBuilt = false;
  int records = 0;
  // Update: the section lines already copied into the working file.
  std::set<std::string> passedSections;
};

// The work of every keyword file of the process so far: lines read from data
// files and working files, and bytes written into working and new files.
// Benchmarks and tests bound the work of an operation by the difference.
struct TKeywordFileWork {
  long long linesRead = 0;
  long long bytesWritten = 0;
};
TKeywordFileWork KeywordFileWork();

// The class readers and writers construct.
class TReadNF : public TRead1NF {
 public:
  TReadNF() = default;
  TReadNF(const std::string& fileName, int mode) : TRead1NF(fileName, mode) {}
};
