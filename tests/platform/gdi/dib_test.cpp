#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "tests/platform/gdi/canvas.h"
#include "tests/support/base64.h"

namespace {

// Colours that survive each depth: black and white for 1 bit, the sixteen
// standard colours for 4, the cube for 8.
COLORREF Representable(int bits, int x, int y) {
  switch (bits) {
    case 1: return (x + y) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    case 4: {
      const COLORREF sixteen[] = {RGB(0, 0, 0),     RGB(128, 0, 0),   RGB(0, 128, 0),
                                  RGB(0, 0, 255),   RGB(255, 255, 0), RGB(192, 192, 192)};
      return sixteen[(x + 2 * y) % 6];
    }
    case 8: return RGB((x % 6) * 51, (y % 6) * 51, ((x + y) % 6) * 51);
    default: return RGB(x * 30, y * 40, (x + y) * 10);
  }
}

TEST(Dibs, RoundTripAtEveryDepth) {
  for (int bits : {1, 4, 8, 24, 32}) {
    for (int height_sign : {1, -1}) {
      Canvas source(7, 5);
      for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) SetPixel(source.dc, x, y, Representable(bits, x, y));
      }
      PackedDib dib(7, 5 * height_sign, bits);
      ASSERT_FALSE(dib.Empty());
      ASSERT_EQ(GetDIBits(source.dc, source.bitmap, 0, 5, dib.Bits(), dib.Info(), DIB_RGB_COLORS), 5)
          << bits;
      EXPECT_EQ(dib.Info()->bmiHeader.biHeight, 5 * height_sign);
      EXPECT_EQ(dib.Info()->bmiHeader.biSizeImage, static_cast<DWORD>(DibRowBytes(7, bits) * 5));
      Canvas back(7, 5, RGB(1, 2, 3));
      EXPECT_EQ(SetDIBitsToDevice(back.dc, 0, 0, 7, 5, 0, 0, 0, 5, dib.Bits(), dib.Info(),
                                  DIB_RGB_COLORS),
                5);
      EXPECT_EQ(back.Pixels().pixels, source.Pixels().pixels) << bits << " bits, " << height_sign;
    }
  }
}

TEST(Dibs, RowsAreBottomUpAndFourByteAligned) {
  EXPECT_EQ(DibRowBytes(1, 24), 4);
  EXPECT_EQ(DibRowBytes(5, 24), 16);
  EXPECT_EQ(DibRowBytes(33, 1), 8);
  EXPECT_EQ(DibRowBytes(3, 4), 4);
  PackedDib dib(2, 2, 24);
  BYTE* bits = dib.Bits();
  // The first stored row is the bottom of the picture: blue, green, red.
  bits[0] = 255;          // bottom left: blue
  bits[8 + 3 + 2] = 255;  // top right: red (rows are 8 bytes apart)
  Canvas canvas(2, 2);
  SetDIBitsToDevice(canvas.dc, 0, 0, 2, 2, 0, 0, 0, 2, bits, dib.Info(), DIB_RGB_COLORS);
  EXPECT_EQ(canvas.At(0, 1), RGB(0, 0, 255));
  EXPECT_EQ(canvas.At(1, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 0));
}

TEST(Dibs, SourceRectanglesCountFromTheLowerLeft) {
  // A 4 x 4 24-bit DIB whose rows are coloured by height: the part (1, 0)
  // 2 x 2 is the lower middle of the picture.
  PackedDib dib(4, 4, 24);
  for (int stored = 0; stored < 4; ++stored) {
    for (int x = 0; x < 4; ++x) dib.Bits()[stored * 12 + 3 * x + 1] = static_cast<BYTE>(stored * 60);
  }
  Canvas canvas(4, 4);
  SetDIBitsToDevice(canvas.dc, 0, 0, 2, 2, 1, 0, 0, 4, dib.Bits(), dib.Info(), DIB_RGB_COLORS);
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 60, 0));
  EXPECT_EQ(canvas.At(0, 1), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(2, 0), RGB(255, 255, 255));
  // Stretched to double size with the colour table's own operation.
  Canvas big(8, 8);
  EXPECT_EQ(StretchDIBits(big.dc, 0, 0, 8, 8, 0, 0, 4, 4, dib.Bits(), dib.Info(), DIB_RGB_COLORS,
                          SRCCOPY),
            4);
  EXPECT_EQ(big.At(7, 0), RGB(0, 180, 0));
  EXPECT_EQ(big.At(7, 7), RGB(0, 0, 0));
}

