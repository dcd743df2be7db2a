// The workbench as its user starts it: the built program run on example
// systems and on files it cannot show, without an X display and on a private
// X server, where its window is found, looked at and closed as a window
// manager closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "installed_program.h"
#include "platform/gdi/png_writer.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/x_probe.h"
#include "tests/support/xvfb_server.h"

namespace {

constexpr int kRunTimeoutMs = 20000;
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::milliseconds(50);
// Raster pixels are 0x00RRGGBB: the blue the editing view fills lenses with,
// and the white of its lines on the black background.
constexpr std::uint32_t kLensFill = 0x0000FF;
constexpr std::uint32_t kLine = 0xFFFFFF;
// Enough pixels of each to be the drawn system rather than a stray mark.
constexpr int kLensPixels = 1000;
constexpr int kLinePixels = 1000;
// Outlines drawn at another scale land on whole pixels differently.
constexpr double kAspectTolerance = 0.035;
// How far inside its corner the frame's sizing border is taken.
constexpr int kBorderGrip = 3;

std::string Example(const std::string& name) {
  return std::string(RUV_SOURCE_DIR) + "/data/os/" + name + ".os";
}

std::string Fixture(const std::string& name) { return std::string(RUV_FIXTURES) + "/" + name; }

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

int Count(const Raster& raster, std::uint32_t color) {
  int n = 0;
  for (const std::uint32_t p : raster.pixels) n += (p & 0xFFFFFF) == color;
  return n;
}

// Width over height of the smallest box around the pixels of the colour.
double Aspect(const Raster& raster, std::uint32_t color) {
  int left = raster.width, right = -1, top = raster.height, bottom = -1;
  for (int y = 0; y < raster.height; ++y)
    for (int x = 0; x < raster.width; ++x)
      if ((raster.At(x, y) & 0xFFFFFF) == color) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return right < left ? 0.0 : (right - left + 1.0) / (bottom - top + 1.0);
}

// How the program ended: its exit code and what it wrote.
struct Ending {
  int code;
  std::string out, err;
};

// display is the program's DISPLAY entry of the environment ("DISPLAY" alone
// removes it).
Ending RunWithoutDisplay(const ScratchDirectory& dir, const std::vector<std::string>& args,
                         const std::string& display) {
  std::vector<std::string> argv{RUV_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  ChildProcess ruv(argv, {display}, dir.path().string());
  EXPECT_TRUE(ruv.Started());
  const std::optional<int> code = ruv.Wait(kRunTimeoutMs);
  EXPECT_TRUE(code.has_value()) << "still running";
  return {code.value_or(-1), ruv.Output(), ruv.Errors()};
}

TEST(Startup, WithoutAnXDisplayItPrintsTheReportThenSaysSoAndFails) {
  struct Case {
    const char* display;  // the environment entry given to the program
    const char* reason;
  };
  for (const Case c : {Case{"DISPLAY", "no X display: DISPLAY is not set"},
                       Case{"DISPLAY=", "no X display: DISPLAY is not set"},
                       Case{"DISPLAY=:4093", "cannot open the X display :4093"}}) {
    SCOPED_TRACE(c.display);
    const ScratchDirectory dir;
    const Ending run = RunWithoutDisplay(dir, {}, c.display);
    EXPECT_NE(run.code, 0);
    EXPECT_EQ(run.err, std::string("ruv: ") + c.reason +
                           "; the workbench needs an X display to show its windows\n");
    // Without a file named the editor chooses the system, so there is no
    // report before the display is needed.
    EXPECT_EQ(run.out, "");
    // With one, its report comes first.
    const Ending named = RunWithoutDisplay(dir, {Example("cooke_triplet")}, c.display);
    EXPECT_NE(named.code, 0);
    EXPECT_TRUE(Contains(named.out, "/os/cooke_triplet.os\n")) << named.out;
    EXPECT_TRUE(Contains(named.out, "Focal length:          50.0212\n")) << named.out;
    EXPECT_TRUE(Contains(named.out, "field 20       deg: chief ray at 18.1377       passed 21/21"))
        << named.out;
  }
}

TEST(Startup, AFileItCannotShowIsNamedWithTheReasonBeforeTheDisplayIsNeeded) {
  struct Case {
    std::string file;
    std::string reason;   // what standard error says first, empty when nothing
    std::string message;  // the last line on standard error
  };
  const std::string missing = Fixture("app/no_such_system.os");
  const std::string cut = Fixture("app/cut_off_triplet.os");
  const std::string settings = Fixture("foundation/windows_settings.ini");
  const std::string glass = Fixture("system/missing_glass.os");
  for (const Case& c :
       {Case{missing, "",
             "cannot open the optical system file " + missing + ": No such file or directory"},
        Case{cut,
             "The optical system file cannot be read:\n" + cut +
                 "\nIt declares 8 surfaces (Nsurf) but [Surfaces] holds 5: the file is damaged.",
             "cannot read the optical system file " + cut},
        Case{settings,
             "The optical system file cannot be read:\n" + settings +
                 "\nIt holds no surfaces: [Surfaces] is missing or has no records.",
             "cannot read the optical system file " + settings},
        // A glass the catalogs lack is no damage of the file.
        Case{glass, "These glasses are absent or not transparent:\nN-BK7X_Schott",
             "cannot prepare the optical system in " + glass}}) {
    SCOPED_TRACE(c.file);
    const ScratchDirectory dir;
    const Ending run = RunWithoutDisplay(dir, {c.file}, "DISPLAY");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "") << "no report of a system that is not there";
    EXPECT_TRUE(Contains(run.err, c.reason)) << run.err;
    if (c.file == glass) {
      EXPECT_FALSE(Contains(run.err, "damaged")) << run.err;
    }
    const std::string last = "ruv: " + c.message + "\n";
    ASSERT_GE(run.err.size(), last.size()) << run.err;
    EXPECT_EQ(run.err.substr(run.err.size() - last.size()), last) << run.err;
  }
}

TEST(Startup, HelpAndVersionArePrintedAndAnArgumentItCannotTakeIsRefusedWithUsage) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* out;  // the start of standard output
    const char* err;  // the start of standard error
  };
  const std::string file = Example("singlet");
  for (const Case& c : {Case{{"--help"}, 0, "usage: ruv [file.os]\n", ""},
                        Case{{"-h"}, 0, "usage: ruv [file.os]\n", ""},
                        Case{{file, "--help"}, 0, "usage: ruv [file.os]\n", ""},
                        Case{{"--version"}, 0, "ruv version 5.44(10)\n", ""},
                        Case{{file, file}, 2, "",
                             "ruv: one optical system file at a time: "},
                        Case{{"--frobnicate"}, 2, "", "ruv: unknown option --frobnicate\n"}}) {
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
    const ScratchDirectory dir;
    const Ending run = RunWithoutDisplay(dir, c.args, "DISPLAY");
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.out.substr(0, std::strlen(c.out)), c.out) << run.out;
    EXPECT_EQ(run.err.substr(0, std::strlen(c.err)), c.err) << run.err;
    if (c.code != 0) {
      // A refusal shows the usage and does not open the system.
      EXPECT_TRUE(Contains(run.err, "usage: ruv [file.os]\n")) << run.err;
      EXPECT_EQ(run.out, "");
    } else {
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST(Startup, AFileNamedAfterTheEndOfOptionsIsOpenedEvenWhenItLooksLikeOne) {
  const ScratchDirectory dir;
  const Ending run = RunWithoutDisplay(dir, {"--", "-h"}, "DISPLAY");
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(Contains(run.err, "cannot open the optical system file -h")) << run.err;
}

// What xdotool printed, when it succeeded.
std::optional<std::string> Xdotool(const XvfbServer& server, const ScratchDirectory& dir,
                                   const std::vector<std::string>& args) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  ChildProcess xdotool(argv, {"DISPLAY=" + server.DisplayName()}, dir.path().string());
  if (xdotool.Wait(kRunTimeoutMs) != 0) return std::nullopt;
  return xdotool.Output();
}

