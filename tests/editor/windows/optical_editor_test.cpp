// The editor frame driven as a user drives it, headless: the menu and the
// command state, opening through the file dialog, selecting and deleting
// with undo and redo to every step, saving and the files written, failed
// loads and saves, and the configurations. PNGs of the frame at each step go
// to the test output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_clipboard.h"
#include "editor_frame_support.h"
#include "platform/controls/common_dialogs/common_dialog_ids.h"
#include "platform/controls/menu.h"
#include "platform/resources/resource_registry.h"
#include "platform/testing/user_actions.h"
#include "platform/win/virtual_keys.h"
#include "tests/support/tolerances.h"

namespace {

// Surfaces of the system a file holds, read on its own.
int SurfacesIn(const std::string& path) {
  TSystemImage system;
  return system.Read(path.c_str(), 1) ? system.Count() : -1;
}

// Marks the element under the middle of its first two surfaces as a click
// there does.
void PickElement(TOpticalEditor& editor, int element) {
  const TSystemImage& system = editor.System();
  const TOpticalElement& e = system.Elements[element];
  const double x = (e.Surface(0)->GetOrigin().x + e.Surface(e.Count() - 1)->GetOrigin().x) / 2.0;
  editor.Document().ChangeSelection([&](TSystemImage& s, TEditorSelection& selection) {
    editor.View()->HitTest(s, selection, editor.View()->WorldToDevice(x, 0.0));
  });
}

int SelectedElements(const TSystemImage& system) {
  int n = 0;
  for (int e = 0; e < system.ElementCount(); ++e) n += system.Elements[e].Selected != 0;
  return n;
}

}  // namespace

TEST_F(EditorFrameTest, TheMenuBarHoldsThePopUpsAndTheCommandsOfTheTable) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  SavePng("frame_started");
  HMENU menu = editor.GetMenu();
  ASSERT_NE(menu, nullptr);
  const std::vector<std::string> popups{"&File", "&Edit", "&Alignment", "&Resource",
                                        "&Tools", "Re&port", "&View", "&Help"};
  ASSERT_EQ(::GetMenuItemCount(menu), static_cast<int>(popups.size()));
  for (int i = 0; i < static_cast<int>(popups.size()); ++i) {
    char text[64] = "";
    ::GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ(text, popups[static_cast<std::size_t>(i)]);
  }
  struct Item {
    int id;
    const char* text;
  };
  for (const Item& item : {Item{CM_NEW_SYSTEM, "&New system"}, Item{CM_SAVE_SYSTEM_AS, "Save system &as..."},
                           Item{CM_EXIT, "&Exit"}, Item{CM_DECENTER, "&Decenter  surfaces"},
                           Item{CM_NARCISSUS, "&Narcissus analysys"}, Item{CM_ABOUT, "&About RUV"},
                           Item{CM_CONFIGURATIONS_PALETTE, "C&onfigurations palette"},
                           Item{CM_EDMUND_CATALOG, "Edmund Scientific catalog"},
                           // A freshly opened system has nothing to undo or redo.
                           Item{CM_UNDO, "Can't Undo"}, Item{CM_REDO, "Can't Redo"}}) {
    SCOPED_TRACE(item.text);
    EXPECT_EQ(MenuText(item.id), item.text);
  }
  // Status texts at the command id, tool tips at id + 500.
  char text[256];
  EXPECT_GT(::LoadString(nullptr, CM_UNDO, text, sizeof text), 0);
  EXPECT_STREQ(text, "Undo change of optical system");
  EXPECT_GT(::LoadString(nullptr, CM_DECENTER + CM_TIP_OFFSET, text, sizeof text), 0);
  EXPECT_STREQ(text, "Quick  decenter table");
  EXPECT_EQ(editor.CommandFlag(CM_EDMUND_CATALOG), 0);
}

