// The story's 28 close-ups played as a player plays them: opened by a click on their spot in the
// shipped location, hotspots clicked with the bare hand or with an item carried from the strip,
// the saved keys checked after every step and again after closing and reopening, then completed:
// the reward in the inventory, the scene changed, the keys gone. Also a restart half-way, an edited
// profile, the lever's buttons, the chandelier's first look, and a screenshot of every close-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ini.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/hooks.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "game/shell/profile.h"
#include "harness.h"

using namespace harness;
namespace fs = std::filesystem;

namespace {

// The built data with the shipped levels, plus the story's level files of the locations that do not
// ship yet (fixtures/zoomin/levels), as the master copies a new profile starts from.
std::string closeup_root() {
  static std::string root = [] {
    const std::string r = tempdir("zoomindata"), data = r + "data/", built = TEST_DATA_DIR;
    fs::create_directories(data);
    for (const char* part : {"images", "fonts", "audio", "text"})
      fs::create_directory_symlink(built + "/" + part, data + part);
    for (const char* table : {"rules.cfg", "locations.cfg"}) fs::create_symlink(built + "/" + table, data + table);
    fs::copy(built + "/levels", data + "levels", fs::copy_options::recursive);
    fs::copy(built + "/scenes", data + "scenes", fs::copy_options::recursive);
    for (const auto& e : fs::directory_iterator(std::string(TEST_SOURCE_DIR) + "/game/fixtures/zoomin/levels"))
      if (!fs::exists(data + "levels/" + e.path().filename().string())) fs::copy_file(e.path(), data + "levels/" + e.path().filename().string());
    return r;
  }();
  return root;
}

options closeup_options(const std::string& userdir = "") {
  options o;
  o.dataroot = closeup_root();
  o.userdir = userdir;
  return o;
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string x; in >> x;) w.push_back(x);
  return w;
}

// The saved keys of close-up `spot` as "variable=value ..." in stored order.
std::string saved_keys(const std::string& spot) {
  const std::string section = player_datasection(), prefix = "zoomin_" + spot + "_";
  std::string out;
  for (const zglTINISection& s : ini_document().section) {
    if (s.name != section) continue;
    for (const zglTINIKey& k : s.key)
      if (k.name.rfind(prefix, 0) == 0) out += (out.empty() ? "" : " ") + k.name.substr(prefix.size()) + "=" + k.value;
  }
  return out;
}

// Sets the scene up: "name x y state" adds an object, "-name" deletes one, "name=state" changes a
// state, "+task_x" starts a task; entries are separated by ";".
void arrange(const std::string& layout) {
  std::istringstream in(layout);
  for (std::string part; std::getline(in, part, ';');) {
    const std::vector<std::string> w = words(part);
    if (w.empty()) continue;
    if (w[0][0] == '+') {
      lev.tasknew(w[0].substr(1));
    } else if (w[0][0] == '-') {
      lev.del_item(lev.is_item(w[0].substr(1)));
    } else if (const size_t eq = w[0].find('='); eq != std::string::npos) {
      const int i = lev.is_item(w[0].substr(0, eq));
      ASSERT_GE(i, 0) << "no " << w[0] << " to change";
      lev.items[i].state = w[0].substr(eq + 1);
    } else {
      ASSERT_EQ(w.size(), 4u) << part;
      lev.add_item(w[0], std::stof(w[1]), std::stof(w[2]), w[3]);
    }
  }
}

// Objects of location l as the player's copy of its level file holds them.
std::vector<tlevelobj> level_copy(const std::string& l) {
  try {
    return level_readfile(level_path(l, false));
  } catch (const level_error&) {
    return {};
  }
}

