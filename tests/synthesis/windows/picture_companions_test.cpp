// The colour picture's companions driven as a user drives them: the colour
// readout under the mouse, the "Custom" scale dialog and the "Tune" palette,
// over pictures of rasters computed here. Every window is written as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/system/report_sink.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/colour_image.h"
#include "synthesis/synthesis_session.h"
#include "synthesis/test_image.h"
#include "synthesis/windows/colour_picture.h"
#include "synthesis/windows/colour_picture_tune.h"
#include "synthesis/windows/rgb_graph.h"
#include "tests/support/menu_watch.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"

namespace {

constexpr int kSide = 64;             // image pixels
constexpr int kPictureSide = 256;     // bitmap pixels
constexpr float kPixelSize = 0.01f;   // mm
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | kGraphStretch;

TFileData Layer(float wavelength) {
  TFileData d;
  d.wavelength = wavelength;
  d.weight = 1.0f;
  return d;
}

std::string Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The readout's texts for a colour, from the display primaries in XYZ.
std::vector<std::string> ReadoutTexts(int r, int g, int b, double x, double y) {
  return {Format("x=%6.3f", x), Format("y=%6.3f", y), Format("R=%6.0f", r), Format("G=%6.0f", g),
          Format("B=%6.0f", b)};
}

class PictureCompanions : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = new TTestImage;
    synthesis_.run = run_;
    // Neither axes nor a colour bar over the pixels the tests read.
    run_->pictureFlagA = 0;
    run_->pictureFlagB = 0;
    HeadlessReportSink().Clear();
    HeadlessReportSink().SetQuiet(true);
  }
  void TearDown() override {
    if (picture_ && IsWindow(pictureHandle_)) {
      picture_->Destroy();
      delete picture_;
    }
    RunUntilIdle();
    ClearDialogScripts();
    synthesis_.run = nullptr;
    delete run_;
    HeadlessReportSink().SetQuiet(false);
  }

  // Layers blue, green, red shown as TV colours: each channel is the
  // layer's value over the largest value of all, times 255, untouched by
  // the tone curve once gamma is off.
  void ShowTv(const Mem<float> (&layers)[3]) {
    for (const Mem<float>& m : layers) image_.AddLayer(Layer(0.5f), &m, dir_.path().string());
    image_.SetParameters(0.4358f, 0.7f, 0.001f, kPixelSize);
    image_.gammaOn = 0;
    ASSERT_EQ(image_.Compose(kTvColors | kLineSpectrum), 1);
    Show();
  }
  void Show() {
    picture_ = ShowColorImage(synthesis_, image_, nullptr, 20, 20, kPictureSide, kPictureSide, kStyle);
    ASSERT_NE(picture_, nullptr);
    pictureHandle_ = picture_->GetHandle();
    RunUntilIdle();
  }
  void Command(UINT id) {
    SendMessage(picture_->GetHandle(), WM_COMMAND, id, 0);
    RunUntilIdle();
  }
  // A client point of the picture over an image pixel.
  POINT ClientOver(int column, int row) const {
    const TSize client = picture_->GetClientSize();
    return POINT{(2 * column + 1) * client.cx / (2 * kSide), (2 * row + 1) * client.cy / (2 * kSide)};
  }
  // The popup's items of one submenu, as the user sees them.
  std::vector<std::string> SubmenuTexts(const char* title) {
    std::vector<std::string> items;
    MenuWatch watch(picture_->GetHandle());
    WhenDialogOpens("", [&](HWND) {
      for (int i = 0; i < GetMenuItemCount(watch.menu); ++i) {
        char text[40] = "";
        GetMenuString(watch.menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        if (std::string(text) == title) items = MenuTexts(GetSubMenu(watch.menu, i));
      }
      PressKey(VK_ESCAPE);
    });
    Click(picture_->GetHandle(), ClientOver(kSide / 2, kSide / 2), MouseButton::Right);
    RunUntilIdle();
    return items;
  }
  // Chooses an item of a submenu of the popup with the keyboard, as a user
  // does after a right click.
  void Choose(const std::string& title, const std::string& item) {
    MenuWatch watch(picture_->GetHandle());
    bool found = false;
    WhenDialogOpens("", [&](HWND) {
      // Down moves to the next item that is not a separator.
      const auto downsTo = [](HMENU menu, const std::string& text, int& downs) {
        downs = 0;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
          if (GetMenuItemID(menu, i) == 0) continue;
          ++downs;
          char name[40] = "";
          GetMenuString(menu, static_cast<UINT>(i), name, sizeof name, MF_BYPOSITION);
          if (text == name) return i;
        }
        return -1;
      };
      int downs = 0, subDowns = 0;
      const int at = downsTo(watch.menu, title, downs);
      found = at >= 0 && downsTo(GetSubMenu(watch.menu, at), item, subDowns) >= 0;
      if (!found) {
        PressKey(VK_ESCAPE);
        return;
      }
      for (int i = 0; i < downs; ++i) PressKey(VK_DOWN);
      PressKey(VK_RIGHT);  // opens the submenu on its first item
      for (int i = 1; i < subDowns; ++i) PressKey(VK_DOWN);
      PressKey(VK_RETURN);
    });
    Click(picture_->GetHandle(), ClientOver(kSide / 2, kSide / 2), MouseButton::Right);
    RunUntilIdle();
    EXPECT_TRUE(found) << title << " > " << item;
  }
  void Save(HWND window, const std::string& name) {
    std::string error;
    EXPECT_TRUE(SaveWindowPng(window, name, &error)) << error;
  }

  ScratchDirectory dir_;
  TSynthesisSession synthesis_;
  TTestImage* run_ = nullptr;
  TColorImage image_;
  TColorPicture* picture_ = nullptr;
  HWND pictureHandle_ = nullptr;
};