TEST(Dibs, PaletteColourTablesIndexTheDcPalette) {
  Canvas canvas(2, 1);
  std::vector<BYTE> block(sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY));
  auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
  lp->palNumEntries = 2;
  lp->palPalEntry[0] = {10, 20, 30, 0};
  (&lp->palPalEntry[0])[1] = {40, 50, 60, 0};
  HPALETTE pal = CreatePalette(lp);
  SelectPalette(canvas.dc, pal, FALSE);
  struct {
    BITMAPINFOHEADER header;
    WORD indices[256];
  } info{};
  info.header.biWidth = 2;
  info.header.biHeight = 1;
  info.header.biBitCount = 8;
  info.indices[0] = 1;
  info.indices[1] = 0;
  BYTE bits[4] = {0, 1, 0, 0};
  SetDIBitsToDevice(canvas.dc, 0, 0, 2, 1, 0, 0, 0, 1, bits,
                    reinterpret_cast<BITMAPINFO*>(&info), DIB_PAL_COLORS);
  EXPECT_EQ(canvas.At(0, 0), RGB(40, 50, 60));
  EXPECT_EQ(canvas.At(1, 0), RGB(10, 20, 30));
  SelectPalette(canvas.dc, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  DeleteObject(pal);
}

// A 16 x 16 8-bit DIB whose pixel (x, y) holds y * 16 + x, with a colour
// table of the given 256 words or quads.
struct IndexedDib {
  BITMAPINFOHEADER header;
  std::uint32_t table[256];  // WORD indices (first half) or RGBQUADs
  BYTE bits[16 * 16];

  IndexedDib() : table{} {
    header.biWidth = 16;
    header.biHeight = 16;
    header.biBitCount = 8;
    for (int stored = 0; stored < 16; ++stored) {
      for (int x = 0; x < 16; ++x) bits[stored * 16 + x] = static_cast<BYTE>((15 - stored) * 16 + x);
    }
  }
  BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(&header); }
  WORD* Indices() { return reinterpret_cast<WORD*>(table); }
  RGBQUAD* Quads() { return reinterpret_cast<RGBQUAD*>(table); }
};

PALETTEENTRY Entry(int i) {
  return PALETTEENTRY{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7), 0};
}

COLORREF ColorOf(const PALETTEENTRY& e) { return RGB(e.peRed, e.peGreen, e.peBlue); }

// The two ways of drawing a DIB, both at 1:1.
using DrawDib = int (*)(HDC, IndexedDib&, UINT usage);
int DrawBySetDIBits(HDC dc, IndexedDib& dib, UINT usage) {
  return SetDIBitsToDevice(dc, 0, 0, 16, 16, 0, 0, 0, 16, dib.bits, dib.Info(), usage);
}
int DrawByStretching(HDC dc, IndexedDib& dib, UINT usage) {
  return StretchDIBits(dc, 0, 0, 16, 16, 0, 0, 16, 16, dib.bits, dib.Info(), usage, SRCCOPY);
}