// Checks one word of a row's expected outcome: "name" present, "-name" absent, "name=state";
// "file:<loc>:" before any of these looks in that location's file; "@loc" the current location;
// "task:<key>=<main|done>"; "wnd_<name>" shown.
void expect_world(const std::string& w) {
  if (w[0] == '@') {
    EXPECT_EQ(lev.name, w.substr(1));
    return;
  }
  if (w.rfind("wnd_", 0) == 0) {
    EXPECT_TRUE(shown(w)) << w;
    return;
  }
  if (w.rfind("task:", 0) == 0) {
    const size_t eq = w.find('=');
    const std::string key = w.substr(5, eq - 5);
    const int i = lev.tasks.getn(key);
    ASSERT_GE(i, 0) << "task " << key << " not listed";
    EXPECT_EQ(lev.tasks.loc[i].res, w.substr(eq + 1)) << key;
    return;
  }
  std::string what = w, file;
  if (w.rfind("file:", 0) == 0) {
    const size_t colon = w.find(':', 5);
    file = w.substr(5, colon - 5);
    what = w.substr(colon + 1);
  }
  const bool absent = what[0] == '-';
  if (absent) what = what.substr(1);
  const size_t eq = what.find('=');
  const std::string name = what.substr(0, eq), state = eq == std::string::npos ? "" : what.substr(eq + 1);
  bool found = false, state_ok = false;
  if (file.empty()) {
    const int i = lev.is_item(name);
    found = i >= 0;
    state_ok = found && (state.empty() || lev.items[i].state == state);
  } else {
    for (const tlevelobj& o : level_copy(file))
      if (o.name == name) {
        found = true;
        state_ok = state_ok || state.empty() || o.state == state;
      }
  }
  if (absent) EXPECT_FALSE(found) << w;
  else EXPECT_TRUE(found && state_ok) << w;
}

// Puts a carried item back into its slot.
void drop_carried() {
  if (lev.inv_sel() < 0) return;
  click_at(inv_left + 5, inv_top + inv_slot / 2);
  tick();
}

bool open_spot(const std::string& spot) {
  drop_carried();
  if (!click_object(spot)) return false;
  tick();
  if (!shown("wnd_zoomin") || lev.zoomin_name != spot) {
    ADD_FAILURE() << "clicking " << spot << " did not open its close-up";
    return false;
  }
  return true;
}

void close_closeup() {
  drop_carried();
  click_at(5, 5);  // outside every close-up and above the strip
  tick();
}

// One click of a player inside the close-up.
struct step {
  const char* carry;         // the item carried onto the spot; "" for the bare hand
  float dx, dy;              // the point, relative to the close-up's picture
  const char* mes;           // the message it brings up (null: not looked at, "": none)
  const char* keys;          // the saved keys afterwards; "done" when the close-up completed
  int wait = 0;              // ticks to let an animation play before looking
  bool reopen = true;        // close and reopen it afterwards (not where that undoes the step)
  void (*prep)() = nullptr;  // the story moving on elsewhere before this step
};

struct closeup {
  const char* location;
  const char* spot;
  const char* scene;    // what the story has done to the location by then (see arrange)
  const char* carried;  // items in the inventory
  std::vector<step> steps;
  const char* rewards;  // items that come out of it
  const char* after;    // the world afterwards (see expect_world)
};

// From a fresh profile: the location as the story has left it, the items carried, the fade over.
bool arrive(const closeup& c) {
  if (profile_create("Tester") != profile_created) return false;
  opt_tut = true;  // the first-play instructions were read
  if (!start_location(c.location)) return false;
  arrange(c.scene);
  for (const std::string& item : words(c.carried)) lev.add_inv(item, 400, 300, state_normal);
  return tick_until([] { return salpha == 0 && lev.talpha == 0; }, 300);
}

// With $GHOSTLIGHT_SHOTS set, the screen before each step is written there as
// "closeup_<spot>_<step>.png", and the point that step clicks is listed in "closeup_points.txt"
// ("<spot> <step> <x> <y> <left> <top>"), for looking at by eye whether each hotspot is on its drawn thing.
void shot(const std::string& spot, size_t n, float x, float y) {
  const char* dir = std::getenv("GHOSTLIGHT_SHOTS");
  if (!dir || !*dir) return;
  tick();  // the batch holds what the last tick drew, before that tick's click took effect
  frame(std::string(dir) + "/closeup_" + spot + "_" + std::to_string(n) + ".png");
  std::ofstream(std::string(dir) + "/closeup_points.txt", std::ios::app)
      << spot << " " << n << " " << x << " " << y << " " << lev.zoomin_x << " " << lev.zoomin_y << "\n";
}