TEST_F(EditorFrameTest, CommandStateFollowsTheSystemTheSelectionAndTheClipboard) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  struct Expect {
    int id;
    int flag;
  };
  auto check = [&](const char* when, std::initializer_list<Expect> expected) {
    SCOPED_TRACE(when);
    for (const Expect& e : expected) EXPECT_EQ(editor.CommandFlag(e.id), e.flag) << e.id;
  };
  check("opened", {{CM_SELECT, 1}, {CM_DELETE, 0}, {CM_CUT, 0}, {CM_COPY, 0}, {CM_UNDO, 0},
                   {CM_REDO, 0}, {CM_ZOOM_OUT, 1}, {CM_BASE_CONFIGURATION, 0},
                   {CM_DELETE_CONFIGURATION, 0}, {CM_INSERT_CONFIGURATION, 1}, {CM_SAVE_SYSTEM, 1}});
  PickElement(editor, 1);
  editor.UpdateCommandState();
  check("an element selected", {{CM_DELETE, 1}, {CM_CUT, 1}, {CM_COPY, 1}});
  Command(CM_COPY);
  check("copied", {{CM_PASTE, 1}, {CM_DELETE, 0}, {CM_UNDO, 0}});
  EXPECT_EQ(EditorClipboard()->Count(), 2) << "the two surfaces of the lens";

  Command(CM_NEW_SYSTEM);
  editor.Document().Clear();
  editor.UpdateCommandState();
  check("no surfaces", {{CM_SELECT, 0}, {CM_ALIGNMENT, 0}, {CM_ZOOM_OUT, 0}, {CM_PRINT, 1},
                        {CM_SAVE_SYSTEM, 1}, {CM_NEW_SYSTEM, 1}, {CM_REFRESH, 1}, {CM_PASTE, 1}});
  EXPECT_FALSE(editor.IsButtonEnabled(CM_SELECT));
  EXPECT_TRUE(editor.IsButtonEnabled(CM_PROPERTIES));
}

TEST_F(EditorFrameTest, OpenedThroughTheFileDialogDeletedUndoneAndRedoneToEveryStepThenSaved) {
  TOpticalEditor& editor = Start(Example("achromatic_doublet"));
  WhenDialogOpens("FILEOPENORD", [&](HWND d) { EXPECT_TRUE(Type(GetDlgItem(d, edt1), Example("cooke_triplet") + "\n")); });
  Command(CM_OPEN_SYSTEM);
  EXPECT_EQ(UnansweredDialogs(), 0);
  const TSystemImage& system = editor.System();
  ASSERT_EQ(std::string(system.Name.c_str()), Example("cooke_triplet"));
  const int surfaces = system.Count();
  const int elements = system.ElementCount();
  EXPECT_EQ(surfaces, 8) << "object, three lenses, image";
  // The file opened before heads the recent files.
  EXPECT_EQ(MenuText(CM_RECENT_FILE_FIRST), "&1 " + Example("achromatic_doublet"));
  SavePng("frame_opened");

  // Delete the lenses one after the other, each an undo step.
  for (int step = 1; step <= 2; ++step) {
    PickElement(editor, 1);
    ASSERT_EQ(SelectedElements(system), 1);
    Command(CM_DELETE);
    EXPECT_EQ(system.Count(), surfaces - 2 * step);
    EXPECT_EQ(MenuText(CM_UNDO), "Undo Delete element (ctrl-Z)");
    EXPECT_EQ(system.IsModified(), 1);
  }
  SavePng("frame_two_lenses_deleted");
  Command(CM_UNDO);
  EXPECT_EQ(system.Count(), surfaces - 2);
  EXPECT_EQ(MenuText(CM_REDO), "Redo Delete element (ctrl-Y)");
  Command(CM_UNDO);
  EXPECT_EQ(system.Count(), surfaces);
  EXPECT_EQ(MenuText(CM_UNDO), "Can't Undo") << "back at the file as opened";
  Command(CM_UNDO);  // nothing more to undo: a beep, nothing changes
  EXPECT_EQ(system.Count(), surfaces);
  Command(CM_REDO);
  Command(CM_REDO);
  EXPECT_EQ(system.Count(), surfaces - 4);
  EXPECT_EQ(MenuText(CM_REDO), "Can't Redo");
  EXPECT_EQ(system.ElementCount(), elements - 2);

  Command(CM_SAVE_SYSTEM);
  EXPECT_EQ(system.IsModified(), 0);
  EXPECT_EQ(SurfacesIn(Example("cooke_triplet")), surfaces - 4) << "the file holds what is shown";
  SavePng("frame_saved");
}

