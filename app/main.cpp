// The workbench's entry point. It reads the optical system file named on the
// command line, prints the system's report on standard output and opens the
// editor on it on the X display, until the user closes the editor. Without a
// file named the editor opens the system its settings remember (or the Cooke
// triplet among the examples beside the program when that one cannot be
// read), and no report is printed.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/command_line.h"
#include "app/system_report.h"
#include "app/main_app.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/image/system_image.h"
#include "platform/controls/message_box_reports.h"
#include "platform/display/display_choice.h"
#include "platform/system/files.h"
#include "platform/system/program_directory.h"
#include "platform/win/display.h"

namespace {

constexpr char kCurrentGlassCatalog[] = "misc";
// The exit code of a command line the program does not understand.
constexpr int kUsageFailure = 2;

// Reads and prepares the system; says on standard error why it cannot. The
// reader has already told why a file it opened was refused or why the system
// it read cannot be prepared (an absent glass, say).
bool ReadStartupSystem(TSystemImage& system, const std::string& fileName) {
  const int prepared = system.Read(fileName.c_str(), 1);
  if (prepared && system.Count() > 0) {
    system.ComputeBounds();
    return true;
  }
  if (system.Count() > 0) {
    std::fprintf(stderr, "ruv: cannot prepare the optical system in %s\n", fileName.c_str());
  } else if (std::FILE* f = OpenFile(fileName, "rb")) {
    std::fclose(f);
    std::fprintf(stderr, "ruv: cannot read the optical system file %s\n", fileName.c_str());
  } else {
    std::fprintf(stderr, "ruv: cannot open the optical system file %s: %s\n", fileName.c_str(),
                 std::strerror(errno));
  }
  return false;
}

// The report is printed with a catalog of its own: the editor opens the
// program's catalog when it starts.
bool ReportStartupSystem(const std::string& fileName) {
  TGlassCatalog catalog(GlassCatalogDirectory().c_str(), kCurrentGlassCatalog);
  SetProgramGlassCatalog(&catalog);
  TSystemImage system;
  const bool shown = ReadStartupSystem(system, fileName);
  if (shown) PrintSystemReport(system);
  std::fflush(stdout);
  SetProgramGlassCatalog(nullptr);
  return shown;
}

int RunWorkbench(const std::string& fileName) {
  if (!fileName.empty() && !ReportStartupSystem(fileName)) return EXIT_FAILURE;
  std::string why;
  if (!StartDisplay(DisplayChoice::X11, &why)) {
    std::fprintf(stderr, "ruv: %s; the workbench needs an X display to show its windows\n",
                 why.c_str());
    return EXIT_FAILURE;
  }
  const int code = AppMain(fileName);
  AttachDisplay(nullptr);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(argc, argv);
  switch (line.action) {
    case CommandLine::Action::Help:
      std::fputs(UsageText(), stdout);
      return EXIT_SUCCESS;
    case CommandLine::Action::Version:
      std::fputs(VersionText(), stdout);
      return EXIT_SUCCESS;
    case CommandLine::Action::Refuse:
      std::fprintf(stderr, "ruv: %s\n%s", line.complaint.c_str(), UsageText());
      return kUsageFailure;
    case CommandLine::Action::Run:
      break;
  }
  InstallMessageBoxReports();
  return RunWorkbench(line.fileName);
}
