// Quest rules played by input on two fixture locations with their own pictures, texts and rules
// (fixtures/rules.cfg; the locations take the names "rock" and "ucave" of two story locations for
// their ambience, not their art): one rule for each effect, checked by its exact result in the
// level record and in the planted files; a growing crack and four blows on a mirror, step by
// step; ghosts photographed with an empty hand only; a dark veil whose rules keep clear of a corner.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "game/framework/audio.h"
#include "game/framework/gui.h"
#include "game/framework/player.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "game/level/rules.h"
#include "harness.h"
#include "support/pngwrite.h"

namespace fs = std::filesystem;
using namespace harness;

namespace {

// ---------------------------------------------------------------------------------------------
// The fixture's data root: the built data, with the two locations' pictures, the fixture's rules
// and the texts they show.

const char* const fixture_texts =
    "rock_q_owl \"An owl. It has seen better nights.\"\n"
    "rock_q_bell \"A bell with no rope.\"\n"
    "rock_q_pond \"Too shallow to drown in, too muddy to drink.\"\n"
    "rock_q_chest \"Locked, and the lock is the gate's.\"\n"
    "rock_q_mirror \"A tall mirror. It knows my face too well.\"\n"
    // A text no rule asks for: an object named only with an item must not fall back on it.
    "rock_q_crack1 \"(never shown)\"\n"
    "rock_q_fire \"A fire that will not go out.\"\n"
    "ucave_q_dark \"Black as the inside of a boot.\"\n"
    "ucave_q_lamp \"A lamp. No light in it.\"\n"
    "ucave_q_lamp2 \"Now I can see the lamp. Still no light in it.\"\n"
    "ucave_q_lamp3 \"Even the lamp watched the ghost go.\"\n"
    "ucave_q_bees \"Bees. All of them.\"\n"
    "task_gate \"Open the gate.\"\n"
    "task_ghost \"Follow the ghost.\"\n"
    "inv_logs \"Logs\"\n"
    "inv_coin \"Coin\"\n"
    "inv_brick \"Brick\"\n"
    "inv_mining_pick \"Mining pick\"\n"
    "inv_scissors \"Scissors\"\n"
    "inv_branch \"Branch\"\n"
    "inv_cold_scroll \"Cold scroll\"\n"
    "inv_lantern \"Lantern\"\n"
    "inv_empty_pot \"Empty pot\"\n"
    "inv_door_key \"Door key\"\n";

uint32_t argb(int a, int r, int g, int b) { return (uint32_t)a << 24 | (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b; }

void paint(const std::string& dir, const std::string& name, int w, int h, uint32_t c) {
  pngwrite::write(dir + name + ".png", w, h, std::vector<uint32_t>((size_t)w * h, c));
}

// The veil: dark, see-through over the corner (498, 0, 302 x 112) where it stands at (400, 0).
void paint_veil(const std::string& dir) {
  const int w = 400, h = 200;
  std::vector<uint32_t> px((size_t)w * h, argb(230, 5, 5, 15));
  for (int y = 0; y < 112; y++)
    for (int x = 98; x < w; x++) px[(size_t)y * w + x] = 0;
  pngwrite::write(dir + "q_dark.png", w, h, px);
}

std::string quest_root() {
  static std::string root = [] {
    const std::string r = tempdir("questdata"), data = r + "data/", built = TEST_DATA_DIR;
    const std::string fixtures = std::string(TEST_SOURCE_DIR) + "/game/fixtures/";
    fs::create_directories(data + "images/levels");
    fs::create_directories(data + "text");
    for (const char* part : {"fonts", "audio"}) fs::create_directory_symlink(built + "/" + part, data + part);
    for (const auto& e : fs::directory_iterator(built + "/images"))
      if (e.path().filename() != "levels") fs::create_directory_symlink(e.path(), data + "images/" + e.path().filename().string());
    for (const auto& e : fs::directory_iterator(built + "/images/levels"))
      if (e.path().filename() != "rock" && e.path().filename() != "ucave")
        fs::create_directory_symlink(e.path(), data + "images/levels/" + e.path().filename().string());
    std::ifstream in(built + "/text/strings.cfg", std::ios::binary);
    std::ofstream out(data + "text/strings.cfg", std::ios::binary);
    out << in.rdbuf() << "\n" << fixture_texts;
    fs::copy(fixtures + "levels", data + "levels", fs::copy_options::recursive);
    fs::copy(fixtures + "scenes", data + "scenes", fs::copy_options::recursive);
    fs::copy_file(fixtures + "rules.cfg", data + "rules.cfg");
    fs::create_symlink(built + "/locations.cfg", data + "locations.cfg");

    const std::string yard = data + "images/levels/rock/", loft = data + "images/levels/ucave/";
    fs::create_directories(yard);
    fs::create_directories(loft);
    paint(yard, "lev_bg", 800, 520, argb(255, 30, 34, 60));
    for (const char* n : {"q_bell", "q_pond", "q_mirror", "q_crack1", "q_crack2", "q_crack3", "q_solar", "q_rift0", "q_rift1", "q_rift2", "q_rift3", "q_wall",
                          "q_fire", "q_tree", "q_gate", "q_gate2", "q_chest", "q_woodpile", "q_trap1", "q_trap2", "q_owl"})
      paint(yard, n, 100, 70, argb(255, 120, 90, 60));
    paint(yard, "q_logs", 60, 30, argb(255, 140, 100, 50));
    paint(yard, "q_coin", 30, 30, argb(255, 220, 180, 60));
    for (const char* n : {"q_ucave", "q_hole", "q_path"}) paint(yard, n, 100, 60, argb(90, 255, 255, 255));
    paint(loft, "lev_bg", 800, 520, argb(255, 20, 20, 40));
    paint(loft, "q_lamp", 60, 90, argb(255, 150, 130, 90));
    paint(loft, "q_rock", 100, 60, argb(90, 255, 255, 255));
    paint(loft, "lev_water", 800, 100, argb(60, 80, 90, 120));  // the ambient layer ripples it
    paint_veil(loft);
    return r;
  }();
  return root;
}

options fixture() {
  options o;
  o.dataroot = quest_root();
  return o;
}

// Play opens the location and the scene takes clicks.
void enter(const std::string& where) {
  ASSERT_TRUE(start_location(where));
  ASSERT_TRUE(tick_until([] { return salpha == 0 && lev.talpha == 0; }, 300));
}

const titem* item(const std::string& name) {
  int i = lev.is_item(name);
  return i >= 0 ? &lev.items[i] : nullptr;
}

const titem* entry(const std::string& name) {
  int i = lev.is_inv_item(name);
  return i >= 0 ? &lev.inv[i] : nullptr;
}

// An inventory entry the player already holds.
void hold(const std::string& name) { lev.add_inv(name, 400, 300, "new"); }

std::string task(const std::string& key) {
  int i = lev.tasks.getn(key);
  return i >= 0 ? lev.tasks.loc[i].res : "";
}

bool played(const std::string& sound) { return sfx.items[sfx.get(sound)].last != -1; }

std::string saved(const std::string& location) { return readfile(level_path(location, false)); }

bool wrong_remark() { return lev.mes_loc.rfind("wrong", 0) == 0; }

int particles(const tparticlesystem& ps, const std::string& picture) {
  int n = 0;
  for (int i = 0; i < ps.count; i++) n += particle_name(ps.items[i]) == picture;
  return n;
}

}  // namespace

// One rule for each effect, played as the player would: click with an empty hand, or carry an
// inventory object onto the scene object.
TEST(QuestRules, EachEffectByItsResult) {
  ASSERT_TRUE(run(
      [] {
        ASSERT_TRUE(rules.size() > 0);
        enter("rock");
        struct rulecase {
          const char* what;
          const char* carry;  // "" for the empty hand
          const char* object;
          std::function<void()> check;
        } cases[] = {
            {"remark and sound", "", "q_owl",
             [] {
               EXPECT_EQ(lev.mes_loc, "rock_q_owl");
               EXPECT_TRUE(played("hoot"));
             }},
            {"an object the table does not name describes itself", "", "q_bell", [] { EXPECT_EQ(lev.mes_loc, "rock_q_bell"); }},
            {"task new", "", "q_chest",
             [] {
               EXPECT_EQ(task("task_gate"), "main");
               EXPECT_EQ(lev.mes_loc, "rock_q_chest");
             }},
            {"rename, restate, move; another object renamed", "", "q_woodpile",
             [] {
               ASSERT_TRUE(item("q_logs"));
               EXPECT_EQ(item("q_logs")->state, "item");
               EXPECT_EQ(item("q_logs")->x, 58);
               EXPECT_EQ(item("q_logs")->y, 430);
               EXPECT_FALSE(item("q_woodpile"));
               EXPECT_FALSE(item("q_trap1"));
               EXPECT_TRUE(item("q_trap2"));
               EXPECT_TRUE(played("trap"));
             }},
            {"take, place, task done, calm", "door_key", "q_gate",
             [] {
               EXPECT_FALSE(entry("door_key"));
               ASSERT_TRUE(item("q_gate2"));
               EXPECT_EQ(item("q_gate2")->state, "inactive");
               ASSERT_TRUE(item("q_path"));
               EXPECT_EQ(item("q_path")->state, "area");
               EXPECT_EQ(item("q_path")->y, 300);
               // Placed on the very spot that was clicked: only the calm keeps the click from
               // picking it up at once.
               ASSERT_TRUE(item("q_coin"));
               EXPECT_EQ(item("q_coin")->x, 220);
               EXPECT_EQ(item("q_coin")->state, "item");
               EXPECT_FALSE(entry("coin"));
               EXPECT_EQ(task("task_gate"), "done");
               EXPECT_FALSE(wrong_remark());
             }},
            {"refuse with the object's remark", "empty_pot", "q_pond",
             [] {
               ASSERT_TRUE(entry("empty_pot"));
               EXPECT_EQ(entry("empty_pot")->state, "release");
               EXPECT_EQ(lev.mes_loc, "rock_q_pond");
             }},
            {"take, give, remove", "scissors", "q_tree",
             [] {
               EXPECT_FALSE(entry("scissors"));
               ASSERT_TRUE(entry("branch"));
               EXPECT_EQ(entry("branch")->state, "new");
               EXPECT_FALSE(item("q_tree"));
               EXPECT_TRUE(played("cut"));
             }},
            {"the scroll hook accepts the scroll", "cold_scroll", "q_fire",
             [] {
               EXPECT_TRUE(entry("cold_scroll"));
               EXPECT_FALSE(wrong_remark());
               // The parchment opened; a click beside it puts it away, the scroll kept.
               EXPECT_TRUE(ui_shown("wnd_scroll"));
               click_at(100, 300);
               tick(2);
               EXPECT_FALSE(ui_shown("wnd_scroll"));
               EXPECT_TRUE(entry("cold_scroll"));
             }},
            {"accept keeps the object in hand", "brick", "q_mirror",
             [] {
               EXPECT_TRUE(item("q_crack1"));
               ASSERT_TRUE(entry("brick"));
               EXPECT_EQ(entry("brick")->state, "select");
               EXPECT_FALSE(wrong_remark());
               EXPECT_TRUE(played("glass"));
             }},
            {"no remark where the table names the object only with an item", "", "q_crack1",
             [] { EXPECT_FALSE(lev.mes_show); }},
            {"burst into the scene's list", "mining_pick", "q_wall",
             [] {
               EXPECT_EQ(particles(lev.ps_post, "p_dust"), 11);
               EXPECT_TRUE(item("q_rift1"));
             }},
            {"a carried object without a rule earns a wrong remark", "lantern", "q_owl",
             [] {
               EXPECT_TRUE(wrong_remark());
               EXPECT_EQ(entry("lantern")->state, "release");
             }},
            {"burst into its own list, plant into another location", "", "q_anna1",
             [] {
               ASSERT_TRUE(item("q_anna1"));
               EXPECT_EQ(item("q_anna1")->state, "ghost_catch");
               EXPECT_EQ(particles(item("q_anna1")->eff_ps, "p_star"), 101);
               EXPECT_TRUE(played("camera"));
               EXPECT_EQ(task("task_ghost"), "main");
               EXPECT_NE(saved("ucave").find("q_gift\r\n150\r\n450\r\nhobject\r\n"), std::string::npos) << saved("ucave");
             }},
        };
        for (const rulecase& c : cases) {
          SCOPED_TRACE(c.what);
          lev.mes_show = false;
          lev.mes_loc.clear();
          for (int i = 0; i < sfx.count; i++) sfx.items[i].last = -1;
          // A carried object still in hand from the case before goes home first.
          if (lev.inv_sel() >= 0) lev.inv_unsel();
          if (*c.carry) {
            if (!entry(c.carry)) hold(c.carry);
            ASSERT_TRUE(drag_item(c.carry, c.object));
          } else {
            ASSERT_TRUE(click_object(c.object));
          }
          c.check();
        }
      },
      fixture()));
}

// The growing crack and the mirror: each blow advances one step; the brick stays in hand for three
// blows and is used up on the fourth, the pick on the third.
TEST(QuestRules, MultiStepObjectsReactBlowByBlow) {
  ASSERT_TRUE(run(
      [] {
        enter("rock");
        hold("brick");
        ASSERT_TRUE(drag_item("brick", "q_mirror"));
        const char* stages[] = {"q_crack1", "q_crack2", "q_crack3"};
        for (int blow = 1; blow < 4; blow++) {
          SCOPED_TRACE(blow);
          ASSERT_TRUE(item(stages[blow - 1]));
          ASSERT_TRUE(entry("brick"));
          EXPECT_EQ(entry("brick")->state, "select");
          EXPECT_FALSE(wrong_remark());
          ASSERT_TRUE(click_object(stages[blow - 1]));
        }
        ASSERT_TRUE(item("q_solar"));
        EXPECT_EQ(item("q_solar")->state, "puzzle");
        EXPECT_FALSE(entry("brick"));
        EXPECT_FALSE(item("q_mirror") || item("q_crack3"));

        hold("mining_pick");
        ASSERT_TRUE(drag_item("mining_pick", "q_wall"));
        for (int blow = 1; blow <= 3; blow++) {
          SCOPED_TRACE(blow);
          const std::string rift = "q_rift" + std::to_string(blow);
          EXPECT_TRUE(item(rift)) << rift;
          EXPECT_FALSE(item("q_rift" + std::to_string(blow - 1)));
          EXPECT_EQ(particles(lev.ps_post, "p_dust"), 11 * blow);
          if (blow < 3) {
            EXPECT_TRUE(item("q_wall"));
            EXPECT_EQ(entry("mining_pick")->state, "select");
            ASSERT_TRUE(click_object("q_wall"));
          }
        }
        EXPECT_FALSE(item("q_wall"));
        EXPECT_FALSE(entry("mining_pick"));
        ASSERT_TRUE(item("q_hole"));
        EXPECT_EQ(item("q_hole")->state, "area");

        // What the rules changed is the location's saved state.
        ASSERT_TRUE(click_object("q_ucave"));
        EXPECT_EQ(lev.name, "ucave");
        const std::string yard = saved("rock");
        EXPECT_NE(yard.find("q_solar\r\n360\r\n100\r\npuzzle\r\n"), std::string::npos) << yard;
        EXPECT_NE(yard.find("q_hole\r\n500\r\n100\r\narea\r\n"), std::string::npos) << yard;
        EXPECT_EQ(yard.find("q_wall\r\n"), std::string::npos) << yard;
      },
      fixture()));
}

// A ghost is photographed with an empty hand; while an object is carried it only earns the wrong
// remark. The veil's rules apply outside the corner only, where the carried lantern's box counts.
TEST(QuestRules, GhostsDarkCornersAndConditions) {
  ASSERT_TRUE(run(
      [] {
        enter("ucave");
        hold("lantern");
        ASSERT_TRUE(drag_item("lantern", "q_orhan2"));
        EXPECT_EQ(item("q_orhan2")->state, "ghost");
        EXPECT_TRUE(wrong_remark());
        EXPECT_FALSE(item("q_orhan3"));

        ASSERT_TRUE(click_object("q_lamp"));
        EXPECT_EQ(lev.mes_loc, "ucave_q_lamp");  // exists q_dark

        // Inside the corner the veil has no rule for the lantern; outside it takes it.
        ASSERT_TRUE(drag_item_at("lantern", 650, 50));
        EXPECT_TRUE(item("q_dark"));
        EXPECT_TRUE(wrong_remark());
        lev.mes_loc.clear();
        click_at(650, 50);
        tick();
        EXPECT_EQ(lev.mes_loc, "");
        click_at(450, 150);
        tick();
        EXPECT_EQ(lev.mes_loc, "ucave_q_dark");
        ASSERT_TRUE(drag_item_at("lantern", 450, 150));
        EXPECT_FALSE(item("q_dark"));
        EXPECT_FALSE(entry("lantern"));

        ASSERT_TRUE(click_object("q_orhan2"));
        ASSERT_TRUE(item("q_orhan2"));
        EXPECT_EQ(item("q_orhan2")->state, "ghost_catch");
        // Placed at the ghost; planted into this very location: into the scene in memory.
        ASSERT_TRUE(item("q_orhan3"));
        EXPECT_EQ(item("q_orhan3")->x, 320);
        EXPECT_EQ(item("q_orhan3")->state, "ghost");
        EXPECT_TRUE(item("q_gift"));
        EXPECT_EQ(saved("ucave").find("q_gift"), std::string::npos);

        ASSERT_TRUE(click_object("q_lamp"));
        EXPECT_EQ(lev.mes_loc, "ucave_q_lamp3");  // missing q_dark, then state q_orhan2 ghost_catch

        // While a scene animation holds the scene, the blocking rule answers every click and stops.
        hold("brick");
        ASSERT_TRUE(tick_until([] { return entry("brick")->state == "normal"; }));
        lev.inv[lev.is_inv_item("brick")].state = "select";
        lev.canproc = false;
        lev.wrong = true;
        lev.proc_action(lev.is_item("q_orhan3"));
        EXPECT_EQ(lev.mes_loc, "ucave_q_bees");
        EXPECT_EQ(entry("brick")->state, "release");
        EXPECT_FALSE(lev.wrong);
        EXPECT_EQ(item("q_orhan3")->state, "ghost");
      },
      fixture()));
}

// A rule file the game refuses leaves a game without rules that still runs and describes nothing
// it has no text for.
TEST(QuestRules, ARefusedRuleFileLeavesAPlayableGame) {
  const std::string root = tempdir("questbad");
  fs::create_directories(root + "data");
  for (const auto& e : fs::directory_iterator(quest_root() + "data"))
    if (e.path().filename() != "rules.cfg") fs::create_directory_symlink(fs::canonical(e.path()), root + "data/" + e.path().filename().string());
  writefile(root + "data/rules.cfg", "location rock\nrule q_owl -\n  hoot\n");
  options o;
  o.dataroot = root;
  ASSERT_TRUE(run(
      [] {
        EXPECT_TRUE(rules.empty());
        enter("rock");
        ASSERT_TRUE(click_object("q_owl"));
        EXPECT_EQ(lev.mes_loc, "rock_q_owl");  // it describes itself
        ASSERT_TRUE(click_object("q_woodpile"));
        EXPECT_TRUE(item("q_woodpile"));
      },
      o));
}