TEST_F(EditorFrameTest, CuttingOrDeletingNothingRecordsNoUndoStep) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  const TSystemImage& system = editor.System();
  const int counter = editor.Document().UndoRing().UndoCounter;
  for (const int id : {CM_CUT, CM_DELETE}) {
    SCOPED_TRACE(id);
    Command(id);
    EXPECT_EQ(editor.Document().UndoRing().UndoCounter, counter);
    EXPECT_EQ(system.IsModified(), 0);
    EXPECT_EQ(MenuText(CM_UNDO), "Can't Undo");
  }
  // Cut of a lens: one step, and the lens on the clipboard.
  PickElement(editor, 2);
  Command(CM_CUT);
  EXPECT_EQ(editor.Document().UndoRing().UndoCounter, counter + 1);
  EXPECT_EQ(EditorClipboard()->Count(), 2);
  EXPECT_EQ(MenuText(CM_UNDO), "Undo Cut element (ctrl-Z)");
}

TEST_F(EditorFrameTest, AFailedLoadKeepsTheSystemAndItsName) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  const TSystemImage& system = editor.System();
  PickElement(editor, 1);
  Command(CM_DELETE);
  const int surfaces = system.Count();
  const std::string damaged = std::string(RUV_FIXTURES) + "/system/damaged_counts.os";
  const std::string text = std::string(RUV_FIXTURES) + "/system/plain_text.os";
  // A system file under another extension is no system file.
  const std::string other = Path("lens.txt").string();
  std::filesystem::copy_file(Example("cooke_triplet"), other);
  struct Case {
    std::string path;
    const char* message;  // the one message the user gets
  };
  const Case cases[] = {{damaged, "The optical system file cannot be read:"},
                        {text, "The optical system file cannot be read:"},
                        {other, "is marked as read-only\n\tor can't create!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    messages.clear();
    answers = {IDNO};  // "Save Optical System?"
    WhenDialogOpens("FILEOPENORD", [&](HWND d) { EXPECT_TRUE(Type(GetDlgItem(d, edt1), c.path + "\n")); });
    Command(CM_OPEN_SYSTEM);
    EXPECT_EQ(system.Count(), surfaces);
    EXPECT_EQ(std::string(system.Name.c_str()), Example("cooke_triplet"));
    EXPECT_EQ(system.IsModified(), 1) << "the edits are still unsaved";
    ASSERT_EQ(messages.size(), 2u) << "the save question and one message";
    EXPECT_NE(messages[1].find(c.message), std::string::npos) << messages[1];
    // The editor goes on with the system on screen, commands and all.
    for (const int id : {CM_SPOT_DIAGRAM, CM_ABERRATIONS, CM_PSF_MTF, CM_BEST_INSTALLATION,
                         CM_ZOOM_OUT, CM_NEW_ELEMENT, CM_3D_IMAGE, CM_SAVE_SYSTEM})
      EXPECT_EQ(editor.CommandFlag(id), 1) << id;
    for (const int id : {CM_SELECT, CM_NEW_ELEMENT, CM_PROPERTIES, CM_REAL_BEAMS})
      EXPECT_TRUE(editor.IsButtonEnabled(id)) << id;
  }
  // Save still writes the edited system.
  Command(CM_SAVE_SYSTEM);
  EXPECT_EQ(system.IsModified(), 0);
  EXPECT_EQ(SurfacesIn(Example("cooke_triplet")), surfaces);
}

TEST_F(EditorFrameTest, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  const TSystemImage& system = editor.System();
  const std::string before = ReadWhole(Example("cooke_triplet"));
  PickElement(editor, 1);
  Command(CM_DELETE);
  // The file's folder has gone: the write cannot even begin.
  editor.Document().ChangeEditingState(
      [&](TSystemImage& s) { s.Name = (Path("gone") / "cooke_triplet.os").string().c_str(); });
  Command(CM_SAVE_SYSTEM);
  EXPECT_TRUE(AnyMessage("File is marked as read-only!"));
  EXPECT_EQ(system.IsModified(), 1);
  EXPECT_EQ(ReadWhole(Example("cooke_triplet")), before);
}

