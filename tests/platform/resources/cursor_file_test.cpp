// Cursor files as CURSOR resources embed them: the image nearest the wanted
// size, its hot spot, its pixels turned into CreateCursor's masks, and damaged
// files refused with a reason.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resources/cursor_file.h"

namespace {

// One image of a cursor file to write: colours 0xAARRGGBB (for 1 bit a
// pixel, white is index 1 of a black-and-white table) and the AND mask.
struct Image {
  int width = 32, height = 32, bits = 1;
  int hotX = 0, hotY = 0;
  std::function<std::uint32_t(int, int)> color = [](int, int) { return 0xFF000000u; };
  std::function<bool(int, int)> through = [](int, int) { return false; };
};

void Put16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(std::vector<unsigned char>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

std::vector<unsigned char> ImageBytes(const Image& im) {
  std::vector<unsigned char> b;
  const bool indexed = im.bits == 1;
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(im.width));
  Put32(b, static_cast<std::uint32_t>(2 * im.height));
  Put16(b, 1);
  Put16(b, static_cast<unsigned>(im.bits));
  for (int i = 0; i < 6; ++i) Put32(b, i == 4 && indexed ? 2 : 0);  // compression .. important
  if (indexed)
    for (const std::uint32_t c : {0x00000000u, 0x00FFFFFFu}) Put32(b, c);
  const std::size_t colorRow = ((static_cast<std::size_t>(im.width) * im.bits + 31) / 32) * 4;
  const std::size_t maskRow = ((static_cast<std::size_t>(im.width) + 31) / 32) * 4;
  for (int y = im.height - 1; y >= 0; --y) {
    std::vector<unsigned char> row(colorRow, 0);
    for (int x = 0; x < im.width; ++x) {
      const std::uint32_t c = im.color(x, y);
      if (indexed) {
        if ((c & 0xFFFFFF) == 0xFFFFFF) row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
      } else {
        const int n = im.bits / 8;
        for (int k = 0; k < n; ++k) row[x * n + k] = static_cast<unsigned char>(c >> (8 * k));
      }
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  for (int y = im.height - 1; y >= 0; --y) {
    std::vector<unsigned char> row(maskRow, 0);
    for (int x = 0; x < im.width; ++x)
      if (im.through(x, y)) row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

std::vector<unsigned char> CursorBytes(const std::vector<Image>& images) {
  std::vector<unsigned char> b;
  Put16(b, 0);
  Put16(b, 2);
  Put16(b, static_cast<unsigned>(images.size()));
  std::vector<std::vector<unsigned char>> data;
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const Image& im : images) {
    data.push_back(ImageBytes(im));
    b.push_back(static_cast<unsigned char>(im.width));
    b.push_back(static_cast<unsigned char>(im.height));
    b.push_back(0);
    b.push_back(0);
    Put16(b, static_cast<unsigned>(im.hotX));
    Put16(b, static_cast<unsigned>(im.hotY));
    Put32(b, static_cast<std::uint32_t>(data.back().size()));
    Put32(b, offset);
    offset += static_cast<std::uint32_t>(data.back().size());
  }
  for (const auto& d : data) b.insert(b.end(), d.begin(), d.end());
  return b;
}

bool Bit(const std::vector<std::uint8_t>& mask, int width, int x, int y) {
  return (mask[static_cast<std::size_t>(y) * CursorMaskRowBytes(width) + x / 8] >> (7 - x % 8)) & 1;
}

// What the display makes of a pixel, by the masks.
enum class Shown { Black, White, Through, Inverted };
Shown At(const CursorFileImage& im, int x, int y) {
  const bool a = Bit(im.andMask, im.width, x, y), o = Bit(im.xorMask, im.width, x, y);
  return a ? (o ? Shown::Inverted : Shown::Through) : (o ? Shown::White : Shown::Black);
}

bool Read(const std::vector<unsigned char>& bytes, CursorFileImage* image, std::string* error) {
  return ReadCursorFile(bytes.data(), bytes.size(), 32, image, error);
}

TEST(CursorFile, MonochromeImageKeepsItsFourKindsOfPixelAndItsHotSpot) {
  // Quadrants, top-down: black, white / transparent, inverted.
  Image im;
  im.hotX = 5;
  im.hotY = 7;
  im.color = [](int x, int y) { return (x >= 16) == (y >= 16) ? 0u : 0xFFFFFFu; };
  im.through = [](int, int y) { return y >= 16; };
  CursorFileImage out;
  std::string error;
  ASSERT_TRUE(Read(CursorBytes({im}), &out, &error)) << error;
  EXPECT_EQ(out.width, 32);
  EXPECT_EQ(out.height, 32);
  EXPECT_EQ(out.hotX, 5);
  EXPECT_EQ(out.hotY, 7);
  EXPECT_EQ(At(out, 3, 3), Shown::Black);
  EXPECT_EQ(At(out, 20, 3), Shown::White);
  EXPECT_EQ(At(out, 3, 20), Shown::Inverted);
  EXPECT_EQ(At(out, 20, 20), Shown::Through);
}

TEST(CursorFile, TakesTheImageNearestTheWantedSize) {
  Image small;
  small.width = small.height = 16;
  small.hotX = 1;
  Image large;
  large.hotX = 9;
  CursorFileImage out;
  ASSERT_TRUE(Read(CursorBytes({small, large}), &out, nullptr));
  EXPECT_EQ(out.width, 32);
  EXPECT_EQ(out.hotX, 9);
  ASSERT_TRUE(ReadCursorFile(CursorBytes({small, large}).data(), CursorBytes({small, large}).size(),
                             16, &out, nullptr));
  EXPECT_EQ(out.width, 16);
  EXPECT_EQ(out.hotX, 1);
}

TEST(CursorFile, ColourImagesBecomeBlackAndWhiteAndAlphaHides) {
  struct Case {
    int bits;
    std::uint32_t color;
    Shown shown;
  };
  for (const Case c : {Case{24, 0x00C0C0C0u, Shown::White}, Case{24, 0x00404040u, Shown::Black},
                       Case{32, 0xFFFFFFFFu, Shown::White}, Case{32, 0x00FFFFFFu, Shown::Through}}) {
    SCOPED_TRACE(c.bits);
    SCOPED_TRACE(c.color);
    Image im;
    im.bits = c.bits;
    im.color = [&](int, int) { return c.color; };
    CursorFileImage out;
    std::string error;
    ASSERT_TRUE(Read(CursorBytes({im}), &out, &error)) << error;
    EXPECT_EQ(At(out, 10, 10), c.shown);
  }
}

TEST(CursorFile, DamagedFilesAreRefusedWithAReason) {
  const std::vector<unsigned char> good = CursorBytes({Image{}});
  auto changed = [&](std::size_t at, unsigned char v, unsigned char next = 0, bool both = false) {
    std::vector<unsigned char> b = good;
    b[at] = v;
    if (both) b[at + 1] = next;
    return b;
  };
  const std::size_t header = 22;  // directory and one entry
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "too short"},
      {"an icon", changed(2, 1), "not a cursor"},
      {"no image", changed(4, 0), "no image"},
      {"directory cut", std::vector<unsigned char>(good.begin(), good.begin() + 12), "directory"},
      {"image outside", changed(21, 0x40), "outside"},
      {"compressed", changed(header, 0x89, 'P', true), "compressed"},
      {"16 bits", changed(header + 14, 16), "pixel format"},
      {"odd height", changed(header + 8, 63), "size"},
      {"long colour table", changed(header + 32, 3), "colour table"},
      {"cut short", std::vector<unsigned char>(good.begin(), good.end() - 1), "cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CursorFileImage out;
    out.width = 7;
    std::string error;
    EXPECT_FALSE(Read(c.bytes, &out, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(out.width, 7) << "left as it was";
  }
}

}  // namespace
