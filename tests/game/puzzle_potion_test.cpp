// The potion kitchen, played by clicks from an empty kitchen to the filled bulb: the match box and
// the bulb taken from the shelf, the fish chopped and the mint pounded, the base before anything
// else, no cooking without fire, the brew ready but finished only when poured; leaving half-way.
#include <gtest/gtest.h>

#include "puzzle_play.h"

using namespace puzplay;

namespace {

constexpr float pot_x = 290, pot_y = 150, burner_x = 292, burner_y = 285;
constexpr float board_x = 112, board_y = 220, plate_x = 458, plate_y = 173;

std::string k(const char* name) { return key("q_potion", name); }

}  // namespace

TEST(PotionPuzzle, FromAnEmptyKitchenToTheFilledBulb) {
  ASSERT_TRUE(run([] {
    enter("otherside", "q_potion", 690, 430);
    lev.tasknew("task_potion");
    for (const char* item : {"link_potion", "salt", "goldfish", "mint", "dried_mint"}) hold(item);
    open("q_potion");
    tick(5);
    EXPECT_FALSE(el("btn_skip")->visible);  // nothing in here is skipped

    // The base comes first: salt goes back with its own word, not the wrong-item remark.
    ASSERT_TRUE(carry("salt", pot_x, pot_y));
    EXPECT_EQ(lev.mes_loc, "otherside_q_cook2");
    EXPECT_EQ(lev.inv_sel(), -1);
    EXPECT_GE(lev.is_inv_item("salt"), 0);
    EXPECT_EQ(k("salt"), "FALSE");

    at(190, 62);  // the match box and the bulb from the shelf
    at(224, 321);
    tick(100);
    EXPECT_GE(lev.is_inv_item("match_box"), 0);
    EXPECT_GE(lev.is_inv_item("bulb"), 0);
    EXPECT_EQ(k("match") + k("bulb"), "TRUETRUE");

    ASSERT_TRUE(carry("mint", plate_x, plate_y));  // fresh mint is refused: dry it first
    EXPECT_EQ(lev.mes_loc, "otherside_q_cook1");
    EXPECT_GE(lev.is_inv_item("mint"), 0);
    ASSERT_TRUE(carry("dried_mint", plate_x, plate_y));
    at(plate_x, plate_y);
    ASSERT_TRUE(carry("goldfish", board_x, board_y));
    EXPECT_EQ(k("cut") + k("plate"), "12");
    shot("puzzle_q_potion");
    at(-40, 200);  // leave half-way; everything stays as it was
    EXPECT_FALSE(shown("wnd_puzzle"));
    open("q_potion");
    EXPECT_EQ(k("cut") + k("plate"), "12");
    at(board_x, board_y);
    tick(100);
    EXPECT_GE(lev.is_inv_item("chopped_fish"), 0);
    EXPECT_GE(lev.is_inv_item("pounded_mint"), 0);

    for (const char* item : {"link_potion", "salt", "chopped_fish", "pounded_mint"}) ASSERT_TRUE(carry(item, pot_x, pot_y));
    EXPECT_EQ(k("link") + k("salt") + k("fish") + k("mint"), "TRUETRUETRUETRUE");
    tick(50);
    EXPECT_EQ(k("t_cook"), "0");  // all in, but the burner is cold
    ASSERT_TRUE(carry("bulb", pot_x, pot_y));  // nothing to pour yet
    EXPECT_GE(lev.is_inv_item("bulb"), 0);
    ASSERT_TRUE(carry("match_box", burner_x, burner_y));
    EXPECT_EQ(k("fire"), "TRUE");
    EXPECT_TRUE(tick_until([] { return lev.mes_loc == "otherside_q_cook3"; }, 300));
    EXPECT_EQ(k("t_cook"), "254");
    tick(700);  // ready, celebrated, and still waiting for the bulb
    EXPECT_TRUE(shown("wnd_puzzle"));
    EXPECT_EQ(k("t_cook"), "255");
    ASSERT_TRUE(carry("bulb", pot_x, pot_y));
    EXPECT_FALSE(shown("wnd_puzzle"));
    EXPECT_FALSE(any_key("q_potion"));
    EXPECT_GE(lev.is_inv_item("breath_potion"), 0);
    EXPECT_EQ(lev.is_inv_item("bulb"), -1);
    EXPECT_EQ(lev.items[lev.is_item("q_potion")].state, "inactive");
    EXPECT_EQ(lev.tasks.loc[lev.tasks.getn("task_potion")].res, "done");
  }));
}
