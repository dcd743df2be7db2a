// The floating palettes: their buttons and grids, the layouts of the system
// menu, the button helpers, always-on-top, tool tips on the palette's timer,
// and the way a button's command and "&Close" take to the editor frame.
#include <cstdio>
#include <filesystem>
#include <set>

#include <unistd.h>

#include "editor/system_document.h"
#include "editor/windows/editor_palettes.h"
#include "editor/windows/palette_settings.h"
#include "editor_frame_host.h"
#include "optics/image/system_image.h"
#include "platform/controls/bitmap_resources.h"
#include "platform/controls/menu.h"
#include "platform/controls/system_menu.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/user_actions.h"
#include "platform/win/cursor.h"
#include "platform/win/system_metrics.h"
#include "tests/support/menu_watch.h"

namespace {

class EditorPalettes : public EditorFrameHost {
 protected:
  template <class Palette>
  Palette* Make() {
    auto* palette = new Palette(view);
    EXPECT_TRUE(palette->Create());
    palette->Show(SW_SHOWNORMAL);
    RunUntilIdle();
    palettes_.emplace_back(palette);
    return palette;
  }
  static std::vector<int> Ids(const TToolBarWnd& palette) {
    std::vector<int> ids;
    const TOToolBox& box = *palette.GetToolBox();
    for (TGadget* g = box.FirstGadget(); g; g = box.NextGadget(*g)) ids.push_back(g->GetId());
    return ids;
  }
  // Distinct left and top edges of the buttons: the grid's columns and rows.
  static std::pair<int, int> Grid(const TToolBarWnd& palette) {
    std::set<int> lefts, tops;
    const TOToolBox& box = *palette.GetToolBox();
    for (TGadget* g = box.FirstGadget(); g; g = box.NextGadget(*g)) {
      lefts.insert(g->GetBounds().left);
      tops.insert(g->GetBounds().top);
    }
    return {static_cast<int>(lefts.size()), static_cast<int>(tops.size())};
  }
  void TearDown() override {
    palettes_.clear();
    EditorFrameHost::TearDown();
  }