// Four quadrants of one colour each: red, white, a mixture and black.
struct Quadrant {
  int column, row;          // an image pixel inside it
  float red, green, blue;   // layer values; the largest of all is 200
};
constexpr Quadrant kQuadrants[] = {
    {16, 16, 200, 0, 0}, {48, 16, 200, 200, 200}, {16, 48, 100, 200, 50}, {48, 48, 0, 0, 0}};

void FillQuadrants(Mem<float> (&layers)[3]) {
  for (Mem<float>& m : layers) m.Allocate(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const Quadrant& q = kQuadrants[(y >= kSide / 2) * 2 + (x >= kSide / 2)];
      layers[0][y * kSide + x] = q.blue;
      layers[1][y * kSide + x] = q.green;
      layers[2][y * kSide + x] = q.red;
    }
}

TEST_F(PictureCompanions, ReadoutShowsTheColourUnderTheMouse) {
  Mem<float> layers[3];
  FillQuadrants(layers);
  ShowTv(layers);
  EXPECT_EQ(SubmenuTexts("Color of point"),
            (std::vector<std::string>{"Create window", "-", "Current mouse point (grey)",
                                      "Trail mouse point (grey)"}));
  Choose("Color of point", "Create window");
  TRGBGraph* readout = picture_->readout;
  ASSERT_NE(readout, nullptr);
  char caption[16] = "";
  GetWindowText(readout->GetHandle(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Color");
  EXPECT_EQ(readout->GetWindowRect().left, picture_->GetWindowRect().right);
  EXPECT_EQ(readout->GetWindowRect().top, picture_->GetWindowRect().top);
  EXPECT_EQ(readout->GetClientSize(), TSize(kReadoutSize, kReadoutSize));
  EXPECT_EQ(SubmenuTexts("Color of point"),
            (std::vector<std::string>{"Delete window", "-", "Current mouse point",
                                      "Trail mouse point"}));

  // The colours as the test computes them: bytes from the raster, x and y
  // from the primaries' XYZ.
  const auto expected = [](const Quadrant& q) -> std::vector<std::string> {
    const int r = static_cast<int>(q.red / 200.0 * 255), g = static_cast<int>(q.green / 200.0 * 255),
              b = static_cast<int>(q.blue / 200.0 * 255);
    if (r + g + b == 0) return {};
    const double X = 2.7687 * r + 1.7516 * g + 1.1301 * b, Y = r + 4.5904 * g + 0.0601 * b,
                 Z = 0.0565 * g + 5.5939 * b;
    return ReadoutTexts(r, g, b, X / (X + Y + Z), Y / (X + Y + Z));
  };
  // Pure red and white as the primaries give them in closed form.
  EXPECT_EQ(expected(kQuadrants[0]), ReadoutTexts(255, 0, 0, 2.7687 / 3.7687, 1 / 3.7687));
  EXPECT_EQ(expected(kQuadrants[1])[0], "x= 0.333");
  EXPECT_EQ(expected(kQuadrants[1])[1], "y= 0.333");

  // A click, then a drag with the left button over every quadrant.
  Click(picture_->GetHandle(), ClientOver(kQuadrants[2].column, kQuadrants[2].row));
  RunUntilIdle();
  EXPECT_EQ(readout->Texts(), expected(kQuadrants[2]));
  Save(readout->GetHandle(), "gallery_picture_readout.png");
  for (const Quadrant& q : kQuadrants) {
    Drag(picture_->GetHandle(), ClientOver(kQuadrants[2].column, kQuadrants[2].row),
         ClientOver(q.column, q.row));
    RunUntilIdle();
    EXPECT_EQ(readout->Texts(), expected(q)) << q.column << ", " << q.row;
  }
  EXPECT_TRUE(readout->Texts().empty()) << "black shows nothing";

  // Moves that are not a plain left-button drag, and a drag off the
  // picture, leave the readout as it is.
  Click(picture_->GetHandle(), ClientOver(kQuadrants[0].column, kQuadrants[0].row));
  RunUntilIdle();
  const std::vector<std::string> red = readout->Texts();
  const TSize client = picture_->GetClientSize();
  const POINT white = ClientOver(kQuadrants[1].column, kQuadrants[1].row);
  struct Move {
    WPARAM keys;
    POINT at;
  } moves[] = {{0, white},
               {MK_LBUTTON | MK_SHIFT, white},
               {MK_LBUTTON | MK_RBUTTON, white},
               {MK_LBUTTON, POINT{client.cx + 40, 10}},
               {MK_LBUTTON, POINT{10, client.cy + 40}}};
  for (const Move& m : moves) {
    SendMessage(picture_->GetHandle(), WM_MOUSEMOVE, m.keys, MAKELPARAM(m.at.x, m.at.y));
    EXPECT_EQ(readout->Texts(), red) << m.keys << " at " << m.at.x << ", " << m.at.y;
  }

  // A trail keeps the diagram and writes no new texts.
  Choose("Color of point", "Trail mouse point");
  EXPECT_EQ(picture_->trail, 1);
  EXPECT_EQ(SubmenuTexts("Color of point")[3], "Trail mouse point");
  SendMessage(picture_->GetHandle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(white.x, white.y));
  EXPECT_EQ(readout->Texts(), red);
  Save(readout->GetHandle(), "gallery_picture_readout_trail.png");
  Choose("Color of point", "Current mouse point");
  SendMessage(picture_->GetHandle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(white.x, white.y));
  EXPECT_EQ(readout->Texts(), expected(kQuadrants[1]));
}

TEST_F(PictureCompanions, ReadoutClosesOnceWhicheverWayItIsClosed) {
  Mem<float> layers[3];
  FillQuadrants(layers);
  ShowTv(layers);
  // From its own system menu: the picture deletes it, once.
  Choose("Color of point", "Create window");
  HWND first = picture_->readout->GetHandle();
  SendMessage(first, WM_SYSCOMMAND, SC_CLOSE, 0);
  RunUntilIdle();
  EXPECT_EQ(picture_->readout, nullptr);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(SubmenuTexts("Color of point")[0], "Create window");
  // Deleted from the menu and made again at once: the new one stays.
  Command(CM_PICTURE_COLOR_OF_POINT);
  HWND second = picture_->readout->GetHandle();
  SendMessage(picture_->GetHandle(), WM_COMMAND, CM_PICTURE_COLOR_OF_POINT, 0);
  SendMessage(picture_->GetHandle(), WM_COMMAND, CM_PICTURE_COLOR_OF_POINT, 0);
  RunUntilIdle();
  EXPECT_FALSE(IsWindow(second));
  ASSERT_NE(picture_->readout, nullptr);
  HWND third = picture_->readout->GetHandle();
  EXPECT_TRUE(IsWindow(third));
  // Closing the picture takes the readout with it.
  SendMessage(picture_->GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  RunUntilIdle();
  EXPECT_FALSE(IsWindow(pictureHandle_));
  EXPECT_FALSE(IsWindow(third));
  picture_ = nullptr;
}

TEST_F(PictureCompanions, CustomScaleZoomsThePicture) {
  Mem<float> layers[3];
  FillQuadrants(layers);
  ShowTv(layers);
  // The scale 1 : N is the image length a screen millimetre shows: the
  // world window is (W - 1) pixels wide over the bitmap's width.
  const int dpi = GetDeviceCaps(picture_->GetWindowDC()->GetHDC(), LOGPIXELSX);
  const double screenMm = 25.4 / dpi * 1.35;
  const double n0 = (kSide - 1) * kPixelSize / kPictureSide / screenMm;
  struct Step {
    const char* typed;  // null: half the scale shown
    double zoom;        // after Ok
    bool refused;
  } steps[] = {{nullptr, 2.0, false}, {"0", 2.0, false}, {"-5", 2.0, true}, {"1e-9", 2.0, true}};
  double shown = 0.0;
  for (const Step& s : steps) {
    bool opened = false;
    WhenDialogOpens("Scale", [&](HWND dialog) {
      opened = true;
      HWND edit = GetDlgItem(dialog, IDC_SCALE_IMAGE_N);
      char text[32] = "";
      GetWindowText(edit, text, sizeof text);
      shown = std::atof(text);
      if (!s.typed) {
        RunUntilIdle();
        Save(dialog, "gallery_picture_scale_dialog.png");
      }
      const std::string typed = s.typed ? s.typed : Format("%g", shown / 2);
      SetWindowText(edit, typed.c_str());
      if (!s.refused) {
        Click(GetDlgItem(dialog, IDC_SCALE_IMAGE_APPLY), POINT{5, 5});
        Click(GetDlgItem(dialog, IDOK), POINT{5, 5});
        return;
      }
      // A refused scale keeps the dialog open with the scale shown again.
      SendMessage(dialog, WM_COMMAND, IDOK, 0);
      EXPECT_TRUE(IsWindow(dialog)) << typed;
      GetWindowText(edit, text, sizeof text);
      EXPECT_NEAR(std::atof(text) / shown, 1.0, 1e-5) << typed;
      SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    HeadlessReportSink().Clear();
    Choose("XY-Zoom", "Custom");
    ASSERT_TRUE(opened);
    EXPECT_EQ(UnansweredDialogs(), 0);
    if (!s.typed) EXPECT_NEAR(shown / n0, 1.0, 1e-5);
    EXPECT_NEAR(picture_->zoom, s.zoom, 1e-4) << (s.typed ? s.typed : "half");
    EXPECT_EQ(HeadlessReportSink().Texts(TReport::Kind::Warning).size(), s.refused ? 1u : 0u)
        << (s.typed ? s.typed : "half");
  }
  // Twice the zoom: half the image across the same bitmap, around the
  // centre, and the caption's scale about half the first.
  const int across = picture_->view.right - picture_->view.left + 1;
  EXPECT_NEAR(across, kSide / 2, 2);
  EXPECT_NEAR((picture_->view.left + picture_->view.right + 1) / 2.0, kSide / 2, kOnePixel);
  EXPECT_EQ(picture_->GetBitmapSize(), TSize(kPictureSide, kPictureSide));
  char caption[64] = "";
  GetWindowText(picture_->GetHandle(), caption, sizeof caption);
  const std::string text = caption;
  const double captionScale = std::atof(text.substr(text.find("(1:") + 3).c_str());
  EXPECT_NEAR(captionScale / (n0 / 2), 1.0, 0.1);  // two digits shown
}

// Eight bands of one brightness each, over four decades.
constexpr float kBands[] = {1.0f, 0.3f, 0.1f, 0.03f, 0.01f, 0.003f, 0.001f, 0.0003f};

// The palette opens beside the picture, at its right or, where the screen
// ends, at its left, and hides while another window (a modal dialog) is
// active.
TEST_F(PictureCompanions, TunePaletteOpensBesideThePictureAndLiesOverNoDialog) {
  Mem<float> gray;
  gray.Allocate(kSide, kSide);
  image_.AddLayer(Layer(0.0f), &gray, dir_.path().string());
  image_.SetParameters(0.0f, 0.0f, 0.001f, kPixelSize);
  ASSERT_EQ(image_.Compose(kGrayScale | kLineSpectrum), 1);
  const int screen = GetSystemMetrics(SM_CXSCREEN);
  struct Place {
    int x;      // of the picture
    bool right; // the palette at its right
  } places[] = {{20, true}, {screen - kPictureSide - 20, false}};
  for (const Place& p : places) {
    if (picture_) {
      picture_->Destroy();
      delete picture_;
      RunUntilIdle();
    }
    picture_ = ShowColorImage(synthesis_, image_, nullptr, p.x, 20, kPictureSide, kPictureSide, kStyle);
    ASSERT_NE(picture_, nullptr);
    pictureHandle_ = picture_->GetHandle();
    RunUntilIdle();
    TColorPictureTune* tune = synthesis_.tune;
    ASSERT_NE(tune, nullptr);
    const TRect pictureRect = picture_->GetWindowRect(), tuneRect = tune->GetWindowRect();
    EXPECT_TRUE(tune->IsWindowVisible()) << p.x;
    EXPECT_EQ(tuneRect.top, pictureRect.top) << p.x;
    EXPECT_EQ(p.right ? tuneRect.left : tuneRect.right, p.right ? pictureRect.right : pictureRect.left) << p.x;
  }
  TColorPictureTune* tune = synthesis_.tune;
  bool opened = false, shownOverDialog = true;
  WhenDialogOpens("Scale", [&](HWND dialog) {
    opened = true;
    RunUntilIdle();
    shownOverDialog = tune->IsWindowVisible();
    SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  Command(CM_PICTURE_CUSTOM_ZOOM);
  EXPECT_TRUE(opened);
  EXPECT_FALSE(shownOverDialog);
  // The picture active again: the palette is back.
  EXPECT_TRUE(tune->IsWindowVisible());
}

TEST_F(PictureCompanions, TunePaletteTonesThePicture) {
  Mem<float> gray;
  gray.Allocate(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) gray[y * kSide + x] = kBands[x / 8];
  image_.AddLayer(Layer(0.0f), &gray, dir_.path().string());
  image_.SetParameters(0.0f, 0.0f, 0.001f, kPixelSize);
  ASSERT_EQ(image_.Compose(kGrayScale | kLineSpectrum), 1);
  Show();
  TColorPictureTune* tune = synthesis_.tune;
  ASSERT_NE(tune, nullptr);
  const HWND tuneHandle = tune->GetHandle();
  // The clock stands still between the clicks of a test: a second click on
  // the same button must not count as a double click.
  UseTestClock(true);
  // A tip shows once the pointer rests on a button, and could cover the next.
  tune->SetHintsOn(0);
  const auto press = [&](UINT id) {
    const TRect b = tune->GetToolBox()->GadgetWithId(static_cast<int>(id))->GetBounds();
    Click(tune->GetToolBox()->GetHandle(), POINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    RunUntilIdle();
    AdvanceClock(1000);
  };
  EXPECT_EQ(tune->Picture(), picture_);
  Save(tune->GetHandle(), "gallery_picture_tune.png");

  // Gray band values as the tone map gives them: linear with gamma 0.3 and
  // brightness b, or logarithmic over the decades of the range, linear in
  // the decades; the black level lifts the floor.
  struct Tone {
    bool log;
    double brightness, decades;
    int black;
  };
  const auto level = [](const Tone& t, double v) {
    const double span = 255 - t.black;
    double k;
    if (t.log) {
      k = (std::log10(v) + t.decades) / t.decades;
      if (k <= 0) return static_cast<double>(t.black);
      return std::min(255.0, t.black + span * k);
    }
    k = v * t.brightness;
    return std::min(255.0, t.black + span * std::pow(k, 0.3));
  };
  struct Press {
    UINT button;
    Tone tone;
    int logDown;  // the Z-scale button after the press
  } presses[] = {
      {0, {false, 1, 3, 0}, 0},
      {CM_PICTURE_LESS_CONTRAST, {false, 1, 3, 40}, 0},
      {CM_PICTURE_LOG, {true, 1, 3, 40}, 1},
      {CM_PICTURE_BRIGHTER, {true, 10, 4, 40}, 1},
      {CM_PICTURE_LOG, {false, 10, 4, 40}, 0},  // the button toggles back
      {CM_PICTURE_CONTRAST, {false, 10, 4, 0}, 0},
      {CM_PICTURE_BRIGHTNESS, {false, 1, 3, 0}, 0},
      {CM_PICTURE_LESS_CONTRAST, {false, 1, 3, 40}, 0},
      {CM_PICTURE_MORE_CONTRAST, {false, 1, 3, 0}, 0},
  };
  for (const Press& p : presses) {
    if (p.button) press(p.button);
    EXPECT_EQ(tune->GetButtonState(CM_PICTURE_LOG), p.logDown) << p.button;
    EXPECT_EQ(tune->GetButtonState(CM_PICTURE_GRAY), 1) << p.button;
    for (int band = 0; band < 8; ++band) {
      const COLORREF c = picture_->GetMemoryDC()->GetPixel(32 * band + 16, kPictureSide / 2);
      EXPECT_EQ(GetRValue(c), GetGValue(c));
      EXPECT_EQ(GetRValue(c), GetBValue(c));
      EXPECT_NEAR(GetRValue(c), level(p.tone, kBands[band]), 1.0) << p.button << " band " << band;
    }
  }
  Save(picture_->GetHandle(), "gallery_picture_tuned.png");

  // The axes and spectrum buttons are toggles the picture keeps down.
  for (int on : {1, 0}) {
    press(CM_PICTURE_AXES);
    EXPECT_EQ(picture_->drawAxes, on);
    EXPECT_EQ(tune->GetButtonState(CM_PICTURE_AXES), on);
  }
  for (int continuous : {1, 0}) {
    press(CM_PICTURE_LINE);
    EXPECT_EQ((picture_->mode & kContinuousSpectrum) != 0, continuous != 0);
    EXPECT_EQ(tune->GetButtonState(CM_PICTURE_LINE), continuous);
  }

  // A second picture takes the palette; the first one's commands no longer
  // read its buttons.
  TColorPicture* first = picture_;
  HWND firstHandle = pictureHandle_;
  Show();
  ASSERT_NE(synthesis_.tune, nullptr);
  EXPECT_FALSE(IsWindow(tuneHandle));
  EXPECT_EQ(synthesis_.tune->Picture(), picture_);
  first->Destroy();
  delete first;
  EXPECT_FALSE(IsWindow(firstHandle));
  EXPECT_NE(synthesis_.tune, nullptr);
  // Closing the palette's picture deletes the palette.
  SendMessage(picture_->GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  RunUntilIdle();
  picture_ = nullptr;
  EXPECT_EQ(synthesis_.tune, nullptr);
  UseTestClock(false);
}

TEST_F(PictureCompanions, TunePaletteButtonsAndTheirTips) {
  Mem<float> layers[3];
  FillQuadrants(layers);
  ShowTv(layers);
  TColorPictureTune* tune = synthesis_.tune;
  ASSERT_NE(tune, nullptr);
  char caption[16] = "";
  GetWindowText(tune->GetHandle(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Tune");
  struct Tip {
    UINT command;
    const char* text;
  } tips[] = {
      {CM_PICTURE_GRAY, "Gray image"},           {CM_PICTURE_NATURAL, "Natural image"},
      {CM_PICTURE_PSEUDO, "Pseudo image"},       {CM_PICTURE_LOG, "Linear/Logarithmic scale"},
      {CM_PICTURE_LINE, "Linear/Continuous spectr"}, {CM_PICTURE_AXES, "Draw axes"},
      {CM_PICTURE_BRIGHTNESS, "Actual brightness"}, {CM_PICTURE_BRIGHTER, "Increase brightness"},
      {CM_PICTURE_DARKER, "Reduce brightness"},  {CM_PICTURE_CONTRAST, "Actual contrast"},
      {CM_PICTURE_MORE_CONTRAST, "Increase contrast"}, {CM_PICTURE_LESS_CONTRAST, "Reduce contrast"},
  };
  // Three buttons a row, in the order of the table.
  EXPECT_EQ(tune->GetToolBox()->NumGadgets(), 12);
  for (int i = 0; i < 12; ++i) {
    const TRect b = tune->GetToolBox()->GadgetWithId(static_cast<int>(tips[i].command))->GetBounds();
    const TRect first = tune->GetToolBox()->GadgetWithId(CM_PICTURE_GRAY)->GetBounds();
    EXPECT_EQ(b.left, first.left + (i % 3) * first.Width()) << tips[i].text;
    EXPECT_EQ(b.top, first.top + (i / 3) * first.Height()) << tips[i].text;
    TPoint p((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    tune->GetToolBox()->ClientToScreen(p);
    SetCursorPos(p.x, p.y);
    for (int tick = 0; tick < 7; ++tick) tune->SendMessage(WM_TIMER, kPaletteTimer, 0);
    ASSERT_NE(tune->GetTip(), nullptr) << tips[i].text;
    EXPECT_STREQ(tune->GetTip()->Text, tips[i].text);
    SetCursorPos(0, 0);
    tune->SendMessage(WM_TIMER, kPaletteTimer, 0);
  }
  // TV colours: none of the colour buttons is down; the rest follow the
  // picture.
  EXPECT_EQ(tune->GetButtonState(CM_PICTURE_GRAY), 0);
  EXPECT_EQ(tune->GetButtonState(CM_PICTURE_NATURAL), 0);
  EXPECT_EQ(tune->GetButtonState(CM_PICTURE_PSEUDO), 0);
  EXPECT_EQ(tune->GetButtonState(CM_PICTURE_AXES), 0);
}

TEST_F(PictureCompanions, AnEmptyImageShowsNoColourAndKeepsItsZoom) {
  Show();
  Command(CM_PICTURE_COLOR_OF_POINT);
  ASSERT_NE(picture_->readout, nullptr);
  Click(picture_->GetHandle(), ClientOver(kSide / 2, kSide / 2));
  RunUntilIdle();
  EXPECT_TRUE(picture_->readout->Texts().empty());
  WhenDialogOpens("Scale", [&](HWND dialog) {
    SetWindowText(GetDlgItem(dialog, IDC_SCALE_IMAGE_N), "5");
    SendMessage(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(IsWindow(dialog));
    SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  Command(CM_PICTURE_CUSTOM_ZOOM);
  EXPECT_EQ(UnansweredDialogs(), 0);
  EXPECT_EQ(picture_->zoom, 1.0f);
  EXPECT_EQ(HeadlessReportSink().Texts(TReport::Kind::Warning).size(), 1u);
  // The palette's commands have nothing to compose.
  for (UINT id : {CM_PICTURE_LOG, CM_PICTURE_BRIGHTER, CM_PICTURE_LESS_CONTRAST, CM_PICTURE_PSEUDO})
    synthesis_.tune->EvCommand(id, nullptr, 0);
  RunUntilIdle();
  EXPECT_TRUE(IsWindow(pictureHandle_));
}

}  // namespace
