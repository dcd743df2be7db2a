// Movie frames: writing one frame of the editor's size, full or as Motion
// JPEG, and its 256-colour conversion through the 3-D palette's kind of
// palette.

#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "animation/nearest_color.h"
#include "animation/windows/animation_host.h"
#include "animation/windows/avi_stream.h"
#include "animation/windows/dib_to_8bit.h"
#include "animation/windows/editor_animation.h"
#include "animation/windows/movie_compressor_dlg.h"
#include "animation/windows/report_recording.h"
#include "editor/system_document.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/image/system_image.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "platform/framework/palette.h"
#include "platform/framework/window.h"
#include "platform/system/program_directory.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/win/win.h"
#include "resources/animation_ids.h"
#include "ui/dialogs/message_queue.h"
#include "ui/pictures/o_dib.h"

namespace {

constexpr int kWidth = 550, kHeight = 410;

TODib Scene() {
  TODib d(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) d.SetPixelRGB(x, y, BYTE(x / 3), BYTE(y / 2), BYTE((x + y) / 4));
  return d;
}

// The compressor choice answered as a user would: arg 0 full frames, 1
// Motion JPEG at the default quality.
void AnswerCompressorChoice(int compressor) {
  WhenDialogOpens(
      TMovieCompressorDlg::kResource,
      [compressor](HWND dialog) {
        SendDlgItemMessage(dialog, IDC_MOVIE_COMPRESSOR, CB_SETCURSEL, WPARAM(compressor), 0);
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
      },
      INT_MAX);
}

void BM_WriteFrame(benchmark::State& state) {
  SetMessageBoxAnswerer([](const MessageBoxRequest& r) { return MessageBoxDefaultAnswer(r.type); });
  AnswerCompressorChoice(static_cast<int>(state.range(0)));
  const std::string path = (std::filesystem::temp_directory_path() / "ruv_bench_frame.avi").string();
  const TODib frame = Scene();
  {
    TOAviStream avi(path.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(avi.WriteFrame(frame, 1));
  }
  std::filesystem::remove(path);
  ClearDialogScripts();
  SetMessageBoxAnswerer({});
}
BENCHMARK(BM_WriteFrame)->ArgName("motionJpeg")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A frame as the true-colour viewer paints it: flat-shaded faces, each in
// one colour of the palette's scales, on the background; or, as the worst
// case, every pixel a colour of its own.
TODib Frame(const std::vector<PALETTEENTRY>& entries, bool everyPixelNew) {
  if (everyPixelNew) return Scene();
  TODib d(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int face = (x / 23 + y / 17 * 7) % 60;
      const PALETTEENTRY& e = entries[std::size_t(face < 50 ? face * 4 : 230)];
      d.SetPixelRGB(x, y, e.peRed, e.peGreen, e.peBlue);
    }
  return d;
}

void BM_DibTo8Bit(benchmark::State& state) {
  // 14 scales of 16 shades and the 16 standard colours, like the 3-D palette.
  std::vector<PALETTEENTRY> entries;
  std::mt19937 random(1);
  for (int s = 0; s < 14; ++s) {
    const BYTE r = BYTE(random()), g = BYTE(random()), b = BYTE(random());
    for (int j = 0; j < 16; ++j) entries.push_back({BYTE(r * j / 16), BYTE(g * j / 16), BYTE(b * j / 16), 0});
  }
  for (int j = 0; j < 9; ++j) entries.push_back({BYTE(j * 30), BYTE(j * 30), BYTE(j * 30), 0});
  const TPalette palette(entries.data(), int(entries.size()));
  const TODib frame = Frame(entries, state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(DibTo8Bit(frame, palette));
}
BENCHMARK(BM_DibTo8Bit)->ArgName("everyPixelNew")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same conversion comparing every palette entry at every pixel: what
// the cell table saves.
void BM_NearestColorByScan(benchmark::State& state) {
  std::vector<TPaletteColor> palette;
  std::mt19937 random(1);
  for (int i = 0; i < 233; ++i) palette.push_back({std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())});
  const TODib frame = Scene();
  std::vector<std::uint8_t> out(std::size_t(kWidth) * kHeight);
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const RGBTRIPLE c = frame.GetPixelColor(x, y);
        out[std::size_t(y) * kWidth + x] = std::uint8_t(NearestColorByScan(palette, c.rgbtRed, c.rgbtGreen, c.rgbtBlue));
      }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_NearestColorByScan)->Unit(benchmark::kMillisecond);

// The editor as the lens animation and the report see it: the Cooke
// triplet, the palette's buttons, a window of the editor's size to record,
// and the report written at every refresh.
class RecordedEditor : public TAnimationHost, public TReportHost {
 public:
  explicit RecordedEditor(const std::string& directory) : window(nullptr, "Optical editor", nullptr) {
    window.Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    window.Attr.W = kWidth;
    window.Attr.H = kHeight;
    window.Create();
    systemFile = directory + "/cooke_triplet.os";
    std::filesystem::copy_file(ProgramDirectory() + "/os/cooke_triplet.os", systemFile,
                               std::filesystem::copy_options::overwrite_existing);
    document.Restore([this](TSystemImage& s) { return s.Read(systemFile.c_str(), 1) != 0; });
    report = directory + "/report.avi";
  }
  ~RecordedEditor() override { window.Destroy(); }
  TSystemDocument& Document() override { return document; }
  std::string SystemFileName() const override { return systemFile; }
  HWND MessageOwner() const override { return nullptr; }
  bool PaletteExists() const override { return true; }
  bool ButtonDown(int id) const override { return buttons[id]; }
  void SetButton(int id, bool down) override { buttons[id] = down; }
  void EnableButton(int, bool) override {}
  void CheckMenuItem(int, bool) override {}
  // The window doesn't draw the system: a step's refresh costs what the
  // document's does.
  void ShowPose(const TSystemImage&) override { Refresh(); }
  void Refresh() override {
    window.Invalidate(false);
    RunUntilIdle();
    recording.Refreshed();
  }
  void UpdateCommandState() override {}
  TMessageQueue& AbortPoller() override { return poller; }
  void OpenTextEditor(const std::string&) override {}
  TWindow& ReportWindow() override { return window; }
  std::string AskReportFile(int) override { return report; }

