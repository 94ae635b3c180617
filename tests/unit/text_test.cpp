// Text measuring and layout on the hand-made fixture font (see font_fixture.h), without a device:
// widths, glyph placement and alignment of one line, scale, the TEXTF_LENGTH budget and the last
// drawn position, and the word and line layout of a rectangle.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "engine/core/app.h"
#include "engine/media/text.h"
#include "unit/font_fixture.h"

namespace {

struct Word {
  std::string str;
  int x, y, w;
  bool operator==(const Word& o) const { return std::tie(str, x, y, w) == std::tie(o.str, o.x, o.y, o.w); }
};
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const Word& w) {
  return os << "{\"" << w.str << "\", " << w.x << ", " << w.y << ", " << w.w << "}";
}

class TextLayout : public testing::Test {
 protected:
  void SetUp() override {
    saved_flags = app_flags;
    app_flags |= FLAG_UTF8;
    std::string bytes = fixture::bytes();
    font = font_loadfrommemory((const uint8_t*)bytes.data(), bytes.size(), "fixture");
    ASSERT_NE(font, nullptr);
    textscale = 1;
    textstep = 0;
    textfx_setlength(0, nullptr, nullptr);
  }
  void TearDown() override {
    font_del(font);
    app_flags = saved_flags;
    textscale = 1;
    textstep = 0;
    textfx_setlength(0, nullptr, nullptr);
  }

  std::vector<zglTTextGlyph> line(float x, float y, const std::string& text, uint32_t flags = 0) {
    std::vector<zglTTextGlyph> out;
    text_layout(font, x, y, text, flags, out);
    return out;
  }
  std::vector<Word> rect(const zglTRect& r, const std::string& text, uint32_t flags = 0,
                         std::vector<zglTTextGlyph>* glyphs = nullptr) {
    std::vector<zglTTextGlyph> out;
    text_layoutinrect(font, r, text, flags, out);
    if (glyphs) *glyphs = out;
    std::vector<Word> words;
    for (int i = 0; i < textwordscount; i++) words.push_back({textwords[i].str, textwords[i].x, textwords[i].y, textwords[i].w});
    return words;
  }

  zglTFont* font = nullptr;
  uint32_t saved_flags = 0;
};

}  // namespace

TEST_F(TextLayout, WidthIsTheWidestLineWithStepAfterEveryCharacter) {
  struct Case {
    std::string text;
    float step, width;
  } cases[] = {
      {"aw", 2, 5 + 2 + 9 + 2},
      {"abc\nde\nfghij", 0, 25},
      {"abcdefgh\nab", 0, 40},
      {"a?a", 0, 10},  // a character without glyph adds nothing, not even the step
      {"a?", 1, 6},
      {"\xC3\xA9 \xD0\x96", 0, 7 + 3 + 8},
      {"", 3, 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(text_getwidth(font, c.text, c.step), c.width) << c.text;
  EXPECT_FLOAT_EQ(text_getwidth(nullptr, "abc", 0), 0);
}

TEST_F(TextLayout, GlyphBoxesPaddingPenAndLineFeeds) {
  // Box 4x6, padding 1, line height 10, maxshifty 2: text at y = 50 has its line reference at 48.
  auto g = line(100, 50, "a?b\nw");
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].code, 'a');
  EXPECT_FLOAT_EQ(g[0].left, 99);
  EXPECT_FLOAT_EQ(g[0].right, 105);
  EXPECT_FLOAT_EQ(g[0].top, 51);
  EXPECT_FLOAT_EQ(g[0].bottom, 59);
  EXPECT_FLOAT_EQ(g[1].left, 104);  // '?' neither drew nor advanced
  EXPECT_FLOAT_EQ(g[2].left, 99);   // after the line feed: line start, one line lower
  EXPECT_FLOAT_EQ(g[2].right, 109);
  EXPECT_FLOAT_EQ(g[2].top, 61);
  EXPECT_EQ(g[0].texture, nullptr);  // page without picture

  textstep = 1.5f;
  EXPECT_FLOAT_EQ(line(100, 50, "ab")[1].left, 105.5f);
}