TEST(Dibs, PaletteIndexedDibsShowTheColoursOfTheSelectedPalette) {
  std::vector<PALETTEENTRY> entries;
  for (int i = 0; i < 256; ++i) entries.push_back(Entry(i));
  HPALETTE pal = MakePalette(entries);
  const struct {
    const char* name;
    DrawDib draw;
  } ways[] = {{"SetDIBitsToDevice", DrawBySetDIBits}, {"StretchDIBits", DrawByStretching}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    Canvas canvas(16, 16);
    HPALETTE old = SelectPalette(canvas.dc, pal, FALSE);
    EXPECT_EQ(RealizePalette(canvas.dc), 256u);
    // The table reverses the indices, so pixel values and entries differ.
    IndexedDib dib;
    for (int i = 0; i < 256; ++i) dib.Indices()[i] = static_cast<WORD>(255 - i);
    EXPECT_EQ(way.draw(canvas.dc, dib, DIB_PAL_COLORS), 16);
    const Raster shown = canvas.Pixels();
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        ASSERT_EQ(Canvas::ColorOf(shown, x, y), ColorOf(Entry(255 - (y * 16 + x)))) << x << ", " << y;
      }
    }

    // The colours are looked up at every drawing: a changed entry shows.
    const PALETTEENTRY orange{255, 128, 0, 0};
    SetPaletteEntries(pal, 250, 1, &orange);
    way.draw(canvas.dc, dib, DIB_PAL_COLORS);
    EXPECT_EQ(canvas.At(5, 0), RGB(255, 128, 0));
    EXPECT_EQ(canvas.At(6, 0), ColorOf(Entry(249)));
    const PALETTEENTRY back = Entry(250);
    SetPaletteEntries(pal, 250, 1, &back);

    // An RGB table is taken as it stands, whatever palette is selected.
    IndexedDib grey;
    for (int i = 0; i < 256; ++i) {
      const BYTE v = static_cast<BYTE>(i);
      grey.Quads()[i] = RGBQUAD{v, v, v, 0};
    }
    way.draw(canvas.dc, grey, DIB_RGB_COLORS);
    EXPECT_EQ(canvas.At(5, 0), RGB(5, 5, 5));
    EXPECT_EQ(canvas.At(15, 15), RGB(255, 255, 255));
    SelectPalette(canvas.dc, old, FALSE);
  }
  DeleteObject(pal);
}

TEST(Dibs, ReadingBitsWithPaletteIndicesGivesTheNearestEntries) {
  HPALETTE pal = MakePalette({{0, 0, 0, 0}, {250, 0, 0, 0}, {0, 0, 250, 0}, {128, 128, 128, 0}});
  Canvas canvas(4, 2);
  HPALETTE old = SelectPalette(canvas.dc, pal, FALSE);
  RealizePalette(canvas.dc);
  // Top row: the entries' own colours; bottom row: colours near them.
  const COLORREF top[4] = {RGB(128, 128, 128), RGB(0, 0, 250), RGB(250, 0, 0), RGB(0, 0, 0)};
  const COLORREF bottom[4] = {RGB(240, 10, 10), RGB(20, 20, 20), RGB(120, 140, 130), RGB(5, 0, 255)};
  for (int x = 0; x < 4; ++x) {
    SetPixel(canvas.dc, x, 0, top[x]);
    SetPixel(canvas.dc, x, 1, bottom[x]);
  }
  struct {
    BITMAPINFOHEADER header;
    WORD indices[256];
  } info{};
  info.header.biBitCount = 8;
  BYTE bits[2 * 4] = {};
  ASSERT_EQ(GetDIBits(canvas.dc, canvas.bitmap, 0, 2, bits, reinterpret_cast<BITMAPINFO*>(&info),
                      DIB_PAL_COLORS),
            2);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(info.indices[i], i);
  const BYTE expected[2 * 4] = {1, 0, 3, 2,   // bottom row first
                                3, 2, 1, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bits[i], expected[i]) << i;

  // Drawn back through the same palette, the entries' colours return.
  Canvas back(4, 2);
  SelectPalette(back.dc, pal, FALSE);
  SetDIBitsToDevice(back.dc, 0, 0, 4, 2, 0, 0, 0, 2, bits, reinterpret_cast<BITMAPINFO*>(&info),
                    DIB_PAL_COLORS);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(back.At(x, 0), top[x]) << x;
  EXPECT_EQ(back.At(0, 1), RGB(250, 0, 0));
  SelectPalette(back.dc, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  SelectPalette(canvas.dc, old, FALSE);
  DeleteObject(pal);
}

TEST(Dibs, BadHeadersAreRefused) {
  Canvas canvas(2, 2);
  BITMAPINFO info{};
  BYTE bits[64] = {};
  struct Case {
    const char* name;
    LONG width;
    LONG height;
    WORD bits;
    DWORD compression;
  };
  const Case cases[] = {{"zero width", 0, 2, 24, BI_RGB},    {"zero height", 2, 0, 24, BI_RGB},
                        {"16 bits", 2, 2, 16, BI_RGB},       {"2 bits", 2, 2, 2, BI_RGB},
                        {"run-length", 2, 2, 8, BI_RLE8},    {"huge", 100000, 2, 24, BI_RGB}};
  for (const Case& c : cases) {
    info.bmiHeader = BITMAPINFOHEADER{};
    info.bmiHeader.biWidth = c.width;
    info.bmiHeader.biHeight = c.height;
    info.bmiHeader.biBitCount = c.bits;
    info.bmiHeader.biCompression = c.compression;
    EXPECT_EQ(SetDIBitsToDevice(canvas.dc, 0, 0, 2, 2, 0, 0, 0, 2, bits, &info, DIB_RGB_COLORS), 0)
        << c.name;
    EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 2, bits, &info, DIB_RGB_COLORS), 0) << c.name;
  }
}

