#pragma once
// A section of a keyword file declared once, as a table of its keys, and
// used both to read the section and to rewrite it: the keys, their order and
// the text between them stand in one place, so what a writer prints is what
// its reader takes back.
//
//   constexpr TKeywordSection kSpot{"[Spot]",
//       KeywordKey<&TSpotParameters::Field>("Field"),
//       KeywordKey<&TSpotParameters::Position>("Position", ";\n"),
//       KeywordKey<&TSpotParameters::Mmin>("Mmin", "; "), ...};
//
// A key binds a member of the section's record (or a member of a member):
// an int, a float, a double, a std::string, or an array of them, whose values
// are written "%d", "%g" or as they stand, separated by ", ". The key's ending
// follows its values as it stands ("\n", "; ", ";\n\n") and so gives the
// layout of the lines; it means nothing to reading. A list of records binds a
// Mem<STRING>: it is read from the record lines "{ File=\"...\"; }" into the
// elements the list holds, and its non-empty elements, at most a given
// number, are written one a line, followed by the ending.

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>

#include "foundation/keyword_file.h"
#include "foundation/mem.h"
#include "foundation/string_class.h"

template <class Record>
struct TKeywordKey {
  const char* name;
  const char* ending;
  void (*add)(TRead1NF& file, const char* name, Record& record);
  void (*print)(std::string& text, const char* name, const char* ending, const Record& record);
};

template <class Record, std::size_t N>
struct TKeywordSection {
  const char* name;
  std::array<TKeywordKey<Record>, N> keys;

  // Finds the section in a file open for reading and reads its keys into the
  // record; keys the section lacks keep their values. False without the
  // section.
  bool Read(TRead1NF& file, Record& record) const {
    if (!file.FindSection(name)) return false;
    for (const TKeywordKey<Record>& key : keys) key.add(file, key.name, record);
    file.ReadSection();
    return true;
  }

  // The section's body as Write prints it.
  std::string Text(const Record& record) const {
    std::string text;
    for (const TKeywordKey<Record>& key : keys) key.print(text, key.name, key.ending, record);
    return text;
  }

  // Rewrites the section of a file open for update with the record's values.
  void Write(TRead1NF& file, const Record& record) const {
    file.RewriteSection(name);
    if (file.temp) std::fputs(Text(record).c_str(), file.temp);
    file.EndSection();
  }
};

template <class Record, class... More>
TKeywordSection(const char*, TKeywordKey<Record>, More...)
    -> TKeywordSection<Record, 1 + sizeof...(More)>;

namespace keyword_section_detail {

template <class Pointer>
struct MemberOf;
template <class Class, class Value>
struct MemberOf<Value Class::*> {
  using Record = Class;
};

// The record of a path of member pointers: the class of its first.
template <auto First, auto... Rest>
struct PathOf {
  using Record = typename MemberOf<decltype(First)>::Record;
};
template <auto... Path>
using RecordOf = typename PathOf<Path...>::Record;

// The member at the end of the path of member pointers.
template <auto First, auto... Rest, class Record>
constexpr auto& Member(Record& record) {
  if constexpr (sizeof...(Rest) == 0)
    return record.*First;
  else
    return Member<Rest...>(record.*First);
}

void AddValues(TRead1NF& file, const char* name, int* values, int count);
void AddValues(TRead1NF& file, const char* name, float* values, int count);
void AddValues(TRead1NF& file, const char* name, double* values, int count);
void AddValues(TRead1NF& file, const char* name, std::string* values, int count);
void AppendValue(std::string& text, int value);
void AppendValue(std::string& text, float value);
void AppendValue(std::string& text, double value);
void AppendValue(std::string& text, const std::string& value);
void AppendRecords(std::string& text, const char* name, const Mem<STRING>& list, int limit);

template <auto... Path>
void Add(TRead1NF& file, const char* name, RecordOf<Path...>& record) {
  auto& value = Member<Path...>(record);
  if constexpr (std::is_array_v<std::remove_reference_t<decltype(value)>>)
    AddValues(file, name, value,
              static_cast<int>(std::extent_v<std::remove_reference_t<decltype(value)>>));
  else
    AddValues(file, name, &value, 1);
}

template <auto... Path>
void Print(std::string& text, const char* name, const char* ending,
           const RecordOf<Path...>& record) {
  const auto& value = Member<Path...>(record);
  text += name;
  text += '=';
  if constexpr (std::is_array_v<std::remove_reference_t<decltype(value)>>) {
    for (std::size_t i = 0; i < std::extent_v<std::remove_reference_t<decltype(value)>>; ++i) {
      if (i != 0) text += ", ";
      AppendValue(text, value[i]);
    }
  } else {
    AppendValue(text, value);
  }
  text += ending;
}

template <auto Member>
void AddRecords(TRead1NF& file, const char* name, RecordOf<Member>& record) {
  Mem<STRING>& list = record.*Member;
  file.AddString(name, list.Data(), list.Count());
}

template <auto Member, int Limit>
void PrintRecords(std::string& text, const char* name, const char* ending,
                  const RecordOf<Member>& record) {
  AppendRecords(text, name, record.*Member, Limit);
  text += ending;
}

}  // namespace keyword_section_detail

// A key of the member at the end of the path of member pointers.
template <auto... Path>
constexpr TKeywordKey<keyword_section_detail::RecordOf<Path...>> KeywordKey(
    const char* name, const char* ending = "\n") {
  return {name, ending, &keyword_section_detail::Add<Path...>,
          &keyword_section_detail::Print<Path...>};
}

// A list of records of one key, written as at most Limit lines.
template <auto Member, int Limit>
constexpr TKeywordKey<keyword_section_detail::RecordOf<Member>> KeywordRecords(const char* name,
                                                                               const char* ending) {
  return {name, ending, &keyword_section_detail::AddRecords<Member>,
          &keyword_section_detail::PrintRecords<Member, Limit>};
}
