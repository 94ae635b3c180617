// Every location's ambient layer runs on the built pictures without asking for a name that does
// not exist, with the objects that switch its parts on; the layers that block a scene block it; the
// dolphin of the beach answers the sound wave and gives the water amulet when clicked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/utils.h"
#include "game/framework/batch.h"
#include "game/framework/locfile.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "game/shell/profile.h"
#include "harness.h"

namespace fs = std::filesystem;
using namespace harness;

namespace {

struct obj {
  const char* name;
  float x, y;
};

// The objects that switch each layer's parts on, at their places in the story.
struct place {
  const char* name;
  std::vector<obj> objects;
} const places[] = {
    {"house", {{"q_cave", 380, 389}}},
    {"backyard", {{"q_generator1", 620, 420}}},
    {"lobby", {}},
    {"guestroom", {{"q_fireplace", 570, 320}, {"q_crowbar", 570, 320}, {"q_fireplace1", 570, 210}}},
    {"cellar", {{"q_lantern", 56, 194}}},
    {"attic", {{"q_hive", 650, 110}, {"q_owl", 120, 140}}},
    {"sroom", {{"q_fly", 620, 260}}},
    {"beach", {{"q_trig2", 0, 0}}},
    {"camp", {{"q_bot", 524, 474}, {"q_mir2", 512, 430}}},
    {"jungle", {}},
    {"waterfall", {{"q_water", 380, 440}, {"q_wfall1", 346, 232}}},
    {"rock", {{"q_famulet", 366, 293}, {"q_fire_amulet", 366, 293}}},
    {"cave", {{"q_lava", 220, 425}, {"q_pipe2", 300, 320}, {"q_house", 560, 160}}},
    {"otherside", {}},
    {"bay", {{"q_goldfish", 78, 241}, {"q_rod1", 140, 300}}},
    {"underwater", {{"q_shark", 690, 240}}},
    {"ucave", {{"q_trap", 597, 150}}},
    {"ruins", {}},
    {"garden", {{"q_wolf", 330, 380}}},
    {"heart", {{"q_final2", 406, 213}, {"q_diary2", 382, 387}}},
};

std::string built_levels() { return std::string(TEST_DATA_DIR) + "/images/levels/"; }

// An object drawn as the scene would draw it where it has a picture, else a marker.
std::string level_text(const place& p) {
  std::string out = std::to_string(p.objects.size()) + "\r\n";
  for (const obj& o : p.objects) {
    const bool drawn = fs::exists(built_levels() + p.name + "/" + o.name + ".png");
    out += std::string(o.name) + "\r\n" + std::to_string((int)o.x) + "\r\n" + std::to_string((int)o.y) + "\r\n" +
           (drawn ? "inactive" : "hobject") + "\r\n";
  }
  return out;
}

// The built data with level files for these locations.
options root_with(const std::vector<place>& list) {
  const std::string r = tempdir("ambientdata"), data = r + "data/", built = TEST_DATA_DIR;
  fs::create_directories(data + "levels");
  fs::create_directories(data + "scenes");
  for (const char* part : {"images", "fonts", "audio", "text"}) fs::create_directory_symlink(built + "/" + part, data + part);
  for (const char* table : {"rules.cfg", "locations.cfg"}) fs::create_symlink(built + "/" + table, data + table);
  for (const place& p : list) std::ofstream(data + "levels/" + p.name + ".cfg", std::ios::binary) << level_text(p);
  options o;
  o.dataroot = r;
  return o;
}

options ambient_options() {
  static const options o = root_with(std::vector<place>(std::begin(places), std::end(places)));
  return o;
}

// Whether some picture of the location's own ambient layer ("lev_" but the background) was drawn
// in this tick.
bool layer_drawn(const std::string& where) {
  for (int i = 0; i < images.count; i++) {
    const std::string& n = images.items[i].name;
    if (n.rfind("lev_", 0) != 0 || n == "lev_bg" || i < images.last) continue;
    for (int k = 0; k < bat.count; k++)
      if (bat.items[k].d_name == images.items[i].content) return true;
  }
  (void)where;
  return false;
}

// Whether the location's folder holds ambient pictures of its own.
bool has_layer_pictures(const std::string& where) {
  for (const auto& e : fs::directory_iterator(built_levels() + where))
    if (e.path().filename().string().rfind("lev_", 0) == 0 && e.path().filename() != "lev_bg.png") return true;
  return false;
}

}  // namespace

