#include "ui/dialogs/menu_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/framework/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/win.h"

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr UINT kHeader = 0xFFFFFFFE;

enum : UINT { CM_OPEN = 101, CM_SAVE, CM_CLOSE, CM_AXES, CM_GRID, CM_RAYS };

// A frame with the menu bar "&File" (Open, Save, Close) and "&View" (Axes,
// a separator, Rays).
std::unique_ptr<TWindow> MakeFrame() {
  auto frame = std::make_unique<TWindow>(nullptr, "Menus");
  frame->Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  frame->Attr.X = frame->Attr.Y = 10;
  frame->Attr.W = 320;
  frame->Attr.H = 200;
  EXPECT_TRUE(frame->Create());
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, CM_OPEN, "&Open...");
  AppendMenu(file, MF_STRING | MF_CHECKED, CM_SAVE, "&Save");
  AppendMenu(file, MF_STRING | MF_GRAYED, CM_CLOSE, "&Close");
  HMENU view = CreatePopupMenu();
  AppendMenu(view, MF_STRING, CM_AXES, "&Axes");
  AppendMenu(view, MF_SEPARATOR, 0, nullptr);
  AppendMenu(view, MF_STRING, CM_RAYS, "&Rays");
  HMENU bar = CreateMenu();
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), "&View");
  SetMenu(frame->GetHandle(), bar);
  RunUntilIdle();
  return frame;
}

// The id a pop-up's item tells its owner: the pop-up's handle.
UINT PopupId(HWND frame, int position) {
  return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(GetSubMenu(GetMenu(frame), position)));
}

WNDPROC ProcOf(const TWindow& w) { return reinterpret_cast<WNDPROC>(GetWindowLongPtr(w.GetHandle(), GWL_WNDPROC)); }

