// The editor's settings file "RizAzi2Z.ini": read once at set-up, rewritten
// section by section at every close. Sections of other windows in the same
// file keep their bytes and their place.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "editor/edit_graph.h"
#include "editor/optical_editor.h"
#include "editor/palette_settings.h"
#include "foundation/keyword_file.h"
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
  // The settings hold view options and the frame's place: editing state.
  int read = 0;
  document_.ChangeEditingState([&](TSystemImage& system) { read = ReadEditorSettings(system); });
  return read;
}

int TOpticalEditor::ReadEditorSettings(TSystemImage& system) {
  TReadNF file;
  if (!file.Open(SettingsFileName(), 0)) return 0;

  if (file.FindSection("[Common]")) {
    std::string help;
    file.AddString("HlpFileName", &help);
    file.ReadSection();
    if (!help.empty()) HelpFileName = help;
  }

  if (file.FindSection("[Save]")) {
    file.AddInt("EnableSave", &system.EnableSave);
    file.AddInt("NStepUndoMax", &system.NStepUndoMax);
    file.ReadSection();
  }
  // A ring of no steps could not undo anything, nor hold the first snapshot.
  if (system.NStepUndoMax <= 0) system.NStepUndoMax = kDefaultUndoSteps;
  system.UndoLabels.Allocate(system.NStepUndoMax, 1);

  int position[4] = {0, 0, 0, 0};
  int graph[2] = {0, 0};
  int color[3] = {0, 0, kDefaultBlue};
  if (file.FindSection("[Fields]")) {
    file.AddInt("EnablePosition", &system.EnablePosition);
    file.AddInt("Position", position, 4);
    file.AddInt("GraphSize", graph, 2);
    file.AddInt("BkColor", color, 3);
    file.ReadSection();
  }
  view_->SetBackgroundColor(RGB(Channel(color[0]), Channel(color[1]), Channel(color[2])));
  GraphSize[0] = graph[0] > 0 ? graph[0] : kDefaultGraphWidth;
  GraphSize[1] = graph[1] > 0 ? graph[1] : kDefaultGraphHeight;
  std::copy(position, position + 4, system.FramePosition);

  recentFiles_.Allocate(kRecentRecords, 1);
  if (file.FindSection("[Names]")) {
    file.AddInt("EnableName", &system.EnableName);
    file.AddString("SystemName", &rememberedName_);
    file.AddString("File", recentFiles_.data, recentFiles_.nx * recentFiles_.ny);
    file.ReadSection();
    if (system.EnableName && system.Name.empty()) system.Name = rememberedName_.c_str();
  }

  if (file.FindSection("[Options]")) {
    file.AddInt("GridAxes", &system.GridAxes);
    file.AddInt("FillComponent", &system.FillComponent);
    file.AddInt("ShowCourseBeam", &system.ShowCourseBeam);
    file.AddInt("ShowCardinalPlanes", &system.ShowCardinalPlanes);
    file.AddInt("ViewPropertiesOfSelectedElements", &system.ViewPropertiesOfSelectedElements);
    file.ReadSection();
  }

  TSpotParameters& spot = Spot;
  spot.Position[0] = spot.Position[1] = -1;
  spot.BkColor[0] = spot.BkColor[1] = spot.BkColor[2] = 0;
  spot.Scale = 0;
  if (file.FindSection("[Spot]")) {
    file.AddInt("Field", &spot.Field);
    file.AddInt("Nray", &spot.Nray);
    file.AddInt("Position", spot.Position, 2);
    file.AddInt("BkColor", spot.BkColor, 3);
    file.AddInt("Scale", &spot.Scale);
    file.AddDouble("Mmin", &spot.Mmin);
    file.AddDouble("Mmax", &spot.Mmax);
    file.AddDouble("Smin", &spot.Smin);
    file.AddDouble("Smax", &spot.Smax);
    file.ReadSection();
  }
  UpdateRecentFiles();
  file.Close();
  return 1;
}

void TOpticalEditor::WriteEditorSettings() {
  const std::string name = SettingsFileName();
  // A read-only settings file is the user's choice: it stays as it is.
  if (FileExists(name) && ::access(ResolvePath(name).c_str(), W_OK) != 0) return;
  const TSystemImage& system = System();
  TReadNF file;
  std::FILE* out = file.Open(name, 1);
  if (!out) return;

  file.RewriteSection("[Common]");
  std::fprintf(out, "HlpFileName=%s\n\n", HelpFileName.c_str());
  file.RewriteSection("[Save]");
  std::fprintf(out, "EnableSave=%d\n", system.EnableSave);
  std::fprintf(out, "NStepUndoMax=%d\n\n", system.NStepUndoMax);
  if (!system.EnableSave) {
    file.Close();
    return;
  }

  const TRect frame = GetWindowRect();
  const TSize bitmap = view_->GetBitmapSize();
  const COLORREF background = view_->GetBackgroundColor();
  file.RewriteSection("[Fields]");
  std::fprintf(out, "EnablePosition=%d\n", system.EnablePosition);
  std::fprintf(out, "Position=%d, %d, %d, %d\n", frame.left, frame.top, frame.right, frame.bottom);
  std::fprintf(out, "GraphSize=%d, %d\n", bitmap.cx, bitmap.cy);
  std::fprintf(out, "BkColor=%d, %d, %d\n\n", GetRValue(background), GetGValue(background),
               GetBValue(background));

  file.RewriteSection("[Names]");
  std::fprintf(out, "EnableName=%d\n", system.EnableName);
  std::fprintf(out, "SystemName=%s\n\n", system.Name.c_str());
  int written = 0;
  for (int i = 0; i < recentFiles_.nx * recentFiles_.ny && written < kRecentWritten; ++i) {
    if (recentFiles_.data[i].empty()) continue;
    std::fprintf(out, "{ File=\"%s\"; }\n", recentFiles_.data[i].c_str());
    ++written;
  }
  std::fprintf(out, "\n");

  file.RewriteSection("[Options]");
  std::fprintf(out, "GridAxes=%d\n", system.GridAxes);
  std::fprintf(out, "FillComponent=%d\n", system.FillComponent);
  std::fprintf(out, "ShowCourseBeam=%d\n", system.ShowCourseBeam);
  std::fprintf(out, "ShowCardinalPlanes=%d\n", system.ShowCardinalPlanes);
  std::fprintf(out, "ViewPropertiesOfSelectedElements=%d\n\n", system.ViewPropertiesOfSelectedElements);

  const TSpotParameters& spot = Spot;
  file.RewriteSection("[Spot]");
  std::fprintf(out, "Field=%d\n", spot.Field);
  std::fprintf(out, "Nray=%d\n", spot.Nray);
  std::fprintf(out, "Position=%d, %d;\n", spot.Position[0], spot.Position[1]);
  std::fprintf(out, "BkColor=%d, %d, %d;\n", spot.BkColor[0], spot.BkColor[1], spot.BkColor[2]);
  std::fprintf(out, "Scale=%d;\n", spot.Scale);
  std::fprintf(out, "Mmin=%g; Mmax=%g;\n", spot.Mmin, spot.Mmax);
  std::fprintf(out, "Smin=%g; Smax=%g;\n\n", spot.Smin, spot.Smax);
  file.EndSection();
  const std::pair<TToolBarWnd*, const char*> palettes[] = {
      {tools_.ToolsPalette, kToolsBarSection},
      {tools_.ConfigurationsPalette, kConfigurationBarSection},
      {tools_.ZoomPalette, kAlignmentBarSection}};
  for (const auto& [palette, section] : palettes)
    if (palette) WritePaletteSection(file, section, *palette);
  file.Close();
}
