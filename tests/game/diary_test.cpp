// The diary in the running game: a new page writes itself with the pen following the text, a
// click in the book shows it whole, turning is refused while writing, arrows stop at the ends,
// clicks outside the book close it except during the outro, text colours by author.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/utils.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/shell/diary.h"
#include "game/shell/game.h"
#include "game/shell/profile.h"
#include "harness.h"

using namespace harness;

namespace {

const char* const text1 = "The first page, long since written.";
const char* const text2 = "A second page that writes itself letter by letter while the pen glides along.";

// A player with one written page; the diary open (its button belongs to the level engine's panel).
void open_diary_with_one_page() {
  ASSERT_EQ(profile_create("Anna"), profile_created);
  loc.add("page_q_anna1", text1);
  loc.add("page_q_albert1", text2);
  diary_pages[1] = "q_anna1";
  diary_enabled = true;
  // The pages' pictures, where the built data has none yet.
  for (const char* page : {"page_q_anna1", "page_q_albert1"})
    if (!images.find(page)) {
      ASSERT_TRUE(add_picture(page, 320, 400, 0xFFD8C8A0));
    }
  ASSERT_TRUE(skip_splash());
  ASSERT_TRUE(shown("wnd_menu"));
  idiary_on();
  tick();
  ASSERT_TRUE(shown("wnd_diary"));
}

}  // namespace

TEST(Diary, OnePageBothArrowsDisabled) {
  ASSERT_TRUE(run([] {
    open_diary_with_one_page();
    EXPECT_TRUE(el("btn_pleft")->disabled);
    EXPECT_TRUE(el("btn_pright")->disabled);
    EXPECT_EQ(el("btn_center")->caption, "1");
  }));
}

TEST(Diary, NewPageWritesItselfWithThePenAndAClickShowsItWhole) {
  ASSERT_TRUE(run([] {
    open_diary_with_one_page();
    click_at(760, 300);  // outside the book: closes
    tick();
    ASSERT_FALSE(shown("wnd_diary"));

    diary_addpage("q_albert1");
    EXPECT_EQ(diary_max, 2);
    EXPECT_EQ(diary_page, 2);
    EXPECT_TRUE(diary_hl);
    EXPECT_EQ(diary_length, 0);
    idiary_on();
    EXPECT_FALSE(diary_hl);
    tick(40);
    EXPECT_FLOAT_EQ(diary_length, 10);
    EXPECT_EQ(sfx.isplaying("writing"), 1);
    // The pen heads for where the text drawn so far ends.
    for (int i = 0; i < 60; i++) {
      frame();
      tick();
    }
    EXPECT_GT(pen.x, 415);
    EXPECT_LT(pen.x, 415 + 250);
    EXPECT_NEAR(pen_x, pen.x + 90, 20);

    // Turning while the page is still being written only restarts the cross-fade.
    click_el("btn_pleft");
    tick();
    EXPECT_EQ(diary_page, 2);
    EXPECT_LT(diary_palpha, 255);
    EXPECT_EQ(diary_plast, 2);
    EXPECT_LT(diary_length, 100);  // still writing

    // A click inside the book shows the whole text; the writing stops.
    click_at(500, 300);
    tick(2);
    EXPECT_GE(diary_length, 5000);
    EXPECT_FLOAT_EQ(pen.x, 800);
    EXPECT_EQ(sfx.isplaying("writing"), 0);
    EXPECT_TRUE(shown("wnd_diary"));

    // Now the arrows turn pages; the page turned to is complete at once.
    tick(30);
    EXPECT_FALSE(el("btn_pleft")->disabled);
    EXPECT_TRUE(el("btn_pright")->disabled);
    click_el("btn_pleft");
    tick();
    EXPECT_EQ(diary_page, 1);
    EXPECT_EQ(diary_plast, 2);
    EXPECT_GE(diary_length, 5000);
    tick(30);
    EXPECT_FLOAT_EQ(diary_palpha, 255);
    EXPECT_TRUE(el("btn_pleft")->disabled);
  }));
}

TEST(Diary, DuringTheOutroAClickOutsideTheBookDoesNotClose) {
  ASSERT_TRUE(run([] {
    open_diary_with_one_page();
    lev.name = "outro";
    click_at(760, 300);
    tick(2);
    EXPECT_TRUE(shown("wnd_diary"));
    lev.name = "house";
    click_at(760, 300);
    tick(2);
    EXPECT_FALSE(shown("wnd_diary"));
  }));
}

TEST(Diary, PagesAreCappedAndColouredByAuthor) {
  ASSERT_TRUE(run([] {
    ASSERT_EQ(profile_create("Anna"), profile_created);
    for (int i = 0; i < 40; i++) diary_addpage("q_victor" + std::to_string(i));
    EXPECT_EQ(diary_max, 32);
    EXPECT_EQ(diary_pages[32], "q_victor30");
  }));
  const struct { const char* page; uint32_t color; } cases[] = {
      {"default", 0x000044}, {"q_victor2", 0x000044}, {"q_anna1", 0x440044}, {"q_albert3", 0x004400},
      {"q_sophie1", 0x440000}, {"q_orhan2", 0x004444}, {"q_ann", 0x000000},  {"", 0x000000}};
  for (const auto& c : cases) EXPECT_EQ(diary_color(c.page), c.color) << c.page;
}