TEST_F(TextLayout, LineAlignment) {
  struct Case {
    std::string text;
    uint32_t flags;
    float left, top;
  } cases[] = {
      {"ab", 0, 99, 51},
      {"ab", TEXTF_CENTER, 94, 51},                  // width 10: 5 to the left
      {"abc", TEXTF_CENTER, 91, 51},                 // width 15: round(7.5) = 8
      {"ab\nabcd", TEXTF_CENTER, 89, 51},            // the widest line decides
      {"ab", TEXTF_RIGHT, 89, 51},
      {"ab", TEXTF_VCENTER, 99, 46},                 // half the line height up
      {"ab", TEXTF_BOTTOM, 99, 41},
      {"ab", TEXTF_RIGHT | TEXTF_BOTTOM, 89, 41},
  };
  for (const Case& c : cases) {
    auto g = line(100, 50, c.text, c.flags);
    ASSERT_FALSE(g.empty());
    EXPECT_FLOAT_EQ(g[0].left, c.left) << c.text << " " << c.flags;
    EXPECT_FLOAT_EQ(g[0].top, c.top) << c.text << " " << c.flags;
  }
}

TEST_F(TextLayout, ScaleTwoDoublesBoxesPaddingAdvanceAndLineFeeds) {
  for (uint32_t flags : {0u, (uint32_t)TEXTF_CENTER, (uint32_t)(TEXTF_RIGHT | TEXTF_VCENTER)}) {
    textstep = 1;
    textscale = 1;
    auto one = line(0, 0, "a w\nb\xD0\x96", flags);
    textscale = 2;
    auto two = line(0, 0, "a w\nb\xD0\x96", flags);
    ASSERT_EQ(one.size(), two.size());
    for (size_t i = 0; i < one.size(); i++) {
      SCOPED_TRACE(testing::Message() << "flags " << flags << " glyph " << i);
      EXPECT_FLOAT_EQ(two[i].left, 2 * one[i].left);
      EXPECT_FLOAT_EQ(two[i].right, 2 * one[i].right);
      EXPECT_FLOAT_EQ(two[i].top, 2 * one[i].top);
      EXPECT_FLOAT_EQ(two[i].bottom, 2 * one[i].bottom);
    }
  }
}

TEST_F(TextLayout, LengthBudgetCountsEveryCharacterAndReportsTheLastGlyph) {
  zglTPoint2D last{-7, -7};
  zglTCharDesc desc;

  // "a?bc", 3 characters: 'a', '?' (no glyph, still counted) and 'b'.
  textfx_setlength(3, &last, &desc);
  auto g = line(0, 0, "a?bc", TEXTF_LENGTH);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[1].code, 'b');
  EXPECT_FLOAT_EQ(last.x, 5);  // b's box left without padding
  EXPECT_FLOAT_EQ(last.y, 2);  // box top without padding: -2 + (10 - 6)
  EXPECT_EQ(desc.shiftp, 5);
  EXPECT_EQ(desc.width, 4);

  // The whole text within the budget: the last glyph is still reported.
  textfx_setlength(99, &last, &desc);
  EXPECT_EQ(line(0, 0, "aw", TEXTF_LENGTH).size(), 2u);
  EXPECT_FLOAT_EQ(last.x, 5);
  EXPECT_EQ(desc.shiftp, 9);

  // Budget 0: nothing drawn, the outputs stay as they were.
  last = {-7, -7};
  textfx_setlength(0, &last, nullptr);
  EXPECT_TRUE(line(0, 0, "abc", TEXTF_LENGTH).empty());
  EXPECT_FLOAT_EQ(last.x, -7);

  // Without the flag the budget is ignored and nothing is reported.
  textfx_setlength(1, &last, nullptr);
  EXPECT_EQ(line(0, 0, "abc").size(), 3u);
  EXPECT_FLOAT_EQ(last.x, -7);

  // Scaled: the reported corner scales with the box.
  textscale = 2;
  textfx_setlength(2, &last, nullptr);
  line(0, 0, "abc", TEXTF_LENGTH);
  EXPECT_FLOAT_EQ(last.x, 10);
  EXPECT_FLOAT_EQ(last.y, 4);
}