TEST(Dibs, SetDIBitsAndQueryOfTheBitmapFormat) {
  Canvas canvas(3, 2);
  PackedDib dib(3, 2, 24);
  std::memset(dib.Bits(), 0x80, dib.BitsSize());
  EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 2, dib.Bits(), dib.Info(), DIB_RGB_COLORS), 2);
  EXPECT_EQ(canvas.At(2, 1), RGB(128, 128, 128));
  BITMAPINFO query{};
  EXPECT_EQ(GetDIBits(canvas.dc, canvas.bitmap, 0, 0, nullptr, &query, DIB_RGB_COLORS), 2);
  EXPECT_EQ(query.bmiHeader.biWidth, 3);
  EXPECT_EQ(query.bmiHeader.biBitCount, 32);
  EXPECT_EQ(query.bmiHeader.biSizeImage, 24u);
  HBITMAP made = CreateDIBitmap(canvas.dc, &dib.Info()->bmiHeader, CBM_INIT, dib.Bits(), dib.Info(),
                                DIB_RGB_COLORS);
  BITMAP bm;
  GetObject(made, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 3);
  DeleteObject(made);
}

TEST(BmpFiles, WriteAndReadBackAtEveryDepth) {
  for (int bits : {1, 4, 8, 24, 32}) {
    Canvas source(9, 3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 9; ++x) SetPixel(source.dc, x, y, Representable(bits, x, y));
    }
    PackedDib dib(9, 3, bits);
    GetDIBits(source.dc, source.bitmap, 0, 3, dib.Bits(), dib.Info(), DIB_RGB_COLORS);
    std::string path = "round_trip_" + std::to_string(bits) + ".bmp";
    std::string error;
    ASSERT_TRUE(WriteBmpFile(path, dib.Info(), dib.Bits(), &error)) << error;
    PackedDib read;
    ASSERT_TRUE(ReadBmpFile(path, &read, &error)) << error;
    EXPECT_EQ(read.Info()->bmiHeader.biBitCount, bits);
    Canvas back(9, 3);
    SetDIBitsToDevice(back.dc, 0, 0, 9, 3, 0, 0, 0, 3, read.Bits(), read.Info(), DIB_RGB_COLORS);
    EXPECT_EQ(back.Pixels().pixels, source.Pixels().pixels) << bits;
  }
}

// A 4 x 2 bitmap of two colours, coded as runs: the bottom row one run of
// four, the top row a literal run of three and a run of one.
std::vector<BYTE> RunLengthFile(std::vector<BYTE> runs) {
  std::vector<BYTE> file(14 + 40 + 8);
  BITMAPINFOHEADER h;
  h.biWidth = 4;
  h.biHeight = 2;
  h.biBitCount = 8;
  h.biCompression = BI_RLE8;
  h.biClrUsed = 2;
  BITMAPFILEHEADER f;
  f.bfOffBits = 14 + 40 + 8;
  std::memcpy(file.data(), &f, sizeof f);
  std::memcpy(file.data() + 14, &h, sizeof h);
  const BYTE colors[8] = {0, 0, 255, 0, 255, 0, 0, 0};  // red, blue
  std::memcpy(file.data() + 54, colors, 8);
  for (BYTE b : runs) file.push_back(b);
  return file;
}

