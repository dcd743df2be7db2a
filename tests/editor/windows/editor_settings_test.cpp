// The settings file read at start and rewritten at close, the recent files
// of the File menu, and the recovery of a session that was killed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <string>

#include "editor/session_files.h"
#include "editor/windows/tool_bar_wnd.h"
#include "editor_frame_support.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "platform/controls/menu.h"
#include "platform/framework/gadget.h"
#include "platform/framework/gadget_window.h"
#include "platform/system/temporary_directory.h"
#include "ui/graphs/graph_window.h"

namespace {

std::string Section(const std::string& text, const std::string& name) {
  const std::size_t at = text.find(name + "\n");
  if (at == std::string::npos) return {};
  const std::size_t end = text.find("\n[", at + 1);
  return text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

void SetModificationTime(const std::string& path, int year, int month) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = 15;
  t.tm_hour = 12;
  const std::time_t when = std::mktime(&t);
  const utimbuf times{when, when};
  ASSERT_EQ(::utime(path.c_str(), &times), 0) << path;
}

}  // namespace

TEST_F(EditorFrameTest, SettingsAreReadInAnyCaseAndForeignSectionsKeepTheirBytes) {
  const std::string foreign =
      "[Aberrations Window]\nPosition=1, 2, 3, 4\nTransMmin=-0.5; odd   spacing kept\n\n";
  WriteWhole(Path("RizAzi2Z.ini"),
             foreign + "[save]\nenablesave=1\nNSTEPUNDOMAX=7\n\n[fields]\nGraphSize=800, 0\n"
                       "BkColor=255, 255, 255\n\n[Options]\nShowCourseBeam=1\n\n"
                       "[Properties table]\nPosition=5, 6, 7, 8\n");
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  EXPECT_EQ(editor.Document().UndoRing().NStepUndoMax, 7);
  EXPECT_EQ(editor.Document().ViewState().ShowCourseBeam, 1);
  EXPECT_EQ(editor.GraphSize[0], 800);
  EXPECT_EQ(editor.GraphSize[1], 380) << "a height of 0 takes the default";
  EXPECT_EQ(editor.View()->GetBackgroundColor(), RGB(255, 255, 255));
  SavePng("frame_white_background");
  ::SendMessage(editor.GetHandle(), WM_CLOSE, 0, 0);
  RunUntilIdle();
  const std::string written = ReadWhole(Path("RizAzi2Z.ini"));
  EXPECT_EQ(written.substr(0, foreign.size()), foreign) << written;
  EXPECT_EQ(Section(written, "[Properties table]"), "[Properties table]\nPosition=5, 6, 7, 8\n") << written;
  EXPECT_EQ(Section(written, "[Save]").size(), 0u) << "rewritten under the name as it stood";
  EXPECT_NE(Section(written, "[save]").find("NStepUndoMax=7\n"), std::string::npos) << written;
  EXPECT_NE(written.find("[Names]\nEnableName=1\nSystemName=" + Example("cooke_triplet") + "\n"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("[Spot]\nField=150\nNray=1000\nPosition=-1, -1;\nBkColor=0, 0, 0;\nScale=0;\n"
                         "Mmin=1e+20; Mmax=-1e+20;\nSmin=1e+20; Smax=-1e+20;\n"),
            std::string::npos)
      << written;
}

TEST_F(EditorFrameTest, ValuesOutOfRangeTakeTheirDefaults) {
  struct Case {
    const char* text;
    int undoSteps;
    int graphWidth, graphHeight;
  };
  for (const Case& c : {Case{"[Save]\nNStepUndoMax=0\n", 10, 550, 380},
                        Case{"[Save]\nNStepUndoMax=-4\n[Fields]\nGraphSize=-20, 300\n", 10, 550, 300},
                        Case{"[Save]\nNStepUndoMax=abc\n[Fields]\nGraphSize=640\n", 10, 640, 380}}) {
    SCOPED_TRACE(c.text);
    WriteWhole(Path("RizAzi2Z.ini"), c.text);
    TOpticalEditor& editor = Start(Example("cooke_triplet"));
    EXPECT_EQ(editor.Document().UndoRing().NStepUndoMax, c.undoSteps);
    EXPECT_EQ(editor.Document().UndoRing().UndoLabels.Count(), c.undoSteps);
    EXPECT_EQ(editor.GraphSize[0], c.graphWidth);
    EXPECT_EQ(editor.GraphSize[1], c.graphHeight);
    // Undo still works: the first edit is a step back to the file.
    EXPECT_EQ(editor.Document().UndoRing().UndoCounter, 1);
    frame.reset();
  }
}

TEST_F(EditorFrameTest, RecentFilesSkipTheEditedFileAndAMissingOneIsReportedOnceAndDropped) {
  const std::string a = Example("achromatic_doublet"), b = Example("cooke_triplet"), c = Example("double_gauss");
  const std::string gone = Example("gone");
  WriteWhole(Path("RizAzi2Z.ini"), "[Names]\n{ File=\"" + a + "\"; }\n{ File=\"" + b + "\"; }\n{ File=\"" +
                                       gone + "\"; }\n{ File=\"" + a + "\"; }\n{ File=\"" + c + "\"; }\n");
  TOpticalEditor& editor = Start(b);
  EXPECT_EQ(MenuText(CM_RECENT_FILE_FIRST), "&1 " + a);
  EXPECT_EQ(MenuText(CM_RECENT_FILE_FIRST + 1), "&2 " + gone);
  EXPECT_EQ(MenuText(CM_RECENT_FILE_FIRST + 2), "&3 " + c) << "the second " << a << " is gone";

  // An unsaved edit survives the failed open: nothing is read back.
  editor.Document().ChangeEditingState([](TSystemImage& s) { s.Modified = 1; });
  const int surfaces = editor.System().Count();
  answers = {IDNO};
  Command(CM_RECENT_FILE_FIRST + 1);
  EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                          [](const std::string& m) { return m.find("does not exist!") != std::string::npos; }),
            1);
  EXPECT_EQ(editor.System().Count(), surfaces);
  EXPECT_EQ(editor.System().IsModified(), 1);
  EXPECT_EQ(MenuText(CM_RECENT_FILE_FIRST + 1), "&2 " + c);

  // Choosing c: c is edited, and b heads the list.
  answers = {IDNO};
  Command(CM_RECENT_FILE_FIRST + 1);
  EXPECT_EQ(std::string(editor.System().Name.c_str()), c);
  EXPECT_EQ(MenuText(CM_RECENT_FILE_FIRST), "&1 " + b);
  EXPECT_EQ(MenuText(CM_RECENT_FILE_FIRST + 1), "&2 " + a);
  SavePng("frame_recent_files");
}

