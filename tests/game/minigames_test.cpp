// The close-up and puzzle frames with a fixture script each, the pattern every real one follows:
// opened over a scene, played by clicks, left half-way, the game restarted, the state restored,
// then completed, with the saved keys gone afterwards.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ini.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/locfile.h"
#include "game/framework/player.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"
#include "game/shell/profile.h"
#include "harness.h"
#include "scene_fixture.h"

using namespace harness;

namespace {

// A chest close-up: three dents to knock out (saved), then the lid opens and shuts the window
// (saved); clicking the open lid completes it and removes the chest from the scene.
int dents;
bool lid;
int knocks;  // program-lifetime, not saved: how often the hand knocked since the start
const tbinding chest_saved[] = {{"dents", dents, 0, 0, 3}, {"open", lid, false}};
void chest(tzoomin_ctx& z) {
  if (dents < 3 && z.clicked(10, 10, 50, 50)) {
    dents++;
    knocks++;
  } else if (dents == 3 && z.clicked(100, 10, 50, 50)) {
    if (lid) {
      lev.del_item(z.num);
      z.complete = true;
    } else {
      lid = true;
      z.shut = true;
    }
  }
}
const tzoomin_script chest_row = {"q_chest", chest, [] { knocks = 0; }, chest_saved};

// A lock puzzle: five turns of the dial (saved), then the celebration; solving it leaves the lock
// inactive and puts an open lock in the scene.
int turns;
const tbinding lock_saved[] = {{"turns", turns, 0, 0, 5}};
void lock(tpuzzle_ctx& p) {
  if (turns < 5 && p.clicked(200, 100, 150, 150)) turns++;
  if (turns == 5) p.celebrate();
}
void lock_effects() {
  lev.items[lev.puz_num].state = state_inactive;
  lev.add_item("q_open", 300, 300, state_inactive);
}
const tpuzzle_script lock_row = {"q_lock", lock, nullptr, lock_saved, lock_effects};

// The fixtures join the tables for one test.
struct Minigames : testing::Test {
  void SetUp() override {
    zoomin_scripts.push_back(&chest_row);
    puzzle_scripts.push_back(&lock_row);
  }
  void TearDown() override {
    zoomin_scripts.pop_back();
    puzzle_scripts.pop_back();
  }
};

// The fixture field of scene_fixture.cpp with the fixture object (added on the first visit; the
// player's copy keeps it), the fade over so that the scene takes clicks.
void to_field(const std::string& object, const std::string& state, float x) {
  ASSERT_TRUE(start_location("sroom"));
  if (lev.is_item(object) < 0) lev.add_item(object, x, 450, state);
  loc.add("puz_" + object, "Turn the dial five times.");  // the help window's text
  ASSERT_TRUE(scenefix::settle());
}

std::string data_key(const std::string& key) { return ini_readkeystr(player_datasection(), key); }
bool any_key(const std::string& prefix) { return !ini_iskeypart(player_datasection(), prefix).empty(); }

}  // namespace