void play(const closeup& c) {
  ASSERT_TRUE(arrive(c));
  ASSERT_TRUE(open_spot(c.spot));
  const float w = lev.zoomin_w, h = lev.zoomin_h;
  EXPECT_GT(w, 0);
  EXPECT_LE(w, 760);
  EXPECT_LE(h, 480);
  for (size_t n = 0; n < c.steps.size(); n++) {
    const step& s = c.steps[n];
    SCOPED_TRACE("step " + std::to_string(n + 1) + " (" + (*s.carry ? s.carry : "hand") + " at " +
                 std::to_string((int)s.dx) + "," + std::to_string((int)s.dy) + ")");
    if (s.prep) s.prep();
    if (!shown("wnd_zoomin")) {
      ASSERT_TRUE(open_spot(c.spot));
    }
    lev.mes_loc.clear();
    const float x = lev.zoomin_x + s.dx, y = lev.zoomin_y + s.dy;
    shot(c.spot, n + 1, x, y);
    if (*s.carry) {
      ASSERT_TRUE(drag_item_at(s.carry, x, y));
    } else {
      click_at(x, y);
      tick();
    }
    if (s.mes) {
      EXPECT_EQ(lev.mes_loc, s.mes);
    }
    tick(s.wait);
    const std::string keys = s.keys;
    if (keys == "done") {
      EXPECT_FALSE(shown("wnd_zoomin")) << "complete closes the close-up";
      EXPECT_EQ(saved_keys(c.spot), "") << "complete deletes the saved keys";
      break;
    }
    EXPECT_EQ(saved_keys(c.spot), keys);
    if (s.reopen && shown("wnd_zoomin")) {
      close_closeup();
      ASSERT_FALSE(shown("wnd_zoomin"));
      ASSERT_TRUE(open_spot(c.spot));
      EXPECT_EQ(saved_keys(c.spot), keys) << "after closing and reopening";
    }
  }
  EXPECT_EQ(std::string(c.steps.back().keys), "done") << "the row plays to the end";
  for (const std::string& r : words(c.rewards)) EXPECT_GE(lev.is_inv_item(r), 0) << "reward " << r;
  for (const std::string& w : words(c.after)) expect_world(w);
}

// Lit rooms, so that nothing but the switch waits for the light.
constexpr const char* lobby_lit = "-q_switch; q_switch1 610 280 inactive";
constexpr const char* cellar_lit = "-q_dark; q_lantern 56 194 inactive";