TEST_F(EditorFrameTest, AnUntitledSystemIsSavedThroughSaveAs) {
  TOpticalEditor& editor = Start();
  const TSystemImage& system = editor.System();
  EXPECT_EQ(system.Count(), 2) << "the new default system";
  EXPECT_EQ(editor.Document().ViewState().ShowCourseBeam, 1);
  EXPECT_EQ(editor.ButtonState(CM_REAL_BEAMS), 1);
  // A build without the table editor has no folder to open on the new
  // system, and New, which did not ask for one, does not say so.
  EXPECT_EQ(editor.Session().PropertiesFolder(), nullptr);
  EXPECT_EQ(editor.ButtonState(CM_PROPERTIES), 0);
  EXPECT_TRUE(messages.empty()) << messages.front();
  // Two planes are no system to save yet.
  Command(CM_SAVE_SYSTEM);
  EXPECT_TRUE(AnyMessage("System not exist!"));
  const std::string achromat = Example("achromatic_doublet");
  WhenDialogOpens("FILEOPENORD", [&](HWND d) { EXPECT_TRUE(Type(GetDlgItem(d, edt1), achromat + "\n")); });
  Command(CM_OPEN_SYSTEM);
  ASSERT_EQ(std::string(system.Name.c_str()), achromat);
  WhenDialogOpens("FILEOPENORD", [&](HWND d) {
    EXPECT_TRUE(Type(GetDlgItem(d, edt1), Example("copy") + "\n"));
  });
  Command(CM_SAVE_SYSTEM_AS);
  EXPECT_EQ(std::string(system.Name.c_str()), Example("copy"));
  EXPECT_EQ(SurfacesIn(Example("copy")), system.Count());
  EXPECT_EQ(MenuText(CM_RECENT_FILE_FIRST), "&1 " + achromat);
  EXPECT_FALSE(std::filesystem::exists(UntitledSystemPath()));
}

TEST_F(EditorFrameTest, ConfigurationsAreInsertedSwitchedAndAnsweringNoChangesNothing) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  const TSystemImage& system = editor.System();
  answers = {IDNO};
  Command(CM_ADD_CONFIGURATION);
  EXPECT_EQ(system.ConfigurationCount(), 1);
  EXPECT_EQ(system.IsModified(), 0);
  EXPECT_EQ(MenuText(CM_UNDO), "Can't Undo");
  answers = {IDYES};
  Command(CM_INSERT_CONFIGURATION);
  answers = {IDYES};
  Command(CM_ADD_CONFIGURATION);
  EXPECT_EQ(system.ConfigurationCount(), 3);
  EXPECT_EQ(system.CurrentConfiguration, 2);
  EXPECT_NE(editor.UpdateEditorCaption().find(", Configuration: 3/3"), std::string::npos);
  Command(CM_PREVIOUS_CONFIGURATION);
  EXPECT_EQ(system.CurrentConfiguration, 1);
  for (const int id : {CM_BASE_CONFIGURATION, CM_NEXT_CONFIGURATION, CM_PREVIOUS_CONFIGURATION,
                       CM_DELETE_CONFIGURATION})
    EXPECT_EQ(editor.CommandFlag(id), 1) << id;
  answers = {IDYES};
  Command(CM_DELETE_CONFIGURATION);
  EXPECT_EQ(system.ConfigurationCount(), 2);
  EXPECT_EQ(MenuText(CM_UNDO), "Undo Delete configuration (ctrl-Z)");
  SavePng("frame_configurations");
}

