// The common dialogs on the headless display: their templates' windows,
// driven through their controls, and saved as PNG files for a look.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/common_dialogs/choose_color.h"
#include "platform/controls/common_dialogs/common_dialog_ids.h"
#include "platform/controls/common_dialogs/find_replace.h"
#include "platform/controls/common_dialogs/open_file_name.h"
#include "platform/controls/common_dialogs/print_dlg.h"
#include "platform/win/registered_message.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/message_box.h"
#include "platform/controls/static_control.h"
#include "platform/display/headless_display.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/png_writer.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/classic_painter.h"
#include "platform/win/display.h"
#include "platform/win/rect.h"
#include "platform/win/system_metrics.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"
#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class DialogWindowsTest : public ::testing::Test {
 protected:
  DialogWindowsTest() {
    AttachDisplay(std::make_unique<HeadlessDisplay>());
    for (const char* name : {"cooke_triplet.os", "doublet.os", "notes.txt", "lenses/achromat.os",
                             "lenses/petzval.os", "prisms/amici.os"}) {
      fs::create_directories(fs::path(dir_ + "/" + name).parent_path());
      std::ofstream(dir_ + "/" + name) << "x";
    }
  }
  ~DialogWindowsTest() override {
    ClearDialogScripts();
    AttachDisplay(nullptr);
  }

  static Strings ListItems(HWND dialog, int id) {
    Strings items;
    const auto count = static_cast<int>(SendDlgItemMessage(dialog, id, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      std::array<char, 256> text{};
      SendDlgItemMessage(dialog, id, LB_GETTEXT, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(text.data()));
      items.emplace_back(text.data());
    }
    return items;
  }
  static void Notify(HWND dialog, int id, WORD code) {
    PostMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), code),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }
  static RECT ScreenRect(HWND dialog, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    return r;
  }
  // Pixels between a control and a group box's bottom line.
  static constexpr int kClearOfLine = 4;
  static void SavePng(HWND window, const std::string& name) {
    RunUntilIdle();
    std::string error;
    EXPECT_TRUE(SaveWindowPng(window, name, &error)) << error;
  }

  ScratchDirectory scratch_;
  const std::string dir_ = scratch_.path();
};

constexpr char kFilter[] = "Optical System (*.os)\0*.os\0All files (*.*)\0*.*\0";

TEST_F(DialogWindowsTest, FileOpenListsChangesFolderAndReturnsSeveralFiles) {
  std::array<char, 2048> buffer{};
  OPENFILENAME ofn;
  ofn.lpstrFilter = kFilter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = buffer.data();
  ofn.nMaxFile = static_cast<DWORD>(buffer.size());
  ofn.lpstrInitialDir = dir_.c_str();
  ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT;
  WhenDialogOpens("FILEOPENORD", [&](HWND d) {
    SavePng(d, "file_open_dialog.png");
    EXPECT_EQ(GetWindowTextString(d), "Open");
    EXPECT_EQ(ListItems(d, lst1), (Strings{"cooke_triplet.os", "doublet.os"}));
    EXPECT_EQ(ListItems(d, lst2), (Strings{"..", "lenses", "prisms"}));
    // Double-click "lenses", then pick both of its systems.
    SendDlgItemMessage(d, lst2, LB_SETCURSEL, 1, 0);
    Notify(d, lst2, LBN_DBLCLK);
    PostMessage(GetDlgItem(d, lst1), LB_SETSEL, TRUE, -1);
    Notify(d, lst1, LBN_SELCHANGE);
    Notify(d, IDOK, BN_CLICKED);
  });
  ASSERT_TRUE(GetOpenFileName(&ofn));
  EXPECT_EQ(std::string(buffer.data()), dir_ + "/lenses achromat.os petzval.os");
  EXPECT_EQ(UnansweredDialogs(), 0);
}

// The ink of a text drawn alone, black on white, in the font given.
int InkOfText(const std::string& text, HFONT font) {
  constexpr int kRoom = 400, kLine = 40;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(kRoom, kLine, 1, 32, nullptr);
  const auto oldBitmap = SelectObject(dc, bitmap);
  const auto oldFont = SelectObject(dc, font);
  RECT all{0, 0, kRoom, kLine};
  FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &all, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  const Raster pixels = CopyDcPixels(dc);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  int ink = 0;
  for (std::uint32_t p : pixels.pixels) ink += (p & 0xFFFFFF) != 0xFFFFFF;
  return ink;
}

