// A user's session on a private X server: the installed program started
// without arguments, a system opened through the menu and the file dialog
// with the keyboard, its middle lens dragged along the axis with the mouse,
// the system saved, turned, saved again, and the program closed. Each file
// written is read back and compared with what the step must give, worked
// out from the file before it: the drag widens the gap before the lens and
// narrows the one after it by as much; the turned system has its surfaces in
// reverse order with their radii, and every gap walked backwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "installed_program.h"
#include "platform/gdi/png_writer.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"
#include "tests/support/x_probe.h"
#include "tests/support/xvfb_server.h"

namespace {

constexpr int kRunTimeoutMs = 20000;
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::milliseconds(50);
// The blue that fills lenses in the editing view (raster 0x00RRGGBB).
constexpr std::uint32_t kLensFill = 0x0000FF;
// How far the lens is dragged, in screen pixels.
constexpr int kDragPixels = 40;

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One value of every "[Surfaces]" record that has it, in file order.
std::vector<double> Values(const std::string& text, const std::string& key) {
  std::vector<double> values;
  const std::size_t begin = text.find("[Surfaces]");
  if (begin == std::string::npos) return values;
  const std::size_t end = text.find("\n[", begin + 1);
  const std::string body = text.substr(begin, end - begin);
  const std::regex value("[{;] *" + key + "=([-+0-9.eE]+)");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), value); it != std::sregex_iterator(); ++it)
    values.push_back(std::stod((*it)[1].str()));
  return values;
}

// The centre of the middle one of the runs of columns that hold lens fill.
std::optional<std::pair<int, int>> MiddleLens(const Raster& raster) {
  std::vector<std::pair<int, int>> runs;  // first and last column
  for (int x = 0; x < raster.width; ++x) {
    bool any = false;
    for (int y = 0; y < raster.height && !any; ++y) any = (raster.At(x, y) & 0xFFFFFF) == kLensFill;
    if (!any) continue;
    if (!runs.empty() && runs.back().second == x - 1)
      runs.back().second = x;
    else
      runs.push_back({x, x});
  }
  if (runs.size() != 3) return std::nullopt;
  const int x = (runs[1].first + runs[1].second) / 2;
  int top = raster.height, bottom = -1;
  for (int y = 0; y < raster.height; ++y)
    if ((raster.At(x, y) & 0xFFFFFF) == kLensFill) top = std::min(top, y), bottom = std::max(bottom, y);
  return std::make_pair(x, (top + bottom) / 2);
}

void WaitUntilChanged(const std::filesystem::path& file, const std::string& before) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (ReadWhole(file) == before && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(kPollInterval);
}

class Session {
 public:
  Session(const XvfbServer& server, const ScratchDirectory& dir) : server_(server), dir_(dir) {}

  std::optional<std::string> Xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess xdotool(argv, {"DISPLAY=" + server_.DisplayName()}, dir_.path().string());
    if (xdotool.Wait(kRunTimeoutMs) != 0) return std::nullopt;
    return xdotool.Output();
  }
  // The first window whose name matches, once there is one.
  std::optional<unsigned long> WaitForWindow(const std::string& pattern, ChildProcess& ruv,
                                             std::chrono::seconds patience = kPatience) const {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline && !ruv.Wait(0)) {
      const auto found = Xdotool({"search", "--name", pattern});
      if (found && !found->empty()) return std::stoul(*found);
      std::this_thread::sleep_for(kPollInterval);
    }
    return std::nullopt;
  }
  void Keys(unsigned long window, const std::vector<std::string>& keys) const {
    std::vector<std::string> args{"windowfocus", "--sync", std::to_string(window), "key", "--delay", "50"};
    args.insert(args.end(), keys.begin(), keys.end());
    EXPECT_TRUE(Xdotool(args).has_value());
  }
  void TypeText(unsigned long window, const std::string& text) const {
    EXPECT_TRUE(Xdotool({"windowfocus", "--sync", std::to_string(window), "type", "--delay", "20", text})
                    .has_value());
  }

 private:
  const XvfbServer& server_;
  const ScratchDirectory& dir_;
};

}  // namespace