TEST_F(EditorFrameTest, ZoomOutDoublesTheVisibleExtentsAboutTheirCentre) {
  TOpticalEditor& editor = Start(Example("double_gauss"));
  const TSystemImage& system = editor.System();
  const double w = system.Bounds[1] - system.Bounds[0], h = system.Bounds[3] - system.Bounds[2];
  const double cx = (system.Bounds[1] + system.Bounds[0]) / 2, cy = (system.Bounds[3] + system.Bounds[2]) / 2;
  Command(CM_ZOOM_OUT);
  Command(CM_ZOOM_OUT);
  EXPECT_NEAR(system.Bounds[1] - system.Bounds[0], 4 * w, 1e-9 * w);
  EXPECT_NEAR(system.Bounds[3] - system.Bounds[2], 4 * h, 1e-9 * h);
  EXPECT_NEAR((system.Bounds[1] + system.Bounds[0]) / 2, cx, 1e-9 * w);
  EXPECT_NEAR((system.Bounds[3] + system.Bounds[2]) / 2, cy, 1e-9 * h);
  SavePng("frame_zoomed_out");
  Command(CM_ACTUAL_SIZE);
  EXPECT_NEAR(system.Bounds[1] - system.Bounds[0], w, 1e-9 * w);
}

TEST_F(EditorFrameTest, TurningTheSystemIsAnUndoStepAndShowsInTheCaption) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  Command(CM_TURN_SYSTEM);
  EXPECT_EQ(editor.System().Info.TurnSystem, 1);
  EXPECT_TRUE(editor.IsItemChecked(CM_TURN_SYSTEM));
  const std::string caption = editor.UpdateEditorCaption();
  EXPECT_EQ(caption.substr(caption.size() - 8), ", Turned");
  EXPECT_EQ(MenuText(CM_UNDO), "Undo Turn system (ctrl-Z)");
  Command(CM_UNDO);
  EXPECT_EQ(editor.System().Info.TurnSystem, 0);
}

TEST_F(EditorFrameTest, ASingleSurfaceIsPlacedAfterThePickedElementWhereTheUserClicks) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  const TSystemImage& system = editor.System();
  const int surfaces = system.Count();
  // The user clicks the first lens, which selects it, then clicks into the
  // air gap after it: the new surface's vertex.
  const TOpticalElement& lens = system.Elements[1];
  const double lensX = (lens.Surface(0)->GetOrigin().x + lens.Surface(lens.Count() - 1)->GetOrigin().x) / 2.0;
  Click(editor.View()->GetHandle(), editor.View()->WorldToDevice(lensX, 0.0));
  RunUntilIdle();
  ASSERT_TRUE(editor.View()->IsFrameEnabled()) << "the selection shows its frame";
  const int after = system.IndexOfSurface(lens.Surface(lens.Count() - 1));
  const double gapX = (system.Surface(after)->GetOrigin().x + system.Surface(after + 1)->GetOrigin().x) / 2.0;
  const TPoint vertex = editor.View()->WorldToDevice(gapX, 1.0);
  ::PostMessage(editor.GetHandle(), WM_COMMAND, CM_NEW_SINGLE_SURFACE, 0);
  Click(editor.View()->GetHandle(), vertex);
  RunUntilIdle();
  ASSERT_EQ(system.Count(), surfaces + 1);
  const TSurface& inserted = *system.Surface(after + 1);
  double x = 0.0, y = 0.0;
  editor.View()->DeviceToWorld(vertex.x, vertex.y, &x, &y);
  EXPECT_NEAR(inserted.GetOrigin().x, x, kManySteps);
  EXPECT_NEAR(inserted.GetOrigin().y, y, kManySteps);
  EXPECT_DOUBLE_EQ(inserted.GetGeneralParameters().R, system.Surface(after)->GetGeneralParameters().R)
      << "the radius of the surface before";
  EXPECT_EQ(MenuText(CM_UNDO), "Undo Insert single surface (ctrl-Z)");
  EXPECT_EQ(editor.ButtonState(CM_NEW_SINGLE_SURFACE), 0);
  SavePng("frame_surface_inserted");
  Command(CM_UNDO);
  EXPECT_EQ(system.Count(), surfaces);
}

