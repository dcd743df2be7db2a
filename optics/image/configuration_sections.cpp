// The system file of the edited system: the base sections, always written in
// configuration 0, followed by one "[Config_%d]" section per further
// configuration:
//
//   [Config_2]
//   Naper=1; Dzr=20
//   Unit=0
//   AlfaM=0,10;
//   dX(1)=5 ; dY(1)=0; dZ(1)=0;
//
// Only elements that move get a dX line. Values are written in their shortest
// form that reads back as the same double, so a configuration survives any
// number of saves and snapshots unchanged.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/keyword_file.h"
#include "foundation/number_formatting.h"
#include "optics/image/file_bytes.h"
#include "optics/image/system_image.h"
#include "optics/system/field_units.h"
#include "optics/system/system_file.h"
#include "platform/system/character_sets.h"
#include "platform/system/file_replacement.h"
#include "platform/system/files.h"

namespace {

constexpr int kMaxConfigurations = 999;
constexpr const char* kWorkingCopySuffix = ".~cf";
constexpr int kMaxFieldValues = 100;
constexpr int kNameSize = 256;  // as the reader takes a recorded name
// The working copy never becomes the file itself (its bytes are written anew
// into the file's replacement), so it needs no trip to the disk.
constexpr TReplacementSafety kWorkingCopy = TReplacementSafety::Atomic;

std::string SectionName(int k) { return "[Config_" + std::to_string(k) + "]"; }

std::string SectionText(const TConfigurationParameters& c, int k) {
  std::string text = SectionName(k) + "\n";
  text += "Naper=" + std::to_string(c.Naper) + "; Dzr=" + RoundTripText(c.Dzr) + "\n";
  text += "Unit=" + std::to_string(c.Unit) + "\n";
  text += "AlfaM=";
  for (int j = 0; j < c.AlfaM.Count(); ++j) {
    if (j > 0) text += ",";
    const double v = c.AlfaM[j];
    text += RoundTripText(FieldValueForFile(v, c.Unit));
  }
  text += ";\n";
  for (int j = 0; j < c.dXYZ.Count(); ++j) {
    const DPOINT3 d = c.dXYZ[j];
    if (d.x == 0.0 && d.y == 0.0 && d.z == 0.0) continue;
    const std::string n = std::to_string(j);
    text += "dX(" + n + ")=" + RoundTripText(d.x) + " ; dY(" + n + ")=" + RoundTripText(d.y) +
            "; dZ(" + n + ")=" + RoundTripText(d.z) + ";\n";
  }
  return text + "\n";
}

// The sections of every configuration after the base.
std::string ConfigurationSectionsText(const TSystemImage& system) {
  std::string text;
  for (int k = 1; k < system.ConfigurationCount(); ++k) text += SectionText(system.Configurations[k], k);
  return text;
}

// "[Config_<number>]" in any case, blanks and line end aside.
bool IsConfigurationHeader(std::string line) {
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  CharLowerA(line.data());
  const std::string head = "[config_";
  if (line.size() < head.size() + 2 || line.compare(0, head.size(), head) != 0 ||
      line.back() != ']')
    return false;
  const std::string number = line.substr(head.size(), line.size() - head.size() - 1);
  return std::all_of(number.begin(), number.end(),
                     [](unsigned char ch) { return std::isdigit(ch) != 0; });
}

// The working copy without any configuration section, sections kept in
// place, then the new sections, into the file. The file is replaced only
// when the new one is whole.
bool ReplaceConfigurationSections(const std::string& work, const std::string& path,
                                  const std::string& sections, TReplacementSafety safety) {
  const std::optional<std::string> bytes = ReadFileBytes(work);
  if (!bytes) return false;
  std::string kept;
  bool skipping = false;
  for (std::size_t at = 0; at < bytes->size();) {
    const std::size_t end = bytes->find('\n', at);
    std::string line = bytes->substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    at = end == std::string::npos ? bytes->size() : end + 1;
    if (line.back() != '\n') line += '\n';
    if (line[0] == '[') skipping = IsConfigurationHeader(line);
    if (!skipping) kept += line;
  }
  kept += sections;
  return WriteFileReplacing(path, [&](std::FILE* out) {
    return std::fwrite(kept.data(), 1, kept.size(), out) == kept.size();
  }, "", safety);
}

// A file that nobody may write keeps its content.
bool IsWriteProtected(const std::string& path) {
  using std::filesystem::perms;
  std::error_code error;
  const perms p = std::filesystem::status(ResolvePath(path), error).permissions();
  if (error || p == perms::unknown) return false;
  return (p & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

// The file whose sections a user's file keeps where the system does not
// write them (the remark, unknown ones): the system's own file, the one its
// Name names, so that they go with it under a new name too; for a system
// without a file of its own, the file it replaces.
std::string KeptSectionsFrom(const std::string& own, const std::string& path) {
  return !own.empty() && FileExists(own) ? own : path;
}

// The name a file records for its system, as the reader reads it; empty for
// a file that records none or cannot be read.
std::string RecordedName(const std::string& path) {
  TReadNF reader;
  if (!reader.Open(path, 0)) return "";
  char name[kNameSize] = {};
  if (reader.FindSection("[Common]")) {
    reader.AddChars("Name", name);
    reader.ReadSection();
  }
  reader.Close();
  return name;
}

// The working copy of a user's file starts as the file it keeps sections
// from; a new file starts without one.
bool StartWorkingCopy(const std::string& from, const std::string& work) {
  RemoveFile(work);
  if (!FileExists(from)) return true;
  const std::optional<std::string> bytes = ReadFileBytes(from);
  return bytes && WriteFileReplacing(work, [&](std::FILE* out) {
           return std::fwrite(bytes->data(), 1, bytes->size(), out) == bytes->size();
         }, "", kWorkingCopy);
}

// A scratch copy, written in configuration 0: nothing of an old file is
// kept, so the whole file, base sections then configurations, is printed
// into the replacement in one go; the page cache keeps it for the next start
// of a program that died.
int WriteScratch(const TSystemImage& system, const std::string& path) {
  if (path.empty() || IsWriteProtected(path)) return 0;
  const std::string sections = ConfigurationSectionsText(system);
  const bool written = WriteFileReplacing(path, [&](std::FILE* out) {
    return PrintNewSystemFile(system, out) &&
           std::fwrite(sections.data(), 1, sections.size(), out) == sections.size();
  }, "", TReplacementSafety::Atomic);
  return written ? 1 : 0;
}

}  // namespace

int TSystemImage::Write(const char* fileName, TSystemFileUse use) const {
  // Writing steps through configuration 0 and back: a copy does it, so that
  // the system written stays untouched.
  TSystemImage copy(*this);
  return copy.WriteConfigurations(fileName, use);
}

int TSystemImage::WriteConfigurations(const char* fileName, TSystemFileUse use) {
  const int current = CurrentConfiguration;
  StoreConfiguration(-1);
  ApplyConfiguration(0);
  const std::string path = fileName ? std::string(fileName) : std::string(Name);
  if (use == TSystemFileUse::Scratch) {
    const int written = WriteScratch(*this, path);
    ApplyConfiguration(current);
    return written;
  }
  const std::string own = Name.c_str();
  const std::string keptFrom = KeptSectionsFrom(own, path);
  // A system named after its file is named by its path; the name its file
  // records for it is a text nobody edits here, and stays in the file.
  if (keptFrom == own) {
    const std::string recorded = RecordedName(own);
    if (!recorded.empty()) Name = recorded.c_str();
  }
  // The base sections go into a working copy beside the file, which then
  // replaces the file together with the configuration sections: a write
  // that fails half-way never leaves base sections with configurations of
  // another system.
  const std::string work = path + kWorkingCopySuffix;
  const int written = !path.empty() && !IsWriteProtected(path) && StartWorkingCopy(keptFrom, work) &&
                      WriteSystemFile(*this, work.c_str(), kWorkingCopy);
  ApplyConfiguration(current);
  const std::string sections = ConfigurationSectionsText(*this);
  // The user's file must survive the machine.
  const bool replaced =
      written && ReplaceConfigurationSections(work, path, sections, TReplacementSafety::Durable);
  RemoveFile(work);
  return replaced ? 1 : 0;
}

int TSystemImage::Read(const char* fileName, int readMode) {
  // The file is read into a scratch image: a refused file leaves this one as
  // it was, configurations, elements, selection, name and modified flag
  // included. The scratch starts with this system's values and name, which
  // the reader keeps where the file or the read mode does not replace them.
  TSystemImage loaded;
  loaded.Info = Info;
  loaded.Name = Name;
  const int prepared = ReadSystemFile(loaded, fileName, readMode);
  if (!prepared && loaded.Count() == 0) return 0;
  // A system that was read but cannot be prepared (an absent glass) is shown
  // all the same, whole with its configurations; the result still says 0.
  loaded.EnsureEditData();
  loaded.BuildElements();
  loaded.StoreConfiguration(-1);

  TReadNF reader(fileName, 0);
  const int n = loaded.ElementCount();
  Mem<double> alfa, dx, dy, dz;
  alfa.Allocate(kMaxFieldValues, 1);
  dx.Allocate(n, 1);
  dy.Allocate(n, 1);
  dz.Allocate(n, 1);
  for (int k = 1; k <= kMaxConfigurations; ++k) {
    if (!reader.FindSection(SectionName(k))) break;
    if (loaded.Configurations.Resize(k + 1, 1) == 0) break;
    TConfigurationParameters& c = loaded.Configurations[k];
    for (Mem<double>* list : {&alfa, &dx, &dy, &dz})
      for (int j = 0; j < list->Count(); ++j) (*list)[j] = 0.0;
    reader.AddInt("Naper", &c.Naper);
    reader.AddDouble("Dzr", &c.Dzr);
    if (alfa.Data()) reader.AddDouble("AlfaM", alfa.Data(), alfa.Nx());
    reader.AddInt("Unit", &c.Unit);
    if (n > 0 && dx.Data() && dy.Data() && dz.Data()) {
      reader.AddDouble("dX", dx.Data(), n);
      reader.AddDouble("dY", dy.Data(), n);
      reader.AddDouble("dZ", dz.Data(), n);
    }
    reader.ReadSection();

    // The values up to the last non-zero one, at least one.
    int last = 0;
    for (int j = 0; j < alfa.Nx(); ++j)
      if (alfa[j] != 0.0) last = j;
    if (c.AlfaM.Allocate(last + 1, 1))
      for (int j = 0; j <= last; ++j) {
        const double v = alfa.Data() ? alfa[j] : 0.0;
        c.AlfaM[j] = FieldDegreesFromFile(v, c.Unit);
      }
    if (n > 0 && c.dXYZ.Allocate(n, 1))
      for (int j = 0; j < n; ++j)
        c.dXYZ[j] = DPOINT3{dx.Data() ? dx[j] : 0.0, dy.Data() ? dy[j] : 0.0,
                                 dz.Data() ? dz[j] : 0.0};
  }
  reader.Close();
  TakeSystem(loaded);
  Name = loaded.Name;
  return prepared;
}