TEST(EditingSession, ASystemOpenedThroughTheFileDialogHasALensDraggedIsTurnedAndSaved) {
  if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_TRUE(OnPath("xdotool")) << "xdotool is needed to act as the user";
  XvfbServer server;
  ASSERT_TRUE(server.Running()) << server.Error();
  XProbe probe(server.DisplayName());
  ASSERT_TRUE(probe.Connected());
  const ScratchDirectory dir;
  const std::string program = InstallProgram(dir.path());
  const std::filesystem::path lens = dir.path() / "lens.os";
  std::filesystem::copy_file(std::string(RUV_SOURCE_DIR) + "/data/os/cooke_triplet.os", lens);
  const std::string original = ReadWhole(lens);

  // A first start remembers no system: the example is named.
  ChildProcess ruv({program, (dir.path() / "os" / "cooke_triplet.os").string()},
                   {"DISPLAY=" + server.DisplayName(), "TMP=" + dir.path().string()},
                   dir.path().string());
  ASSERT_TRUE(ruv.Started());
  const Session user(server, dir);
  const auto frame = user.WaitForWindow("^RUV - .*cooke_triplet", ruv);
  ASSERT_TRUE(frame.has_value()) << ruv.Errors();
  // The palettes come last at start-up; keys go to the frame after them.
  ASSERT_TRUE(user.WaitForWindow("^Zoom$", ruv).has_value()) << ruv.Errors();

  // File, Open system: the file dialog; the name typed, Return. A slow
  // start may still take the focus from the frame: the keys are pressed
  // again until the dialog shows.
  std::optional<unsigned long> dialog;
  for (int attempt = 0; attempt < 4 && !dialog; ++attempt) {
    user.Keys(*frame, {"alt+f", "o"});
    dialog = user.WaitForWindow("^Open$", ruv, std::chrono::seconds(5));
  }
  ASSERT_TRUE(dialog.has_value()) << ruv.Errors();
  user.TypeText(*dialog, lens.string());
  user.Keys(*dialog, {"Return"});
  ASSERT_TRUE(user.WaitForWindow("^RUV - .*lens\\.os", ruv).has_value()) << ruv.Errors();
  std::string error;
  const Raster opened = probe.Grab(*frame);
  EXPECT_TRUE(WritePng("session_opened.png", opened, &error)) << error;

  // The pointer rests on the middle lens, which selects it; pressed, moved
  // along the axis and released, it drags the lens. Then File, Save system.
  const auto lensAt = MiddleLens(opened);
  ASSERT_TRUE(lensAt.has_value()) << "three lenses in the view";
  const auto [x, y] = *lensAt;
  const std::string id = std::to_string(*frame);
  ASSERT_TRUE(user.Xdotool({"mousemove", "--window", id, std::to_string(x), std::to_string(y), "sleep",
                            "0.3", "mousedown", "1", "mousemove", "--window", id,
                            std::to_string(x + kDragPixels / 2), std::to_string(y), "mousemove",
                            "--window", id, std::to_string(x + kDragPixels), std::to_string(y), "sleep",
                            "0.2", "mouseup", "1"})
                  .has_value());
  user.Keys(*frame, {"alt+f", "s"});
  WaitUntilChanged(lens, original);
  EXPECT_TRUE(WritePng("session_dragged.png", probe.Grab(*frame), &error)) << error;
  const std::string dragged = ReadWhole(lens);
  const std::vector<double> gaps0 = Values(original, "Dx"), gaps1 = Values(dragged, "Dx");
  ASSERT_EQ(gaps1.size(), gaps0.size()) << dragged;
  // Surfaces 3 and 4 are the middle lens: gaps 2 (before it) and 4 (after it).
  const double shift = gaps1[2] - gaps0[2];
  EXPECT_GT(shift, 1.0) << dragged;
  EXPECT_NEAR(gaps1[4] - gaps0[4], -shift, 1e-6) << dragged;
  for (const std::size_t i : {0u, 1u, 3u, 5u, 6u})
    EXPECT_NEAR(gaps1[i], gaps0[i], kManySteps) << "gap " << i;

  // Tools, Turn system; then File, Save system.
  user.Keys(*frame, {"alt+t", "t"});
  ASSERT_TRUE(user.WaitForWindow("^RUV - .*lens\\.os.*, Turned$", ruv).has_value()) << ruv.Errors();
  EXPECT_TRUE(WritePng("session_turned.png", probe.Grab(*frame), &error)) << error;
  user.Keys(*frame, {"alt+f", "s"});
  WaitUntilChanged(lens, dragged);

  probe.RequestClose(*frame);
  EXPECT_EQ(ruv.Wait(kRunTimeoutMs), std::optional<int>(0)) << ruv.Errors();

  const std::string saved = ReadWhole(lens);
  EXPECT_NE(saved.find("TurnSystem=1"), std::string::npos) << saved;
  const std::vector<double> radii = Values(dragged, "R"), turnedRadii = Values(saved, "R");
  ASSERT_EQ(turnedRadii.size(), radii.size()) << saved;
  for (std::size_t i = 0; i < radii.size(); ++i)
    EXPECT_NEAR(turnedRadii[i], radii[radii.size() - 1 - i], kManySteps) << "surface " << i << "\n"
                                                                         << saved;
  // The image plane has no gap after it.
  const std::vector<double> gaps = Values(dragged, "Dx"), turnedGaps = Values(saved, "Dx");
  ASSERT_EQ(turnedGaps.size(), gaps.size()) << saved;
  for (std::size_t i = 0; i < gaps.size(); ++i)
    EXPECT_NEAR(turnedGaps[i], -gaps[gaps.size() - 1 - i], kManySteps) << "gap " << i << "\n"
                                                                       << saved;
  // Closed cleanly: no snapshot is left for a recovery.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
    EXPECT_NE(entry.path().filename().string().rfind("Undo", 0), 0u) << entry.path();
}
