// The font info reader (valid, truncated and hostile bytes), the font list and the character
// decoders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/app.h"
#include "engine/media/font.h"
#include "unit/font_fixture.h"

namespace {

// Reads a font from bytes in memory under the name "test.zfi", so no page pictures can be found.
zglTFont* load(const std::string& bytes) {
  return font_loadfrommemory((const uint8_t*)bytes.data(), bytes.size(), "test.zfi");
}

// Number of lines the code under test writes to the log (standard error).
template <typename F>
int log_lines(F&& f, std::string* text = nullptr) {
  // Captures standard error while f runs, hands the text back if asked, and counts its newlines as
  // log lines.
  testing::internal::CaptureStderr();
  f();
  std::string out = testing::internal::GetCapturedStderr();
  if (text) *text = out;
  return (int)std::count(out.begin(), out.end(), '\n');
}

}  // namespace

TEST(FontReader, FixtureLoadsEveryField) {
  // Comparing against the count taken before keeps the test valid whatever fonts earlier tests
  // left in the list.
  uint32_t before = font_count();
  zglTFont* font = load(fixture::bytes());
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font_count(), before + 1);
  EXPECT_EQ(font->count.pages, 1);
  EXPECT_EQ(font->count.chars, fixture::glyphs().size());
  EXPECT_EQ(font->maxheight, 10);
  EXPECT_EQ(font->maxshifty, 2);
  EXPECT_EQ(font->padding[0], 1);
  EXPECT_EQ(font->padding[3], 1);
  ASSERT_EQ(font->pages.size(), 1u);
  EXPECT_EQ(font->pages[0], nullptr);  // from memory: no page pictures

  const zglTCharDesc* w = font->chardesc['w'];
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->width, 8);
  EXPECT_EQ(w->height, 6);
  EXPECT_EQ(w->shiftp, 9);
  // Follows the fixture's texture corners (0,1) (1,1) (1,0) (0,0): corner 0 has y 1 and corner 2
  // has x 1.
  EXPECT_FLOAT_EQ(w->texcoords[0].y, 1);
  EXPECT_FLOAT_EQ(w->texcoords[2].x, 1);
  ASSERT_NE(font->chardesc[0x416], nullptr);
  EXPECT_EQ(font->chardesc[0x416]->shiftp, 8);
  EXPECT_EQ(font->chardesc['?'], nullptr);
  EXPECT_EQ(font->chardesc['\n'], nullptr);

  font_del(font);
  // font_del takes the pointer by reference and clears it, and it also removes the font from the
  // list.
  EXPECT_EQ(font, nullptr);
  EXPECT_EQ(font_count(), before);
}

TEST(FontReader, LargeCodesSkippedLaterDuplicatesWinTrailingBytesIgnored) {
  // The header declares no pages and four records, and stray bytes follow the last record.
  std::string s = fixture::header(0, 4, 12, 0, {0, 0, 0, 0});
  // 0xFFFF is the highest code stored. The check at slot 0 shows that 0x10000 is skipped rather
  // than wrapped to 0x10000 & 0xFFFF = 0.
  s += fixture::record({0x10000, 0, 1, 1, 0, 0, 1});  // cannot be stored
  s += fixture::record({0xFFFF, 0, 1, 1, 0, 0, 2});
  s += fixture::record({'x', 0, 1, 1, 0, 0, 3});
  // The second record for 'x' replaces the first, so shiftp ends up as 4, not 3.
  s += fixture::record({'x', 0, 1, 1, 0, 0, 4});
  s += "trailing bytes";
  zglTFont* font = load(s);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->pages.size(), 0u);
  ASSERT_NE(font->chardesc[0xFFFF], nullptr);
  EXPECT_EQ(font->chardesc[0xFFFF]->shiftp, 2);
  EXPECT_EQ(font->chardesc[0], nullptr);  // 0x10000 is not folded into slot 0
  ASSERT_NE(font->chardesc['x'], nullptr);
  EXPECT_EQ(font->chardesc['x']->shiftp, 4);
  font_del(font);
}