const closeup closeups[] = {
    {"ucave", "q_skeleton", "", "skull",
     {{"", 221, 175, "ucave_q_skeleton1", "head=FALSE"},
      {"", 359, 76, "ucave_q_skeleton2", "head=FALSE"},
      {"skull", 359, 76, "", "head=TRUE"},
      {"", 212, 300, "", "done"}},
     "meat", "-q_skeleton"},
    {"backyard", "q_lever", "-q_generator; q_generator1 620 420 inactive; -q_mech; q_mech1 410 300 inactive", "",
     {{"", 212, 168, "", "", 0, false},
      {"", 248, 168, "", "", 0, false},
      {"", 148, 168, "", "", 0, false},
      {"", 112, 168, "", "done", 101}},
     "", "q_magnet=item q_mech=inactive -q_mech1 q_lever=inactive task:task_doorkey=main"},
    {"camp", "q_snake", "q_snake 666 392 zoomin", "egg",
     {{"", 150, 110, "camp_q_snake", "egg=FALSE", 60},
      {"egg", 150, 110, "", "egg=TRUE"},
      {"", 150, 110, "", "done"}},
     "green_eye", "q_snake3=static -q_snake"},
    {"rock", "q_fire_amulet", "q_fire_amulet 366 293 zoomin", "filled_pot",
     {{"", 149, 122, "rock_q_hot", "cool=FALSE"},
      {"filled_pot", 149, 122, "", "cool=TRUE"},
      {"", 149, 122, "", "done"}},
     "fire_amulet", "-q_fire_amulet -q_fire_amulet2 file:waterfall:q_bowl=hobject"},
    {"cave", "q_portal", "", "water_amulet air_amulet fire_amulet earth_amulet",
     {{"", 200, 120, "cave_q_portal", "water=FALSE air=FALSE fire=FALSE earth=FALSE"},
      {"water_amulet", 60, 120, "", "water=TRUE air=FALSE fire=FALSE earth=FALSE"},
      {"air_amulet", 150, 110, "", "water=TRUE air=TRUE fire=FALSE earth=FALSE"},
      {"fire_amulet", 240, 120, "", "water=TRUE air=TRUE fire=TRUE earth=FALSE"},
      {"earth_amulet", 330, 130, "", "done"}},
     "", "-q_portal q_house=area file:house:q_cave=area file:cellar:q_wind_scroll=hobject"},
    {"otherside", "q_tomb", "", "stone_hand",
     {{"", 307, 52, "otherside_q_tomb", "hnd=FALSE"},
      {"", 53, 190, "", "hnd=FALSE"},
      {"stone_hand", 307, 52, "", "hnd=TRUE"},
      {"", 53, 190, "", "done"}},
     "mirror", "-q_tomb file:underwater:q_half_moon=hobject"},
    {"garden", "q_spider", "", "fly",
     {{"", 170, 150, "garden_q_spider1", ""},
      {"fly", 170, 150, "garden_q_spider2", "done"}},
     "right_half_of_the_symbol", "-q_spider"},
    {"ucave", "q_crab", "", "scary_mask",
     {{"", 180, 130, "ucave_q_crab1", ""},
      {"scary_mask", 180, 130, "ucave_q_crab2", "done"}},
     "left_half_of_the_symbol", "-q_crab"},
    {"cave", "q_oven", "-q_lava; -q_oven1; q_oven 150 250 zoomin", "mint",
     {{"", 200, 125, "cave_q_oven", ""},
      {"mint", 200, 125, "cave_q_mint", "done"}},
     "dried_mint", "-q_oven file:otherside:q_sapphire_key=hobject"},
    {"garden", "q_well", "q_well=zoomin; +task_well", "left_half_of_the_symbol right_half_of_the_symbol emerald",
     {{"", 180, 150, "garden_q_well", "left=FALSE right=FALSE em=FALSE"},
      {"emerald", 180, 150, "garden_q_well2", "left=FALSE right=FALSE em=FALSE"},
      {"right_half_of_the_symbol", 180, 150, "", "left=FALSE right=TRUE em=FALSE"},
      {"left_half_of_the_symbol", 180, 150, "", "left=TRUE right=TRUE em=FALSE"},
      {"emerald", 180, 150, "garden_q_well3", "done"}},
     "", "q_well2=inactive q_heart=area -q_well task:task_well=done"},
    {"bay", "q_altar", "", "half_moon mirror",
     {{"", 47, 112, "bay_q_moon", "moon=FALSE mirror=FALSE"},
      {"", 188, 176, "bay_q_mirror", "moon=FALSE mirror=FALSE"},
      {"mirror", 47, 112, nullptr, "moon=FALSE mirror=FALSE"},
      {"half_moon", 47, 112, "", "moon=TRUE mirror=FALSE"},
      {"mirror", 188, 176, "", "moon=TRUE mirror=TRUE"},
      {"", 191, 86, "", "done"}},
     "anti-magic_scroll", "-q_altar"},
    {"camp", "q_machete", "", "",
     {{"", 169, 167, "", "done"}},
     "knob_control", "q_machete=hobject"},
    {"backyard", "q_basket", "q_basket 59 311 zoomin", "balloon gas_cylinder gas_torch",
     {{"", 190, 160, "backyard_q_basket2", "dome=FALSE cyl=FALSE gas=FALSE"},
      {"balloon", 190, 160, "backyard_q_basket2", "dome=FALSE cyl=FALSE gas=FALSE"},
      {"", 190, 160, "backyard_q_basket", "dome=FALSE cyl=FALSE gas=FALSE", 0, true,
       [] { lev.add_inv("melting_scroll", 400, 300, state_normal); }},
      {"balloon", 190, 160, "", "dome=TRUE cyl=FALSE gas=FALSE"},
      {"gas_cylinder", 190, 160, "", "dome=TRUE cyl=TRUE gas=FALSE"},
      {"gas_torch", 190, 160, "", "done"}},
     "melting_scroll",
     "@flight file:backyard:-q_basket file:backyard:-q_basket2 file:backyard:q_basket3=inactive task:task_beach=main"},
    {"lobby", "q_hedgehog", lobby_lit, "bowl_with_milk",
     {{"", 187, 131, "lobby_q_hedgehog", "milk=FALSE", 80},
      {"", 307, 62, "", "milk=FALSE"},
      {"bowl_with_milk", 187, 131, "", "milk=TRUE"},
      {"", 307, 62, "", "done"}},
     "fear_potion", "-q_hedgehog"},
    {"lobby", "q_cabinet", lobby_lit, "knob",
     {{"", 36, 124, "lobby_q_knob", "knob=FALSE"},
      {"", 131, 60, "", "knob=FALSE"},
      {"knob", 36, 124, "", "knob=TRUE"},
      {"", 131, 60, "", "knob=TRUE"},  // opens the door; reopening shuts it again
      {"", 187, 108, "", "knob=TRUE", 0, false},  // the knife's spot is the shut door
      {"", 187, 108, "", "done"}},
     "knife", "-q_cabinet -q_cainet"},
    {"house", "q_pbox", "", "pliers",
     {{"", 135, 134, "house_q_postbox", "d1=FALSE d2=FALSE d3=FALSE op=FALSE"},
      {"pliers", 107, 162, "", "d1=TRUE d2=FALSE d3=FALSE op=FALSE"},
      {"", 99, 170, "house_q_postbox", "d1=TRUE d2=FALSE d3=FALSE op=FALSE"},
      {"pliers", 107, 162, "", "d1=TRUE d2=TRUE d3=FALSE op=FALSE"},
      {"pliers", 107, 162, "", "d1=TRUE d2=TRUE d3=TRUE op=FALSE"},
      {"", 99, 170, "", "d1=TRUE d2=TRUE d3=TRUE op=TRUE"},
      {"", 107, 162, "", "done"}},
     "", "-q_pbox q_postbox2 -q_postbox1 q_victor1=ghost wnd_diary"},
    {"lobby", "q_tap", lobby_lit, "oiler lantern empty_cylinder",
     {{"", 97, 106, "lobby_q_tap1", "used=0"},
      {"lantern", 97, 106, nullptr, "used=0"},
      {"oiler", 97, 106, "lobby_q_tap2", "used=1"},
      {"", 97, 106, "lobby_q_tap3", "used=1"},
      {"lantern", 97, 106, "", "used=2"},  // shuts the close-up: off to the cellar
      {"", 97, 106, "lobby_q_tap3", "used=2"},
      {"empty_cylinder", 97, 106, "", "done"}},
     "filled_lantern gas_cylinder", "-q_tap"},
    {"cellar", "q_frog", cellar_lit, "bowl branch",
     {{"", 177, 214, "cellar_q_frog", "unfrog=FALSE"},
      {"bowl", 177, 214, nullptr, "unfrog=FALSE"},
      {"branch", 177, 214, "", "unfrog=TRUE"},
      {"", 177, 214, "cellar_q_frog1", "unfrog=TRUE"},
      {"bowl", 177, 214, "", "done"}},
     "bowl_with_milk", "-q_frog"},
    {"lobby", "q_switch", "", "",
     {{"", 155, 110, "", "done"}},
     "",
     "q_switch1=inactive -q_switch q_guestroom=area file:house:q_window=inactive file:house:q_door3=inactive "
     "task:task_basement=main task:task_attic=main"},
    {"backyard", "q_scissors", "", "", {{"", 94, 189, "", "done"}}, "scissors", "-q_scissors"},
    {"attic", "q_chand", "-q_hive; q_hive2 650 110 inactive", "", {{"", 140, 145, "", "done"}}, "clock_hands", "-q_chand"},
    {"jungle", "q_salt", "", "", {{"", 168, 222, "", "done"}}, "salt", "-q_salt"},
    {"sroom", "q_eye1", "", "screwdriver",
     {{"", 119, 119, "sroom_q_eye1", "s1=0 s2=0 s3=0 s4=0 open=FALSE"},
      {"", 265, 205, "", "s1=0 s2=0 s3=0 s4=0 open=FALSE"},  // the eye, behind the grate
      {"screwdriver", 119, 119, "", "s1=360 s2=0 s3=0 s4=0 open=FALSE", 100},
      {"screwdriver", 284, 119, "", "s1=360 s2=360 s3=0 s4=0 open=FALSE", 100},
      {"screwdriver", 119, 217, "", "s1=360 s2=360 s3=360 s4=0 open=FALSE", 100},
      {"screwdriver", 284, 217, "", "s1=360 s2=360 s3=360 s4=360 open=TRUE", 100},
      {"", 278, 216, "", "done"}},
     "eye1", "-q_eye1"},
    {"guestroom", "q_knob", "", "", {{"", 261, 87, "", "done"}}, "knob", "-q_knob"},
    {"house", "q_frame", "", "magnet",
     {{"", 196, 298, "house_q_frame", ""},
      {"magnet", 196, 298, "", "done"}},
     "door_key", "-q_frame"},
    {"lobby", "q_brothers", lobby_lit, "knife",
     {{"", 226, 167, "lobby_q_brothers", "open=FALSE get=FALSE"},
      {"knife", 226, 167, "", "open=TRUE get=FALSE"},
      {"", 226, 167, "", "done"}},
     "plan_piece", "q_brothers=inactive"},
    {"house", "q_head", "", "eye1 eye2",
     {{"", 30, 30, "house_q_head", "eye1=FALSE eye2=FALSE"},
      {"eye2", 212, 151, "", "eye1=FALSE eye2=TRUE"},
      {"", 215, 230, "house_q_head", "eye1=FALSE eye2=TRUE"},
      {"eye1", 212, 151, "", "eye1=TRUE eye2=TRUE"},
      {"", 215, 230, "", "done"}},
     "emerald", "-q_head"},
    {"house", "q_door", "", "door_key",
     {{"", 315, 145, "house_q_door2", "ly=0"},
      {"door_key", 315, 145, "house_q_door3", "ly=0"},
      {"", 315, 145, "house_q_door", "ly=0", 0, true, [] { diary_enabled = true; }},
      {"door_key", 315, 145, "", "done", 130}},
     "", "-q_door q_lobby=area q_door2=inactive"},
};

