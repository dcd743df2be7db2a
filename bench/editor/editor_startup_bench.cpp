// Start-up of the editor to its first painted frame, headless, on the
// example Cooke triplet: the frame made and set up (settings read, palettes
// made, the system loaded with its first undo snapshot), shown and painted.
// It should stay under 200 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "editor/windows/optical_editor.h"
#include "platform/controls/message_box.h"
#include "platform/display/headless_display.h"
#include "platform/system/program_directory.h"
#include "platform/testing/run_queue.h"
#include "platform/win/display.h"
#include "platform/win/window.h"

namespace {

void EditorStartup(benchmark::State& state) {
  if (CurrentDisplay() == nullptr) AttachDisplay(std::make_unique<HeadlessDisplay>());
  static const std::filesystem::path program =
      std::filesystem::temp_directory_path() / ("ruv_startup_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(program / "tmp");
  const char* oldTmp = std::getenv("TMP");
  const std::string kept = oldTmp ? oldTmp : "";
  ::setenv("TMP", (program / "tmp").c_str(), 1);
  SetEditorProgramDirectory(program.string());
  SetMessageBoxAnswerer([](const MessageBoxRequest& r) { return MessageBoxDefaultAnswer(r.type); });
  // The examples installed beside the benchmark.
  const std::string system = ProgramDirectory() + "/os/cooke_triplet.os";
  for (auto _ : state) {
    TOpticalEditor editor(nullptr, kApplicationTitle, system.c_str());
    if (!editor.Create()) {
      state.SkipWithError("frame not created");
      break;
    }
    editor.Show(SW_SHOW);
    RunUntilIdle();
    benchmark::DoNotOptimize(editor.System().Count());
  }
  SetMessageBoxAnswerer({});
  SetEditorProgramDirectory("");
  if (oldTmp)
    ::setenv("TMP", kept.c_str(), 1);
  else
    ::unsetenv("TMP");
  std::filesystem::remove_all(program);
}
BENCHMARK(EditorStartup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