TEST_F(TextLayout, RectWrapsWordsCarryingTheirSpace) {
  // Usable width 28: "aa" (10) + " aa" (13) fit, the third word goes down without its space.
  EXPECT_EQ(rect({0, 0, 30, 100}, "aa aa aa"),
            (std::vector<Word>{{"aa", 1, 1, 10}, {" aa", 11, 1, 13}, {"aa", 1, 11, 10}}));
  // Runs of spaces stay with the following word; the rectangle's position rounds.
  EXPECT_EQ(rect({10.4f, 20.6f, 100, 100}, "aa   aa"),
            (std::vector<Word>{{"aa", 11, 22, 10}, {"   aa", 21, 22, 19}}));
  // A word wider than the rectangle keeps a line of its own and overflows.
  EXPECT_EQ(rect({0, 0, 30, 100}, "aa aaaaaaaaaa aa"),
            (std::vector<Word>{{"aa", 1, 1, 10}, {"aaaaaaaaaa", 1, 11, 50}, {"aa", 1, 21, 10}}));
  EXPECT_EQ(rect({0, 0, 30, 100}, "wwwwwwww"), (std::vector<Word>{{"wwwwwwww", 1, 1, 72}}));
}

TEST_F(TextLayout, RectLineFeedsAndBlankLines) {
  EXPECT_EQ(rect({0, 0, 100, 100}, "aa\n\naa"), (std::vector<Word>{{"aa", 1, 1, 10}, {"aa", 1, 21, 10}}));
  EXPECT_EQ(rect({0, 0, 100, 100}, "aa \n aa"), (std::vector<Word>{{"aa", 1, 1, 10}, {" aa", 1, 11, 13}}));
  EXPECT_TRUE(rect({0, 0, 100, 100}, "\n\n").empty());
  EXPECT_TRUE(rect({0, 0, 100, 100}, "").empty());
  EXPECT_TRUE(rect({0, 0, 100, 100}, " ").size() == 1);
}

TEST_F(TextLayout, RectHorizontalAlignment) {
  struct Case {
    const char* text;
    uint32_t flags;
    std::vector<Word> words;
  } cases[] = {
      // Right edge 29. Justified: the gap of 7 is spread one pixel per gap per round, the last word
      // takes the rest; the paragraph's last line stays left.
      {"a a a a", TEXTF_JUSTIFY, {{"a", 1, 1, 5}, {" a", 9, 1, 8}, {" a", 21, 1, 8}, {"a", 1, 11, 5}}},
      {"aa aa aa", TEXTF_JUSTIFY, {{"aa", 1, 1, 10}, {" aa", 16, 1, 13}, {"aa", 1, 11, 10}}},
      // A line ended by a line feed is not justified.
      {"a a\na a", TEXTF_JUSTIFY, {{"a", 1, 1, 5}, {" a", 6, 1, 8}, {"a", 1, 11, 5}, {" a", 6, 11, 8}}},
      // Justified and centred: the last line is centred.
      {"a a a a", TEXTF_JUSTIFY | TEXTF_CENTER, {{"a", 1, 1, 5}, {" a", 9, 1, 8}, {" a", 21, 1, 8}, {"a", 12, 11, 5}}},
      {"aa", TEXTF_CENTER, {{"aa", 10, 1, 10}}},
      {"aaa", TEXTF_CENTER, {{"aaa", 7, 1, 15}}},  // gap 13: 6 to the right
      {"aa aa aa", TEXTF_CENTER, {{"aa", 3, 1, 10}, {" aa", 13, 1, 13}, {"aa", 10, 11, 10}}},
      {"aa", TEXTF_RIGHT, {{"aa", 19, 1, 10}}},
      {"aa aa aa", TEXTF_RIGHT, {{"aa", 6, 1, 10}, {" aa", 16, 1, 13}, {"aa", 19, 11, 10}}},
  };
  for (const Case& c : cases) EXPECT_EQ(rect({0, 0, 30, 100}, c.text, c.flags), c.words) << c.text << " " << c.flags;
  // A gap that is a whole number of rounds (6 over 2 gaps): the rounds stop while the gap still
  // equals the number of gaps, and the last word takes those 2 pixels.
  EXPECT_EQ(rect({0, 0, 29, 100}, "a a a a", TEXTF_JUSTIFY),
            (std::vector<Word>{{"a", 1, 1, 5}, {" a", 8, 1, 8}, {" a", 20, 1, 8}, {"a", 1, 11, 5}}));
}