// The player's copy of a location after a restart: the fade over, the carried items in the strip.
bool back_at(const std::string& location) {
  return start_location(location) && tick_until([] { return salpha == 0 && lev.talpha == 0; }, 300);
}

void press_button(int k, bool in) {
  constexpr float bx[4] = {94, 130, 194, 230};
  click_at(lev.zoomin_x + bx[k] + 18, lev.zoomin_y + (in ? 218 : 168));
  tick();
}

void PrintTo(const closeup& c, std::ostream* os) { *os << c.location << "/" << c.spot; }

class CloseUps : public testing::TestWithParam<closeup> {};

TEST_P(CloseUps, PlayedToTheEnd) {
  ASSERT_TRUE(run([] { play(GetParam()); }, closeup_options()));
}

INSTANTIATE_TEST_SUITE_P(Story, CloseUps, testing::ValuesIn(closeups),
                         [](const testing::TestParamInfo<closeup>& i) { return std::string(i.param.spot); });

// Three dents, two pulled out, the game quit: after the restart the third is all that is left, and
// the pliers are still needed for it.
TEST(CloseUp, PostBoxKeepsItsDentsAcrossARestart) {
  const std::string user = tempdir("pboxuser");
  ASSERT_TRUE(run(
      [] {
        ASSERT_TRUE(arrive({"house", "q_pbox", "", "pliers", {}, "", ""}));
        ASSERT_TRUE(open_spot("q_pbox"));
        for (int i = 0; i < 2; i++) {
          ASSERT_TRUE(drag_item_at("pliers", lev.zoomin_x + 107, lev.zoomin_y + 162));
          drop_carried();  // the pliers stay in the hand after each pull
        }
        EXPECT_EQ(saved_keys("q_pbox"), "d1=TRUE d2=TRUE d3=FALSE op=FALSE");
      },
      closeup_options(user)));
  ASSERT_TRUE(run(
      [] {
        ASSERT_TRUE(back_at("house"));
        ASSERT_TRUE(open_spot("q_pbox"));
        EXPECT_EQ(saved_keys("q_pbox"), "d1=TRUE d2=TRUE d3=FALSE op=FALSE");
        ASSERT_TRUE(drag_item_at("pliers", lev.zoomin_x + 107, lev.zoomin_y + 162));
        EXPECT_EQ(saved_keys("q_pbox"), "d1=TRUE d2=TRUE d3=TRUE op=FALSE");
        EXPECT_LT(lev.is_inv_item("pliers"), 0) << "the last dent uses the pliers up";
      },
      closeup_options(user)));
}