TEST_F(EditorFrameTest, ACleanCloseLeavesNoSnapshotsSoTheNextStartOffersNoRecovery) {
  Start(Example("cooke_triplet"));
  Command(CM_TURN_SYSTEM);
  EXPECT_FALSE(ListUndoSnapshots(EditorTemporaryDirectory()).empty());
  answers = {IDNO};  // "Save Optical System?"
  ::SendMessage(frame->GetHandle(), WM_CLOSE, 0, 0);
  RunUntilIdle();
  EXPECT_TRUE(ListUndoSnapshots(EditorTemporaryDirectory()).empty());
  frame.reset();
  messages.clear();
  Start(Example("cooke_triplet"));
  EXPECT_FALSE(AnyMessage("The previous session was aborted."));
}

TEST_F(EditorFrameTest, AKilledSessionIsRestoredFromItsNewestSnapshotWithoutTouchingTheFile) {
  // The snapshots a killed run left in its own directory, whose lock nobody
  // holds: its third step, written in an earlier year, and its second,
  // written this year; and a file of another program.
  const std::string directory = PrivateTemporaryDirectory() + "/run-killed";
  std::filesystem::create_directory(directory);
  TGlassCatalog catalog(GlassCatalogDirectory().c_str(), "misc");
  SetProgramGlassCatalog(&catalog);
  TSystemImage system;
  ASSERT_TRUE(system.Read(Example("cooke_triplet").c_str(), 1));
  const std::string original = ReadWhole(Example("cooke_triplet"));
  system.Info.TurnSystem = 0;
  ASSERT_TRUE(system.Write((directory + "/Undo3.os").c_str(), TSystemFileUse::Scratch));
  system.DeleteSurface(1);
  system.DeleteSurface(1);
  ASSERT_TRUE(system.Write((directory + "/Undo2.os").c_str(), TSystemFileUse::Scratch));
  WriteWhole(directory + "/undo_notes.txt", "not ours");
  SetModificationTime(directory + "/Undo3.os", 2024, 12);
  SetModificationTime(directory + "/Undo2.os", 2025, 1);
  SetProgramGlassCatalog(nullptr);

  answers = {IDYES};
  TOpticalEditor& editor = Start(Example("achromatic_doublet"));
  EXPECT_TRUE(AnyMessage("     The previous session was aborted.\nDo you want to restore the previous session?"));
  EXPECT_EQ(editor.System().Count(), 6) << "the newer snapshot, one lens fewer";
  EXPECT_EQ(std::string(editor.System().Name.c_str()), Example("cooke_triplet"));
  EXPECT_EQ(editor.System().IsModified(), 1) << "restored work waits to be saved";
  EXPECT_EQ(ReadWhole(Example("cooke_triplet")), original);
  EXPECT_FALSE(std::filesystem::exists(directory)) << "the killed run's directory is cleared";
  EXPECT_EQ(ListUndoSnapshots(EditorTemporaryDirectory()).size(), 1u) << "this run's first step";
  SavePng("frame_restored");
}