TEST_F(EditorFrameTest, NewElementPlacesItsFlatSurfaceOpensTheFolderAndCancelLeavesNoTrace) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  const TSystemImage& system = editor.System();
  const int surfaces = system.Count();
  const TOpticalElement& lens = system.Elements[1];
  const double lensX = (lens.Surface(0)->GetOrigin().x + lens.Surface(lens.Count() - 1)->GetOrigin().x) / 2.0;
  const int after = system.IndexOfSurface(lens.Surface(lens.Count() - 1));
  const double gapX = (system.Surface(after)->GetOrigin().x + system.Surface(after + 1)->GetOrigin().x) / 2.0;
  int surfacesWhileOpen = 0;
  WhenDialogOpens("Insert element", [&](HWND d) {
    surfacesWhileOpen = system.Count();
    ::PostMessage(d, WM_COMMAND, IDCANCEL, 0);
  });
  Click(editor.View()->GetHandle(), editor.View()->WorldToDevice(lensX, 0.0));
  RunUntilIdle();
  ::PostMessage(editor.GetHandle(), WM_COMMAND, CM_NEW_ELEMENT, 0);
  Click(editor.View()->GetHandle(), editor.View()->WorldToDevice(gapX, 0.0));
  RunUntilIdle();
  EXPECT_EQ(UnansweredDialogs(), 0);
  EXPECT_EQ(surfacesWhileOpen, surfaces + 1) << "the flat surface the folder builds on";
  EXPECT_EQ(system.Count(), surfaces);
  EXPECT_EQ(MenuText(CM_UNDO), "Can't Undo");
  EXPECT_EQ(editor.ButtonState(CM_NEW_ELEMENT), 0);
}

TEST_F(EditorFrameTest, EscapeWhileTheInsertionWaitsGivesItUp) {
  TOpticalEditor& editor = Start(Example("cooke_triplet"));
  const TSystemImage& system = editor.System();
  const int surfaces = system.Count();
  answers = {IDOK};  // the help box: nothing is selected yet
  ::PostMessage(editor.GetHandle(), WM_COMMAND, CM_NEW_SINGLE_SURFACE, 0);
  PressKey(VK_ESCAPE);
  RunUntilIdle();
  EXPECT_TRUE(AnyMessage("the preceding element or surface"));
  EXPECT_EQ(system.Count(), surfaces);
  EXPECT_EQ(MenuText(CM_UNDO), "Can't Undo") << "an abandoned insertion records nothing";
  EXPECT_TRUE(editor.IsButtonEnabled(CM_SELECT));
}

TEST_F(EditorFrameTest, TheRefreshAfterAnEditShowsWhatAWholeDrawingShows) {
  TOpticalEditor& editor = Start(Example("double_gauss"));
  Command(CM_REFRESH);
  TEditGraph& view = *editor.View();
  const auto pixels = [&view] {
    view.ResetClip();
    const TSize size = view.GetClientRect().Size();
    std::vector<COLORREF> all;
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x < size.cx; ++x) all.push_back(view.GetMemoryDC()->GetPixel(x, y));
    return all;
  };
  const std::vector<COLORREF> before = pixels();
  ASSERT_TRUE(editor.Document().Apply([](TSystemImage& s) {
    s.Surface(3)->SetRadius(s.Surface(3)->General.R * 0.8);
    return true;
  }, "Change properties"));
  // A pixel of the margin beside the viewport, which no drawing of the
  // system paints over: the refresh keeps what the view shows and is right.
  const TSize size = view.GetClientRect().Size();
  const COLORREF margin = view.GetMemoryDC()->GetPixel(size.cx - 2, 1);
  constexpr COLORREF kMark = RGB(255, 0, 255);
  view.GetMemoryDC()->SetPixel(size.cx - 2, 1, kMark);
  Command(CM_REFRESH);
  EXPECT_EQ(view.GetMemoryDC()->GetPixel(size.cx - 2, 1), kMark);
  view.GetMemoryDC()->SetPixel(size.cx - 2, 1, margin);
  const std::vector<COLORREF> refreshed = pixels();
  editor.DrawPlain();
  const std::vector<COLORREF> whole = pixels();
  ASSERT_EQ(refreshed.size(), whole.size());
  EXPECT_NE(refreshed, before);
  int differing = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) differing += refreshed[i] != whole[i];
  EXPECT_EQ(differing, 0);
}