TEST(Menu3D, AttachRewritesTheWholeTreeOnceWithAHeaderPerPopup) {
  auto frame = MakeFrame();
  TOMenu3D menus(frame.get(), 0);
  ASSERT_EQ(menus.AttachMenu(nullptr), 1);
  HMENU bar = GetMenu(frame->GetHandle());
  EXPECT_EQ(menus.GetMenuHandle(), bar);
  const struct {
    const char* text;
    int position, buttonLook;
  } expected[] = {
      {"&File", -1, 1}, {"", -1, 0},    {"&Open...", 0, 0}, {"&Save", 0, 0}, {"&Close", 1, 0},
      {"&View", 1, 1},  {"", -1, 0},    {"&Axes", 0, 0},    {"", 0, 0},      {"&Rays", 1, 0},
  };
  for (int round = 0; round < 2; ++round) {  // attaching again changes nothing
    SCOPED_TRACE(round);
    ASSERT_EQ(menus.ItemCount(), 10);  // 2 + 2 x (3 + 1)
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(menus.Item(i).Text, expected[i].text) << i;
      EXPECT_EQ(menus.Item(i).Position, expected[i].position) << i;
      EXPECT_EQ(menus.Item(i).ButtonLook, expected[i].buttonLook) << i;
      EXPECT_EQ(menus.Item(i).Owner, &menus);
    }
    for (int p = 0; p < 2; ++p) {
      HMENU popup = GetSubMenu(bar, p);
      EXPECT_EQ(GetMenuItemCount(popup), 4);
      EXPECT_EQ(GetMenuItemID(popup, 0), kHeader);
      for (int i = 0; i < 4; ++i) EXPECT_TRUE(GetMenuState(popup, i, MF_BYPOSITION) & MF_OWNERDRAW);
    }
    // State bits survive the rewrite.
    EXPECT_TRUE(GetMenuState(bar, CM_SAVE, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(bar, CM_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
    ASSERT_EQ(menus.AttachMenu(nullptr), 1);
  }

  TOMenu3D buttons(frame.get(), 1);  // style 1: every item a button
  ASSERT_EQ(buttons.AttachMenu(GetSubMenu(bar, 0)), 1);
  ASSERT_EQ(buttons.ItemCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons.Item(i).ButtonLook, 1);
  EXPECT_EQ(buttons.Item(2).Text, "&Save");

  TOMenu3D lone(0);
  EXPECT_EQ(lone.AttachMenu(nullptr), 0);  // no window yet
}

MEASUREITEMSTRUCT Measure(HWND window, const TItemInfo& item, UINT id) {
  MEASUREITEMSTRUCT m;
  m.CtlType = ODT_MENU;
  m.itemID = id;
  m.itemData = reinterpret_cast<std::uintptr_t>(&item);
  SendMessage(window, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&m));
  return m;
}

TEST(Menu3D, ItemsAreMeasuredFromTheirTextInTheBoldFont) {
  auto frame = MakeFrame();
  TOMenu3D menus(frame.get(), 0);
  ASSERT_EQ(menus.AttachMenu(nullptr), 1);
  const HWND h = frame->GetHandle();
  const int check = LOWORD(GetMenuCheckMarkDimensions());
  const struct {
    int item;
    UINT id;
    UINT width, height;  // 0: measured from the text
  } fixed[] = {{8, 0, 2, 5}, {8, 0xFFFFFFFF, 2, 5}, {1, kHeader, 2, 0}, {6, 0xFFFE, 2, 0}};
  for (const auto& c : fixed) {
    const MEASUREITEMSTRUCT m = Measure(h, menus.Item(c.item), c.id);
    EXPECT_EQ(m.itemWidth, c.width) << c.item;
    EXPECT_EQ(m.itemHeight, c.height) << c.item;
  }
  const MEASUREITEMSTRUCT file = Measure(h, menus.Item(0), PopupId(h, 0));
  const MEASUREITEMSTRUCT open = Measure(h, menus.Item(2), CM_OPEN);
  const MEASUREITEMSTRUCT axes = Measure(h, menus.Item(7), CM_AXES);
  // Text height plus 4 for buttons, plus 1 for pop-up items.
  EXPECT_EQ(file.itemHeight, open.itemHeight + 3);
  EXPECT_GT(open.itemHeight, 8u);
  EXPECT_GT(open.itemWidth, axes.itemWidth);  // "Open..." is longer than "Axes"
  EXPECT_GT(axes.itemWidth, static_cast<UINT>(check + 2 + 20));

  TClientDC dc(h);
  TFont bold("MS Sans Serif", 13, 0, 0, 0, FW_BOLD);
  dc.SelectObject(bold);
  const TSize plain = dc.GetTextExtent("Axes");  // the "&" takes no room
  // The text behind the check-mark column and its gap.
  EXPECT_EQ(axes.itemWidth, static_cast<UINT>(plain.cx + check + 2));
}

// "&&" shows one "&", "&x" underlines the x: the item is as wide as the
// text it shows.
TEST(Menu3D, MnemonicMarksTakeNoRoom) {
  auto frame = MakeFrame();
  HMENU view = GetSubMenu(GetMenu(frame->GetHandle()), 1);
  ModifyMenu(view, 2, MF_BYPOSITION | MF_STRING, CM_RAYS, "Rays && &Pupils");
  TOMenu3D menus(frame.get(), 0);
  ASSERT_EQ(menus.AttachMenu(nullptr), 1);
  ASSERT_EQ(menus.Item(9).Text, "Rays && &Pupils");
  const MEASUREITEMSTRUCT rays = Measure(frame->GetHandle(), menus.Item(9), CM_RAYS);
  TClientDC dc(frame->GetHandle());
  TFont bold("MS Sans Serif", 13, 0, 0, 0, FW_BOLD);
  dc.SelectObject(bold);
  const TSize shown = dc.GetTextExtent("Rays & Pupils");
  EXPECT_EQ(rays.itemWidth, static_cast<UINT>(shown.cx + LOWORD(GetMenuCheckMarkDimensions()) + 2));
}

// Draws one item into a bitmap the size of its rectangle.
struct Drawn {
  std::unique_ptr<TMemoryDC> dc;
  std::unique_ptr<TBitmap> bitmap;
  COLORREF At(int x, int y) const { return dc->GetPixel(x, y); }
  int Count(COLORREF c, const TRect& r) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += At(x, y) == c;
    return n;
  }
};