// A hand-edited profile: numbers outside a close-up's range are pulled into it on opening, and the
// close-up plays on from there.
TEST(CloseUp, EditedSavedValuesAreClampedIntoRange) {
  struct edit {
    const char* location;
    const char* spot;
    const char* keys;      // "variable=value ..." written before opening
    const char* expected;  // the saved keys after the first tick
  };
  const edit edits[] = {
      {"lobby", "q_tap", "used=7", "used=2"},
      {"lobby", "q_tap", "used=-4", "used=0"},
      {"sroom", "q_eye1", "s1=9999 s2=-1 s3=abc s4=0 open=maybe", "s1=360 s2=0 s3=0 s4=0 open=FALSE"},
      {"house", "q_door", "ly=-30", "ly=0"},
  };
  for (const edit& e : edits) {
    SCOPED_TRACE(std::string(e.spot) + " " + e.keys);
    ASSERT_TRUE(run(
        [&] {
          ASSERT_TRUE(arrive({e.location, e.spot, e.location == std::string("lobby") ? lobby_lit : "", "", {}, "", ""}));
          for (const std::string& kv : words(e.keys)) {
            const size_t eq = kv.find('=');
            ini_writekeystr(player_datasection(), "zoomin_" + std::string(e.spot) + "_" + kv.substr(0, eq), kv.substr(eq + 1));
          }
          ASSERT_TRUE(open_spot(e.spot));
          EXPECT_EQ(saved_keys(e.spot), e.expected);
        },
        closeup_options()));
  }
}

