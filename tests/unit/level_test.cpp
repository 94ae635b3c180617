// The level record: the level and scene file format (reading, writing, damaged files) and the
// record's load, save, look-ups and list operations on a player's copies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "game/framework/hooks.h"
#include "game/level/level.h"
#include "game/level/locations.h"
#include "game/shell/profile.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void spit(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A player "Tess" with a copy of level "house" in a fresh folder; restores the globals afterwards.
struct PlayerCopy : testing::Test {
  std::string saved_appdata, saved_player, dir;
  void SetUp() override {
    saved_appdata = appdata;
    saved_player = opt_player;
    dir = testing::TempDir() + "level-" + std::to_string(getpid()) + "/";
    fs::remove_all(dir);
    appdata = dir;
    opt_player = "Tess";
    spit(dir + "Tess/levels/house.cfg", "2\r\nq_pbox\r\n400.75\r\n300.5\r\nzoomin\r\nq_cup\r\n10\r\n20\r\nitem\r\n");
    log_quiet(true);
    game_hooks.profile_save = profile_save;  // as the shell installs it at start
    ASSERT_TRUE(locations_load(std::string(TEST_DATA_DIR) + "/locations.cfg"));  // read at start
  }
  void TearDown() override {
    hooks_reset();
    locations_reset();
    log_quiet(false);
    appdata = saved_appdata;
    opt_player = saved_player;
    lev.count = lev.icount = lev.hcount = 0;
    lev.tasks.count = 0;
    lev.name.clear();
    fs::remove_all(dir);
  }
};

}  // namespace

TEST(LevelFile, ReadsEveryLineEndingAndFractions) {
  for (const char* eol : {"\r\n", "\n", "\r"}) {
    std::string e = eol;
    std::string text = "2" + e + "q_gate of iron" + e + "12.25 trailing words" + e + "-7.5" + e + "static" + e + "a_beach" + e +
                       "  3" + e + "1e2" + e + "area";  // no break after the last line
    auto objs = level_parse(text, "test");
    ASSERT_EQ(objs.size(), 2u);
    EXPECT_EQ(objs[0].name, "q_gate of iron");
    EXPECT_EQ(objs[0].x, 12.25f);
    EXPECT_EQ(objs[0].y, -7.5f);
    EXPECT_EQ(objs[0].state, "static");
    EXPECT_EQ(objs[1].x, 3.0f);
    EXPECT_EQ(objs[1].y, 100.0f);
    EXPECT_EQ(objs[1].state, "area");
  }
}

TEST(LevelFile, WritesCrLfAndRoundsHalvesToEven) {
  std::vector<tlevelobj> objs = {{"q_a", 10.6f, 0.5f, "item"}, {"q_b", 1.5f, -2.5f, "static"}, {"q_c", 2.5f, -0.4f, "area"}};
  EXPECT_EQ(level_format(objs),
            "3\r\nq_a\r\n11\r\n0\r\nitem\r\nq_b\r\n2\r\n-2\r\nstatic\r\nq_c\r\n2\r\n0\r\narea\r\n");
  EXPECT_EQ(level_format({}), "0\r\n");
}

TEST(LevelFile, DamagedFilesAreRefused) {
  const char* bad[] = {
      "",                                  // no count
      "many\r\n",                          // count not a number
      "-1\r\n",                            // negative count
      "2\r\nq_a\r\n1\r\n2\r\nitem\r\n",     // fewer objects than counted
      "1\r\nq_a\r\nleft\r\n2\r\nitem\r\n",  // position not a number
      "1\r\nq_a\r\n1\r\n\r\nitem\r\n",      // empty position
      "1\r\nq_a\r\n1e999\r\n2\r\nitem\r\n", // position not finite
      "1\r\nq_a\r\n1\r\n2\r\n",             // state line missing
  };
  for (const char* text : bad) EXPECT_THROW(level_parse(text, "test"), level_error) << text;
  EXPECT_THROW(level_readfile("/nonexistent/level.cfg"), level_error);
}

TEST(LevelFile, TakesAt129Objects) {
  std::string text = "1000000000\n";
  for (int i = 0; i < 200; i++) text += "q_" + std::to_string(i) + "\n1\n2\nitem\n";
  log_quiet(true);
  auto objs = level_parse(text, "test");
  log_quiet(false);
  ASSERT_EQ(objs.size(), 129u);
  EXPECT_EQ(objs[128].name, "q_128");
}