TEST(BmpFiles, RunLengthCodedFilesAreExpanded) {
  std::vector<BYTE> runs{4, 1, 0, 0, 0, 3, 0, 1, 0, 0, 1, 1, 0, 1};
  PackedDib dib;
  std::string error;
  ASSERT_TRUE(ParseBmp(RunLengthFile(runs), &dib, &error)) << error;
  EXPECT_EQ(dib.Info()->bmiHeader.biCompression, BI_RGB);
  Canvas canvas(4, 2);
  SetDIBitsToDevice(canvas.dc, 0, 0, 4, 2, 0, 0, 0, 2, dib.Bits(), dib.Info(), DIB_RGB_COLORS);
  const COLORREF red = RGB(255, 0, 0);
  const COLORREF blue = RGB(0, 0, 255);
  EXPECT_EQ(canvas.At(0, 0), red);
  EXPECT_EQ(canvas.At(1, 0), blue);
  EXPECT_EQ(canvas.At(2, 0), red);
  EXPECT_EQ(canvas.At(3, 0), blue);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.At(x, 1), blue) << x;
  // Cut before the end mark, or a literal run longer than the data.
  for (std::vector<BYTE> broken : {std::vector<BYTE>{4, 1, 0, 0}, std::vector<BYTE>{0, 9, 1, 1}}) {
    PackedDib untouched(1, 1, 24);
    EXPECT_FALSE(ParseBmp(RunLengthFile(broken), &untouched, &error));
    EXPECT_NE(error.find("compressed"), std::string::npos) << error;
    EXPECT_EQ(untouched.Info()->bmiHeader.biBitCount, 24);
  }
}

TEST(BmpFiles, DamagedFilesAreReportedAndChangeNothing) {
  PackedDib good(4, 4, 24);
  std::string error;
  ASSERT_TRUE(WriteBmpFile("good.bmp", good.Info(), good.Bits(), &error));
  std::ifstream in("good.bmp", std::ios::binary);
  std::vector<BYTE> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), 14u + 40 + 48);
  struct Case {
    const char* name;
    std::size_t keep;       // bytes kept
    std::size_t at;         // byte to change (0: none)
    BYTE value;
    const char* message;
  };
  const Case cases[] = {
      {"truncated pixels", 80, 0, 0, "cut short"},
      {"not a bitmap", 102, 1, 'X', "not a bitmap"},
      {"too short", 10, 0, 0, "too short"},
      {"bad bit count", 102, 28, 7, "damaged"},
      {"run-length of 24 bits", 102, 30, 1, "damaged"},
  };
  PackedDib dib(1, 1, 8);
  for (const Case& c : cases) {
    std::vector<BYTE> damaged(file.begin(), file.begin() + static_cast<long>(c.keep));
    if (c.at != 0) damaged[c.at] = c.value;
    EXPECT_FALSE(ParseBmp(damaged, &dib, &error)) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(dib.Info()->bmiHeader.biBitCount, 8) << c.name;
  }
  EXPECT_FALSE(ReadBmpFile("no_such_file.bmp", &dib, &error));
  EXPECT_NE(error.find("no_such_file.bmp"), std::string::npos);
}

TEST(Dibs, SetDIBitsToDeviceCopiesPixelForPixelWhateverTheMapping) {
  Canvas canvas(20, 20);
  SetMapMode(canvas.dc, MM_ANISOTROPIC);
  SetWindowExtEx(canvas.dc, 1, 1, nullptr);
  SetViewportExtEx(canvas.dc, 4, 4, nullptr);
  PackedDib dib(2, 2, 24);
  std::memset(dib.Bits(), 0, dib.BitsSize());
  SetDIBitsToDevice(canvas.dc, 2, 1, 2, 2, 0, 0, 0, 2, dib.Bits(), dib.Info(), DIB_RGB_COLORS);
  RECT ink = canvas.InkBox();
  EXPECT_EQ(ink.left, 8);
  EXPECT_EQ(ink.top, 4);
  EXPECT_EQ(ink.right, 10);
  EXPECT_EQ(ink.bottom, 6);
  EXPECT_EQ(GetMapMode(canvas.dc), MM_ANISOTROPIC);
}