TEST_F(EditorFrameTest, TheSnapshotsOfAProgramThatStillRunsAreNeitherOfferedNorDeleted) {
  // Another copy of the program, running: its directory's lock is held.
  const std::string other = PrivateTemporaryDirectory() + "/run-other";
  std::filesystem::create_directory(other);
  const int lock = ::open((other + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  WriteWhole(other + "/Undo1.os", ReadWhole(Example("double_gauss")));
  // A snapshot beside the run directories, as no run writes one.
  WriteWhole(PrivateTemporaryDirectory() + "/Undo1.os", ReadWhole(Example("double_gauss")));

  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    messages.clear();
    TOpticalEditor& editor = Start(Example("cooke_triplet"));
    EXPECT_FALSE(AnyMessage("The previous session was aborted.")) << "never on a first start";
    EXPECT_EQ(std::string(editor.System().Name.c_str()), Example("cooke_triplet"));
    EXPECT_NE(EditorTemporaryDirectory(), other);
    EXPECT_TRUE(std::filesystem::exists(other + "/Undo1.os")) << "another window's work stays";
    frame.reset();
  }
  ::close(lock);
}

TEST_F(EditorFrameTest, WithSavingOffOnlyTheFirstTwoSectionsAreRewritten) {
  const std::string text = "[Save]\nEnableSave=0\nNStepUndoMax=5\n\n[Fields]\nPosition=1, 2, 300, 400\n";
  WriteWhole(Path("RizAzi2Z.ini"), text);
  Start(Example("cooke_triplet"));
  ::SendMessage(frame->GetHandle(), WM_CLOSE, 0, 0);
  RunUntilIdle();
  // With saving switched off only the first two sections are rewritten.
  EXPECT_EQ(Section(ReadWhole(Path("RizAzi2Z.ini")), "[Fields]"), "[Fields]\nPosition=1, 2, 300, 400\n");
}

TEST_F(EditorFrameTest, PalettesTakeTheirPlacesFromTheSettingsAndTheViewMenuShowsAndHidesThem) {
  WriteWhole(Path("RizAzi2Z.ini"), "[Tools bar]\nDirection=1\nx=300; y=120\n");
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  TToolBarWnd* tools = editor.Tools().ToolsPalette;
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(tools->GetDirection(), 1);
  EXPECT_EQ(tools->GetWindowRect().left, 300);
  EXPECT_EQ(tools->GetWindowRect().top, 120);
  EXPECT_GT(tools->GetWindowRect().Height(), tools->GetWindowRect().Width()) << "one column";
  ASSERT_NE(editor.Tools().ZoomPalette, nullptr);
  ASSERT_NE(editor.Tools().ConfigurationsPalette, nullptr);
  EXPECT_TRUE(editor.IsItemChecked(CM_TOOLS_PALETTE));
  EXPECT_TRUE(editor.IsItemChecked(CM_ZOOM_PALETTE));
  EXPECT_FALSE(editor.IsItemChecked(CM_CONFIGURATIONS_PALETTE)) << "one configuration: made hidden";
  SavePng("frame_with_palettes");

  Command(CM_ZOOM_PALETTE);
  EXPECT_FALSE(editor.Tools().ZoomPalette->IsWindowVisible());
  EXPECT_FALSE(editor.IsItemChecked(CM_ZOOM_PALETTE));
  Command(CM_ZOOM_PALETTE);
  EXPECT_TRUE(editor.Tools().ZoomPalette->IsWindowVisible());

  // A press on Decenter opens its quick table, the next closes it.
  Command(CM_DECENTER);
  EXPECT_EQ(editor.ButtonState(CM_DECENTER), 1);
  EXPECT_TRUE(editor.IsItemChecked(CM_DECENTER));
  Command(CM_DECENTER);
  EXPECT_EQ(editor.ButtonState(CM_DECENTER), 0);

  ::SendMessage(editor.GetHandle(), WM_CLOSE, 0, 0);
  RunUntilIdle();
  const std::string written = ReadWhole(Path("RizAzi2Z.ini"));
  EXPECT_NE(written.find("[Tools bar]\nDirection=1\nx=300; y=120\n"), std::string::npos) << written;
  EXPECT_NE(written.find("[Alignment bar]\nDirection=0\n"), std::string::npos) << written;
  EXPECT_NE(written.find("[Configuration bar]\nDirection=0\n"), std::string::npos) << written;
}

// The text of the status bar's message gadget.
std::string StatusText(const TOpticalEditor& editor) {
  const auto* text = dynamic_cast<const TTextGadget*>(editor.StatusBar()->GadgetWithId(0));
  return text ? text->GetText() : "(no text gadget)";
}

TEST_F(EditorFrameTest, WithoutAStartUpFileTheRememberedSystemOpensOrTheExampleWithTheReason) {
  struct Case {
    std::string remembered;  // SystemName of the settings
    std::string opened;      // the system edited after the start
    const char* status;      // the start of the status text, empty for none
  };
  const std::string damaged = Path("damaged.os").string();
  WriteWhole(damaged, "[Common]\nNsurf=8\n[Surfaces]\n{ R=0; }\n");
  const Case cases[] = {
      {Example("double_gauss"), Example("double_gauss"), ""},
      {Path("gone.os").string(), Example("cooke_triplet"),
       "The last system "},
      {damaged, Example("cooke_triplet"), "The last system "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remembered);
    WriteWhole(Path("RizAzi2Z.ini"), "[Names]\nEnableName=1\nSystemName=" + c.remembered + "\n");
    messages.clear();
    TOpticalEditor& editor = Start();
    EXPECT_EQ(std::string(editor.System().Name.c_str()), c.opened);
    const std::string status = StatusText(editor);
    if (*c.status) {
      EXPECT_EQ(status.rfind(std::string(c.status) + c.remembered + " cannot be opened: ", 0), 0u)
          << status;
      EXPECT_TRUE(messages.empty()) << "said in the status bar, not in a box: " << messages.front();
    } else {
      EXPECT_EQ(status, "");
    }
    frame.reset();
  }
}

TEST_F(EditorFrameTest, AStartUpFileKeepsTheRememberedSystemInTheRecentFiles) {
  WriteWhole(Path("RizAzi2Z.ini"),
             "[Names]\nEnableName=1\nSystemName=" + Example("double_gauss") + "\n{ File=\"" +
                 Example("achromatic_doublet") + "\"; }\n");
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  EXPECT_EQ(std::string(editor.System().Name.c_str()), Example("cooke_triplet"));
  EXPECT_EQ(MenuText(CM_RECENT_FILE_FIRST), "&1 " + Example("double_gauss"));
  EXPECT_EQ(MenuText(CM_RECENT_FILE_FIRST + 1), "&2 " + Example("achromatic_doublet"));
}

TEST_F(EditorFrameTest, TheRefreshTellsOfABeamWhoseChiefRayIsLost) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  Command(CM_REFRESH);
  EXPECT_EQ(std::string(StatusText(editor)), "") << "every chief ray passes";
  // A field far beyond the lens: its chief ray runs past the first lens' rim.
  ASSERT_TRUE(editor.Document().Apply([](TSystemImage& s) {
    s.Info.AlfaM.Allocate(2, 1);
    s.Info.AlfaM[0] = 0.0;
    s.Info.AlfaM[1] = 75.0;
    return true;
  }, "Field"));
  Command(CM_REFRESH);
  EXPECT_EQ(std::string(StatusText(editor)), "Chief ray in beam 75 does not pass!");
  EXPECT_EQ(editor.PendingStatusText(), "") << "shown once";
}