TEST_F(DialogWindowsTest, TheFileTypeShowsWholeAndTheReadOnlyBoxKeepsClearOfIt) {
  // The longest type the program offers.
  const std::string type = "Components library(*.lct)";
  const std::string filter = type + '\0' + "*.lct" + '\0';
  std::array<char, 2048> buffer{};
  OPENFILENAME ofn;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = buffer.data();
  ofn.nMaxFile = static_cast<DWORD>(buffer.size());
  ofn.lpstrInitialDir = dir_.c_str();
  ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  WhenDialogOpens("FILEOPENORD", [&](HWND d) {
    RunUntilIdle();
    HWND combo = GetDlgItem(d, cmb1);
    // All of the type's ink is on the combo's face, left of its arrow
    // button and inside its field's edges.
    const Raster shown = CaptureWindow(combo);
    const int faceRight = shown.width - BevelWidth(Bevel::Field) - GetSystemMetrics(SM_CXVSCROLL);
    int ink = 0;
    for (int y = BevelWidth(Bevel::Field); y < shown.height - BevelWidth(Bevel::Field); ++y)
      for (int x = BevelWidth(Bevel::Field); x < faceRight; ++x)
        ink += (shown.pixels[static_cast<std::size_t>(y) * shown.width + x] & 0xFFFFFF) != 0xFFFFFF;
    const auto font = reinterpret_cast<HFONT>(SendMessage(combo, WM_GETFONT, 0, 0));
    EXPECT_EQ(ink, InkOfText(type, font));
    RECT overlap;
    for (int id : {stc2, cmb1, lst1, lst2, IDOK, IDCANCEL, IDHELP}) {
      const RECT box = ScreenRect(d, chx1), other = ScreenRect(d, id);
      EXPECT_FALSE(IntersectRect(&overlap, &box, &other)) << id;
    }
    Notify(d, IDCANCEL, BN_CLICKED);
  });
  EXPECT_FALSE(GetOpenFileName(&ofn));
  EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(DialogWindowsTest, FileSaveOverAnExistingFileAsksInABox) {
  std::array<char, 260> buffer{};
  OPENFILENAME ofn;
  ofn.lpstrFilter = kFilter;
  ofn.lpstrFile = buffer.data();
  ofn.nMaxFile = static_cast<DWORD>(buffer.size());
  ofn.lpstrInitialDir = dir_.c_str();
  ofn.Flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
  std::string question;
  WhenDialogOpens("FILEOPENORD", [&](HWND d) {
    EXPECT_EQ(GetWindowTextString(d), "Save As");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, chx1)));
    // Typed as a user types, Return for OK.
    EXPECT_TRUE(Type(GetDlgItem(d, edt1), "doublet.os\n"));
  });
  WhenDialogOpens("Save As", [&](HWND box) {
    SavePng(box, "file_save_replace_box.png");
    PostMessage(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
  });
  ASSERT_TRUE(GetSaveFileName(&ofn));
  EXPECT_EQ(std::string(buffer.data()), dir_ + "/doublet.os");
  EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(DialogWindowsTest, ColourPickedByClickingTheGrid) {
  std::array<COLORREF, kCustomColorCount> custom{};
  for (int i = 0; i < kCustomColorCount; ++i) {
    const auto grey = static_cast<BYTE>(i * 0x10);
    custom[static_cast<std::size_t>(i)] = RGB(grey, grey, grey);
  }
  CHOOSECOLOR cc;
  cc.lpCustColors = custom.data();
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  cc.rgbResult = RGB(0, 128, 128);
  WhenDialogOpens("CHOOSECOLORDLG", [&](HWND d) {
    SavePng(d, "color_dialog.png");
    EXPECT_EQ(GetWindowTextString(d), "Color");
    HWND grid = GetDlgItem(d, COLOR_BOX1);
    RECT area;
    GetClientRect(grid, &area);
    // The first cell of the second row: pure red.
    Click(grid, POINT{area.right / 16, area.bottom * 3 / 12});
    RunUntilIdle();
    EXPECT_EQ(GetWindowTextString(GetDlgItem(d, COLOR_RED)), "255");
    Notify(d, IDOK, BN_CLICKED);
  });
  ASSERT_TRUE(ChooseColor(&cc));
  EXPECT_EQ(cc.rgbResult, RGB(255, 0, 0));
  EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(DialogWindowsTest, PrintWithAPageRangeAndLandscapeFromSetup) {
  PRINTDLG pd;
  pd.nMinPage = 1;
  pd.nMaxPage = 20;
  HWND print = nullptr;
  WhenDialogOpens("PRINTDLGORD", [&](HWND d) {
    print = d;
    SavePng(d, "print_dialog.png");
    // The range's controls lie inside its box, clear of the bottom line;
    // the copies row lies below the box.
    const RECT box = ScreenRect(d, grp1);
    for (int id : {rad1, rad2, rad3, stc2, edt1, stc3, edt2}) {
      const RECT r = ScreenRect(d, id);
      EXPECT_GT(r.left, box.left) << id;
      EXPECT_LT(r.right, box.right) << id;
      EXPECT_GT(r.top, box.top) << id;
      EXPECT_LE(r.bottom, box.bottom - kClearOfLine) << id;
    }
    for (int id : {stc5, edt3, chx2}) EXPECT_GE(ScreenRect(d, id).top, box.bottom) << id;
    SetDlgItemText(d, edt1, "2");
    SetDlgItemText(d, edt2, "5");
    Notify(d, edt1, EN_CHANGE);
    Notify(d, edt2, EN_CHANGE);
    Notify(d, psh1, BN_CLICKED);
  });
  WhenDialogOpens("PRNSETUPDLGORD", [&](HWND d) {
    SavePng(d, "print_setup_dialog.png");
    Notify(d, rad2, BN_CLICKED);
    Notify(d, IDOK, BN_CLICKED);
    // OK of the print dialog once the setup is closed.
    Notify(print, IDOK, BN_CLICKED);
  });
  ASSERT_TRUE(PrintDlg(&pd));
  EXPECT_EQ(pd.Flags & PD_RANGEMASK, PD_PAGENUMS);
  EXPECT_EQ(pd.nFromPage, 2);
  EXPECT_EQ(pd.nToPage, 5);
  EXPECT_EQ(pd.DevMode.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(UnansweredDialogs(), 0);
}

// The flags of every find message the owner hears.
std::vector<DWORD>& FindMessages() {
  static std::vector<DWORD> flags;
  return flags;
}

LRESULT FindOwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == RegisterWindowMessage(FINDMSGSTRING)) {
    FindMessages().push_back(reinterpret_cast<const FINDREPLACE*>(lParam)->Flags);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(DialogWindowsTest, ReplaceDialogSendsItsButtonsToTheOwner) {
  static const bool registered = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = FindOwnerProc;
    wc.lpszClassName = "FindWindowsOwner";
    return RegisterClass(&wc) != 0;
  }();
  ASSERT_TRUE(registered);
  HWND owner = CreateWindow("FindWindowsOwner", "Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                            400, 300, nullptr, nullptr, nullptr, nullptr);
  std::array<char, 32> find{"lens"};
  std::array<char, 32> with{"prism"};
  FINDREPLACE fr;
  fr.hwndOwner = owner;
  fr.Flags = FR_MATCHCASE;
  fr.lpstrFindWhat = find.data();
  fr.wFindWhatLen = static_cast<WORD>(find.size());
  fr.lpstrReplaceWith = with.data();
  fr.wReplaceWithLen = static_cast<WORD>(with.size());
  FindMessages().clear();
  HWND dialog = ReplaceText(&fr);
  ASSERT_NE(dialog, nullptr);
  SavePng(dialog, "replace_dialog.png");
  EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, edt1)), "lens");
  EXPECT_EQ(IsDlgButtonChecked(dialog, chx2), BST_CHECKED);
  SetDlgItemText(dialog, edt2, "mirror");
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(psh2, BN_CLICKED), 0);
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  RunUntilIdle();
  EXPECT_FALSE(IsWindow(dialog));
  ASSERT_EQ(FindMessages().size(), 2u);
  EXPECT_TRUE(FindMessages()[0] & FR_REPLACEALL);
  EXPECT_TRUE(FindMessages()[1] & FR_DIALOGTERM);
  EXPECT_STREQ(with.data(), "mirror");
  DestroyWindow(owner);
}

}  // namespace
