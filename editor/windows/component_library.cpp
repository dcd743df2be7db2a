#include "editor/windows/component_library.h"

#include <cstdio>
#include <vector>

#include "foundation/path_utilities.h"
#include "optics/image/system_image.h"
#include "optics/system/surface_placement.h"
#include "platform/controls/message_box.h"
#include "platform/system/temporary_directory.h"

namespace {

constexpr char kItemBytes = 7;
constexpr char kItemFile = 8;

void ReportCannotOpen(const std::string& path) {
  const std::string text = "Cannot open the component library\n" + path;
  MessageBox(nullptr, text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
}

bool Readable(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

// Removes the scratch file however the operation using it ends.
class TemporaryFileGuard {
 public:
  explicit TemporaryFileGuard(std::string path) : path_(std::move(path)) {}
  ~TemporaryFileGuard() { DeleteFileIfExists(path_); }
  TemporaryFileGuard(const TemporaryFileGuard&) = delete;
  TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::string TComponentLibrary::TemporaryFile() {
  const std::string directory = TemporaryDirectory();
  return directory.empty() ? std::string() : JoinPath(directory, kTemporaryName);
}

int TComponentLibrary::Open(const std::string& path) {
  // A library that fails to open must not close the one already open, nor
  // be replaced by an empty file: try it on a base of its own first.
  TEasyBase trial;
  const bool existed = FileExists(path);
  if (trial.Open(path) < 0) {
    // TEasyBase has already reported a damaged file.
    if (!existed || !Readable(path)) ReportCannotOpen(path);
    return 0;
  }
  trial.Close();
  base_.Open(path);
  path_ = path;
  return 1;
}

int TComponentLibrary::Create(const std::string& path) {
  TEasyBase trial;
  if (trial.Create(path) < 0) {
    ReportCannotOpen(path);
    return 0;
  }
  trial.Close();
  base_.Open(path);
  path_ = path;
  return 1;
}

std::vector<std::string> TComponentLibrary::Titles() const {
  std::vector<std::string> titles;
  for (int i = 0; i < base_.count; ++i)
    if (base_.names[i].c_str()[0] != TEasyBase::kDeletedMark)
      titles.emplace_back(base_.names[i].c_str());
  return titles;
}

std::string TComponentLibrary::StoredTitle(const std::string& title,
                                           const std::string& except) const {
  const std::string base =
      title.empty() ? std::to_string(base_.count) : title.substr(0, TItemHandler::kNameSize);
  const auto taken = [&](const std::string& name) { return name != except && Contains(name); };
  if (!taken(base)) return base;
  for (int k = 2;; ++k) {
    const std::string suffix = " (" + std::to_string(k) + ")";
    const std::size_t room = TItemHandler::kNameSize - suffix.size();
    const std::string name = base.substr(0, room) + suffix;
    if (!taken(name)) return name;
  }
}

int TComponentLibrary::Append(const std::string& title, const std::string& comment,
                              const std::string& path) {
  TItemHandler record;
  record.SetName(title);
  std::vector<char> text(comment.begin(), comment.end());
  text.push_back('\0');
  std::string fileName = path;
  if (!record.AddItem(kCommentItem, text.data(), kItemBytes, static_cast<int>(text.size())) ||
      !record.AddItem(kFileItem, fileName.data(), kItemFile, 1))
    return 0;
  return base_.AddRecord(record);
}

std::string TComponentLibrary::Add(const TSystemImage& system, const TEditorSelection& selection,
                                   const std::string& title, const std::string& comment) {
  if (!IsOpen() || !selection.SelectionFlag) return "";
  const std::string stored = StoredTitle(title);
  TSystemImage component;
  BuildComponentSystem(system, stored, component);
  if (component.Count() == 0) return "";
  const TemporaryFileGuard scratch(TemporaryFile());
  if (scratch.path().empty() || !component.Write(scratch.path().c_str())) return "";
  return Append(stored, comment, scratch.path()) ? stored : "";
}

std::string TComponentLibrary::Comment(const std::string& title) {
  TItemHandler record;
  if (base_.FindRecord(title, record) < 0) return "";
  const TItem* item = record.FindItem(kCommentItem, kItemBytes);
  if (item == nullptr || item->count <= 0) return "";
  std::vector<char> text(static_cast<std::size_t>(item->count) + 1, '\0');
  if (!record.GetData(kCommentItem, kItemBytes, text.data())) return "";
  return text.data();
}

int TComponentLibrary::Load(const std::string& title, TSystemImage& component) {
  TItemHandler record;
  if (base_.FindRecord(title, record) < 0) return 0;
  const TemporaryFileGuard scratch(TemporaryFile());
  std::string fileName = scratch.path();
  if (fileName.empty() || !record.GetData(kFileItem, kItemFile, fileName.data())) return 0;
  TSystemImage loaded;
  if (!loaded.Read(fileName.c_str(), 1) || loaded.Count() == 0) return 0;
  component.Assign(loaded, 1);
  // Read names a system after its file, here the scratch file: the
  // component is named by its title.
  component.Name = title.c_str();
  component.EnsureEditData();
  component.BuildElements();
  return 1;
}

std::string TComponentLibrary::Rename(const std::string& title, const std::string& newTitle,
                                      const std::string& comment) {
  const int i = base_.IndexOf(title);
  if (i < 0) return "";
  TItemHandler record;
  if (base_.ReadRecord(i, record) < 0) return "";
  const TemporaryFileGuard scratch(TemporaryFile());
  std::string fileName = scratch.path();
  if (fileName.empty() || !record.GetData(kFileItem, kItemFile, fileName.data())) return "";
  const std::string stored = StoredTitle(newTitle, title);
  // The old record's name may be the one the new record takes: the new one is
  // appended after it and the old one dropped by the pack.
  if (!Append(stored, comment, fileName)) return "";
  DeleteAndPack(i);
  return stored;
}

int TComponentLibrary::Delete(const std::string& title) {
  const int i = base_.IndexOf(title);
  return i >= 0 ? DeleteAndPack(i) : 0;
}

int TComponentLibrary::DeleteAndPack(int i) {
  const STRING name = base_.names[i];
  base_.DeleteRecord(i);
  if (base_.Pack()) return 1;
  base_.names[i] = name;
  return 0;
}

void BuildComponentSystem(const TSystemImage& system, const std::string& title,
                          TSystemImage& component) {
  component.Assign(system, 1);
  TOpticalSystemInformation& info = component.Info;
  if (info.Spectrum.Allocate(1, 1)) info.Spectrum[0] = TSpectralInfo{system.Info.LambdaW, 1.0};
  info.LambdaW = system.Info.LambdaW;
  component.EnsureEditData();
  // The copy came through a file, which keeps no selection marks.
  for (int i = 0; i < system.Count() && i < component.Count(); ++i)
    component.Surface(i)->EditData->Selected =
        system.Surface(i)->EditData ? system.Surface(i)->EditData->Selected : 0;
  component.BuildElements();
  component.Name = title.c_str();
  for (int i = component.Count() - 1; i >= 0; --i) {
    const TEditSurfaceData* data = component.Surface(i)->EditData;
    if (data == nullptr || !data->Selected) component.DeleteSurface(i);
  }
  component.EnsureEditData();
  component.BuildElements();
  if (component.Count() == 0) return;
  const DPOINT3 p0 = component.Surface(0)->GetOrigin();
  for (int i = 0; i < component.Count(); ++i) {
    const DPOINT3 p = component.Surface(i)->GetOrigin();
    SetSurfacePosition(component, i, 0, p.x - p0.x, p.y - p0.y, p.z - p0.z, 1);
  }
  component.BuildElements();
}
