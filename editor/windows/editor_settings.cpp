// The editor's settings file "RizAzi2Z.ini": read once at set-up, rewritten
// section by section at every close. Sections of other windows in the same
// file keep their bytes and their place.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/windows/edit_graph.h"
#include "editor/windows/optical_editor.h"
#include "editor/windows/palette_settings.h"
#include "foundation/keyword_section.h"
#include "foundation/path_utilities.h"
#include "platform/system/environment.h"
#include "platform/system/files.h"

namespace {

constexpr const char* kSettingsFile = "RizAzi2Z.ini";
// The folder of the user's configuration directory used when the program's
// own directory cannot be written.
constexpr const char* kProgramFolder = "ruv";
constexpr int kDefaultUndoSteps = 10;
constexpr int kDefaultGraphWidth = 550, kDefaultGraphHeight = 380;
constexpr int kRecentRecords = 10;
constexpr int kRecentWritten = 5;
constexpr int kDefaultBlue = 64;

int Channel(int value) { return std::clamp(value, 0, 255); }

// The sections' records: what each section holds, gathered from the editor,
// its view and the system for writing, and handed out to them after reading.
struct TCommonSection {
  std::string HlpFileName;
};
struct TSaveSection {
  int EnableSave = 0;
  int NStepUndoMax = 0;
};
struct TFieldsSection {
  int EnablePosition = 0;
  int Position[4] = {0, 0, 0, 0};  // the frame's left, top, right, bottom
  int GraphSize[2] = {0, 0};
  int BkColor[3] = {0, 0, kDefaultBlue};
};
struct TNamesSection {
  int EnableName = 0;
  std::string SystemName;
  Mem<STRING> File;  // the recent files, newest first
};

constexpr TKeywordSection kCommonSection{"[Common]",
                                         KeywordKey<&TCommonSection::HlpFileName>("HlpFileName", "\n\n")};
constexpr TKeywordSection kSaveSection{"[Save]",
                                       KeywordKey<&TSaveSection::EnableSave>("EnableSave"),
                                       KeywordKey<&TSaveSection::NStepUndoMax>("NStepUndoMax", "\n\n")};
constexpr TKeywordSection kFieldsSection{"[Fields]",
                                         KeywordKey<&TFieldsSection::EnablePosition>("EnablePosition"),
                                         KeywordKey<&TFieldsSection::Position>("Position"),
                                         KeywordKey<&TFieldsSection::GraphSize>("GraphSize"),
                                         KeywordKey<&TFieldsSection::BkColor>("BkColor", "\n\n")};
constexpr TKeywordSection kNamesSection{"[Names]",
                                        KeywordKey<&TNamesSection::EnableName>("EnableName"),
                                        KeywordKey<&TNamesSection::SystemName>("SystemName", "\n\n"),
                                        KeywordRecords<&TNamesSection::File, kRecentWritten>("File", "\n")};
constexpr TKeywordSection kOptionsSection{
    "[Options]",
    KeywordKey<&TEditorViewState::GridAxes>("GridAxes"),
    KeywordKey<&TEditorViewState::FillComponent>("FillComponent"),
    KeywordKey<&TEditorViewState::ShowCourseBeam>("ShowCourseBeam"),
    KeywordKey<&TEditorViewState::ShowCardinalPlanes>("ShowCardinalPlanes"),
    KeywordKey<&TEditorViewState::ViewPropertiesOfSelectedElements>("ViewPropertiesOfSelectedElements", "\n\n")};

}  // namespace

