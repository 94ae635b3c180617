// The idol in the jungle, played by clicks: the three pieces set in (with what they leave in the
// rock and the cave), turning the disc, the four faces set as the diary page says, leaving and
// coming back, the celebration and the amulet; and the skip once the idol is whole.
#include <gtest/gtest.h>

#include "puzzle_play.h"

using namespace puzplay;

namespace {

constexpr float disc_x = 275, disc_y = 200;

void turn() { at(disc_x, disc_y); }
void eyes(int times) {
  for (int i = 0; i < times; i++) at(275, 50);
}
void mouth(int times) {
  for (int i = 0; i < times; i++) at(275, 90);
}
std::string face(int i) { return key("q_statue", "eyes" + std::to_string(i)) + key("q_statue", "mouth" + std::to_string(i)); }
bool planted(const std::string& location, const std::string& object) {
  return readfile(level_path(location, false)).find(object) != std::string::npos;
}

}  // namespace

TEST(StatuePuzzle, ThePiecesGoInThenTheFourFacesAreSetAsTheDiarySays) {
  ASSERT_TRUE(run([] {
    enter("jungle", "q_statue", 420, 250);
    for (const char* item : {"bottle", "red_eye", "green_eye", "stone_heart"}) hold(item);
    open("q_statue");
    at(disc_x + 100, disc_y);
    EXPECT_EQ(lev.mes_loc, "jungle_q_statue");
    turn();
    eyes(1);  // nothing turns or changes before the idol is whole
    EXPECT_EQ(face(0), "00");
    ASSERT_TRUE(carry("bottle", disc_x, disc_y + 100));
    EXPECT_EQ(key("q_statue", "isreye") + key("q_statue", "isgeye") + key("q_statue", "isheart"), "FALSEFALSEFALSE");
    tick(10);
    EXPECT_FALSE(el("btn_skip")->visible);

    ASSERT_TRUE(carry("red_eye", disc_x - 90, disc_y + 60));
    EXPECT_TRUE(planted("rock", "q_egg"));
    EXPECT_FALSE(planted("cave", "q_rusty_key"));
    ASSERT_TRUE(carry("green_eye", disc_x + 60, disc_y - 100));
    ASSERT_TRUE(carry("stone_heart", disc_x, disc_y));
    EXPECT_TRUE(planted("cave", "q_rusty_key"));
    EXPECT_EQ(lev.is_inv_item("red_eye") + lev.is_inv_item("green_eye") + lev.is_inv_item("stone_heart"), -3);
    tick();
    EXPECT_TRUE(el("btn_skip")->visible);

    // Four turns bring face 0 back to the top; only the top face changes.
    for (int i = 0; i < 4; i++) turn();
    eyes(2);
    mouth(1);
    EXPECT_EQ(face(0), "21");  // Sun: wide-eyed and calm
    EXPECT_EQ(face(1) + face(2) + face(3), "000000");
    turn();
    eyes(2);  // Moon: wide-eyed and sad
    EXPECT_EQ(face(1), "20");
    shot("puzzle_q_statue");
    at(disc_x, -30);  // leave half-way: the faces are kept, the disc rests with face 0 on top again
    EXPECT_FALSE(shown("wnd_puzzle"));
    open("q_statue");
    EXPECT_EQ(face(0) + face(1), "2120");
    tick(100);
    turn();
    turn();
    eyes(2);
    mouth(2);  // Star: wide-eyed and laughing
    turn();
    eyes(1);
    EXPECT_EQ(key("q_statue", "t_post"), "0");
    eyes(1);  // Wave: wide-eyed and sad, and the idol is satisfied
    EXPECT_EQ(face(2) + face(3), "2220");
    EXPECT_EQ(key("q_statue", "t_post"), "1");
    eyes(1);  // solved: the faces no longer change
    EXPECT_EQ(face(3), "20");
    tick(497);
    EXPECT_TRUE(shown("wnd_puzzle"));
    tick();
    EXPECT_FALSE(shown("wnd_puzzle"));
    EXPECT_FALSE(any_key("q_statue"));
    EXPECT_EQ(lev.is_item("q_statue"), -1);
    EXPECT_GE(lev.is_inv_item("earth_amulet"), 0);
  }));
}

TEST(StatuePuzzle, TheSkipWaitsForTheWholeIdolThenGivesTheAmulet) {
  ASSERT_TRUE(run([] {
    enter("jungle", "q_statue", 420, 250);
    set_key("q_statue", "started", "TRUE");
    charged("q_statue");
    set_key("q_statue", "isreye", "TRUE");
    set_key("q_statue", "isgeye", "TRUE");
    set_key("q_statue", "eyes2", "7");  // edited: clamped into 0..2
    open("q_statue");
    EXPECT_EQ(face(2), "20");
    tick();
    EXPECT_FALSE(el("btn_skip")->visible);  // the heart is still missing: the charge is held at 0
    at(disc_x, -30);
    set_key("q_statue", "isheart", "TRUE");
    charged("q_statue");
    open("q_statue");
    tick();
    ASSERT_TRUE(click_el("btn_skip"));
    tick(2);
    EXPECT_FALSE(shown("wnd_puzzle"));
    EXPECT_EQ(lev.is_item("q_statue"), -1);
    EXPECT_GE(lev.is_inv_item("earth_amulet"), 0);
  }));
}