TEST_F(Minigames, CloseUpKeepsItsStateAcrossARestartAndForgetsItWhenComplete) {
  const std::string user = tempdir("user");
  const options o = scenefix::options(user);
  ASSERT_TRUE(run(
      [] {
        to_field("q_chest", state_zoomin, 450);
        ASSERT_TRUE(click_object("q_chest"));
        ASSERT_TRUE(shown("wnd_zoomin"));
        const float x = lev.zoomin_x, y = lev.zoomin_y;
        EXPECT_EQ(x, 250);  // centred, 40 above the middle
        EXPECT_EQ(y, 160);
        EXPECT_EQ(lev.zoomin_num, lev.is_item("q_chest"));
        for (int i = 0; i < 2; i++) {
          click_at(x + 35, y + 35);
          tick();
        }
        EXPECT_EQ(dents, 2);
        EXPECT_EQ(data_key("zoomin_q_chest_dents"), "2");
        click_at(x + 125, y + 35);  // the lid does nothing yet
        tick();
        EXPECT_TRUE(shown("wnd_zoomin"));
        click_at(400, 560);  // the inventory strip never closes it
        tick();
        EXPECT_TRUE(shown("wnd_zoomin"));
        click_at(100, 100);  // outside the picture: closed, state kept
        tick();
        EXPECT_FALSE(shown("wnd_zoomin"));
      },
      o));
  EXPECT_NE(readfile(appdir(user) + "data.ini").find("zoomin_q_chest_dents = 2\r\n"), std::string::npos);
  EXPECT_EQ(knocks, 0);  // the reset of the table ran between the runs
  ASSERT_TRUE(run(
      [] {
        to_field("q_chest", state_zoomin, 450);
        dents = 0;  // whatever memory holds, the saved key decides
        ASSERT_GE(lev.is_item("q_chest"), 0);  // the player's copy of the level kept it
        ASSERT_TRUE(click_object("q_chest"));
        EXPECT_EQ(dents, 2);
        const float x = lev.zoomin_x, y = lev.zoomin_y;
        click_at(x + 35, y + 35);
        tick();
        click_at(x + 125, y + 35);  // the lid opens and shuts the window; the state stays
        tick();
        EXPECT_FALSE(shown("wnd_zoomin"));
        EXPECT_EQ(data_key("zoomin_q_chest_open"), "TRUE");
        ASSERT_TRUE(click_object("q_chest"));
        click_at(x + 125, y + 35);
        tick();
        EXPECT_FALSE(shown("wnd_zoomin"));
        EXPECT_FALSE(any_key("zoomin_q_chest_"));
        EXPECT_EQ(lev.is_item("q_chest"), -1);
      },
      o));
}

TEST_F(Minigames, PuzzleKeepsItsStateAndSkipChargeAcrossARestartThenCelebratesAndChangesTheWorld) {
  const std::string user = tempdir("user");
  const options o = scenefix::options(user);
  ASSERT_TRUE(run(
      [] {
        to_field("q_lock", state_puzzle, 600);
        ASSERT_TRUE(click_object("q_lock"));
        ASSERT_TRUE(shown("wnd_puzzle"));
        EXPECT_FALSE(el("btn_skip")->visible);  // a new puzzle: no charge yet
        tick();
        EXPECT_TRUE(el("btn_skip")->visible);
        EXPECT_TRUE(el("btn_skip")->disabled);
        EXPECT_EQ(data_key("puzzle_q_lock_started"), "TRUE");
        for (int i = 0; i < 2; i++) {
          click_at(125 + 275, 60 + 175);
          tick();
        }
        EXPECT_EQ(turns, 2);
        tick(300);
        click_el("btn_help");  // neither button nor the help window closes the puzzle
        tick();
        click_at(400, 300);
        tick();
        EXPECT_TRUE(shown("wnd_puzzle"));
        EXPECT_EQ(turns, 2);  // the help window took that click
        click_at(50, 300);  // outside: closed, state kept
        tick();
        EXPECT_FALSE(shown("wnd_puzzle"));
      },
      o));
  ASSERT_TRUE(run(
      [] {
        to_field("q_lock", state_puzzle, 600);
        turns = 0;
        const int at = lev.is_item("q_lock");
        ASSERT_TRUE(click_object("q_lock"));
        EXPECT_EQ(turns, 2);
        EXPECT_NEAR(lev.skip_pos, 3.08f, 0.005f);  // the 307 ticks of charge came back, and one more
        for (int i = 0; i < 3; i++) {
          click_at(125 + 275, 60 + 175);
          tick();
        }
        EXPECT_EQ(turns, 5);
        tick(498);
        EXPECT_TRUE(shown("wnd_puzzle"));  // the celebration runs 500 ticks from the winning click
        tick();
        EXPECT_FALSE(shown("wnd_puzzle"));
        EXPECT_FALSE(any_key("puzzle_q_lock_"));
        EXPECT_EQ(lev.items[at].state, state_inactive);
        EXPECT_GE(lev.is_item("q_open"), 0);
      },
      o));
}