// The lever's buttons: each press flips its button and knocks another out (2 knocks out 1, 3 knocks
// out 4, 4 knocks out 2). The lock gives only when all four stay in for more than a second.
TEST(CloseUp, LeverOpensOnlyWithAllFourButtonsInForOverASecond) {
  struct order {
    const char* presses;  // buttons 1..4; "1^" presses button 1 while it is in (it comes out)
    bool opens;
  };
  const order orders[] = {
      {"1 2 3 4", false},          // 2 knocks 1 out, 4 knocks 2 out
      {"4 3 2 1", false},          // 3 knocks 4 out
      {"3 4 2 1", true},
      {"2 1 3 4 2 1", true},       // 4 knocked 2 out, 2 knocked 1 out: both pressed again
      {"3 4 2 1 1^ 1", true},      // 1 let out and pushed in again
  };
  for (const order& o : orders) {
    SCOPED_TRACE(o.presses);
    ASSERT_TRUE(run(
        [&] {
          ASSERT_TRUE(arrive({"backyard", "q_lever",
                              "-q_generator; q_generator1 620 420 inactive; -q_mech; q_mech1 410 300 inactive", "", {}, "", ""}));
          ASSERT_TRUE(open_spot("q_lever"));
          for (const std::string& p : words(o.presses)) press_button(p[0] - '1', p.size() > 1);
          tick(90);
          EXPECT_TRUE(shown("wnd_zoomin")) << "not before a second";
          tick(20);
          EXPECT_EQ(!shown("wnd_zoomin"), o.opens);
          EXPECT_EQ(lev.is_item("q_magnet") >= 0, o.opens);
          EXPECT_EQ(lev.is_item("q_mech1") < 0, o.opens);
        },
        closeup_options()));
  }
}

