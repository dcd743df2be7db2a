// The classic look, pixel by pixel, against pictures drawn by hand from its
// rules: each letter is one system colour, '.' is left untouched.
#include "platform/win/classic_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/frame_painter.h"
#include "platform/win/rect.h"
#include "platform/win/system_metrics.h"
#include "platform/win/window_styles.h"
#include "tests/platform/gdi/canvas.h"

namespace {

using Picture = std::vector<std::string>;

constexpr COLORREF kUntouched = RGB(255, 0, 255);

char LetterOf(COLORREF c) {
  struct Entry {
    COLORREF color;
    char letter;
  };
  static const Entry kLetters[] = {
      {RGB(255, 255, 255), 'W'},  // COLOR_BTNHIGHLIGHT
      {RGB(0, 0, 0), 'K'},        // COLOR_3DDKSHADOW, COLOR_BTNTEXT
      {RGB(223, 223, 223), 'L'},  // COLOR_3DLIGHT
      {RGB(192, 192, 192), 'F'},  // COLOR_BTNFACE
      {RGB(128, 128, 128), 'D'},  // COLOR_BTNSHADOW, COLOR_INACTIVECAPTION
      {RGB(0, 0, 128), 'N'},      // COLOR_ACTIVECAPTION
      {kUntouched, '.'},
  };
  for (const Entry& e : kLetters)
    if (e.color == c) return e.letter;
  return '?';
}

// What the canvas shows inside area, one letter a pixel.
Picture Shown(const Canvas& canvas, const RECT& area) {
  const Raster pixels = canvas.Pixels();
  Picture rows;
  for (int y = area.top; y < area.bottom; ++y) {
    std::string row;
    for (int x = area.left; x < area.right; ++x) row += LetterOf(Canvas::ColorOf(pixels, x, y));
    rows.push_back(row);
  }
  return rows;
}

Picture Shown(const Canvas& canvas) { return Shown(canvas, RECT{0, 0, canvas.width, canvas.height}); }

std::string Lines(const Picture& p) {
  std::string s = "\n";
  for (const std::string& row : p) s += row + "\n";
  return s;
}

#define EXPECT_PICTURE(shown, expected) EXPECT_EQ(Lines(shown), Lines(expected))

struct BevelCase {
  const char* name;
  Bevel bevel;
  Picture picture;  // of a 6 x 6 rectangle at (1, 1)
  RECT inside;
};

TEST(ClassicPainter, EachBevelDrawsItsRingsAndReturnsWhatIsInside) {
  const BevelCase cases[] = {
      {"raised", Bevel::Raised,
       {"........", ".WWWWWK.", ".WLLLDK.", ".WL..DK.", ".WL..DK.", ".WDDDDK.", ".KKKKKK.", "........"},
       RECT{3, 3, 5, 5}},
      {"sunken", Bevel::Sunken,
       {"........", ".KKKKKW.", ".KDDDLW.", ".KD..LW.", ".KD..LW.", ".KLLLLW.", ".WWWWWW.", "........"},
       RECT{3, 3, 5, 5}},
      {"field", Bevel::Field,
       {"........", ".DDDDDW.", ".DKKKLW.", ".DK..LW.", ".DK..LW.", ".DLLLLW.", ".WWWWWW.", "........"},
       RECT{3, 3, 5, 5}},
      {"etched", Bevel::Etched,
       {"........", ".DDDDDW.", ".DWWWDW.", ".DW..DW.", ".DW..DW.", ".DDDDDW.", ".WWWWWW.", "........"},
       RECT{3, 3, 5, 5}},
      {"thin raised", Bevel::ThinRaised,
       {"........", ".WWWWWD.", ".W....D.", ".W....D.", ".W....D.", ".W....D.", ".DDDDDD.", "........"},
       RECT{2, 2, 6, 6}},
      {"thin sunken", Bevel::ThinSunken,
       {"........", ".DDDDDW.", ".D....W.", ".D....W.", ".D....W.", ".D....W.", ".WWWWWW.", "........"},
       RECT{2, 2, 6, 6}},
      {"framed raised", Bevel::FramedRaised,
       {"........", ".KKKKKK.", ".KWWWDK.", ".KW..DK.", ".KW..DK.", ".KDDDDK.", ".KKKKKK.", "........"},
       RECT{3, 3, 5, 5}},
      {"framed sunken", Bevel::FramedSunken,
       {"........", ".KKKKKK.", ".KDDDWK.", ".KD..WK.", ".KD..WK.", ".KWWWWK.", ".KKKKKK.", "........"},
       RECT{3, 3, 5, 5}},
  };
  for (const BevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(8, 8, kUntouched);
    const RECT inside = DrawBevel(canvas.dc, RECT{1, 1, 7, 7}, c.bevel);
    EXPECT_PICTURE(Shown(canvas), c.picture);
    EXPECT_TRUE(EqualRect(&inside, &c.inside));
    EXPECT_EQ(BevelWidth(c.bevel), c.inside.left - 1);
  }
}

TEST(ClassicPainter, AGrooveIsADarkRowOverAWhiteOneTheWholeLength) {
  Canvas canvas(6, 4, kUntouched);
  DrawGroove(canvas.dc, 1, 5, 1);
  EXPECT_PICTURE(Shown(canvas), (Picture{"......", ".DDDD.", ".WWWW.", "......"}));
}

TEST(ClassicPainter, FrameRowsOfStackedItemsCloseTheFrameOnlyAtItsEnds) {
  struct Case {
    const char* name;
    bool first, last;
    Picture picture;  // of a 5 x 3 item
  };
  const Case cases[] = {
      {"middle", false, false, {"W...D", "W...D", "W...D"}},
      {"first", true, false, {"WWWWD", "W...D", "W...D"}},
      {"last", false, true, {"W...D", "W...D", "DDDDD"}},
      {"only", true, true, {"WWWWD", "W...D", "DDDDD"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(5, 3, kUntouched);
    DrawFrameRows(canvas.dc, RECT{0, 0, 5, 3}, c.first, c.last);
    EXPECT_PICTURE(Shown(canvas), c.picture);
  }
}

TEST(ClassicPainter, ATitleCellIsFramedInBlackWithItsWhiteTakingTheSharedCorners) {
  Canvas canvas(7, 6, kUntouched);
  DrawTitleCell(canvas.dc, RECT{0, 0, 7, 6});
  EXPECT_PICTURE(Shown(canvas), (Picture{"KKKKKK.", "KWWWWWK", "KW...DK", "KW...DK", "KWDDDDK", "KKKKKKK"}));
}

TEST(ClassicPainter, AFolderTabHasCutCornersAndTheCurrentOneReachesARowLower) {
  struct Case {
    const char* name;
    bool current;
    Picture picture;  // of a 10 x 8 tab
  };
  const Case cases[] = {
      {"current", true,
       {"...WWWWK..", "..W.....K.", ".W......K.", "W........K", "W........K", "W........K", "W........K",
        "W........."}},
      {"other", false,
       {"...WWWWK..", "..W.....K.", ".W......K.", "W........K", "W........K", "W........K", "W.........",
        ".........."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(10, 8, kUntouched);
    DrawFolderTab(canvas.dc, RECT{0, 0, 10, 8}, c.current);
    EXPECT_PICTURE(Shown(canvas), c.picture);
  }
}

TEST(ClassicPainter, AFolderFrameIsWhiteAboveAndLeftAndBlackRightAndBelow) {
  Canvas canvas(6, 5, kUntouched);
  DrawFolderFrame(canvas.dc, RECT{0, 0, 6, 5});
  EXPECT_PICTURE(Shown(canvas), (Picture{"WWWWWK", "W....K", "W....K", "W....K", "WKKKKK"}));
}

TEST(ClassicPainter, BarBandsAreTwoWhiteRowsAboveAndTwoDarkRowsBelow) {
  Canvas canvas(4, 6, kUntouched);
  DrawBarBands(canvas.dc, RECT{0, 0, 4, 6});
  EXPECT_PICTURE(Shown(canvas), (Picture{"WWWW", "WWWW", "....", "....", "DDDD", "DDDD"}));
}

TEST(ClassicPainter, AToolCaptionHasItsMenuBoxAtTheLeftAndItsTitleInTheMiddle) {
  constexpr int kWidth = 60, kHeight = 12;
  const RECT box{0, 0, kHeight, kHeight};
  Canvas alone(kHeight, kHeight, kUntouched);
  DrawCaptionButton(alone.dc, box, CaptionButton::SystemMenu, true, false);
  for (const char* title : {"", "Tools"}) {
    SCOPED_TRACE(title);
    Canvas canvas(kWidth, kHeight, kUntouched);
    DrawToolCaption(canvas.dc, RECT{0, 0, kWidth, kHeight}, title);
    EXPECT_PICTURE(Shown(canvas, box), Shown(alone));
    // Right of the box the caption colour, and the title's ink (smoothed at
    // its edges) clear of both ends.
    const Picture rest = Shown(canvas, RECT{kHeight, 0, kWidth, kHeight});
    int ink = 0;
    for (const std::string& row : rest) {
      EXPECT_EQ(row.front(), 'N');
      EXPECT_EQ(row.back(), 'N');
      ink += static_cast<int>(row.size() - std::count(row.begin(), row.end(), 'N'));
    }
    if (*title == '\0') EXPECT_EQ(ink, 0);
    else EXPECT_GT(ink, 20);
  }
}

TEST(ClassicPainter, PushButtonsAreRaisedPressedFlatAndDefaultFramedInBlack) {
  struct Case {
    const char* name;
    bool pressed, isDefault;
    Picture picture;  // of a 7 x 7 button
    RECT text;
  };
  const Case cases[] = {
      {"up", false, false, {"WWWWWWK", "WLLLLDK", "WLFFFDK", "WLFFFDK", "WLFFFDK", "WDDDDDK", "KKKKKKK"},
       RECT{2, 2, 5, 5}},
      {"pressed", true, false, {"DDDDDDD", "DFFFFFD", "DFFFFFD", "DFFFFFD", "DFFFFFD", "DFFFFFD", "DDDDDDD"},
       RECT{3, 3, 6, 6}},
      {"default", false, true, {"KKKKKKK", "KWWWWKK", "KWLLDKK", "KWLFDKK", "KWDDDKK", "KKKKKKK", "KKKKKKK"},
       RECT{3, 3, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(7, 7, kUntouched);
    const RECT text = DrawPushButton(canvas.dc, RECT{0, 0, 7, 7}, c.pressed, c.isDefault);
    EXPECT_PICTURE(Shown(canvas), c.picture);
    EXPECT_TRUE(EqualRect(&text, &c.text)) << text.left << "," << text.top << "," << text.right << ","
                                           << text.bottom;
  }
}

TEST(ClassicPainter, AGreyedPictureIsEmbossedFromItsInk) {
  // Black and dark-grey ink on a face-coloured and white picture.
  const std::uint32_t K = 0x000000, D = 0x808080, F = 0xC0C0C0, W = 0xFFFFFF;
  const std::uint32_t bits[] = {F, K, K, F,  //
                                F, W, D, F,  //
                                F, F, F, F};
  const HBITMAP image = CreateBitmap(4, 3, 1, 32, bits);
  Canvas canvas(6, 5, kUntouched);
  DrawDisabledImage(canvas.dc, 1, 1, image);
  DeleteObject(image);
  // The ink in dark grey, over its white copy one pixel down and right; the
  // rest of the picture leaves the button as it was.
  EXPECT_PICTURE(Shown(canvas), (Picture{"......", "..DD..", "...DW.", "....W.", "......"}));
}

// A vertical bar of 16 x 56 pixels: 16-pixel arrow buttons, a 24-pixel
// track and a 16-pixel thumb.
constexpr RECT kBar{0, 0, 16, 56};

TEST(ClassicPainter, AScrollBarShowsItsArrowsTrackAndThumb) {
  // Position 10 of 0 to 10: the thumb at the end of the track.
  const ScrollBarLayout parts = ComputeScrollBarLayout(kBar, true, 0, 10, 0, 10);
  Canvas canvas(16, 56, kUntouched);
  DrawScrollBar(canvas.dc, parts, true, true, ScrollBarPart::None);
  EXPECT_PICTURE(Shown(canvas), (Picture{
      "WWWWWWWWWWWWWWWK",
      "WLLLLLLLLLLLLLDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFKFFFFFDK",
      "WLFFFFFKKKFFFFDK",
      "WLFFFFKKKKKFFFDK",
      "WLFFFKKKKKKKFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WDDDDDDDDDDDDDDK",
      "KKKKKKKKKKKKKKKK",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "WWWWWWWWWWWWWWWK",
      "WLLLLLLLLLLLLLDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WDDDDDDDDDDDDDDK",
      "KKKKKKKKKKKKKKKK",
      "WWWWWWWWWWWWWWWK",
      "WLLLLLLLLLLLLLDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFKKKKKKKFFDK",
      "WLFFFFKKKKKFFFDK",
      "WLFFFFFKKKFFFFDK",
      "WLFFFFFFKFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WDDDDDDDDDDDDDDK",
      "KKKKKKKKKKKKKKKK",
  }));
}

TEST(ClassicPainter, AHeldArrowIsFlatAndADisabledBarHasGreyArrowsAndNoThumb) {
  const ScrollBarLayout parts = ComputeScrollBarLayout(kBar, true, 0, 10, 0, 0);
  Canvas held(16, 56, kUntouched);
  DrawScrollBar(held.dc, parts, true, true, ScrollBarPart::LineDown);
  EXPECT_PICTURE(Shown(held, parts.lineDown), (Picture{
      "DDDDDDDDDDDDDDDD",
      "DFFFFFFFFFFFFFFD",
      "DFFFFFFFFFFFFFFD",
      "DFFFFFFFFFFFFFFD",
      "DFFFFFFFFFFFFFFD",
      "DFFFFFFFFFFFFFFD",
      "DFFFFFFFFFFFFFFD",
      "DFFFFFKKKKKKKFFD",
      "DFFFFFFKKKKKFFFD",
      "DFFFFFFFKKKFFFFD",
      "DFFFFFFFFKFFFFFD",
      "DFFFFFFFFFFFFFFD",
      "DFFFFFFFFFFFFFFD",
      "DFFFFFFFFFFFFFFD",
      "DFFFFFFFFFFFFFFD",
      "DDDDDDDDDDDDDDDD",
  }));

  Canvas disabled(16, 56, kUntouched);
  DrawScrollBar(disabled.dc, parts, true, false, ScrollBarPart::None);
  EXPECT_PICTURE(Shown(disabled), (Picture{
      "WWWWWWWWWWWWWWWK",
      "WLLLLLLLLLLLLLDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFDFFFFFDK",
      "WLFFFFFDDDFFFFDK",
      "WLFFFFDDDDDFFFDK",
      "WLFFFDDDDDDDFFDK",
      "WLFFFFWWWWWWWFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WDDDDDDDDDDDDDDK",
      "KKKKKKKKKKKKKKKK",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "FWFWFWFWFWFWFWFW",
      "WFWFWFWFWFWFWFWF",
      "WWWWWWWWWWWWWWWK",
      "WLLLLLLLLLLLLLDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFDDDDDDDFFDK",
      "WLFFFFDDDDDWWFDK",
      "WLFFFFFDDDWWFFDK",
      "WLFFFFFFDWWFFFDK",
      "WLFFFFFFFWFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WLFFFFFFFFFFFFDK",
      "WDDDDDDDDDDDDDDK",
      "KKKKKKKKKKKKKKKK",
  }));
}

struct CaptionCase {
  const char* name;
  CaptionButton button;
  bool enabled, held;
  Picture picture;  // of a 16 x 14 button
};

TEST(ClassicPainter, CaptionButtonsShowTheirGlyphsOnARaisedFaceAndSinkWhenHeld) {
  const CaptionCase cases[] = {
      {"system menu", CaptionButton::SystemMenu, true, false,
       {
           "WWWWWWWWWWWWWWWK",
           "WLLLLLLLLLLLLLDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFWWWWWWWWKFDK",
           "WLFFWWWWWWWWKFDK",
           "WLFFFKKKKKKKKFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WDDDDDDDDDDDDDDK",
           "KKKKKKKKKKKKKKKK",
       }},
      {"close", CaptionButton::Close, true, false,
       {
           "WWWWWWWWWWWWWWWK",
           "WLLLLLLLLLLLLLDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFKKFFFFKKFFDK",
           "WLFFFKKFFKKFFFDK",
           "WLFFFFKKKKFFFFDK",
           "WLFFFFFKKFFFFFDK",
           "WLFFFFKKKKFFFFDK",
           "WLFFFKKFFKKFFFDK",
           "WLFFKKFFFFKKFFDK",
           "WLFFFFFFFFFFFFDK",
           "WDDDDDDDDDDDDDDK",
           "KKKKKKKKKKKKKKKK",
       }},
      {"minimize", CaptionButton::Minimize, true, false,
       {
           "WWWWWWWWWWWWWWWK",
           "WLLLLLLLLLLLLLDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFKKKKKKFFFDK",
           "WLFFFKKKKKKFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WDDDDDDDDDDDDDDK",
           "KKKKKKKKKKKKKKKK",
       }},
      {"maximize", CaptionButton::Maximize, true, false,
       {
           "WWWWWWWWWWWWWWWK",
           "WLLLLLLLLLLLLLDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFKKKKKKKKKFDK",
           "WLFFKKKKKKKKKFDK",
           "WLFFKFFFFFFFKFDK",
           "WLFFKFFFFFFFKFDK",
           "WLFFKFFFFFFFKFDK",
           "WLFFKFFFFFFFKFDK",
           "WLFFKFFFFFFFKFDK",
           "WLFFKKKKKKKKKFDK",
           "WLFFFFFFFFFFFFDK",
           "WDDDDDDDDDDDDDDK",
           "KKKKKKKKKKKKKKKK",
       }},
      {"maximize greyed", CaptionButton::Maximize, false, false,
       {
           "WWWWWWWWWWWWWWWK",
           "WLLLLLLLLLLLLLDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFDDDDDDDDDFDK",
           "WLFFDDDDDDDDDWDK",
           "WLFFDWWWWWWWDWDK",
           "WLFFDWFFFFFFDWDK",
           "WLFFDWFFFFFFDWDK",
           "WLFFDWFFFFFFDWDK",
           "WLFFDWFFFFFFDWDK",
           "WLFFDDDDDDDDDWDK",
           "WLFFFWWWWWWWWWDK",
           "WDDDDDDDDDDDDDDK",
           "KKKKKKKKKKKKKKKK",
       }},
      {"restore", CaptionButton::Restore, true, false,
       {
           "WWWWWWWWWWWWWWWK",
           "WLLLLLLLLLLLLLDK",
           "WLFFFFFFFFFFFFDK",
           "WLFFFFKKKKKKFFDK",
           "WLFFFFKKKKKKFFDK",
           "WLFFFFFFFFFKFFDK",
           "WLFFKKKKKKFKFFDK",
           "WLFFKKKKKKKKFFDK",
           "WLFFKFFFFKFFFFDK",
           "WLFFKFFFFKFFFFDK",
           "WLFFKKKKKKFFFFDK",
           "WLFFFFFFFFFFFFDK",
           "WDDDDDDDDDDDDDDK",
           "KKKKKKKKKKKKKKKK",
       }},
      {"close held", CaptionButton::Close, true, true,
       {
           "KKKKKKKKKKKKKKKW",
           "KDDDDDDDDDDDDDLW",
           "KDFFFFFFFFFFFFLW",
           "KDFFFFFFFFFFFFLW",
           "KDFFFFFFFFFFFFLW",
           "KDFFFKKFFFFKKFLW",
           "KDFFFFKKFFKKFFLW",
           "KDFFFFFKKKKFFFLW",
           "KDFFFFFFKKFFFFLW",
           "KDFFFFFKKKKFFFLW",
           "KDFFFFKKFFKKFFLW",
           "KDFFFKKFFFFKKFLW",
           "KLLLLLLLLLLLLLLW",
           "WWWWWWWWWWWWWWWW",
       }},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(16, 14, kUntouched);
    DrawCaptionButton(canvas.dc, RECT{0, 0, 16, 14}, c.button, c.enabled, c.held);
    EXPECT_PICTURE(Shown(canvas), c.picture);
  }
}

TEST(ClassicPainter, AFrameIsARaisedBorderRoundItsCaptionAndItsButtonsInTheirPlaces) {
  constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
  constexpr int kWidth = 120, kHeight = 60;
  const FrameLayout layout = ComputeFrameLayout(kStyle, 0, false, kWidth, kHeight);
  struct Case {
    const char* name;
    bool active;
    char caption;
  };
  for (const Case c : {Case{"active", true, 'N'}, Case{"inactive", false, 'D'}}) {
    SCOPED_TRACE(c.name);
    Canvas canvas(kWidth, kHeight, kUntouched);
    FramePaintState state;
    state.style = kStyle;
    state.active = c.active;
    PaintFrame(canvas.dc, layout, state);
    // The top-left corner: the sizing border's raised bevel and face, then
    // the caption and the system-menu box two pixels inside it.
    EXPECT_PICTURE(Shown(canvas, RECT{0, 0, 8, 8}), (Picture{
                                                        "WWWWWWWW",
                                                        "WLLLLLLL",
                                                        "WLFFFFFF",
                                                        "WLFFFFFF",
                                                        std::string("WLFF") + c.caption + c.caption + c.caption +
                                                            c.caption,
                                                        std::string("WLFF") + c.caption + c.caption + c.caption +
                                                            c.caption,
                                                        std::string("WLFF") + c.caption + c.caption + "WW",
                                                        std::string("WLFF") + c.caption + c.caption + "WL",
                                                    }));
    // The bottom-right corner: the bevel's dark sides.
    EXPECT_PICTURE(Shown(canvas, RECT{kWidth - 3, kHeight - 3, kWidth, kHeight}),
                   (Picture{"FDK", "DDK", "KKK"}));
    // Each button is where the layout puts it, with its glyph.
    for (const auto& [rect, button] : {std::pair{layout.systemMenu, CaptionButton::SystemMenu},
                                       std::pair{layout.minButton, CaptionButton::Minimize},
                                       std::pair{layout.maxButton, CaptionButton::Maximize},
                                       std::pair{layout.closeButton, CaptionButton::Close}}) {
      Canvas alone(rect.right - rect.left, rect.bottom - rect.top, kUntouched);
      DrawCaptionButton(alone.dc, RECT{0, 0, alone.width, alone.height}, button, true, false);
      EXPECT_PICTURE(Shown(canvas, rect), Shown(alone));
    }
    // The client area is left alone.
    const Picture client = Shown(canvas, layout.client);
    for (const std::string& row : client) EXPECT_EQ(row.find_first_not_of('.'), std::string::npos);
  }
}

}  // namespace