// Each bad input must give exactly one log line, a null result and an unchanged font count, so no
// partly built font stays in the list.
TEST(FontReader, BadBytesGiveOneLogLineAndNull) {
  std::string good = fixture::bytes();
  std::string bad_magic = good;
  bad_magic[0] = 'X';
  std::string many_pages = fixture::header(257, 0, 10, 0, {0, 0, 0, 0});
  // Line height 1 << 20 = 1048576 is rejected.
  std::string tall = fixture::header(1, 0, 1 << 20, 0, {0, 0, 0, 0});
  // The first record is valid and the second has shifty -1048576. Rejection happens partway
  // through the records and must still leave nothing behind.
  std::string wild_glyph = fixture::header(1, 2, 10, 0, {0, 0, 0, 0}) + fixture::record({'a', 0, 1, 1, 0, 0, 5}) +
                           fixture::record({'b', 0, 1, 1, 0, -(1 << 20), 5});
  // The header declares 65535 records but only one follows.
  std::string huge_count = fixture::header(1, 65535, 10, 0, {0, 0, 0, 0}) + fixture::record({'a', 0, 1, 1, 0, 0, 5});
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"magic cut", "ZGL_FONT_INF"},
      {"wrong magic", bad_magic},
      {"header cut", good.substr(0, 20)},
      {"last record cut", good.substr(0, good.size() - 1)},
      {"record missing", good.substr(0, good.size() - 52)},
      {"too many pages", many_pages},
      {"line height out of range", tall},
      {"glyph offset out of range", wild_glyph},
      {"count beyond the bytes", huge_count},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t before = font_count();
    zglTFont* font = nullptr;
    // Every case, from empty input to a bad record, must produce exactly one log line.
    EXPECT_EQ(log_lines([&] { font = load(c.bytes); }), 1);
    EXPECT_EQ(font, nullptr);
    EXPECT_EQ(font_count(), before);
  }
}

TEST(FontReader, FilesMissingForeignAndWithoutPages) {
  namespace fs = std::filesystem;
  // A per-process folder keeps parallel test processes from sharing these files.
  fs::path dir = fs::temp_directory_path() / ("ghostlight_font_" + std::to_string(getpid()));
  fs::create_directories(dir);
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  };

  std::string missing = (dir / "none.zfi").string();
  std::string text;
  zglTFont* font = nullptr;
  EXPECT_EQ(log_lines([&] { font = font_loadfromfile(missing); }, &text), 1);
  EXPECT_EQ(font, nullptr);
  // The message quotes the path of the missing file.
  EXPECT_NE(text.find("Cannot read \"" + missing + "\""), std::string::npos) << text;

  std::string foreign = write("foreign.zfi", "\x89PNG\r\n\x1a\n not a font at all");
  EXPECT_EQ(log_lines([&] { font = font_loadfromfile(foreign); }, &text), 1);
  EXPECT_EQ(font, nullptr);
  // A readable file with the wrong magic gets its own message naming the file.
  EXPECT_NE(text.find(foreign + " - it's not a font info file"), std::string::npos) << text;

  // No page pictures beside the file: the font loads, its page stays empty (and draws nothing).
  font = font_loadfromfile(write("plain.zfi", fixture::bytes()));
  ASSERT_NE(font, nullptr);
  ASSERT_EQ(font->pages.size(), 1u);
  EXPECT_EQ(font->pages[0], nullptr);
  font_del(font);
  fs::remove_all(dir);
}

// The content generator writes the game's fonts independently of this reader: every generated
// font must load, keep its glyphs on its pages and map them inside the page picture.
TEST(FontReader, GeneratedGameFontsLoad) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(TEST_DATA_DIR) / "fonts";
  // Without generated data there is nothing to check, so the test is skipped instead of failing.
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no generated data in " << dir;
  int fonts = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".zfi") continue;
    SCOPED_TRACE(entry.path().string());
    fonts++;
    zglTFont* font = font_loadfromfile(entry.path().string());
    ASSERT_NE(font, nullptr);
    EXPECT_GE(font->count.pages, 1);
    EXPECT_GT(font->maxheight, 0);
    EXPECT_NE(font->chardesc['0'], nullptr);
    int glyphs = 0;
    // Every stored glyph must sit on an existing page with texture coordinates inside 0..1. The
    // number of non-null slots must equal count.chars.
    for (const zglTCharDesc* d : font->chardesc) {
      if (!d) continue;
      glyphs++;
      EXPECT_LT(d->page, font->count.pages);
      for (const zglTPoint2D& t : d->texcoords) {
        EXPECT_TRUE(t.x >= 0 && t.x <= 1 && t.y >= 0 && t.y <= 1) << t.x << ", " << t.y;
      }
    }
    EXPECT_EQ(glyphs, font->count.chars);
    font_del(font);
  }
  EXPECT_GT(fonts, 0);
}

