// The PNG and JPEG decoders against an independent decoder (ImageMagick) on files written by
// other tools, and the PNG decoder's answers to malformed files.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/jpeg.h"
#include "engine/media/png.h"

namespace fs = std::filesystem;

namespace {

typedef std::vector<uint8_t> Bytes;

// Each test gets its own empty scratch folder under the system temp directory, and log output is
// switched off for its length. TearDown turns logging back on and deletes the folder, so neither
// the setting nor the files reach the next test.
class PngTest : public testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // The process id in the folder name keeps test processes that run at the same time apart.
    // Clearing the folder before creating it removes anything an earlier run left behind.
    dir = fs::temp_directory_path() / ("ghostlight_png_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    log_quiet(true);
  }
  void TearDown() override {
    log_quiet(false);
    fs::remove_all(dir);
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  // Reads a whole file into memory as raw bytes. A file that cannot be opened gives an empty
  // vector rather than an error, so callers check the size.
  static Bytes slurp(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    std::string s = ss.str();
    return Bytes(s.begin(), s.end());
  }
  // A non-zero exit status fails the test and prints the command. Because ASSERT_EQ sits inside a
  // void helper, it returns only from run(), so the caller keeps going after a failed command.
  static void run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }
  // ImageMagick's decoding as 8-bit RGBA, top row first: the high bytes of its 16-bit output,
  // which is also what our decoder keeps of 16-bit samples (8-bit and smaller samples scale
  // exactly to 16 bits, so their high byte is the 8-bit value).
  Bytes reference(const std::string& file) {
    std::string raw = path("ref.rgba");
    // Every call overwrites the same ref.rgba in the scratch folder. Paths are wrapped in single
    // quotes for the shell, so they must not contain one themselves.
    run("convert '" + file + "' -depth 16 -endian MSB 'rgba:" + raw + "'");
    Bytes wide = slurp(raw), out;
    // With MSB order, each 16-bit sample is stored high byte first, so keeping the even-indexed
    // bytes keeps the high bytes. For example, the sample 0xABCD is stored as AB CD and becomes
    // AB.
    for (size_t i = 0; i < wide.size(); i += 2) out.push_back(wide[i]);
    return out;
  }
};

// Our bottom-up block turned top row first.
Bytes topdown(const uint8_t* pixels, int w, int h) {
  Bytes out;
  // Walks the rows from the last to the first, copying w*4 bytes each time. The size_t casts keep
  // y*w*4 from overflowing int on large pictures.
  for (int y = h - 1; y >= 0; y--) out.insert(out.end(), pixels + (size_t)y * w * 4, pixels + (size_t)(y + 1) * w * 4);
  return out;
}

// A PNG built byte by byte: signature, the given chunks (CRCs computed), IEND.
struct Chunk {
  std::string type;
  Bytes data;
};
// Appends v big-endian, as PNG stores every length and size: 0x01020304 becomes 01 02 03 04.
void put32(Bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back((uint8_t)(v >> s));
}
// The 13 IHDR bytes are width, height, depth, colour type, compression, filter method (always 0
// here) and interlace. The arguments take interlace before compression, but the bytes store them
// the other way round.
Bytes ihdr(uint32_t w, uint32_t h, uint8_t depth, uint8_t colortype, uint8_t interlace = 0, uint8_t compression = 0) {
  Bytes b;
  put32(b, w);
  put32(b, h);
  b.insert(b.end(), {depth, colortype, compression, 0, interlace});
  return b;
}
// compress2 writes a zlib stream, with its header and Adler-32 checksum, which is the form IDAT
// data takes. Its return code is not checked, so an empty input still produces a valid empty
// stream.
Bytes deflate(const Bytes& raw, int level = Z_DEFAULT_COMPRESSION) {
  uLongf size = compressBound(raw.size());
  Bytes out(size);
  compress2(out.data(), &size, raw.data(), raw.size(), level);
  out.resize(size);
  return out;
}
Bytes build(const std::vector<Chunk>& chunks, bool iend = true) {
  Bytes b = {137, 80, 78, 71, 13, 10, 26, 10};
  std::vector<Chunk> all = chunks;
  // Passing iend = false builds a file that stops right after the last given chunk.
  if (iend) all.push_back({"IEND", {}});
  for (const Chunk& c : all) {
    put32(b, (uint32_t)c.data.size());
    // start marks the byte after the length field, so the CRC covers the chunk type and data but
    // not the length, as PNG requires.
    size_t start = b.size();
    b.insert(b.end(), c.type.begin(), c.type.end());
    b.insert(b.end(), c.data.begin(), c.data.end());
    put32(b, (uint32_t)crc32(0, b.data() + start, (uInt)(b.size() - start)));
  }
  return b;
}