// Each location whose pictures exist runs its layer for a while (the attic with the button held,
// so the bees swarm) and draws some of its own ambient pictures; a missing one fails the run.
TEST(Ambient, EveryLocationsLayerDrawsItsPictures) {
  const char* shots = std::getenv("GHOSTLIGHT_SHOTS");
  for (const place& p : places) {
    if (!fs::exists(built_levels() + p.name + "/lev_bg.png")) continue;
    SCOPED_TRACE(p.name);
    ASSERT_TRUE(run(
        [&] {
          ASSERT_TRUE(start_location(p.name));
          ASSERT_TRUE(tick_until([] { return salpha == 0; }, 300));
          if (std::string(p.name) == "attic") press_at(300, 300);
          bool drawn = false;
          for (int i = 0; i < 300; i++) {
            tick();
            drawn = drawn || layer_drawn(p.name);
          }
          if (has_layer_pictures(p.name)) {
            EXPECT_TRUE(drawn);
          }
          if (shots) frame(std::string(shots) + "/ambient_" + p.name + ".png");
          if (std::string(p.name) == "attic") release_at(300, 300);
        },
        ambient_options()));
  }
}

// The dark cellar takes no pick-up until the lantern hangs there; the lit one does.
TEST(Ambient, TheCellarStaysShutInTheDarkUntilTheLanternHangs) {
  for (bool lantern : {false, true}) {
    std::vector<obj> objects = {{"q_silver_key", 0, 0}};
    if (lantern) objects.push_back({"q_lantern", 56, 194});
    // The key where the story leaves it, as a pick-up.
    const options o = root_with({{"cellar", objects}});
    std::ofstream(o.dataroot + "data/levels/cellar.cfg", std::ios::binary)
        << (lantern ? "2" : "1") << "\r\nq_silver_key\r\n730\r\n300\r\nitem\r\n"
        << (lantern ? "q_lantern\r\n56\r\n194\r\ninactive\r\n" : "");
    ASSERT_TRUE(run(
        [lantern] {
          ASSERT_TRUE(start_location("cellar"));
          ASSERT_TRUE(tick_until([] { return salpha == 0 && lev.talpha == 0; }, 300));
          float x, y;
          ASSERT_TRUE(object_point("q_silver_key", x, y));
          click_at(x, y);
          tick(2);
          EXPECT_EQ(lev.is_inv_item("silver_key") >= 0, lantern) << lantern;
        },
        o));
  }
}

// The sound wave's marker wakes the dolphin once the wave has faded; a click on it gives the amulet.
TEST(Ambient, TheDolphinComesAndGivesTheWaterAmulet) {
  const options o = root_with({{"beach", {}}});
  std::ofstream(o.dataroot + "data/levels/beach.cfg", std::ios::binary) << "1\r\nq_trig1\r\n0\r\n0\r\ninactive\r\n";
  ASSERT_TRUE(run(
      [] {
        ASSERT_TRUE(start_location("beach"));
        ASSERT_TRUE(tick_until([] { return lev.is_item("q_trig2") >= 0; }, 10));
        EXPECT_LT(lev.is_item("q_trig1"), 0);
        EXPECT_EQ(lev.mes_text, loc.get("beach_q_dolphin"));
        ASSERT_TRUE(tick_until([] { return salpha == 0 && lev.talpha == 0; }, 300));
        click_at(55, 340);
        tick(2);
        EXPECT_LT(lev.is_item("q_trig2"), 0);
        EXPECT_GE(lev.is_inv_item("water_amulet"), 0);
        tick(50);
        EXPECT_LT(lev.is_item("q_trig1"), 0) << "the dolphin comes once";
        EXPECT_LT(lev.is_item("q_trig2"), 0);
      },
      o));
}