std::string TOpticalEditor::SettingsFileName() {
  const std::string program = EditorProgramDirectory();
  if (!program.empty() && ::access(program.c_str(), W_OK) == 0) return JoinPath(program, kSettingsFile);
  std::string base = EnvironmentValue("XDG_CONFIG_HOME");
  if (base.empty()) {
    const std::string home = EnvironmentValue("HOME");
    if (home.empty()) return JoinPath(program, kSettingsFile);
    base = JoinPath(home, ".config");
  }
  const std::string folder = JoinPath(base, kProgramFolder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return JoinPath(folder, kSettingsFile);
}

int TOpticalEditor::ReadEditorSettings() {
  // The settings hold view options, the frame's place, the undo ring's size
  // and the remembered name: editing state.
  int read = 0;
  document_.ChangeEditingState([&](TSystemImage& system) {
    document_.ChangeViewState([&](TEditorViewState& view) {
      document_.ChangeUndoRing([&](TUndoRing& undo) { read = ReadEditorSettings(system, view, undo); });
    });
  });
  return read;
}

int TOpticalEditor::ReadEditorSettings(TSystemImage& system, TEditorViewState& view, TUndoRing& undo) {
  TReadNF file;
  if (!file.Open(SettingsFileName(), 0)) return 0;

  TCommonSection common;
  if (kCommonSection.Read(file, common) && !common.HlpFileName.empty()) HelpFileName = common.HlpFileName;

  TSaveSection save{view.EnableSave, undo.NStepUndoMax};
  kSaveSection.Read(file, save);
  view.EnableSave = save.EnableSave;
  undo.NStepUndoMax = save.NStepUndoMax;
  // A ring of no steps could not undo anything, nor hold the first snapshot.
  if (undo.NStepUndoMax <= 0) undo.NStepUndoMax = kDefaultUndoSteps;
  undo.UndoLabels.Allocate(undo.NStepUndoMax, 1);

  TFieldsSection fields{view.EnablePosition};
  kFieldsSection.Read(file, fields);
  view.EnablePosition = fields.EnablePosition;
  const int* color = fields.BkColor;
  view_->SetBackgroundColor(RGB(Channel(color[0]), Channel(color[1]), Channel(color[2])));
  GraphSize[0] = fields.GraphSize[0] > 0 ? fields.GraphSize[0] : kDefaultGraphWidth;
  GraphSize[1] = fields.GraphSize[1] > 0 ? fields.GraphSize[1] : kDefaultGraphHeight;
  std::copy(fields.Position, fields.Position + 4, view.FramePosition);

  TNamesSection names{view.EnableName, rememberedName_, {}};
  names.File.Allocate(kRecentRecords, 1);
  if (kNamesSection.Read(file, names)) {
    view.EnableName = names.EnableName;
    rememberedName_ = names.SystemName;
    if (view.EnableName && system.Name.empty()) system.Name = rememberedName_.c_str();
  }
  recentFiles_ = names.File;

  kOptionsSection.Read(file, view);
  ReadSpotSection(file, Spot);
  UpdateRecentFiles();
  file.Close();
  return 1;
}

void TOpticalEditor::WriteEditorSettings() {
  const std::string name = SettingsFileName();
  // A read-only settings file is the user's choice: it stays as it is.
  if (FileExists(name) && ::access(ResolvePath(name).c_str(), W_OK) != 0) return;
  const TSystemImage& system = System();
  const TEditorViewState& view = document_.ViewState();
  TReadNF file;
  if (!file.Open(name, 1)) return;

  kCommonSection.Write(file, TCommonSection{HelpFileName});
  kSaveSection.Write(file, TSaveSection{view.EnableSave, document_.UndoRing().NStepUndoMax});
  if (!view.EnableSave) {
    file.Close();
    return;
  }

  const TRect frame = GetWindowRect();
  const TSize bitmap = view_->GetBitmapSize();
  const COLORREF background = view_->GetBackgroundColor();
  const TFieldsSection fields{view.EnablePosition,
                              {frame.left, frame.top, frame.right, frame.bottom},
                              {bitmap.cx, bitmap.cy},
                              {GetRValue(background), GetGValue(background), GetBValue(background)}};
  kFieldsSection.Write(file, fields);
  kNamesSection.Write(file, TNamesSection{view.EnableName, system.Name, recentFiles_});
  kOptionsSection.Write(file, view);
  WriteSpotSection(file, Spot);
  const std::pair<TToolBarWnd*, const char*> palettes[] = {
      {tools_.ToolsPalette, kToolsBarSection},
      {tools_.ConfigurationsPalette, kConfigurationBarSection},
      {tools_.ZoomPalette, kAlignmentBarSection}};
  for (const auto& [palette, section] : palettes)
    if (palette) WritePaletteSection(file, section, *palette);
  file.Close();
}