struct Fixture {
  const char* name;
  const char* recipe;  // ImageMagick arguments; %s is the output file
  // These are compared with bytes 24 (depth) and 25 (colour type) of the written file, the first
  // two bytes after the IHDR width and height.
  int colortype, depth;
  // Whether the four letters tRNS are expected anywhere in the file's bytes.
  bool trns;
};

// Every colour type and bit depth, with and without tRNS, sizes 1x1, 3x7, 300x200, 1000x1.
const Fixture fixtures[] = {
    {"grey1", "-size 13x7 pattern:checkerboard -type bilevel %s", 0, 1, false},
    {"grey2", "-size 3x7 gradient: -depth 2 -define png:color-type=0 -define png:bit-depth=2 %s", 0, 2, false},
    {"grey4", "-size 300x200 gradient: -depth 4 -define png:color-type=0 -define png:bit-depth=4 %s", 0, 4, false},
    {"grey4_trns", "-size 16x9 gradient: -colorspace gray -depth 4 -fill 'gray(0)' -draw 'point 2,2' -transparent 'gray(0)' -define png:color-type=0 -define png:bit-depth=4 %s", 0, 4, true},
    {"grey8", "-seed 3 -size 300x200 plasma:fractal -colorspace gray -depth 8 -define png:color-type=0 %s", 0, 8, false},
    {"grey8_trns", "-size 16x9 gradient: -colorspace gray -depth 8 -fill 'gray(77)' -draw 'point 2,2' -transparent 'gray(77)' -define png:color-type=0 %s", 0, 8, true},
    {"grey16", "-size 3x7 gradient: -colorspace gray -depth 16 -define png:color-type=0 %s", 0, 16, false},
    {"grey16_trns", "-size 16x9 gradient: -colorspace gray -depth 16 -fill 'gray(77)' -draw 'point 2,2' -transparent 'gray(77)' -define png:color-type=0 -define png:bit-depth=16 %s", 0, 16, true},
    {"rgb8", "-seed 1 -size 300x200 gradient:red-blue +noise Random PNG24:%s", 2, 8, false},
    {"rgb8_row", "-seed 2 -size 1000x1 gradient:red-blue +noise Random PNG24:%s", 2, 8, false},
    {"rgb8_trns", "-size 16x9 gradient:red-blue -depth 8 -fill '#00ff00' -draw 'point 3,3' -transparent '#00ff00' -define png:color-type=2 %s", 2, 8, true},
    {"rgb16", "-size 3x7 gradient:red-blue PNG48:%s", 2, 16, false},
    {"rgb16_trns", "-size 16x9 gradient:red-blue -depth 16 -fill '#00ff00' -draw 'point 3,3' -transparent '#00ff00' -define png:color-type=2 -define png:bit-depth=16 %s", 2, 16, true},
    {"palette1", "-size 13x5 gradient:yellow-navy -colors 2 -define png:bit-depth=1 PNG8:%s", 3, 1, false},
    {"palette2", "-size 13x5 gradient:yellow-navy -colors 4 -define png:bit-depth=2 PNG8:%s", 3, 2, false},
    {"palette2_trns", "-size 1x1 xc:none xc:red xc:blue +append %s", 3, 2, true},
    {"palette4", "-size 300x200 gradient:yellow-navy -colors 16 -define png:bit-depth=4 PNG8:%s", 3, 4, false},
    {"palette4_trns", "-size 3x7 xc:none xc:red 'xc:rgba(0,255,0,0.5)' 'xc:rgba(0,0,255,0.25)' xc:white +append -depth 8 %s", 3, 4, true},
    {"palette8", "-seed 4 -size 300x200 plasma:fractal -colors 256 PNG8:%s", 3, 8, false},
    {"palette8_trns", "-size 3x40 'gradient:rgba(255,0,0,0)-rgba(0,0,255,1)' -rotate 90 -depth 8 %s", 3, 8, true},
    {"greyalpha8", "-size 20x10 'gradient:rgba(255,0,0,0)-rgba(0,0,255,1)' -colorspace gray -define png:color-type=4 -depth 8 %s", 4, 8, false},
    {"greyalpha16", "-size 20x10 'gradient:rgba(255,0,0,0)-rgba(0,0,255,1)' -colorspace gray -define png:color-type=4 -depth 16 %s", 4, 16, false},
    {"rgba8", "-seed 5 -size 300x200 'gradient:rgba(255,0,0,0)-rgba(0,0,255,1)' +noise Random PNG32:%s", 6, 8, false},
    {"rgba8_1x1", "-size 1x1 'xc:rgba(10,20,30,0.5)' PNG32:%s", 6, 8, false},
    {"rgba16", "-size 3x7 'gradient:rgba(255,0,0,0.1)-rgba(0,0,255,1)' PNG64:%s", 6, 16, false},
};