// Without the coil in the machine the current sparks off: a remark, the close-up shuts, nothing is
// won, and the next opening starts with every button out. Without power the box only says so.
TEST(CloseUp, LeverWithoutTheCoilOrWithoutPower) {
  ASSERT_TRUE(run(
      [] {
        ASSERT_TRUE(arrive({"backyard", "q_lever", "-q_generator; q_generator1 620 420 inactive", "", {}, "", ""}));
        ASSERT_TRUE(open_spot("q_lever"));
        for (int k : {2, 3, 1, 0}) press_button(k, false);
        lev.mes_loc.clear();
        tick(110);
        EXPECT_FALSE(shown("wnd_zoomin"));
        EXPECT_EQ(lev.mes_loc, "backyard_q_lever2");
        EXPECT_EQ(lev.items[lev.is_item("q_lever")].state, state_zoomin);
        ASSERT_TRUE(open_spot("q_lever"));
        press_button(0, false);  // out again after the reopening: this press pushes it in
        tick(150);
        EXPECT_TRUE(shown("wnd_zoomin"));

        lev.del_item(lev.is_item("q_generator1"));
        close_closeup();
        ASSERT_TRUE(open_spot("q_lever"));
        lev.mes_loc.clear();
        press_button(0, false);
        EXPECT_EQ(lev.mes_loc, "backyard_q_lever");
      },
      closeup_options()));
}

// The chandelier lets its ghost out on the first look only, even after a restart; taking the clock
// hands forgets that it was seen.
TEST(CloseUp, ChandelierGhostAppearsOnTheFirstLookOnly) {
  const std::string user = tempdir("chanduser");
  ASSERT_TRUE(run(
      [] {
        ASSERT_TRUE(arrive({"attic", "q_chand", "-q_hive; q_hive2 650 110 inactive", "", {}, "", ""}));
        const titem chand = lev.items[lev.is_item("q_chand")];
        ASSERT_TRUE(open_spot("q_chand"));
        const int t = lev.is_item("q_time");
        ASSERT_GE(t, 0);
        EXPECT_EQ(lev.items[t].state, state_ghost_catch);
        EXPECT_EQ(lev.items[t].x, chand.x);
        EXPECT_EQ(lev.items[t].y, chand.y);
        EXPECT_EQ(saved_keys("q_chand"), "started=TRUE");
        close_closeup();
        lev.del_item(t);  // caught
      },
      closeup_options(user)));
  ASSERT_TRUE(run(
      [] {
        ASSERT_TRUE(back_at("attic"));
        ASSERT_TRUE(open_spot("q_chand"));
        EXPECT_LT(lev.is_item("q_time"), 0) << "the ghost came out once";
        click_at(lev.zoomin_x + 140, lev.zoomin_y + 145);
        tick();
        EXPECT_GE(lev.is_inv_item("clock_hands"), 0);
        EXPECT_EQ(saved_keys("q_chand"), "");
      },
      closeup_options(user)));
}

// The diary opened over a close-up takes every click: no hotspot answers and the close-up stays
// open; the inventory strip never closes it either.
TEST(CloseUp, DiaryOverACloseUpTakesEveryClick) {
  ASSERT_TRUE(run(
      [] {
        ASSERT_TRUE(arrive({"ucave", "q_skeleton", "", "", {}, "", ""}));
        ASSERT_TRUE(open_spot("q_skeleton"));
        click_at(400, 560);
        tick();
        EXPECT_TRUE(shown("wnd_zoomin")) << "a click on the strip";
        diary_pages[1] = "default";  // the diary as the post box gives it
        diary_page = 1;
        diary_enabled = true;
        game_hooks.diary_open();
        tick();
        ASSERT_TRUE(shown("wnd_diary"));
        lev.mes_loc.clear();
        for (auto [x, y] : {std::pair{lev.zoomin_x + 221, lev.zoomin_y + 175}, std::pair{5.0f, 5.0f}}) {
          click_at(x, y);
          tick();
        }
        EXPECT_EQ(lev.mes_loc, "");
        EXPECT_TRUE(shown("wnd_zoomin"));
        ui_show("wnd_diary", false);
        tick();
        click_at(lev.zoomin_x + 221, lev.zoomin_y + 175);
        tick();
        EXPECT_EQ(lev.mes_loc, "ucave_q_skeleton1");
      },
      closeup_options()));
}

}  // namespace