Drawn Draw(const TOMenu3D& menus, int item, UINT id, UINT state, int w = 90, int h = 18) {
  TScreenDC screen;
  Drawn d{std::make_unique<TMemoryDC>(screen), std::make_unique<TBitmap>(screen, w, h)};
  d.dc->SelectObject(*d.bitmap);
  d.dc->PatBlt(TRect(0, 0, w, h), WHITENESS);
  DRAWITEMSTRUCT draw;
  draw.CtlType = ODT_MENU;
  draw.itemID = id;
  draw.itemAction = ODA_DRAWENTIRE;
  draw.itemState = state;
  draw.hDC = *d.dc;
  draw.rcItem = RECT{0, 0, w, h};
  draw.itemData = reinterpret_cast<std::uintptr_t>(&menus.Item(item));
  SendMessage(menus.GetWindowHandle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
  return d;
}

TEST(Menu3D, ItemsAreDrawnAsBevelledPopupPartsOrAsButtons) {
  auto frame = MakeFrame();
  TOMenu3D menus(frame.get(), 0);
  ASSERT_EQ(menus.AttachMenu(nullptr), 1);
  const TRect text(20, 2, 60, 16);
  const UINT file = PopupId(frame->GetHandle(), 0);
  const struct {
    const char* what;
    int item;
    UINT id, state;
    COLORREF background, textColor;
    COLORREF topLeft, inner, bottomRight;  // (0, 0), (1, 1) and (w - 1, h - 1)
  } cases[] = {
      {"pop-up item, middle", 2, CM_OPEN, 0, kFace, kBlack, kWhite, kFace, kShadow},
      {"pop-up item, selected", 2, CM_OPEN, ODS_SELECTED, kNavy, RGB(255, 255, 0), kWhite, kNavy, kShadow},
      {"pop-up item, greyed", 4, CM_CLOSE, ODS_GRAYED, kFace, kShadow, kWhite, kFace, kShadow},
      {"bar button, raised", 0, file, 0, kFace, kBlack, kBlack, kWhite, kBlack},
      {"bar button, pressed", 0, file, ODS_SELECTED, kNavy, RGB(255, 255, 0), kBlack, kShadow, kBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Drawn d = Draw(menus, c.item, c.id, c.state);
    EXPECT_EQ(d.At(85, 9), c.background);
    EXPECT_GT(d.Count(c.textColor, text), 10);
    EXPECT_EQ(d.At(0, 0), c.topLeft);
    EXPECT_EQ(d.At(1, 1), c.inner);
    EXPECT_EQ(d.At(89, 17), c.bottomRight);
  }
  // The last pop-up item closes the frame along its bottom edge; the middle
  // ones leave it open.
  EXPECT_EQ(Draw(menus, 4, CM_CLOSE, 0).At(40, 17), kShadow);
  EXPECT_EQ(Draw(menus, 2, CM_OPEN, 0).At(40, 17), kFace);
  // A separator is a grooved line; the header draws nothing.
  const Drawn separator = Draw(menus, 8, 0, 0, 90, 5);
  EXPECT_EQ(separator.At(40, 1), kShadow);
  EXPECT_EQ(separator.At(40, 2), kWhite);
  EXPECT_EQ(separator.At(40, 4), kFace);
  EXPECT_EQ(Draw(menus, 1, kHeader, 0).At(40, 9), kWhite);
  // A checked item shows the tick left of its text.
  const TRect tick(1, 0, 1 + LOWORD(GetMenuCheckMarkDimensions()), 18);
  EXPECT_EQ(Draw(menus, 3, CM_SAVE, 0).Count(kBlack, tick), 0);
  EXPECT_GT(Draw(menus, 3, CM_SAVE, ODS_CHECKED).Count(kBlack, tick), 5);
}

TEST(Menu3D, WindowsShareOneRegistryAndGetTheirProcedureBack) {
  auto one = MakeFrame();
  auto two = MakeFrame();
  const WNDPROC plain = ProcOf(*one);
  {
    TOMenu3D first(one.get(), 0);
    ASSERT_EQ(first.AttachMenu(nullptr), 1);
    const WNDPROC drawn = ProcOf(*one);
    EXPECT_NE(drawn, plain);
    {
      TOMenu3D second(two.get(), 0);
      ASSERT_EQ(second.AttachMenu(nullptr), 1);
      EXPECT_EQ(ProcOf(*two), drawn);
      TOMenu3D again(one.get(), 1);  // a second object on the same window
      ASSERT_EQ(again.AttachMenu(GetSubMenu(GetMenu(one->GetHandle()), 1)), 1);
    }
    EXPECT_EQ(ProcOf(*two), plain);
    EXPECT_EQ(ProcOf(*one), drawn);  // still drawn by the first object
    // Messages still reach the window's own handlers through the chain.
    EXPECT_TRUE(one->SetWindowText("renamed"));
    char title[32] = "";
    one->GetWindowText(title, sizeof title);
    EXPECT_STREQ(title, "renamed");
  }
  EXPECT_EQ(ProcOf(*one), plain);
}

// The bar's items are measured by the object and drawn as raised buttons
// side by side, each as wide as its text asks.
TEST(Menu3D, MenuBarItemsAreButtonsAsWideAsTheObjectMeasures) {
  auto frame = MakeFrame();
  TOMenu3D menus(frame.get(), 0);
  ASSERT_EQ(menus.AttachMenu(nullptr), 1);
  RunUntilIdle();
  const Raster picture = CaptureWindow(frame->GetHandle());
  std::string error;
  EXPECT_TRUE(SaveWindowPng(frame->GetHandle(), "gallery_menu_3d_bar.png", &error)) << error;
  const MEASUREITEMSTRUCT file = Measure(frame->GetHandle(), menus.Item(0), PopupId(frame->GetHandle(), 0));
  // Black button outlines: along the bar, a row of black pixels at least as
  // long as both buttons' top edges.
  int longest = 0;
  for (int y = 0; y < picture.height / 2; ++y) {
    int run = 0;
    for (int x = 0; x < picture.width; ++x)
      run += (picture.pixels[static_cast<std::size_t>(y) * picture.width + x] & 0xFFFFFF) == 0;
    longest = std::max(longest, run);
  }
  EXPECT_GE(longest, static_cast<int>(file.itemWidth) + 20) << "both buttons' top edges";
  // The rest of the bar is the dark band the first item lays under them;
  // the caption keeps its colour.
  int band = 0, caption = 0;
  for (int y = 0; y < picture.height / 2; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t p = picture.pixels[static_cast<std::size_t>(y) * picture.width + x] & 0xFFFFFF;
      band += p == 0x808080;
      caption += p == 0x000080;
    }
  EXPECT_GT(band, (picture.width - 2 * static_cast<int>(file.itemWidth)) * 10);
  EXPECT_GT(caption, picture.width * 10);
}

// What a tracked pop-up showed, taken while it was open: keys reach the
// pop-up only through its own loop, which then dispatches the timer.
struct PopupView {
  HWND window = nullptr;
  Raster picture;
};
PopupView popupView;

void TakePopupPicture(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  popupView.picture = CaptureWindow(popupView.window);
  std::string error;
  EXPECT_TRUE(SaveWindowPng(popupView.window, "gallery_menu_3d.png", &error)) << error;
  PressKey(VK_ESCAPE);
}

TEST(Menu3D, TrackedPopupIsDrawnByTheObject) {
  auto frame = MakeFrame();
  TOMenu3D menus(frame.get(), 0);
  HMENU file = GetSubMenu(GetMenu(frame->GetHandle()), 0);
  ASSERT_EQ(menus.AttachMenu(nullptr), 1);
  popupView = PopupView();
  WhenDialogOpens("", [](HWND popup) {
    popupView.window = popup;
    PressKey(VK_DOWN);  // the invisible header
    PressKey(VK_DOWN);
    SetTimer(nullptr, 0, 1, TakePopupPicture);
  });
  TrackPopupMenu(file, TPM_RETURNCMD, 60, 60, 0, frame->GetHandle(), nullptr);
  ASSERT_NE(popupView.window, nullptr);
  ASSERT_GT(popupView.picture.width, 20);
  int navy = 0;
  for (std::uint32_t p : popupView.picture.pixels) navy += (p & 0xFFFFFF) == 0x000080;  // the selected item
  EXPECT_GT(navy, 100);
}

}  // namespace