 private:
  std::vector<std::unique_ptr<TToolBarWnd>> palettes_;
};

TEST_F(EditorPalettes, EachPaletteHoldsItsButtonsInItsDefaultGrid) {
  struct Case {
    TToolBarWnd* palette;
    const char* caption;
    std::vector<int> ids;
    std::pair<int, int> grid;  // columns, rows
  };
  const Case cases[] = {
      {Make<TToolsBox>(), "Tools",
       {10030, 10020, 10035, 10005, 10015, 10010, 10090, 10120, 10115, 10175, 10155, 10135, 10017,
        11002, 10016, 10145, 10150, 10130},
       {3, 6}},
      {Make<TAlignmentBox>(), "Zoom", {13888, 10185, 10190, 10160}, {4, 1}},
      {Make<TConfigBox>(), "Config", {10104, 10103, 106, 108}, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    char caption[32] = {};
    c.palette->GetWindowText(caption, sizeof caption);
    EXPECT_STREQ(caption, c.caption);
    EXPECT_EQ(Ids(*c.palette), c.ids);
    EXPECT_EQ(Grid(*c.palette), c.grid);
    for (int id : c.ids) EXPECT_EQ(c.palette->GetButtonState(id), 0) << id;
    // The frame fits the tiny caption and the tool box, which fits its buttons.
    const TRect box = c.palette->GetToolBox()->GetWindowRect();
    EXPECT_EQ(c.palette->GetClientRect().Size(),
              TSize(box.Width(), box.Height() + TToolBarWnd::CaptionHeight()));
    std::string error;
    EXPECT_TRUE(SaveWindowPng(c.palette->GetHandle(), std::string("palette_") + c.caption + ".png",
                              &error))
        << error;
  }
}

TEST_F(EditorPalettes, EveryButtonHasASixteenColourPicture) {
  for (int id : {10030, 10020, 10035, 10005, 10015, 10010, 10090, 10120, 10115, 10175, 10155,
                 10135, 10017, 11002, 10016, 10145, 10150, 10130, 13888, 10185, 10190, 10160,
                 10200, 10210, 106, 108}) {
    SCOPED_TRACE(id);
    HBITMAP bitmap = LoadBitmap(nullptr, MAKEINTRESOURCE(id));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    // The classic glyph size: three Tools buttons and the gap beside them
    // fit in the 96 pixels between the Zoom palette and the view's edge.
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(info.bmHeight, 15);
    DeleteObject(bitmap);
  }
}

TEST_F(EditorPalettes, LayoutsKeepThePalettesPlace) {
  TToolBarWnd* tools = Make<TToolsBox>();
  tools->SetWindowPos(nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  struct Case {
    int direction;
    std::pair<int, int> grid;
  };
  for (const Case& c : {Case{kPaletteColumn, {1, 18}}, Case{kPaletteRow, {18, 1}},
                       Case{kPaletteGrid, {3, 6}}, Case{7, {3, 6}}}) {
    SCOPED_TRACE(c.direction);
    tools->SetDirection(c.direction);
    EXPECT_EQ(tools->GetDirection(), c.direction) << "any value is kept";
    EXPECT_EQ(Grid(*tools), c.grid);
    EXPECT_EQ(tools->GetWindowRect().TopLeft(), TPoint(300, 200));
    const TRect box = tools->GetToolBox()->GetWindowRect();
    EXPECT_EQ(tools->GetClientRect().Size(),
              TSize(box.Width(), box.Height() + TToolBarWnd::CaptionHeight()));
  }
  // The system menu's items lay it out too.
  tools->SendMessage(WM_SYSCOMMAND, kPaletteVertical, 0);
  EXPECT_EQ(Grid(*tools), std::make_pair(1, 18));
  EXPECT_EQ(tools->GetDirection(), kPaletteColumn);
}

TEST_F(EditorPalettes, TheSystemMenuOffersTheLayoutsOnTopAndClose) {
  TToolBarWnd* zoom = Make<TAlignmentBox>();
  HMENU menu = GetSystemMenu(zoom->GetHandle(), FALSE);
  const std::vector<std::pair<UINT, std::string>> items = {
      {1003, "&Always on top"}, {0, ""}, {1000, "&Horizontal"}, {1001, "&Vertical"},
      {1002, "&Default"}, {0, ""}, {16, "&Close"}};
  ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(items.size()));
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[40] = "";
    GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ(GetMenuItemID(menu, i), items[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(text, items[static_cast<std::size_t>(i)].second);
  }
  for (bool onTop : {true, false}) {
    zoom->SendMessage(WM_SYSCOMMAND, kPaletteAlwaysOnTop, 0);
    EXPECT_EQ(zoom->IsAlwaysOnTop(), onTop);
    EXPECT_EQ((zoom->GetWindowLong(GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, onTop);
  }
  // "&Close" goes to the frame's View-menu command, which hides the palette.
  zoom->SendMessage(WM_SYSCOMMAND, kPaletteClose, 0);
  EXPECT_EQ(frame->Count(CM_ZOOM_PALETTE), 1);
}

TEST_F(EditorPalettes, TheTinyCaptionMovesThePaletteAndOpensItsMenu) {
  TToolBarWnd* zoom = Make<TAlignmentBox>();
  EXPECT_EQ(TToolBarWnd::CaptionHeight(), static_cast<int>(0.7 * GetSystemMetrics(SM_CYCAPTION)));
  zoom->SetWindowPos(nullptr, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  const int h = TToolBarWnd::CaptionHeight();
  const auto hit = [&](TPoint client) {
    zoom->ClientToScreen(client);
    return zoom->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(client.x, client.y));
  };
  EXPECT_EQ(hit(TPoint(h / 2, h / 2)), HTSYSMENU);
  EXPECT_EQ(hit(TPoint(h + 20, h / 2)), HTCAPTION);
  EXPECT_EQ(hit(TPoint(h + 20, h + 5)), HTCLIENT) << "the buttons below";
  EXPECT_EQ(zoom->GetToolBox()->GetWindowRect().top, zoom->GetWindowRect().top + 1 + h)
      << "the tool box right under the caption";
  Drag(zoom->GetHandle(), POINT{h + 20, h / 2}, POINT{h + 60, h / 2 + 25});
  RunUntilIdle();
  EXPECT_EQ(zoom->GetWindowRect().TopLeft(), TPoint(240, 225));
  // A click on the box opens the palette's own menu.
  std::vector<std::string> items;
  MenuWatch watch(zoom->GetHandle());
  WhenDialogOpens("", [&](HWND) {
    items = MenuTexts(watch.menu);
    PressKey(VK_ESCAPE);
  });
  Click(zoom->GetHandle(), POINT{h / 2, h / 2});
  RunUntilIdle();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front(), "&Always on top");
  std::string error;
  EXPECT_TRUE(SaveWindowPng(zoom->GetHandle(), "palette_caption.png", &error)) << error;
}

TEST_F(EditorPalettes, TheButtonHelpersActOnlyOnButtonsTheyHave) {
  TToolBarWnd* config = Make<TConfigBox>();
  EXPECT_EQ(config->GetButtonState(10030), -1) << "Select is on the Tools palette";
  config->SetButtonState(10030, 1);
  config->EnableButton(10030, false);
  config->SetButtonState(106, 1);
  EXPECT_EQ(config->GetButtonState(106), 1);
  config->EnableAllButtons(false);
  config->EnableButton(106, true);
  const TOToolBox& box = *config->GetToolBox();
  for (TGadget* g = box.FirstGadget(); g; g = box.NextGadget(*g))
    EXPECT_EQ(g->GetEnabled(), g->GetId() == 106) << g->GetId();
}

TEST_F(EditorPalettes, AClickOnAButtonReachesTheFrameThroughTheView) {
  TToolBarWnd* tools = Make<TToolsBox>();
  TGadget* aberrations = tools->GetToolBox()->GadgetWithId(CM_ABERRATIONS);
  ASSERT_NE(aberrations, nullptr);
  const TRect b = aberrations->GetBounds();
  Click(tools->GetToolBox()->GetHandle(), POINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2});
  RunUntilIdle();
  EXPECT_EQ(frame->Count(CM_ABERRATIONS), 1);
  EXPECT_EQ(tools->GetButtonState(CM_ABERRATIONS), 0) << "a command button springs back";
}

TEST_F(EditorPalettes, TheUndoButtonsDescriptionShowsAtOnceAndItsTipAfterFiveTicks) {
  TToolBarWnd* tools = Make<TToolsBox>();
  tools->SetWindowPos(nullptr, 500, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RunUntilIdle();
  const auto pointAt = [&](int id) {
    const TRect b = tools->GetToolBox()->GadgetWithId(id)->GetBounds();
    TPoint p((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    tools->GetToolBox()->ClientToScreen(p);
    SetCursorPos(p.x, p.y);
  };
  const auto tick = [&] { tools->SendMessage(WM_TIMER, kPaletteTimer, 0); };
  pointAt(CM_UNDO);
  tick();
  EXPECT_EQ(frame->Bar->Text, "Undo change of optical system");
  for (int i = 0; i < 5; ++i) tick();
  ASSERT_EQ(tools->GetTip(), nullptr) << "not before the fifth tick on the button";
  tick();
  ASSERT_NE(tools->GetTip(), nullptr);
  EXPECT_STREQ(tools->GetTip()->Text, "Undo");
  pointAt(CM_ALIGNMENT);
  tick();
  EXPECT_EQ(tools->GetTip(), nullptr);
  EXPECT_EQ(frame->Bar->Text, "Alignment select elements");
}

// A palette of two buttons with their texts in the test's string table.
class TTestPalette : public TToolBarWnd {
 public:
  explicit TTestPalette(TWindow* parent)
      : TToolBarWnd(parent, "Test", new TOToolBox(nullptr, 2, kAsManyAsNeeded, TGadgetWindow::Horizontal)) {
    for (int id : {31001, 31002})
      ToolBox->Insert(*new TButtonGadget(MAKEINTRESOURCE(10030), id, TButtonGadget::Command, true));
    SetHintOffset(500);
  }
  void ShowStatusText(const char* text) override { Status.push_back(text); }
  std::vector<std::string> Status;
};

TEST_F(EditorPalettes, TheStatusShowsAtOnceAndTheTipAfterFiveTicks) {
  auto palette = std::make_unique<TTestPalette>(view);
  ASSERT_TRUE(palette->Create());
  palette->Show(SW_SHOWNORMAL);
  palette->SetWindowPos(nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RunUntilIdle();
  const auto pointAt = [&](int id) {
    TGadget* g = palette->GetToolBox()->GadgetWithId(id);
    TPoint p((g->GetBounds().left + g->GetBounds().right) / 2,
             (g->GetBounds().top + g->GetBounds().bottom) / 2);
    palette->GetToolBox()->ClientToScreen(p);
    SetCursorPos(p.x, p.y);
  };
  const auto tick = [&] { palette->SendMessage(WM_TIMER, kPaletteTimer, 0); };
  pointAt(31001);
  tick();
  ASSERT_EQ(palette->Status, std::vector<std::string>{"First button's status"});
  for (int i = 0; i < 5; ++i) {
    tick();
    EXPECT_EQ(palette->GetTip(), nullptr) << "tick " << i;
  }
  tick();
  ASSERT_NE(palette->GetTip(), nullptr);
  EXPECT_STREQ(palette->GetTip()->Text, "First tip");
  std::string error;
  RunUntilIdle();
  EXPECT_TRUE(SaveWindowPng(palette->GetTip()->GetHandle(), "palette_tip.png", &error)) << error;
  // The next button: its status at the next tick, the tip gone; it has no tip.
  pointAt(31002);
  tick();
  EXPECT_EQ(palette->GetTip(), nullptr);
  EXPECT_EQ(palette->Status.back(), "Second button's status");
  for (int i = 0; i < 8; ++i) tick();
  EXPECT_EQ(palette->GetTip(), nullptr) << "an empty tip text shows none";
  // Off the buttons and back: the count starts again.
  SetCursorPos(0, 0);
  tick();
  pointAt(31001);
  for (int i = 0; i < 3; ++i) tick();
  EXPECT_EQ(palette->GetTip(), nullptr);
  palette->SetHintsOn(0);
  for (int i = 0; i < 8; ++i) tick();
  EXPECT_EQ(palette->GetTip(), nullptr) << "tips switched off";
}

}  // namespace

namespace {

// The palettes' sections of a settings file: read into a placement, keys
// that are missing leave the defaults, and a rewrite keeps the others.
class PaletteSettings : public EditorPalettes {
 protected:
  std::string Ini() const { return (std::filesystem::temp_directory_path() /
                                    ("ruv_palette_" + std::to_string(::getpid()) + ".ini"))
                                       .string(); }
  void Write(const std::string& text) const {
    std::FILE* f = std::fopen(Ini().c_str(), "wb");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  std::string Read() const {
    std::string text;
    std::FILE* f = std::fopen(Ini().c_str(), "rb");
    for (int c; f && (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    if (f) std::fclose(f);
    return text;
  }
  void TearDown() override {
    std::remove(Ini().c_str());
    EditorPalettes::TearDown();
  }
};

TEST_F(PaletteSettings, ASectionGivesPlaceAndLayoutAndMissingKeysKeepTheDefaults) {
  Write("[Tools bar]\nDirection=1\nx=40; y=60\n\n[Alignment bar]\nx=300\n");
  struct Case {
    const char* section;
    int found;
    TPalettePlacement want;
  };
  for (const Case c : {Case{kToolsBarSection, 1, {40, 60, 1}},
                       Case{kAlignmentBarSection, 1, {300, 7, 2}},
                       Case{kConfigurationBarSection, 0, {5, 7, 2}}}) {
    SCOPED_TRACE(c.section);
    TReadNF file;
    ASSERT_NE(file.Open(Ini(), 0), nullptr);
    TPalettePlacement p{5, 7, 2};
    EXPECT_EQ(ReadPaletteSection(file, c.section, p), c.found);
    EXPECT_EQ(p.x, c.want.x);
    EXPECT_EQ(p.y, c.want.y);
    EXPECT_EQ(p.direction, c.want.direction);
    file.Close();
  }
}

TEST_F(PaletteSettings, WritingASectionKeepsTheOthersAndAppendsAMissingOne) {
  Write("[Common]\nHlpFileName=ruv.hlp\n\n[Tools bar]\nDirection=0\nx=1; y=2\n\n[Mine]\nkeep=1\n");
  auto* tools = Make<TToolsBox>();
  auto* zoom = Make<TAlignmentBox>();
  tools->SetDirection(kPaletteColumn);
  tools->SetWindowPos(nullptr, 120, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  zoom->SetWindowPos(nullptr, 400, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  TReadNF file;
  ASSERT_NE(file.Open(Ini(), 1), nullptr);
  WritePaletteSection(file, kToolsBarSection, *tools);
  WritePaletteSection(file, kAlignmentBarSection, *zoom);
  file.Close();
  EXPECT_EQ(Read(),
            "[Common]\nHlpFileName=ruv.hlp\n\n[Tools bar]\nDirection=1\nx=120; y=80\n\n"
            "[Mine]\nkeep=1\n[Alignment bar]\nDirection=0\nx=400; y=90\n\n");
}

TEST_F(PaletteSettings, APaletteIsPlacedOnTheScreenWhateverTheStoredPlace) {
  auto* zoom = Make<TAlignmentBox>();
  const TRect r = zoom->GetWindowRect();
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    int x, y;
    TPoint want;
  };
  for (const Case c : {Case{50, 60, {50, 60}}, Case{-30, -5, {0, 0}},
                       Case{w + 100, h, {w - r.Width(), h - r.Height()}}}) {
    zoom->PlaceOnScreen(c.x, c.y);
    EXPECT_EQ(zoom->GetWindowRect().TopLeft(), c.want) << c.x;
    EXPECT_EQ(zoom->GetWindowRect().Size(), r.Size());
  }
  // By default 96 pixels left of the view's right edge, 3 below its top.
  static_cast<TEditorPalette*>(zoom)->PlaceByDefault();
  const TRect v = view->GetWindowRect();
  EXPECT_EQ(zoom->GetWindowRect().TopLeft(), TPoint(v.right - r.Width() - 96, v.top + 3));
  // Side by side there, none covering another.
  TEditorPalette* tools = Make<TToolsBox>();
  TEditorPalette* config = Make<TConfigBox>();
  tools->PlaceByDefault();
  config->PlaceByDefault();
  const TRect a = tools->GetWindowRect(), b = zoom->GetWindowRect(), c = config->GetWindowRect();
  EXPECT_LE(b.right, a.left);
  EXPECT_LE(c.right, b.left);
}

}  // namespace