TEST_F(PngTest, AgreesWithImageMagickOnEveryColourTypeAndDepth) {
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    std::string file = path(std::string(f.name) + ".png");
    char command[1024];
    // The recipe is used as the printf format, so its single %s becomes the quoted output path. A
    // command longer than the 1023 usable bytes would be cut short by snprintf.
    std::snprintf(command, sizeof command, ("convert " + std::string(f.recipe)).c_str(), ("'" + file + "'").c_str());
    run(command);
    // The fixture must really be of the kind it stands for.
    Bytes bytes = slurp(file);
    // 33 bytes hold the 8-byte signature, the 8 bytes of IHDR length and type, its 13 data bytes
    // and its 4-byte CRC. So offsets 16 to 25, which are read below, are all present.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes[24], f.depth);
    EXPECT_EQ(bytes[25], f.colortype);
    std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("tRNS") != std::string::npos, f.trns);

    uint16_t w = 0, h = 0;
    uint8_t* pixels = png_loadfromfile(file, w, h);
    ASSERT_NE(pixels, nullptr) << png_lasterror();
    // Only the low two bytes of each 32-bit IHDR size are compared, because the decoder reports
    // sizes as uint16_t.
    EXPECT_EQ(w, bytes[18] << 8 | bytes[19]);
    EXPECT_EQ(h, bytes[22] << 8 | bytes[23]);
    Bytes ours = topdown(pixels, w, h);
    // The decoder's pixel block belongs to the caller and is released with delete[].
    delete[] pixels;
    Bytes theirs = reference(file);
    ASSERT_EQ(ours.size(), theirs.size());
    size_t diff = 0;
    while (diff < ours.size() && ours[diff] == theirs[diff]) diff++;
    EXPECT_EQ(diff, ours.size()) << "first difference at pixel " << diff / 4 << " channel " << diff % 4;
  }
}