// Every section the editor writes, byte for byte, for a table of settings
// files: what was read comes back in the same keys, order, number formats and
// blank lines, and the sections of other windows keep their bytes and places.
TEST_F(EditorFrameTest, EverySectionIsWrittenByteForByteAndReadsBackAsWritten) {
  const std::string help = HelpFileName;
  const std::string a = Example("achromatic_doublet"), b = Example("cooke_triplet"), c = Example("double_gauss");
  const std::string d = Example("singlet"), e = Example("prism"), f = Example("lens_array");
  const std::string aberrations =
      "[Aberrations Window]\nPosition=1, 2, 3, 4;\nTransMmin=-0.5; odd   spacing kept\n";
  const std::string properties = "[Properties table]\nPosition=5, 6, 7, 8\n\n";
  struct Case {
    std::string file;
    // The sections after the editor has closed, with the frame's rectangle,
    // the view's bitmap, its background, the palettes' corners and the help
    // file the editor found where "%frame", "%bitmap", "%color", "%tools" ...
    // and "%help" stand.
    std::string written;
  };
  const Case cases[] = {
      {aberrations + "[Common]\nHlpFileName=/usr/share/ruv/help.txt\n\n[Save]\nEnableSave=1\nNStepUndoMax=12\n\n" +
           properties +
           "[Fields]\nEnablePosition=1\nPosition=10, 20, 710, 520\nGraphSize=600, 400\nBkColor=12, 34, 56\n\n"
           "[Names]\nEnableName=0\nSystemName=\n\n{ File=\"" + a + "\"; }\n{ File=\"" + c + "\"; }\n{ File=\"" +
           d + "\"; }\n{ File=\"" + e + "\"; }\n{ File=\"" + f + "\"; }\n\n"
           "[Options]\nGridAxes=0\nFillComponent=1\nShowCourseBeam=1\nShowCardinalPlanes=1\n"
           "ViewPropertiesOfSelectedElements=0\n\n"
           "[Spot]\nField=90\nNray=2500\nPosition=30, 40;\nBkColor=255, 128, 1;\nScale=2;\n"
           "Mmin=-0.125; Mmax=0.0625;\nSmin=-1.5e-07; Smax=12345.5;\n\n",
       aberrations + "[Common]\nHlpFileName=/usr/share/ruv/help.txt\n\n[Save]\nEnableSave=1\nNStepUndoMax=12\n\n" +
           properties +
           "[Fields]\nEnablePosition=1\nPosition=%frame\nGraphSize=%bitmap\nBkColor=%color\n\n"
           "[Names]\nEnableName=0\nSystemName=" + b + "\n\n{ File=\"" + a + "\"; }\n{ File=\"" + c +
           "\"; }\n{ File=\"" + d + "\"; }\n{ File=\"" + e + "\"; }\n{ File=\"" + f + "\"; }\n\n"
           "[Options]\nGridAxes=0\nFillComponent=1\nShowCourseBeam=1\nShowCardinalPlanes=1\n"
           "ViewPropertiesOfSelectedElements=0\n\n"
           "[Spot]\nField=90\nNray=2500\nPosition=30, 40;\nBkColor=255, 128, 1;\nScale=2;\n"
           "Mmin=-0.125; Mmax=0.0625;\nSmin=-1.5e-07; Smax=12345.5;\n\n"
           "[Tools bar]\nDirection=0\nx=%tools\n\n[Configuration bar]\nDirection=0\nx=%configurations\n\n"
           "[Alignment bar]\nDirection=0\nx=%zoom\n\n"},
      // Saving off: the first two sections only, the rest as it stood.
      {"[save]\nEnableSave=0\nNStepUndoMax=3\n" + properties + "[Spot]\nField=90;Nray=7\n",
       "[save]\nEnableSave=0\nNStepUndoMax=3\n\n" + properties + "[Spot]\nField=90;Nray=7\n[Common]\nHlpFileName=%help\n\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    HelpFileName.clear();
    WriteWhole(Path("RizAzi2Z.ini"), k.file);
    TOpticalEditor& editor = Start(b);
    const TRect r = editor.GetWindowRect();
    const TSize bitmap = editor.View()->GetBitmapSize();
    const COLORREF color = editor.View()->GetBackgroundColor();
    auto place = [](const TToolBarWnd* palette) {
      const TRect p = palette->GetWindowRect();
      return std::to_string(p.left) + "; y=" + std::to_string(p.top);
    };
    const std::pair<std::string, std::string> values[] = {
        {"%frame", std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
                       std::to_string(r.bottom)},
        {"%bitmap", std::to_string(bitmap.cx) + ", " + std::to_string(bitmap.cy)},
        {"%color", std::to_string(GetRValue(color)) + ", " + std::to_string(GetGValue(color)) + ", " +
                       std::to_string(GetBValue(color))},
        {"%tools", place(editor.Tools().ToolsPalette)},
        {"%configurations", place(editor.Tools().ConfigurationsPalette)},
        {"%zoom", place(editor.Tools().ZoomPalette)},
        {"%help", HelpFileName}};
    std::string expected = k.written;
    for (const auto& [mark, value] : values)
      if (const std::size_t at = expected.find(mark); at != std::string::npos) expected.replace(at, mark.size(), value);
    ::SendMessage(editor.GetHandle(), WM_CLOSE, 0, 0);
    RunUntilIdle();
    EXPECT_EQ(ReadWhole(Path("RizAzi2Z.ini")), expected);
    frame.reset();
  }
  HelpFileName = help;
}