TEST(Dibs, CompatibleBitmapsTakeTheFormatOfTheDcsSurface) {
  HDC fresh = CreateCompatibleDC(nullptr);  // still on its 1x1 monochrome bitmap
  HBITMAP mono = CreateCompatibleBitmap(fresh, 8, 8);
  Canvas colour(2, 2);
  HBITMAP rgb = CreateCompatibleBitmap(colour.dc, 8, 8);
  BITMAP a;
  BITMAP b;
  GetObject(mono, sizeof a, &a);
  GetObject(rgb, sizeof b, &b);
  EXPECT_EQ(a.bmBitsPixel, 1);
  EXPECT_EQ(b.bmBitsPixel, 32);
  DeleteObject(mono);
  DeleteObject(rgb);
  DeleteDC(fresh);
}

}  // namespace

// Run-length files of a few bytes that declare pictures beyond the limit of
// bitmaps: the reader refuses them before making room for their pixels.
TEST(BmpFiles, TinyRunLengthFilesDeclaringHugePicturesAreRefused) {
  const struct {
    const char* name;
    const char* base64;
  } cases[] = {
      {"RLE4 8965 x 9731",
       "Qk08AAAAAAAAADoAAAAoAAAABSMAAAMmAAABAAQAAgAAAAEAAAALGwAAAAAAAAEAAAAAAAAaAQF3AAAB"},
      {"RLE8 32768 x 32768 ending at once",
       "Qk08AAAAAAAAADoAAAAoAAAAAIAAAACAAAABAAgAAQAAAAAAAAAAAAAAAAAAAAEAAAAAAAAAAAAAAAAB"},
  };
  for (const auto& c : cases) {
    const std::vector<unsigned char> bytes = DecodeBase64(c.base64);
    ASSERT_EQ(bytes.size(), 60u) << c.name;
    PackedDib dib(1, 1, 24);
    std::string error;
    EXPECT_FALSE(ParseBmp(std::vector<BYTE>(bytes.begin(), bytes.end()), &dib, &error)) << c.name;
    EXPECT_NE(error.find("damaged or unsupported"), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(dib.Info()->bmiHeader.biBitCount, 24) << c.name;
  }
}

// A run-length file within the limit of bitmaps whose few bytes cannot
// reach the rows it declares: 149 bytes of RLE4 for 2305 x 23313 pixels,
// seven jumps of 255 rows and an end mark. Refused before its rows are made;
// the same picture cut to the rows its jumps reach is read.
TEST(BmpFiles, RunLengthFilesDeclaringMoreRowsThanTheirRunsReachAreRefused) {
  auto file = [](LONG height) {
    BITMAPINFOHEADER h;
    h.biWidth = 2305;
    h.biHeight = height;
    h.biBitCount = 4;
    h.biCompression = BI_RLE4;
    BITMAPFILEHEADER f;
    f.bfOffBits = 14 + 40 + 64;
    std::vector<BYTE> bytes(f.bfOffBits, 0);
    std::memcpy(bytes.data(), &f, sizeof f);
    std::memcpy(bytes.data() + 14, &h, sizeof h);
    for (int jump = 0; jump < 7; ++jump)
      for (BYTE b : {BYTE{0}, BYTE{2}, BYTE{0}, BYTE{255}}) bytes.push_back(b);
    for (BYTE b : {BYTE{0}, BYTE{1}, BYTE{0}}) bytes.push_back(b);
    return bytes;
  };
  ASSERT_EQ(file(23313).size(), 149u);
  PackedDib dib(1, 1, 24);
  std::string error;
  EXPECT_FALSE(ParseBmp(file(23313), &dib, &error));
  EXPECT_NE(error.find("more pixels than its compressed pixels can reach"), std::string::npos) << error;
  EXPECT_EQ(dib.Info()->bmiHeader.biBitCount, 24);
  EXPECT_TRUE(ParseBmp(file(1 + 7 * 255), &dib, &error)) << error;
  EXPECT_EQ(dib.Info()->bmiHeader.biHeight, 1 + 7 * 255);
}

// Drawing a DIB much larger than the device decodes only what lands on it;
// every pixel that does is the DIB's own, one to one and stretched.
TEST(Dibs, LargeDibsDrawTheirVisiblePixelsOnly) {
  constexpr int kWidth = 3000, kHeight = 2000;
  PackedDib dib(kWidth, kHeight, 24);
  ASSERT_FALSE(dib.Empty());
  // Blue is the column, green the row from the top (both mod 256), red 7.
  const int stride = (3 * kWidth + 3) / 4 * 4;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      BYTE* p = dib.Bits() + static_cast<std::size_t>(kHeight - 1 - y) * stride + 3 * x;
      p[0] = static_cast<BYTE>(x);
      p[1] = static_cast<BYTE>(y);
      p[2] = 7;
    }
  auto expected = [](int x, int y) { return RGB(7, static_cast<BYTE>(y), static_cast<BYTE>(x)); };
  Canvas canvas(16, 16);
  // Placed at (-5, -3), source from column 1000 and the row 900 from the
  // top, i.e. 1100 counted from the bottom with its 1000 rows.
  EXPECT_EQ(SetDIBitsToDevice(canvas.dc, -5, -3, 2000, 1000, 1000, 100, 0, kHeight, dib.Bits(),
                              dib.Info(), DIB_RGB_COLORS),
            kHeight);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(canvas.At(x, y), expected(1000 + x + 5, 900 + y + 3)) << x << " " << y;
  // The whole picture shrunk onto 15 x 10 pixels: each takes the source
  // pixel nearest its centre.
  Canvas small(15, 10);
  EXPECT_EQ(StretchDIBits(small.dc, 0, 0, 15, 10, 0, 0, kWidth, kHeight, dib.Bits(), dib.Info(),
                          DIB_RGB_COLORS, SRCCOPY),
            kHeight);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 15; ++x)
      ASSERT_EQ(small.At(x, y), expected((2 * x + 1) * kWidth / 30, (2 * y + 1) * kHeight / 20))
          << x << " " << y;
  // A source rectangle reaching past the DIB's right edge: what lies off it
  // is not drawn.
  Canvas edge(8, 2, RGB(255, 255, 255));
  StretchDIBits(edge.dc, 0, 0, 8, 2, kWidth - 4, kHeight - 2, 8, 2, dib.Bits(), dib.Info(),
                DIB_RGB_COLORS, SRCCOPY);
  for (int x = 0; x < 8; ++x)
    EXPECT_EQ(edge.At(x, 0), x < 4 ? expected(kWidth - 4 + x, 0) : RGB(255, 255, 255)) << x;
}

