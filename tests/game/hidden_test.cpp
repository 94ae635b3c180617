// Hidden-object screens played by clicks on a fixture search of the cellar (fixtures/hidden: two
// entrances with a block of eleven objects each, a marker-less entrance and one whose block is cut
// short; the objects are round, so their corners are see-through): misclicks and the penalty fog,
// finds, the block an entrance plays, leaving early, completion and the hint ring; scene files an
// entrance cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/framework/player.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "harness.h"
#include "support/pngwrite.h"

namespace fs = std::filesystem;
using namespace harness;

namespace {

const char* const block0[] = {"jar", "cog", "key", "bell", "cup", "pipe", "rope", "nail", "coin", "comb", "fork"};
const char* const block1[] = {"ring", "lamp", "book", "shoe", "hat", "drum", "leaf", "egg", "pear", "sock", "bone"};

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

uint32_t argb(int a, int r, int g, int b) { return (uint32_t)a << 24 | (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b; }

// A round object of 40 x 40 with a darker rim; clear outside the circle.
void paint_object(const std::string& path, int k) {
  const int s = 40;
  std::vector<uint32_t> px((size_t)s * s, 0);
  const int r = 90 + (k * 37) % 150, g = 70 + (k * 53) % 150, b = 60 + (k * 71) % 150;
  for (int y = 0; y < s; y++)
    for (int x = 0; x < s; x++) {
      const float d = std::hypot(x + 0.5f - s / 2.0f, y + 0.5f - s / 2.0f);
      if (d <= 18) px[(size_t)y * s + x] = d > 15 ? argb(255, r / 2, g / 2, b / 2) : argb(255, r, g, b);
    }
  pngwrite::write(path, s, s, px);
}

// The texts of the fixture: the built table, the clue names and the markers.
std::string texts() {
  std::string extra;
  for (const auto* block : {block0, block1})
    for (int i = 0; i < 11; i++) {
      std::string n = block[i];
      extra += "fix_" + n + " \"" + (char)std::toupper(n[0]) + n.substr(1) + "\"\n";
    }
  extra += "h_gear2 \"(gear)\"\nh_wind_scroll \"(wind scroll)\"\nh_short \"(short)\"\n";
  return read(std::string(TEST_DATA_DIR) + "/text/strings.cfg") + "\n" + extra;
}

// The fixture's data root: the built data with the cellar's search painted here and the fixture's
// level and scene files. `scene` replaces the scene file's text when not empty.
std::string hidden_root(const std::string& scene = "") {
  static std::map<std::string, std::string> roots;
  auto found = roots.find(scene);
  if (found != roots.end()) return found->second;
  const std::string r = tempdir("hiddendata"), data = r + "data/", built = TEST_DATA_DIR;
  const std::string fixtures = std::string(TEST_SOURCE_DIR) + "/game/fixtures/hidden/";
  fs::create_directories(data + "images/levels/cellar/ho");
  fs::create_directories(data + "text");
  for (const auto& e : fs::directory_iterator(built)) {
    const std::string n = e.path().filename().string();
    if (n != "images" && n != "text" && n != "levels" && n != "scenes") fs::create_symlink(e.path(), data + n);
  }
  for (const auto& e : fs::directory_iterator(built + "/images"))
    if (e.path().filename() != "levels") fs::create_directory_symlink(e.path(), data + "images/" + e.path().filename().string());
  for (const auto& e : fs::directory_iterator(built + "/images/levels"))
    if (e.path().filename() != "cellar")
      fs::create_directory_symlink(e.path(), data + "images/levels/" + e.path().filename().string());
  // The cellar's own scene pictures stay; its search screen is the fixture's.
  for (const auto& e : fs::directory_iterator(built + "/images/levels/cellar"))
    if (e.path().filename() != "ho") fs::create_symlink(e.path(), data + "images/levels/cellar/" + e.path().filename().string());
  std::ofstream(data + "text/strings.cfg", std::ios::binary) << texts();
  fs::copy(fixtures + "levels", data + "levels", fs::copy_options::recursive);
  fs::copy(fixtures + "scenes", data + "scenes", fs::copy_options::recursive);
  if (!scene.empty()) std::ofstream(data + "scenes/cellar.cfg", std::ios::binary) << scene;

  const std::string ho = data + "images/levels/cellar/ho/";
  std::vector<uint32_t> bg(800 * 520);
  for (int y = 0; y < 520; y++)
    for (int x = 0; x < 800; x++) bg[(size_t)y * 800 + x] = argb(255, 40 + y / 8, 30 + y / 10, 45 + x / 20);
  pngwrite::write(ho + "h_bg.png", 800, 520, bg);
  pngwrite::write(ho + "h_front.png", 800, 520, std::vector<uint32_t>(800 * 520, 0));
  int k = 0;
  for (const auto* block : {block0, block1})
    for (int i = 0; i < 11; i++) paint_object(ho + "fix_" + block[i] + ".png", k++);
  roots[scene] = r;
  return r;
}

options fixture(const std::string& scene = "", const std::string& userdir = "") {
  options o;
  o.dataroot = hidden_root(scene);
  o.userdir = userdir;
  return o;
}

// Play opens the cellar and its scene takes clicks.
void enter_cellar() {
  ASSERT_TRUE(start_location("cellar"));
  ASSERT_TRUE(tick_until([] { return salpha == 0 && lev.talpha == 0; }, 300));
}

// From the cellar's scene through an entrance into its search, until the screen takes clicks.
void enter_search(const std::string& entrance) {
  ASSERT_TRUE(click_object(entrance));
  tick();
  ASSERT_TRUE(shown("wnd_ho")) << entrance;
  ASSERT_TRUE(tick_until([] { return salpha == 0; }, 300));
}

titem& obj(const std::string& name) {
  static titem none;
  const int i = lev.is_hitem("fix_" + name);
  EXPECT_GE(i, 0) << name;
  return i >= 0 ? lev.ho[i] : none;
}

// A click at a logical point, seen by the next tick.
void click_tick(float x, float y) {
  click_at(x, y);
  tick();
}

void find(const std::string& name) {
  const titem& it = obj(name);
  click_tick(it.x, it.y);
  EXPECT_EQ(it.state, "click") << name;
}

// The panel below the clues leads back to the scene.
void leave() {
  click_tick(400, 596);
  ASSERT_TRUE(shown("wnd_game"));
  ASSERT_FALSE(shown("wnd_ho"));
}

// A text recorded this tick at (x, y).
bool clue_at(const std::string& text, float x, float y) {
  for (int i = 0; i < bat.count; i++) {
    const tfunction& f = bat.items[i];
    if (f.fname == ftextout && f.f_text == text && f.x == x && f.y == y && f.c == 0xFFFFFF) return true;
  }
  return false;
}

std::string player_scene(const std::string& user) { return appdir(user) + "Tester/scenes/cellar.cfg"; }

// Empty spots of the playfield, clear of every object.
const float spots[][2] = {{30, 30}, {150, 30}, {30, 140}, {770, 500}, {400, 500}};

}  // namespace

// Misclicks count once per spot; the fourth spot brings the fog, which darkens, holds and clears;
// a find in between starts the count again; during the fog nothing is found.
TEST(HiddenObjects, MisclicksCountOncePerSpotAndTheFourthBringsTheFog) {
  ASSERT_TRUE(run(
      [] {
        enter_cellar();
        enter_search("q_gear2");
        for (int k = 0; k < 4; k++) click_tick(spots[0][0], spots[0][1]);
        EXPECT_EQ(lev.ho_bcount, 1);
        click_tick(spots[0][0] + 1, spots[0][1] - 1);  // a shaky hand on the same spot
        EXPECT_EQ(lev.ho_bcount, 1);
        click_tick(spots[1][0], spots[1][1]);
        click_tick(spots[2][0], spots[2][1]);
        EXPECT_EQ(lev.ho_bcount, 3);
        find("jar");
        EXPECT_EQ(lev.ho_bcount, 0);
        for (int k = 0; k < 3; k++) click_tick(spots[k][0], spots[k][1]);
        EXPECT_FALSE(lev.ho_block);
        click_tick(spots[3][0], spots[3][1]);
        ASSERT_TRUE(lev.ho_block);
        EXPECT_EQ(lev.mes_loc, "penalty");
        EXPECT_TRUE(lev.mes_show);

        // Under the fog an object is not found.
        const titem& cog = obj("cog");
        click_tick(cog.x, cog.y);
        EXPECT_EQ(cog.state, "item");
        EXPECT_EQ(lev.ho_bcount, 0);
        tick(99);
        EXPECT_EQ(lev.ho_balpha, 200);
        int fog = 0;
        for (int i = 0; i < lev.ps_ho.count; i++) fog += particle_name(lev.ps_ho.items[i]) == "p_fog";
        EXPECT_GT(fog, 0);
        tick(300);
        EXPECT_EQ(lev.ho_balpha, 200);
        EXPECT_TRUE(lev.ho_block);
        ASSERT_TRUE(tick_until([] { return !lev.ho_block; }, 120));
        EXPECT_EQ(lev.ho_balpha, 0);
        find("cog");
      },
      fixture()));
}

// A click inside an object's rectangle but on its see-through corner is a misclick.
TEST(HiddenObjects, ATransparentCornerIsAMisclick) {
  ASSERT_TRUE(run(
      [] {
        enter_cellar();
        enter_search("q_gear2");
        const titem& key = obj("key");
        click_tick(key.x - 18, key.y - 18);
        EXPECT_EQ(key.state, "item");
        EXPECT_EQ(lev.ho_bcount, 1);
        click_tick(key.x + 5, key.y + 5);
        EXPECT_EQ(key.state, "click");
        EXPECT_EQ(lev.ho_bcount, 0);
      },
      fixture()));
}

// The entrance whose marker is entry 23 plays the block 12..23: its clues in four columns of
// three, its objects found, the first block's objects only drawn.
TEST(HiddenObjects, TheSecondEntrancePlaysTheSecondBlock) {
  ASSERT_TRUE(run(
      [] {
        enter_cellar();
        enter_search("q_wind_scroll");
        ASSERT_EQ(lev.ho_group(), 12);
        for (int c = 0; c < 4; c++)
          for (int r = 0; r < 3; r++) {
            const int i = 12 + 3 * c + r;
            if (i == 23) continue;  // the marker is written grey
            EXPECT_TRUE(clue_at(loc.get(lev.ho[i].name), 190.0f + 140 * c, 545.0f + 20 * r)) << lev.ho[i].name;
          }
        EXPECT_FALSE(clue_at(loc.get("fix_jar"), 190, 545));
        const titem& jar = obj("jar");
        click_tick(jar.x, jar.y);
        EXPECT_EQ(jar.state, "item");
        EXPECT_EQ(lev.ho_bcount, 1);
        find("ring");
        // The find flies to its clue and lands there, greyed.
        const titem& ring = obj("ring");
        ASSERT_TRUE(tick_until([&] { return ring.state == "inactive"; }, 600));
        EXPECT_NEAR(ring.x, 190, 5);
        EXPECT_NEAR(ring.y, 545, 5);
      },
      fixture()));
}

// Leaving by the panel keeps what was found; coming back shows it found.
TEST(HiddenObjects, LeavingEarlyKeepsTheFinds) {
  const std::string user = tempdir("hiddenuser");
  ASSERT_TRUE(run(
      [&] {
        enter_cellar();
        enter_search("q_gear2");
        find("bell");
        find("cup");
        const titem& cup = obj("cup");
        ASSERT_TRUE(tick_until([&] { return cup.state == "inactive"; }, 600));
        leave();
        EXPECT_EQ(lev.name, "cellar");
        const std::vector<tlevelobj> saved = level_readfile(player_scene(user));
        ASSERT_EQ(saved.size(), 25u);
        EXPECT_EQ(saved[3].name, "fix_bell");
        EXPECT_NE(saved[3].state, "item");
        EXPECT_EQ(saved[4].name + " " + saved[4].state, "fix_cup inactive");
        EXPECT_EQ(saved[0].name + " " + saved[0].state, "fix_jar item");

        ASSERT_TRUE(tick_until([] { return salpha == 0; }, 300));
        enter_search("q_gear2");
        EXPECT_NE(obj("bell").state, "item");
        EXPECT_EQ(obj("cup").state, "inactive");
        EXPECT_EQ(obj("jar").state, "item");
      },
      fixture("", user)));
}

// The last find closes the screen: the master scene file is back (the other block's progress with
// it), the entrance is gone from the scene and its file, the reward flies in, the pop-up shows.
TEST(HiddenObjects, CompletionRestoresTheSceneAndGivesTheReward) {
  const std::string user = tempdir("hiddenuser");
  ASSERT_TRUE(run(
      [&] {
        enter_cellar();
        enter_search("q_wind_scroll");
        find("ring");
        leave();
        ASSERT_NE(read(player_scene(user)), read(hidden_root() + "data/scenes/cellar.cfg"));
        ASSERT_TRUE(tick_until([] { return salpha == 0; }, 300));

        enter_search("q_gear2");
        for (const char* n : block0) find(n);
        ASSERT_TRUE(tick_until([] { return shown("wnd_popup"); }, 1000));
        EXPECT_TRUE(shown("wnd_game"));
        EXPECT_FALSE(shown("wnd_ho"));
        EXPECT_EQ(lev.popup_item, "gear2");
        EXPECT_GE(lev.is_inv_item("gear2"), 0);
        EXPECT_LT(lev.is_item("q_gear2"), 0);
        EXPECT_GE(lev.is_item("q_wind_scroll"), 0);
        EXPECT_EQ(read(player_scene(user)), read(hidden_root() + "data/scenes/cellar.cfg"));
        const std::string level = read(appdir(user) + "Tester/levels/cellar.cfg");
        EXPECT_EQ(level.find("q_gear2"), std::string::npos) << level;

        // The other entrance starts its block afresh.
        ASSERT_TRUE(tick_until([] { return salpha == 0; }, 300));
        click_tick(400, 300);  // closes the pop-up
        ASSERT_FALSE(shown("wnd_popup"));
        ASSERT_TRUE(tick_until([] { return lev.inv[lev.is_inv_item("gear2")].state == "normal"; }, 500));
        enter_search("q_wind_scroll");
        EXPECT_EQ(obj("ring").state, "item");
      },
      fixture("", user)));
}

// The hint rings one object of the block that is still to be found, and starts the recharge.
TEST(HiddenObjects, TheHintRingsAnObjectStillToFind) {
  ASSERT_TRUE(run(
      [] {
        enter_cellar();
        enter_search("q_gear2");
        for (int k = 0; k < 10; k++) find(block0[k]);  // only the fork is left
        ASSERT_TRUE(click_el("btn_hint"));
        tick();
        EXPECT_TRUE(lev.hint_press);
        tick();
        EXPECT_TRUE(el("btn_hint")->disabled);
        const titem& fork = obj("fork");
        int ring = 0;
        for (int i = 0; i < lev.ps_ho.count; i++) {
          const tparticle& s = lev.ps_ho.items[i];
          if (particle_name(s) != "p_spark") continue;
          ring++;
          EXPECT_NEAR(std::hypot(s.x - fork.x, s.y - fork.y), 100, 8);
        }
        EXPECT_EQ(ring, 24 * 6);
      },
      fixture()));
}

// A scene file that cannot serve an entrance keeps the screen closed: the player is told, the
// refusal is logged, and the location goes on (another entrance of it still opens).
TEST(HiddenObjects, AnEntranceWithoutAUsableBlockSaysSo) {
  std::string many = "130\r\n";
  for (int i = 0; i < 130; i++) many += (i == 11 ? "h_gear2" : "fix_jar") + std::string("\r\n10\r\n10\r\nitem\r\n");
  struct row {
    const char* what;
    std::string scene;
    const char* entrance;
    const char* logged;
    bool other_opens;
  } rows[] = {
      {"no marker", "", "q_nomark", "no marker \"h_nomark\"", true},
      {"block cut short", "", "q_short", "block 24..35", true},
      {"more than 129 entries", many, "q_gear2", "more than 129 entries", false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(run(
        [&] {
          enter_cellar();
          log_quiet(false);
          testing::internal::CaptureStderr();
          const bool clicked = click_object(r.entrance);
          tick();
          const std::string log = testing::internal::GetCapturedStderr();
          log_quiet(true);
          ASSERT_TRUE(clicked);
          EXPECT_NE(log.find(r.logged), std::string::npos) << log;
          EXPECT_TRUE(shown("wnd_game"));
          EXPECT_FALSE(shown("wnd_ho"));
          EXPECT_EQ(lev.mes_loc, "ho_broken");
          EXPECT_EQ(lev.name, "cellar");
          EXPECT_GE(lev.is_item(r.entrance), 0);
          if (!r.other_opens) return;
          ASSERT_TRUE(tick_until([] { return salpha == 0; }, 300));
          enter_search("q_gear2");
        },
        fixture(r.scene)));
  }
}

// The developer's keys work for the developer's name only: Space finds the next object, H
// recharges the hint at once, S finishes the block (and so the screen).
TEST(HiddenObjects, DeveloperKeys) {
  ASSERT_TRUE(run(
      [] {
        enter_cellar();
        enter_search("q_gear2");
        key(K_SPACE);
        key(K_S);
        tick();
        EXPECT_EQ(obj("jar").state, "item");
        EXPECT_TRUE(shown("wnd_ho"));

        cheat = opt_player;  // the developer's name, for this profile
        key(K_SPACE);
        tick();
        EXPECT_EQ(obj("jar").state, "click");
        EXPECT_EQ(obj("cog").state, "item");
        ASSERT_TRUE(click_el("btn_hint"));
        tick();
        ASSERT_TRUE(lev.hint_press);
        key(K_H);
        tick(2);
        EXPECT_FALSE(lev.hint_press);
        key(K_S);
        ASSERT_TRUE(tick_until([] { return shown("wnd_popup"); }, 10));
        EXPECT_GE(lev.is_inv_item("gear2"), 0);
      },
      fixture()));
}

// An object in a state the screen does not know (an edited scene file) is to be found again, so
// its block can still be finished.
TEST(HiddenObjects, AnUnknownStateIsFoundAgain) {
  std::string scene = read(std::string(TEST_SOURCE_DIR) + "/game/fixtures/hidden/scenes/cellar.cfg");
  scene.replace(scene.find("item"), 4, "bogus");  // the jar, first of the block of q_gear2
  ASSERT_TRUE(run(
      [] {
        enter_cellar();
        enter_search("q_gear2");
        EXPECT_EQ(obj("jar").state, "item");
        for (const char* n : block0) find(n);
        EXPECT_TRUE(tick_until([] { return shown("wnd_popup"); }, 1000));
      },
      fixture(scene)));
}

// A player's scene copy that cannot be written (here a folder stands in its place) costs this
// visit's finds, not the game: leaving and finishing both go back to the scene with a log line.
TEST(HiddenObjects, AnUnwritableSceneCopyStillLetsThePlayerOut) {
  const std::string user = tempdir("hiddenuser");
  ASSERT_TRUE(run(
      [&] {
        enter_cellar();
        enter_search("q_gear2");
        find("cup");
        fs::remove(player_scene(user));
        fs::create_directories(player_scene(user) + "/blocked");
        log_quiet(false);
        testing::internal::CaptureStderr();
        leave();
        const std::string log = testing::internal::GetCapturedStderr();
        log_quiet(true);
        EXPECT_NE(log.find("not saved"), std::string::npos) << log;
        EXPECT_EQ(lev.name, "cellar");

        // Back in: the copy is missing, so the search starts over from the master.
        fs::remove_all(player_scene(user));
        ASSERT_TRUE(tick_until([] { return salpha == 0; }, 300));
        enter_search("q_gear2");
        EXPECT_EQ(obj("cup").state, "item");
        for (int k = 0; k < 10; k++) find(block0[k]);
        fs::remove(player_scene(user));
        fs::create_directories(player_scene(user) + "/blocked");
        find(block0[10]);
        ASSERT_TRUE(tick_until([] { return shown("wnd_popup"); }, 1000));
        EXPECT_GE(lev.is_inv_item("gear2"), 0);
        EXPECT_LT(lev.is_item("q_gear2"), 0);
      },
      fixture("", user)));
}