TEST_F(PlayerCopy, LoadTakesThePlayersCopyAndSaveRoundsIt) {
  lev.name = "house";
  opt_tut = true;
  lev.load(false);
  EXPECT_EQ(lev_current, "house");
  ASSERT_EQ(lev.count, 2);
  EXPECT_EQ(lev.items[0].x, 400.75f);
  EXPECT_EQ(lev.items[0].y, 300.5f);
  // A close-up spot glints and starts its cycle at its own moment.
  EXPECT_TRUE(lev.items[0].eff_glint);
  EXPECT_LE(lev.items[0].eff_tm, 0);
  EXPECT_GT(lev.items[0].eff_tm, -1000);
  EXPECT_FALSE(lev.items[1].eff_glint);
  EXPECT_EQ(lev.is_item("q_cup"), 1);
  EXPECT_EQ(lev.is_item("cup"), -1);
  lev.save(false);
  EXPECT_EQ(slurp(dir + "Tess/levels/house.cfg"), "2\r\nq_pbox\r\n401\r\n300\r\nzoomin\r\nq_cup\r\n10\r\n20\r\nitem\r\n");
  EXPECT_TRUE(fs::exists(dir + "data.ini"));  // saving a level saves the profile too
}

TEST_F(PlayerCopy, FirstVisitOfTheHouseAddsItsTaskOnce) {
  lev.name = "house";
  opt_tut = false;
  lev.tasks.count = 0;
  lev.load(false);
  lev.load(false);
  EXPECT_TRUE(opt_tut);
  ASSERT_EQ(lev.tasks.count, 1);
  EXPECT_EQ(lev.tasks.get("task_house"), "main");
}

TEST_F(PlayerCopy, FileEditsOfAnotherLevel) {
  std::string path = dir + "Tess/levels/house.cfg";
  std::string before = "2\r\nq_pbox\r\n400\r\n300\r\nzoomin\r\nq_cup\r\n10\r\n20\r\nitem\r\n";
  spit(path, before);
  lev.del_item_file("house", "q_none");
  EXPECT_EQ(slurp(path), before);
  lev.add_item_file("house", "q_key", 5.5f, 6, "item");
  lev.del_item_file("house", "q_pbox");
  EXPECT_EQ(slurp(path), "2\r\nq_cup\r\n10\r\n20\r\nitem\r\nq_key\r\n6\r\n6\r\nitem\r\n");
}

// A planted object must not end the game: a missing or damaged copy is made again from its master
// copy first, and with no master either the change is only logged.
TEST_F(PlayerCopy, FileEditsOfAMissingOrDamagedCopy) {
  const fs::path old = fs::current_path();
  fs::current_path(dir);  // masters are read from data/levels under the working folder
  spit(dir + "data/levels/beach.cfg", "1\r\nq_boat\r\n1\r\n2\r\nstatic\r\n");
  const std::string copy = dir + "Tess/levels/beach.cfg";
  for (const char* damaged : {"", "garbage\r\n"}) {
    if (*damaged) spit(copy, damaged);
    else fs::remove(copy);
    lev.add_item_file("beach", "q_key", 1, 1, "item");
    EXPECT_EQ(slurp(copy), "2\r\nq_boat\r\n1\r\n2\r\nstatic\r\nq_key\r\n1\r\n1\r\nitem\r\n") << damaged;
  }
  EXPECT_NO_THROW(lev.add_item_file("nowhere", "q_key", 1, 1, "item"));
  EXPECT_NO_THROW(lev.del_item_file("nowhere", "q_key"));
  EXPECT_FALSE(fs::exists(dir + "Tess/levels/nowhere.cfg"));
  fs::current_path(old);
}

TEST_F(PlayerCopy, ListOperations) {
  lev.count = 0;
  for (int i = 0; i < 130; i++) lev.add_item("q_" + std::to_string(i), (float)i, 0, "item");
  EXPECT_EQ(lev.count, 129);  // the 130th is refused
  lev.items[1].eff_ps.add("p_star", 1, 2, 0, 0, 1, 1, 0, 0, false, 0xFFFFFF, 0);
  lev.del_item(0);
  EXPECT_EQ(lev.count, 128);
  EXPECT_EQ(lev.items[0].name, "q_1");
  EXPECT_EQ(lev.items[0].eff_ps.count, 1);  // particles move with their object
  lev.del_item(-1);
  lev.del_item(128);
  EXPECT_EQ(lev.count, 128);
  lev.icount = 3;
  lev.inv[0].name = "seal";
  lev.inv[1].name = "seal7";
  lev.inv[2].name = "rope";
  EXPECT_EQ(lev.is_inv_item2("seal"), 0);
  lev.inv[0].name = "rope2";
  EXPECT_EQ(lev.is_inv_item2("seal"), 1);
  EXPECT_EQ(lev.is_inv_item("seal"), -1);
  lev.name = "waterfall";
  EXPECT_EQ(lev.makearea(), "area2_");
  lev.name = "intro";
  EXPECT_EQ(lev.makearea(), "");
}