// A DIB header the drawing calls can't make a bitmap for is refused with 0,
// before its pixels are read.
TEST(Dibs, DrawingADibBeyondTheBitmapLimitDrawsNothingAndReturnsZero) {
  Canvas canvas(4, 4);
  const struct {
    LONG width, height;
  } sizes[] = {{8965, 9731}, {32768, 32768}, {32768, 2049}};
  BYTE bits[16] = {};
  for (const auto& size : sizes) {
    BITMAPINFO info{};
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = size.height;
    info.bmiHeader.biBitCount = 4;
    EXPECT_EQ(SetDIBitsToDevice(canvas.dc, 0, 0, 4, 4, 0, 0, 0, 4, bits, &info, DIB_RGB_COLORS), 0)
        << size.width << " x " << size.height;
    EXPECT_EQ(StretchDIBits(canvas.dc, 0, 0, 4, 4, 0, 0, 4, 4, bits, &info, DIB_RGB_COLORS, SRCCOPY),
              0)
        << size.width << " x " << size.height;
    EXPECT_EQ(CreateCompatibleBitmap(canvas.dc, size.width, size.height), nullptr);
  }
  // The largest picture the limit allows is still drawn.
  PackedDib wide(32768, 1, 1);
  ASSERT_FALSE(wide.Empty());
  EXPECT_EQ(SetDIBitsToDevice(canvas.dc, 0, 0, 4, 1, 0, 0, 0, 1, wide.Bits(), wide.Info(), DIB_RGB_COLORS),
            1);
}