TEST_F(PngTest, MalformedFilesGiveTheirLogLineAndNoPixels) {
  // A filter byte 0 followed by 2 pixels of 3 bytes each, so every row is 7 bytes long.
  Bytes row3 = {0, 10, 20, 30, 40, 50, 60};  // one RGB 8 row of 2 pixels, filter none
  Bytes rows3;
  for (int i = 0; i < 3; i++) rows3.insert(rows3.end(), row3.begin(), row3.end());
  // A valid 2 by 3 RGB file with identical rows. It is the base for the damaged copies and the
  // check decoded after each case.
  Bytes good = build({{"IHDR", ihdr(2, 3, 8, 2)}, {"IDAT", deflate(rows3)}});

  Bytes badsig = good;
  badsig[1] = 'Q';
  // Dropping 20 bytes removes IEND (12 bytes), the IDAT CRC (4 bytes) and the last 4 bytes of the
  // IDAT data.
  Bytes cutidat(good.begin(), good.end() - 20);  // inside the IDAT data
  // 20 bytes are the signature, the IHDR length and type, and only the first 4 of its 13 data
  // bytes.
  Bytes cutheader(good.begin(), good.begin() + 20);
  // 33 bytes are exactly the signature plus a complete IHDR chunk, with nothing after it.
  Bytes afterheader(good.begin(), good.begin() + 33);
  Bytes hugelength = good;
  // Byte 33 is the high byte of the IDAT length, so the length jumps to more than 0x7F000000 while
  // the file stays about 90 bytes long.
  hugelength[33] = 0x7F;  // the IDAT length
  Bytes half = deflate(rows3);
  half.resize(half.size() / 2);
  // A valid zlib header followed by bytes that inflate rejects.
  Bytes garbage = {0x78, 0x9c, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
  Bytes badfilter = rows3;
  // Offset 7 is the filter byte of the second row. PNG defines only the filter types 0 to 4.
  badfilter[7] = 5;
  // 14 bytes are the first two of the three rows, so the stream ends cleanly but one row short.
  Bytes shortrows(rows3.begin(), rows3.begin() + 14);
  run("convert -size 40x30 gradient:red-blue -interlace PNG PNG24:'" + path("interlaced.png") + "'");
  Bytes interlaced = slurp(path("interlaced.png"));
  Bytes header12 = ihdr(2, 3, 8, 2);
  // Dropping the last byte leaves an IHDR of 12 bytes, one short of the 13 the standard fixes.
  header12.pop_back();
  Bytes past = build({{"IHDR", ihdr(2, 3, 8, 2)}, {"tEXt", {'a', 'b'}}}, false);
  // The IHDR chunk ends at offset 33, so byte 36 is the low byte of the tEXt length. It now says
  // 64 bytes while only 2 data bytes and a CRC follow, and there is no IEND.
  past[36] = 0x40;  // the tEXt length

  struct Case {
    const char* name;
    Bytes file;
    std::string line;
  };
  // The size cases probe a side of 16385, a 16384 by 16384 area and a width with its top bit set.
  // The 4000 by 4000 case is expected to pass the size checks and fail only when the three-row
  // stream runs out.
  const Case cases[] = {
      {"empty", {}, "PNG - Invalid header"},
      {"signature", badsig, "PNG - Invalid header"},
      {"signature only", Bytes(good.begin(), good.begin() + 8), "PNG - Header not found"},
      {"first chunk not IHDR", build({{"gAMA", {0, 0, 0, 1}}, {"IHDR", ihdr(2, 3, 8, 2)}}), "PNG - Header not found"},
      {"IHDR cut short", cutheader, "PNG - Invalid header size"},
      {"IHDR of 12 bytes", build({{"IHDR", header12}}), "PNG - Invalid header size"},
      {"compression", build({{"IHDR", ihdr(2, 3, 8, 2, 0, 1)}, {"IDAT", deflate(rows3)}}), "PNG - Invalid compression method"},
      {"interlaced", interlaced, "PNG - Interlace not supported."},
      {"colour type 5", build({{"IHDR", ihdr(2, 3, 8, 5)}, {"IDAT", deflate(rows3)}}), "PNG - Unsupported ColorType"},
      {"palette of 16 bits", build({{"IHDR", ihdr(2, 3, 16, 3)}, {"IDAT", deflate(rows3)}}), "PNG - Unsupported ColorType"},
      {"RGB of 4 bits", build({{"IHDR", ihdr(2, 3, 4, 2)}, {"IDAT", deflate(rows3)}}), "PNG - Unsupported ColorType"},
      {"width 0", build({{"IHDR", ihdr(0, 3, 8, 2)}, {"IDAT", deflate(rows3)}}), "PNG - Invalid image size"},
      {"side too long", build({{"IHDR", ihdr(16385, 1, 8, 2)}, {"IDAT", deflate(rows3)}}), "PNG - Invalid image size"},
      {"too many pixels", build({{"IHDR", ihdr(16384, 16384, 8, 6)}, {"IDAT", deflate(rows3)}}), "PNG - Invalid image size"},
      {"width 2^31", build({{"IHDR", ihdr(0x80000000u, 1, 8, 6)}, {"IDAT", deflate(rows3)}}), "PNG - Invalid image size"},
      {"no IDAT", build({{"IHDR", ihdr(2, 3, 8, 2)}}), "PNG - Image data not found"},
      {"ends after IHDR", afterheader, "PNG - Image data not found"},
      {"truncated in IDAT", cutidat, "PNG - Invalid chunk length"},
      {"IDAT length past the end", hugelength, "PNG - Invalid chunk length"},
      {"chunk length past the end", past, "PNG - Invalid chunk length"},
      {"stream wants more IDAT", build({{"IHDR", ihdr(2, 3, 8, 2)}, {"IDAT", half}, {"tEXt", {'a'}}}), "PNG - IDAT chunk expected"},
      {"more pixels than data can hold", build({{"IHDR", ihdr(4000, 4000, 8, 6)}, {"IDAT", deflate(rows3)}}), "PNG - IDAT chunk expected"},
      {"broken stream", build({{"IHDR", ihdr(2, 3, 8, 2)}, {"IDAT", garbage}}), "PNG - ZLib error: "},
      {"stream ends early", build({{"IHDR", ihdr(2, 3, 8, 2)}, {"IDAT", deflate(shortrows)}}), "PNG - Image data incomplete"},
      {"filter type 5", build({{"IHDR", ihdr(2, 3, 8, 2)}, {"IDAT", deflate(badfilter)}}), "PNG - Unknown filter type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint16_t w = 7, h = 7;
    // An exact-size heap copy, so that a sanitizer build sees any read past the end.
    uint8_t* copy = new uint8_t[c.file.size() + 1];
    std::copy(c.file.begin(), c.file.end(), copy);
    // An empty case passes a null pointer with size 0 instead of the heap copy.
    uint8_t* pixels = png_loadfrommemory(c.file.empty() ? nullptr : copy, (uint32_t)c.file.size(), w, h);
    delete[] copy;
    EXPECT_EQ(pixels, nullptr);
    delete[] pixels;
    // Only the expected prefix is compared, so messages may carry detail after it, such as zlib's
    // own reason.
    EXPECT_EQ(png_lasterror().substr(0, c.line.size()), c.line);
    // The next file starts clean.
    pixels = png_loadfrommemory(good.data(), (uint32_t)good.size(), w, h);
    ASSERT_NE(pixels, nullptr) << png_lasterror();
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 3);
    // The three rows are identical, so the first stored row shows the RGB bytes with alpha 255
    // added, whichever row the block keeps first.
    EXPECT_EQ(Bytes(pixels, pixels + 8), Bytes({10, 20, 30, 255, 40, 50, 60, 255}));
    delete[] pixels;
    EXPECT_EQ(png_lasterror(), "");
  }
}

// RGBA rows of every filter type, unfiltered the plain way the PNG standard writes it down.
Bytes unfilter_rgba(const Bytes& filtered, uint32_t w, uint32_t h) {
  const size_t n = (size_t)w * 4;
  Bytes out((size_t)n * h), zero(n, 0);
  for (uint32_t y = 0; y < h; y++) {
    const uint8_t* in = &filtered[y * (n + 1)];
    uint8_t* row = &out[y * n];
    // For the first row, a row of zeros stands in for the row above.
    const uint8_t* up = y ? &out[(y - 1) * n] : zero.data();
    for (size_t i = 0; i < n; i++) {
      // a is the same channel one pixel to the left, b is the byte above and c is the byte
      // above-left. Any of them outside the picture counts as 0.
      int a = i >= 4 ? row[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0, p = a + b - c;
      int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      // Paeth ties go to a, then to b. For example, a=10, b=20, c=15 gives p=15 with pa=5, pb=5
      // and pc=0, so c wins.
      int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      // pred is indexed by the filter byte, so 0 adds nothing. The average filter rounds down
      // through integer division.
      int pred[5] = {0, a, b, (a + b) / 2, paeth};
      // The cast to uint8_t makes the sum wrap modulo 256, as the standard's arithmetic does.
      row[i] = (uint8_t)(in[1 + i] + pred[in[0]]);
    }
  }
  return out;
}

// Pictures too large to inflate in one call go through stripes, and a stream that runs on past
// the image (which the one-call inflate refuses) still decodes: both agree with the plain way.
TEST_F(PngTest, LargePicturesAndOverlongStreamsDecodeLikeSmallOnes) {
  struct Case {
    const char* name;
    uint32_t w, h;
    size_t extra;  // bytes after the image's rows in the stream
  };
  // The stripes case has 2100*4+1 = 8401 filtered bytes per row over 2048 rows, about 17 MB of
  // inflated data. The overlong case appends 5000 zero bytes after the last row.
  const Case cases[] = {{"one call", 300, 200, 0}, {"stripes", 2100, 2048, 0}, {"overlong stream", 300, 200, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t n = (size_t)c.w * 4;
    Bytes filtered((n + 1) * c.h + c.extra);
    for (uint32_t y = 0; y < c.h; y++) {
      // The filter type cycles from 0 to 4 down the rows, so every filter, Paeth included, is
      // applied in all three cases.
      filtered[y * (n + 1)] = (uint8_t)(y % 5);
      for (size_t i = 0; i < n; i++) filtered[y * (n + 1) + 1 + i] = (uint8_t)((i * 7 + y * 13 + (i * y >> 5)) & 0xFF);
    }
    // The expected pixels come only from the real rows, without the extra bytes.
    Bytes rows(filtered.begin(), filtered.begin() + (long)((n + 1) * c.h));
    // Compression level 1 keeps building the large stream fast.
    Bytes file = build({{"IHDR", ihdr(c.w, c.h, 8, 6)}, {"IDAT", deflate(filtered, 1)}});
    uint16_t w = 0, h = 0;
    uint8_t* pixels = png_loadfrommemory(file.data(), (uint32_t)file.size(), w, h);
    ASSERT_NE(pixels, nullptr) << png_lasterror();
    ASSERT_EQ(w, c.w);
    ASSERT_EQ(h, c.h);
    Bytes ours = topdown(pixels, w, h);
    delete[] pixels;
    // EXPECT_TRUE on == is used so that a failure does not print millions of bytes.
    EXPECT_TRUE(ours == unfilter_rgba(rows, c.w, c.h));
  }
}

// A palette index beyond the palette reads opaque black, not memory past the palette.
TEST_F(PngTest, PaletteIndexBeyondPaletteIsOpaqueBlack) {
  // Each row is filter byte 0 and then three indices: 0, 1, 200 on the first and 1, 0, 200 on the
  // second.
  Bytes rows = {0, 0, 1, 200, 0, 1, 0, 200};  // 3x2, 8-bit indices
  // The palette has two entries, red and blue. The one-byte tRNS gives alpha 128 to entry 0 only,
  // so entry 1 stays opaque.
  Bytes file = build({{"IHDR", ihdr(3, 2, 8, 3)}, {"PLTE", {255, 0, 0, 0, 0, 255}}, {"tRNS", {128}}, {"IDAT", deflate(rows)}});
  uint16_t w, h;
  uint8_t* pixels = png_loadfrommemory(file.data(), (uint32_t)file.size(), w, h);
  ASSERT_NE(pixels, nullptr) << png_lasterror();
  Bytes top = topdown(pixels, w, h);
  delete[] pixels;
  // The first 12 bytes are the top row: entry 0 as half-transparent red, entry 1 as opaque blue,
  // and index 200 as opaque black.
  EXPECT_EQ(Bytes(top.begin(), top.begin() + 12), Bytes({255, 0, 0, 128, 0, 0, 255, 255, 0, 0, 0, 255}));
}

TEST_F(PngTest, JpegRoundTripKeepsSizeAndColours) {
  std::string source = path("src.png"), colour = path("colour.jpg"), grey = path("grey.jpg");
  run("convert -size 37x23 gradient:orange-teal PNG24:'" + source + "'");
  run("convert '" + source + "' -quality 95 '" + colour + "'");
  run("convert '" + source + "' -colorspace gray -quality 95 '" + grey + "'");
  // The lossless PNG source decoded by ImageMagick is the target that the colour JPEG is measured
  // against.
  Bytes want = reference(source);
  for (const std::string& file : {colour, grey}) {
    SCOPED_TRACE(file);
    uint16_t w = 0, h = 0;
    uint8_t* pixels = jpeg_loadfromfile(file, w, h);
    ASSERT_NE(pixels, nullptr) << jpeg_lasterror();
    EXPECT_EQ(w, 37);
    EXPECT_EQ(h, 23);
    Bytes got = topdown(pixels, w, h);
    delete[] pixels;
    double error = 0;
    for (size_t i = 0; i < got.size(); i += 4) {
      EXPECT_EQ(got[i + 3], 255);
      if (file == grey) {
        // The grey file only has to come back with three equal channels, so it adds nothing to the
        // error sum.
        EXPECT_TRUE(got[i] == got[i + 1] && got[i + 1] == got[i + 2]);
        continue;
      }
      for (int c = 0; c < 3; c++) error += std::abs(got[i + c] - want[i + c]);
    }
    // Mean absolute error over the 37*23*3 = 2553 colour samples, out of 255 levels per sample.
    EXPECT_LT(error / (37 * 23 * 3), 3.0);
  }
  // A corrupt file is refused with libjpeg's reason instead of ending the program.
  Bytes bytes = slurp(colour);
  uint16_t w, h;
  // Only the first 20 bytes of a real JPEG are passed, so the data ends inside the headers.
  EXPECT_EQ(jpeg_loadfrommemory(bytes.data(), 20, w, h), nullptr);
  EXPECT_EQ(jpeg_lasterror().substr(0, 7), "JPEG - ");
  Bytes notjpeg = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
  EXPECT_EQ(jpeg_loadfrommemory(notjpeg.data(), (uint32_t)notjpeg.size(), w, h), nullptr);
  EXPECT_NE(jpeg_lasterror().find("Not a JPEG file"), std::string::npos) << jpeg_lasterror();
}

}  // namespace