TEST_F(TextLayout, RectVerticalAlignmentAndHeightLimit) {
  // Bottom edge 39; one line of height 10 starting at 1 leaves 28 below it.
  EXPECT_EQ(rect({0, 0, 30, 40}, "aa", TEXTF_VCENTER), (std::vector<Word>{{"aa", 1, 15, 10}}));
  EXPECT_EQ(rect({0, 0, 30, 40}, "aa", TEXTF_BOTTOM), (std::vector<Word>{{"aa", 1, 29, 10}}));
  EXPECT_EQ(rect({0, 0, 30, 40}, "aa aa aa", TEXTF_BOTTOM),
            (std::vector<Word>{{"aa", 1, 19, 10}, {" aa", 11, 19, 13}, {"aa", 1, 29, 10}}));
  // Lower than two line heights: only the first line; exactly two: two lines.
  EXPECT_EQ(rect({0, 0, 30, 19}, "aa aa aa aa aa").size(), 2u);
  EXPECT_EQ(rect({0, 0, 30, 20}, "aa aa aa aa aa").size(), 4u);
  EXPECT_EQ(rect({0, 0, 30, 5}, "aa aa aa").size(), 2u);
}

TEST_F(TextLayout, RectLengthBudgetIsSharedAndEndsAtTheLastDrawnCharacter) {
  struct Case {
    int budget;
    size_t glyphs;
    zglTPoint2D last;
  } cases[] = {
      {0, 0, {-7, -7}},  // nothing drawn, position untouched
      {2, 2, {6, 3}},    // exactly the first word: its last 'a'
      {3, 3, {11, 9}},   // the second word's space
      {4, 4, {14, 3}},   // the second word's first 'a'
      {6, 6, {1, 13}},   // across the line break: the third word's first 'a'
      {99, 7, {6, 13}},  // everything: the very last character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.budget);
    zglTPoint2D last{-7, -7};
    textfx_setlength(c.budget, &last, nullptr);
    std::vector<zglTTextGlyph> g;
    rect({0, 0, 30, 100}, "aa aa aa", TEXTF_LENGTH, &g);
    EXPECT_EQ(g.size(), c.glyphs);
    EXPECT_FLOAT_EQ(last.x, c.last.x);
    EXPECT_FLOAT_EQ(last.y, c.last.y);
    EXPECT_EQ(textlength, c.budget);  // the caller's budget is kept for the next frame
  }
}

TEST_F(TextLayout, RectAtScaleTwo) {
  textscale = 2;
  std::vector<zglTTextGlyph> g;
  EXPECT_EQ(rect({0, 0, 60, 100}, "aa aa aa", 0, &g),
            (std::vector<Word>{{"aa", 1, 1, 20}, {" aa", 21, 1, 26}, {"aa", 1, 21, 20}}));
  ASSERT_EQ(g.size(), 7u);
  EXPECT_FLOAT_EQ(g[0].left, -1);    // 1 + (0 - 1) * 2
  EXPECT_FLOAT_EQ(g[0].top, 3);      // 1 - 2 * 2 + (10 - 6 - 1) * 2
  EXPECT_FLOAT_EQ(g[0].bottom, 19);  // 1 - 4 + (10 + 1) * 2
  EXPECT_FLOAT_EQ(g[1].left, 9);
  EXPECT_FLOAT_EQ(g[3].left, 25);  // second word: x 21, after its space (6), padding -2
  EXPECT_FLOAT_EQ(g[5].top, 23);   // second line
}