  TWindow window;
  TSystemDocument document;
  std::string systemFile, report;
  mutable std::map<int, bool> buttons;
  TMessageQueue poller;
  TReportRecording recording{*this};
};

// 100 steps of the middle lens (50 out, 50 back), each refreshed and
// recorded as a report frame.
void BM_LensAnimationRecorded(benchmark::State& state) {
  SetMessageBoxAnswerer([](const MessageBoxRequest& r) { return MessageBoxDefaultAnswer(r.type); });
  AnswerCompressorChoice(0);
  TGlassCatalog catalog(GlassCatalogDirectory().c_str(), "misc");
  SetProgramGlassCatalog(&catalog);
  const std::filesystem::path directory = std::filesystem::temp_directory_path() / "ruv_bench_animation";
  std::filesystem::create_directories(directory);
  for (auto _ : state) {
    state.PauseTiming();
    RecordedEditor editor(directory.string());
    std::ofstream(AnimationFileName(editor.systemFile)) << "[Common]\nContinuous=0;\n\n[Elem_2]\nPosZ=0, 5; dPosZ=0.1\n";
    TEditorAnimation animation(editor);
    editor.recording.CmSaveEachStep();
    state.ResumeTiming();
    animation.CmLensAnimation();
    editor.recording.CmCancelSaving();
    state.PauseTiming();
    state.counters["frames"] = editor.recording.StepNumber();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(directory);
  SetProgramGlassCatalog(nullptr);
  ClearDialogScripts();
  SetMessageBoxAnswerer({});
}
BENCHMARK(BM_LensAnimationRecorded)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
