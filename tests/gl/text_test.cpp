// Text on a real device: the fixture font (see font_fixture.h) loaded from a font info file with
// its page picture found by name, drawn in colour and at scale 2, cut by TEXTF_LENGTH, and joined
// into the 2D batch.
#include <gtest/gtest.h>

#include "engine/media/text.h"
#include "gl/draw2d_fixture.h"
#include "unit/font_fixture.h"

namespace {

using gl2d::Shot;

constexpr uint32_t kBlack = 0x000000;

// The fixture font from a file whose one page is a white 4x4 picture ("-page0.tst" beside it).
zglTFont* load_font(const std::string& name, bool with_page) {
  std::string path = gl2d::write_file(name + ".zfi", fixture::bytes());
  if (with_page) gl2d::write_tst(name + "-page0.tst", 4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF));
  return font_loadfromfile(path);
}

}  // namespace

TEST(TextGl, GlyphBoxesInColourAndAtScaleTwo) {
  Shot one, two;
  zglTTexture* page = nullptr;
  gl2d::run([&] {
    zglTFont* font = load_font("textgl_a", true);
    ASSERT_NE(font, nullptr);
    page = font->pages[0];
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page, zerotexture);
    gl2d::frame();
    text_drawex(font, 100, 100, 1, 0, "a?w", 255, 0xFF0000);
    one = gl2d::grab();
    gl2d::frame();
    text_drawex(font, 100, 100, 2, 0, "a\na", 255, 0x00FF00);
    two = gl2d::grab();
    EXPECT_EQ(textscale, 1);  // drawex restores the defaults
    EXPECT_EQ(textrgba[1], 255);
  });
  // 'a' at (100, 100): box with padding x 99..104, y 101..108; 'w' follows at pen 105: x 104..113.
  EXPECT_EQ(one.at(99, 101), 0xFF0000u);
  EXPECT_EQ(one.at(104, 108), 0xFF0000u);
  EXPECT_EQ(one.at(113, 104), 0xFF0000u);
  EXPECT_EQ(one.at(98, 104), kBlack);
  EXPECT_EQ(one.at(114, 104), kBlack);
  EXPECT_EQ(one.at(102, 100), kBlack);
  EXPECT_EQ(one.at(102, 109), kBlack);
  // Scale 2: box x 98..109, y 102..117; the line feed moves down 20 pixels.
  EXPECT_EQ(two.at(98, 102), 0x00FF00u);
  EXPECT_EQ(two.at(109, 117), 0x00FF00u);
  EXPECT_EQ(two.at(110, 110), kBlack);
  EXPECT_EQ(two.at(104, 101), kBlack);
  EXPECT_EQ(two.at(104, 122), 0x00FF00u);
  EXPECT_EQ(two.at(104, 137), 0x00FF00u);
  EXPECT_EQ(two.at(104, 138), kBlack);
}

TEST(TextGl, LengthCutsTheRectangleTextAndMissingPagesDrawNothing) {
  Shot cut, nopage;
  zglTPoint2D last{-1, -1};
  gl2d::run([&] {
    zglTFont* font = load_font("textgl_b", true);
    ASSERT_NE(font, nullptr);
    gl2d::frame();
    textfx_setlength(4, &last, nullptr);
    text_drawinrect(font, {200, 200, 100, 100}, "aa aa", TEXTF_LENGTH);
    cut = gl2d::grab();

    zglTFont* bare = load_font("textgl_c", false);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->pages[0], nullptr);
    gl2d::frame();
    text_draw(bare, 100, 100, "aaaa");
    nopage = gl2d::grab();
  });
  // Words at x 201 and 211 (line y 201); 4 characters: "aa", the space and the next 'a' (pen 214).
  EXPECT_EQ(last.x, 214);
  EXPECT_EQ(cut.at(203, 204), 0xFFFFFFu);
  EXPECT_EQ(cut.at(215, 204), 0xFFFFFFu);
  EXPECT_EQ(cut.at(220, 204), kBlack);  // the last 'a' (x 218..223) was not drawn
  EXPECT_EQ(cut.at(223, 204), kBlack);
  for (int x = 95; x < 130; x++) ASSERT_EQ(nopage.at(x, 104), kBlack) << x;
}

TEST(TextGl, TextJoinsTheBatch) {
  uint32_t batched = 0, single = 0;
  gl2d::run([&] {
    zglTFont* font = load_font("textgl_d", true);
    ASSERT_NE(font, nullptr);
    gl2d::frame();
    batch2d_begin();
    rd_primitive_count(true);
    text_draw(font, 10, 10, "abc");
    ssprite2d_draw(font->pages[0], 50, 50, 8, 8, 0, 255, FXF_BLEND);
    text_drawinrect(font, {10, 100, 200, 100}, "ab cd ef");
    batch2d_end();
    batched = rd_primitive_count();

    rd_primitive_count(true);
    text_draw(font, 10, 10, "abc\nde");
    single = rd_primitive_count();
  });
  EXPECT_EQ(batched, 1u);  // same page, blended: one primitive for all of it
  EXPECT_EQ(single, 1u);   // outside a batch: one primitive per call and page
}