// The X window whose name is exactly the caption, once there is one.
std::optional<unsigned long> FindWindow(const XvfbServer& server, const ScratchDirectory& dir,
                                        const std::string& caption) {
  const auto found = Xdotool(server, dir, {"search", "--name", "^" + caption + "$"});
  if (!found || found->empty()) return std::nullopt;
  return std::stoul(*found);
}

// The window's place on the screen: x, y, width, height.
std::vector<int> Geometry(const XvfbServer& server, const ScratchDirectory& dir,
                          unsigned long xid) {
  const auto shell = Xdotool(server, dir, {"getwindowgeometry", "--shell", std::to_string(xid)});
  std::vector<int> values;
  for (const char* key : {"X=", "Y=", "WIDTH=", "HEIGHT="}) {
    const std::size_t at = shell ? shell->find(std::string("\n") + key) : std::string::npos;
    if (at == std::string::npos) return {};
    values.push_back(std::stoi(shell->substr(at + 1 + std::strlen(key))));
  }
  return values;
}

// Grabs the window until it shows filled lenses at the wanted width (any
// width when 0), or patience ends.
Raster WaitForPicture(const XProbe& probe, ChildProcess& ruv, unsigned long xid, int width) {
  Raster shown;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline && !ruv.Wait(0)) {
    if (probe.Viewable(xid)) {
      shown = probe.Grab(xid);
      if ((width == 0 || shown.width == width) && Count(shown, kLensFill) > kLensPixels) break;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return shown;
}

TEST(Startup, OnAnXDisplayItShowsTheSystemFitsItToTheWindowAndEndsWhenClosed) {
  if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_TRUE(OnPath("xdotool")) << "xdotool is needed to find the window";
  XvfbServer server;
  ASSERT_TRUE(server.Running()) << server.Error();
  XProbe probe(server.DisplayName());
  ASSERT_TRUE(probe.Connected());
  struct Case {
    std::vector<std::string> args;
    const char* caption;
    const char* picture;
    const char* focalLength;
  };
  // The editor's caption: the title, the file and the drawing scale.
  for (const Case& c : {Case{{}, "RUV - .*/cooke_triplet\\.os \\(1:.*\\)", "app_cooke_triplet", "50.0212"},
                        Case{{Example("double_gauss")}, "RUV - .*/double_gauss\\.os \\(1:.*\\)",
                             "app_double_gauss", "104.12"}}) {
    SCOPED_TRACE(c.caption);
    const ScratchDirectory dir;
    std::vector<std::string> argv{InstallProgram(dir.path())};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // A large frame, so that the lenses are large enough to keep their
    // proportions within a pixel when the frame is made smaller.
    // Without a file named, the system edited last, which has gone since:
    // the editor shows the example instead.
    std::ofstream(dir.path() / "RizAzi2Z.ini")
        << "[Fields]\nPosition=40, 40, 1040, 840\n[Names]\nEnableName=1\nSystemName="
        << (dir.path() / "gone.os").string() << "\n";
    // Its undo snapshots in a directory of this run alone.
    ChildProcess ruv(argv, {"DISPLAY=" + server.DisplayName(), "TMP=" + dir.path().string()},
                     dir.path().string());
    ASSERT_TRUE(ruv.Started());

    std::optional<unsigned long> xid;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!xid && std::chrono::steady_clock::now() < deadline && !ruv.Wait(0)) {
      xid = FindWindow(server, dir, c.caption);
      std::this_thread::sleep_for(kPollInterval);
    }
    ASSERT_TRUE(xid.has_value()) << "no window named " << c.caption << "; " << ruv.Errors();
    const Raster first = WaitForPicture(probe, ruv, *xid, 0);
    std::string error;
    EXPECT_TRUE(WritePng(std::string(c.picture) + ".png", first, &error)) << error;
    EXPECT_GT(Count(first, kLensFill), kLensPixels) << "the lenses, filled";
    EXPECT_GT(Count(first, kLine), kLinePixels) << "outlines, axes and grid";
    // The report is printed for a file named on the command line.
    if (!c.args.empty())
      EXPECT_TRUE(Contains(ruv.Output(), std::string("Focal length:          ") + c.focalLength))
          << ruv.Output();

    // The user drags the lower right corner of the frame up and to the left.
    const std::vector<int> g = Geometry(server, dir, *xid);
    ASSERT_EQ(g.size(), 4u);
    const int cornerX = g[0] + g[2] - kBorderGrip, cornerY = g[1] + g[3] - kBorderGrip;
    const int shrink = g[2] / 3;
    ASSERT_TRUE(Xdotool(server, dir,
                        {"mousemove", std::to_string(cornerX), std::to_string(cornerY),
                         "mousedown", "1", "mousemove", std::to_string(cornerX - shrink),
                         std::to_string(cornerY - shrink), "mouseup", "1"}));
    const Raster smaller = WaitForPicture(probe, ruv, *xid, g[2] - shrink);
    EXPECT_TRUE(WritePng(std::string(c.picture) + "_smaller.png", smaller, &error)) << error;
    EXPECT_EQ(smaller.width, g[2] - shrink);
    EXPECT_EQ(smaller.height, g[3] - shrink);
    // The whole system is drawn again at a smaller scale, equal along both
    // axes: the old picture squeezed into the new size would change the
    // lenses' proportions.
    EXPECT_GT(Count(smaller, kLensFill), kLensPixels);
    EXPECT_LT(Count(smaller, kLensFill), Count(first, kLensFill));
    EXPECT_NEAR(Aspect(smaller, kLensFill) / Aspect(first, kLensFill), 1.0, kAspectTolerance);

    probe.RequestClose(*xid);
    EXPECT_EQ(ruv.Wait(kRunTimeoutMs), std::optional<int>(0));
    EXPECT_EQ(ruv.Errors(), "");
  }
}

}  // namespace