TEST(FontList, FreeAllEmptiesTheListAndHooksReportIt) {
  // font_init puts font_count and font_freeall into the app hooks and makes managerFont the
  // manager that zgl_get reports.
  font_init();
  ASSERT_EQ(app_hooks.font_count, &font_count);
  ASSERT_EQ(app_hooks.font_freeall, &font_freeall);
  EXPECT_EQ((void*)zgl_get(ZGL_FONT_MANAGER), (void*)&managerFont);
  // An empty font from font_add plus the loaded one makes at least two entries to free.
  font_add();
  load(fixture::bytes());
  EXPECT_GE(font_count(), 2u);
  app_hooks.font_freeall();
  EXPECT_EQ(font_count(), 0u);
  // After freeing, the list head links to nothing.
  EXPECT_EQ(managerFont.first.next, nullptr);
}

// Lead bytes up to 0xFC start sequences of up to six bytes (0x200000, 0x4000000). A stray
// continuation byte, 0xFE or 0xFF gives 0 and advances one byte. A cut sequence gives 0 with next
// at the byte where decoding stopped, so "\xC3A" leaves 'A' to be read next.
TEST(FontDecoders, Utf8) {
  struct Case {
    std::string text;
    uint32_t code;
    size_t next;
  } cases[] = {
      {"a", 'a', 1},
      {"\xC3\xA9", 0xE9, 2},
      {"\xD0\x96", 0x416, 2},
      {"\xE2\x82\xAC", 0x20AC, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xF8\x88\x80\x80\x80", 0x200000, 5},
      {"\xFC\x84\x80\x80\x80\x80", 0x4000000, 6},
      {"\x80", 0, 1},                // stray continuation byte
      {"\xFE", 0, 1},
      {"\xFF", 0, 1},
      {"\xC3", 0, 1},                // cut by the end of the text
      {"\xE2\x82", 0, 2},
      {"\xC3" "A", 0, 1},            // cut by a byte that is not a continuation: 'A' stays
  };
  for (const Case& c : cases) {
    // A start value of 99 shows that next is always written, including for bad input.
    size_t next = 99;
    EXPECT_EQ(font_getutf8id(c.text, 0, next), c.code) << testing::PrintToString(c.text);
    EXPECT_EQ(next, c.next) << testing::PrintToString(c.text);
  }
  size_t next;
  // Decoding from offset 1 reads the two-byte Zhe at bytes 1..2, so next is 3.
  EXPECT_EQ(font_getutf8id("x\xD0\x96y", 1, next), 0x416u);
  EXPECT_EQ(next, 3u);
}

TEST(FontDecoders, Cp1251AndTheSwitch) {
  struct Case {
    uint8_t byte;
    uint32_t code;
  } cases[] = {{'A', 'A'}, {0x80, 0x402}, {0x88, 0x20AC}, {0x98, 0x203A}, {0xA8, 0x401},
               {0xB9, 0x2116}, {0xC0, 0x410}, {0xFF, 0x44F}};
  // Windows-1251 always uses one byte. Bytes below 0x80 keep their value, and 0xC0..0xFF map to
  // 0x410..0x44F (0xFF gives 0x44F).
  for (const Case& c : cases) {
    size_t next;
    EXPECT_EQ(font_getcp1251id(std::string(1, (char)c.byte), 0, next), c.code) << (int)c.byte;
    EXPECT_EQ(next, 1u);
  }

  // app_flags is global, so it is saved here and restored at the end to keep other tests
  // unaffected.
  uint32_t saved = app_flags;
  size_t next;
  app_flags |= FLAG_UTF8;
  EXPECT_EQ(font_getcid("\xC3\xA9", 0, next), 0xE9u);
  EXPECT_EQ(next, 2u);
  app_flags &= ~FLAG_UTF8;
  // Without FLAG_UTF8, byte 0xC3 is decoded as Windows-1251, giving 0x413 and advancing one byte.
  EXPECT_EQ(font_getcid("\xC3\xA9", 0, next), 0x413u);
  EXPECT_EQ(next, 1u);
  app_flags = saved;
}
