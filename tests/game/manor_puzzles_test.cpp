// The manor's puzzles played in their own rooms, on the story's level files: opened from the scene,
// solved by clicks, drags and the carried items as a player would, left and reopened half-way,
// skipped, and fed an edited profile.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/ini.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/hooks.h"
#include "game/framework/player.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"
#include "harness.h"

using namespace harness;
namespace fs = std::filesystem;

namespace {

// The built data as shipped: the story's own level and scene files, no fixtures.
std::string story_root() {
  static std::string root = [] {
    std::string r = tempdir("story");
    fs::create_directories(r + "data");
    for (const char* part : {"images", "fonts", "audio", "text", "levels", "scenes"})
      fs::create_directory_symlink(std::string(TEST_DATA_DIR) + "/" + part, r + "data/" + part);
    for (const char* table : {"rules.cfg", "locations.cfg"})
      fs::create_symlink(std::string(TEST_DATA_DIR) + "/" + table, r + "data/" + table);
    return r;
  }();
  return root;
}

options story(const std::string& user = "") {
  options o;
  o.dataroot = story_root();
  o.userdir = user;
  return o;
}

std::string key(const std::string& k) { return ini_readkeystr(player_datasection(), k); }
int ikey(const std::string& k) { return ini_readkeyint(player_datasection(), k); }
void set_key(const std::string& k, const std::string& v) { ini_writekeystr(player_datasection(), k, v); }
bool any_key(const std::string& prefix) { return !ini_iskeypart(player_datasection(), prefix).empty(); }

// Into the room, the fade over, an item or two in the pocket (the story would have given them).
void enter(const std::string& room, std::initializer_list<const char*> items = {}) {
  ASSERT_TRUE(start_location(room));
  // The hall's light is on (its switch is done): the dark hall takes no click but the switch's.
  if (room == "lobby" && lev.is_item("q_switch") >= 0) lev.del_item(lev.is_item("q_switch"));
  for (const char* it : items) lev.add_inv(it, 400, 300, state_new);
  tick(120);
}

void open(const std::string& object) {
  ASSERT_TRUE(click_object(object));
  ASSERT_TRUE(shown("wnd_puzzle"));
  ASSERT_EQ(lev.puz_name, object);
  tick();
}

void leave() {
  click_at(60, 300);  // outside the area: closed, progress kept
  tick();
  ASSERT_FALSE(shown("wnd_puzzle"));
}

// A full skip charge, as after two minutes inside, then the button.
void skip() {
  lev.skip_pos = 120;
  tick();
  ASSERT_TRUE(click_el("btn_skip"));
  tick(2);
  ASSERT_FALSE(shown("wnd_puzzle"));
}

// What the player sees, written to $GHOSTLIGHT_SHOTS when it is set (to look at, not to compare).
void shot(const std::string& name) {
  if (const char* dir = std::getenv("GHOSTLIGHT_SHOTS")) frame(std::string(dir) + "/" + name + ".png");
}

bool task_is(const std::string& t, const std::string& state) {
  for (int i = 0; i < lev.tasks.count; i++)
    if (lev.tasks.loc[i].name == t) return lev.tasks.loc[i].res == state;
  return false;
}

// --- stone rings, backyard ---

// Sweeps the bed with the carried broom, the mouse crossing it row by row, until no leaf is left.
void sweep_all() {
  for (int pass = 0; pass < 12 && key("puzzle_q_circles_noleaves") != "TRUE"; pass++)
    for (int y = 120; y <= 360 && key("puzzle_q_circles_noleaves") != "TRUE"; y += 8)
      for (int x = 220; x <= 580; x += 8) {
        move((float)x, (float)y);
        tick();
      }
}

void ring_click(int zone, int side) {
  static const float radius[] = {0, 33, 91, 141, 196};
  click_at(400 + side * radius[zone], 240);
  tick();
}

std::array<int, 4> rings() {
  return {ikey("puzzle_q_circles_r1"), ikey("puzzle_q_circles_r2"), ikey("puzzle_q_circles_r3"), ikey("puzzle_q_circles_r4")};
}

TEST(ManorPuzzles, StoneRingsSweptTurnedReopenedAndSolvedForTheHorseshoe) {
  ASSERT_TRUE(run(
      [] {
        enter("backyard", {"broom"});
        open("q_circles");
        EXPECT_EQ(lev.mes_loc, "backyard_q_circles");
        EXPECT_TRUE(task_is("task_flowerbed", "main"));
        EXPECT_EQ(rings(), (std::array<int, 4>{135, 45, 0, -90}));
        ring_click(2, 1);  // under leaves the rings do not move
        EXPECT_EQ(rings(), (std::array<int, 4>{135, 45, 0, -90}));

        shot("circles_leaves");
        ASSERT_TRUE(drag_item_at("broom", 300, 200));
        move(300, 200);
        tick(3);  // held still over the bed: nothing is swept
        EXPECT_EQ(lev.skip_pos, 0);
        sweep_all();
        ASSERT_EQ(key("puzzle_q_circles_noleaves"), "TRUE");
        tick();
        EXPECT_EQ(lev.is_inv_item("broom"), -1);  // back to the shed
        EXPECT_GT(lev.skip_pos, 0);

        // Each zone, each half: the coupled rings move, the others stay.
        struct turn {
          int zone, side;
          std::array<int, 4> delta;
        };
        const turn table[] = {
            {1, 1, {0, 0, -45, 45}},   {1, -1, {0, 0, 45, -45}},  {2, 1, {0, 0, 45, 0}},    {2, -1, {0, 0, -45, 0}},
            {4, 1, {-45, 45, 0, 45}},  {4, -1, {45, -45, 0, -45}}, {3, 1, {45, -45, 0, 0}}, {3, -1, {-45, 45, 0, 0}},
        };
        for (const turn& t : table) {
          const auto before = rings();
          ring_click(t.zone, t.side);
          const auto after = rings();
          for (int i = 0; i < 4; i++)
            EXPECT_EQ(after[i] - before[i], t.delta[i]) << "zone " << t.zone << " side " << t.side << " ring " << i + 1;
        }
        shot("circles_swept");
        const auto before = rings();
        click_at(466, 240);  // exactly on the line between zones 1 and 2: nothing
        tick();
        EXPECT_EQ(rings(), before);

        leave();
        open("q_circles");  // the bed stays swept, the rings where they were
        EXPECT_EQ(rings(), before);
        // From (135, 45, 0, -90): zone 3 left lines up the two inner rings, zone 1 left four times
        // brings the outer to 90, zone 2 left twice the third.
        ring_click(3, -1);
        for (int i = 0; i < 4; i++) ring_click(1, -1);
        for (int i = 0; i < 2; i++) ring_click(2, -1);
        const auto r = rings();
        for (int v : r) EXPECT_EQ(((v % 360) + 360) % 360, 90);
        ASSERT_TRUE(tick_until([] { return ikey("puzzle_q_circles_rot") == 90; }, 800));
        shot("circles_solved");
        tick(600);  // the celebration is over, the puzzle still waits for the horseshoe
        ASSERT_TRUE(shown("wnd_puzzle"));
        click_at(396, 237);
        tick();
        EXPECT_FALSE(shown("wnd_puzzle"));
        EXPECT_FALSE(any_key("puzzle_q_circles_"));
        EXPECT_GE(lev.is_inv_item("horseshoe"), 0);
        const int i = lev.is_item("q_circles2");
        ASSERT_GE(i, 0);
        EXPECT_EQ(lev.items[i].state, state_inactive);
        EXPECT_TRUE(task_is("task_flowerbed", "done"));
        EXPECT_TRUE(task_is("task_magnet", "main"));
      },
      story()));
}

TEST(ManorPuzzles, StoneRingsSkippedAndRescuedFromAnEditedProfile) {
  ASSERT_TRUE(run(
      [] {
        enter("backyard");
        // An edited profile: angles off the 45-degree steps and a pair no turn can line up.
        set_key("puzzle_q_circles_started", "TRUE");
        set_key("puzzle_q_circles_noleaves", "TRUE");
        set_key("puzzle_q_circles_r1", "10");
        set_key("puzzle_q_circles_r2", "45");
        set_key("puzzle_q_circles_r3", "99999999");
        open("q_circles");
        EXPECT_EQ(rings(), (std::array<int, 4>{135, 45, 0, -90}));
        skip();
        EXPECT_FALSE(any_key("puzzle_q_circles_"));
        EXPECT_GE(lev.is_inv_item("horseshoe"), 0);
        EXPECT_GE(lev.is_item("q_circles2"), 0);
      },
      story()));
}

// --- attic door lock, lobby ---

void wheel(int k, int times = 1) {
  for (int i = 0; i < times; i++) {
    click_at(304 + 40.0f * k, 361);
    tick();
  }
}
std::string wheels() {
  std::string w;
  for (int k = 0; k < 6; k++) w += key("puzzle_q_adoor_n" + std::to_string(k));
  return w;
}
void press_button() {
  click_at(600, 375);
  tick();
}

TEST(ManorPuzzles, AtticLockTakesItsGearsThenOnlyAnnasCode) {
  ASSERT_TRUE(run(
      [] {
        enter("lobby", {"gear1", "gear2"});
        open("q_adoor");
        EXPECT_FALSE(any_key("puzzle_q_adoor_started"));  // this one keeps no such key
        click_at(490, 230);  // the bare hand on the mechanism
        tick();
        EXPECT_EQ(lev.mes_loc, "lobby_q_adoor");
        ASSERT_TRUE(drag_item_at("gear1", 490, 230));
        ASSERT_TRUE(drag_item_at("gear2", 490, 230));
        EXPECT_EQ(lev.is_inv_item("gear1"), -1);
        EXPECT_EQ(key("puzzle_q_adoor_gear2"), "TRUE");
        shot("adoor_gears");
        wheel(0);  // behind their shutters the wheels do not move
        EXPECT_EQ(wheels(), "000000");
        leave();

        lev.add_inv("gear3", 400, 300, state_new);  // found later in the hall
        tick(120);
        open("q_adoor");
        EXPECT_EQ(key("puzzle_q_adoor_gear1"), "TRUE");  // the first two stayed in
        ASSERT_TRUE(drag_item_at("gear3", 490, 230));
        tick();
        wheel(0);  // the code is not known yet
        EXPECT_EQ(lev.mes_loc, "lobby_q_adoor2");
        EXPECT_EQ(wheels(), "000000");
        EXPECT_EQ(lev.skip_pos, 0);

        game_hooks.diary_addpage("q_anna1");
        tick();
        EXPECT_GT(lev.skip_pos, 0);  // now the skip may charge
        wheel(4, 7);                 // 0 .. 6, then round to 0
        EXPECT_EQ(wheels(), "000000");
        wheel(0, 4);
        press_button();  // a wrong code: nothing happens
        EXPECT_EQ(ikey("puzzle_q_adoor_t_post"), 0);
        const int code[6] = {4, 1, 3, 5, 6, 2};
        for (int k = 1; k < 6; k++) wheel(k, code[k]);
        EXPECT_EQ(wheels(), "413562");
        shot("adoor_code");
        leave();
        open("q_adoor");
        EXPECT_EQ(wheels(), "413562");
        press_button();
        EXPECT_EQ(ikey("puzzle_q_adoor_t_post"), 1);
        tick(20);
        wheel(0);  // the sequence runs: the wheels no longer turn
        EXPECT_EQ(wheels(), "413562");
        ASSERT_TRUE(tick_until([] { return !shown("wnd_puzzle"); }, 700));
        EXPECT_FALSE(any_key("puzzle_q_adoor_"));
        const int door = lev.is_item("q_attic");
        ASSERT_GE(door, 0);
        EXPECT_EQ(lev.items[door].state, state_area);
        EXPECT_GE(lev.is_item("q_way"), 0);
        EXPECT_EQ(lev.mes_loc, "lobby_q_attic");
        EXPECT_TRUE(task_is("task_sroom", "main"));
      },
      story()));
}

TEST(ManorPuzzles, AtticLockSkippedOnceTheCodeIsKnownAndDeafToAForgedUnlocking) {
  ASSERT_TRUE(run(
      [] {
        enter("lobby");
        for (const char* g : {"gear1", "gear2", "gear3"}) set_key(std::string("puzzle_q_adoor_") + g, "TRUE");
        set_key("puzzle_q_adoor_n0", "9");        // no such digit: the wheel stops at 6
        set_key("puzzle_q_adoor_t_post", "900");  // an unlocking with the wrong code
        open("q_adoor");
        EXPECT_EQ(key("puzzle_q_adoor_n0"), "6");
        EXPECT_EQ(ikey("puzzle_q_adoor_t_post"), 0);
        EXPECT_EQ(lev.skip_pos, 0);  // no page, no skip
        game_hooks.diary_addpage("q_anna1");
        skip();
        EXPECT_GE(lev.is_item("q_attic"), 0);
        EXPECT_FALSE(any_key("puzzle_q_adoor_"));
      },
      story()));
}

// --- clock dial, secret room ---

const float dial_x = 400, dial_y = 260;  // the dial's centre on screen

int place_n(int i) { return ikey("puzzle_q_dome_cir_n" + std::to_string(i)); }
int place_side(int i) { return ikey("puzzle_q_dome_cir_l" + std::to_string(i)); }
int mod12(int v) { return ((v % 12) + 12) % 12; }

// Turns the ring (clicks on the left or right half of its middle) to a turn (mod 12) and waits
// until it stands still.
void turn_to(int want) {
  const int d = mod12(want - ikey("puzzle_q_dome_rotr"));
  const int dir = d <= 6 ? 1 : -1, steps = d <= 6 ? d : 12 - d;
  for (int i = 0; i < steps; i++) {
    click_at(dial_x + 35.0f * dir, dial_y);
    tick();
  }
  tick(16 * steps + 2);
}
// ... until place p stands at the left (-1) or right (1) point.
void bring(int p, int side) { turn_to(side < 0 ? mod12(6 - p) : mod12(-p)); }

void tile_at(int side) {  // the tile standing at a side point of the ring
  click_at(dial_x + 95.0f * side, dial_y);
  tick();
}
void holder(int side) {
  click_at(dial_x + 185.0f * side, dial_y);
  tick();
}

// Puts every number where a clock has it (with the ring unturned: 12 at place 9), one cycle at a
// time, pulling tiles out into the holders and putting them back as a player would.
void order_tiles() {
  auto target = [](int n) { return mod12(n + 9); };  // the place of number n
  for (int a = 0; a < 12; a++) {
    if (target(place_n(a)) == a) continue;
    bring(a, -1);
    tile_at(-1);
    ASSERT_EQ(place_side(a), -1);
    int s = -1;
    for (int guard = 0; guard < 13; guard++) {
      // The tile in holder s is recorded at place a.
      const int t = target(place_n(a));
      if (t == a) {
        bring(a, s);
        holder(s);
        ASSERT_EQ(place_side(a), 0);
        break;
      }
      bring(t, -s);
      tile_at(-s);
      ASSERT_EQ(place_side(t), -s);
      bring(t, s);
      holder(s);
      ASSERT_EQ(place_side(t), 0);
      s = -s;
    }
  }
  turn_to(0);  // twelve to the top
}

TEST(ManorPuzzles, ClockDialOrderedByHandThenTheHandsSetToSixAndNine) {
  ASSERT_TRUE(run(
      [] {
        enter("sroom", {"clock_hands"});
        open("q_dome");
        shot("dome_start");
        ASSERT_TRUE(drag_item_at("clock_hands", dial_x, dial_y));  // too soon: refused, kept
        EXPECT_EQ(lev.mes_loc, "sroom_q_chands");
        EXPECT_GE(lev.is_inv_item("clock_hands"), 0);
        click_at(400, 560);  // back into the strip
        tick(50);

        // The holders take one tile each; a tile goes back only into the place it can reach.
        tile_at(-1);
        EXPECT_EQ(place_side(6), -1);  // 4 stood at the left point
        bring(5, -1);
        tile_at(-1);  // the left holder is full
        EXPECT_EQ(place_side(5), 0);
        holder(-1);  // place 5 at the left point holds its tile: nothing to put back into
        EXPECT_EQ(place_side(6), -1);
        bring(6, -1);
        holder(-1);
        EXPECT_EQ(place_side(6), 0);
        EXPECT_EQ(place_n(6), 4);

        tick(50);
        leave();
        open("q_dome");  // the ring stays where it was turned
        EXPECT_EQ(ikey("puzzle_q_dome_rotr"), 0);
        order_tiles();
        for (int i = 0; i < 12; i++) EXPECT_EQ(place_n(i), mod12(i + 2) + 1) << "place " << i;
        EXPECT_EQ(key("puzzle_q_dome_comp"), "TRUE");
        EXPECT_EQ(lev.mes_loc, "sroom_q_numbers");
        EXPECT_FALSE(el("btn_skip")->visible);

        ASSERT_TRUE(drag_item_at("clock_hands", dial_x, dial_y));
        EXPECT_EQ(key("puzzle_q_dome_chands"), "TRUE");
        EXPECT_EQ(lev.is_inv_item("clock_hands"), -1);
        auto press = [](float x, float y, int times) {
          for (int i = 0; i < times; i++) {
            click_at(x, y);
            tick();
          }
        };
        press(518, 378, 5);   // hour to five
        press(548, 338, 21);  // minute round past eleven to nine
        EXPECT_EQ(ikey("puzzle_q_dome_sm"), 9);
        press(518, 378, 1);  // six and nine: solved
        shot("dome_solved");
        press(548, 338, 3);  // the hands no longer move
        EXPECT_EQ(ikey("puzzle_q_dome_sh"), 6);
        EXPECT_EQ(ikey("puzzle_q_dome_sm"), 9);
        ASSERT_TRUE(tick_until([] { return !shown("wnd_puzzle"); }, 700));
        EXPECT_FALSE(any_key("puzzle_q_dome_"));
        EXPECT_EQ(lev.is_item("q_dome"), -1);
        EXPECT_GE(lev.is_item("q_dome2"), 0);
        const int b = lev.is_item("q_balloon");
        ASSERT_GE(b, 0);
        EXPECT_EQ(lev.items[b].state, state_item);
      },
      story()));
}

TEST(ManorPuzzles, ClockDialSkipOrdersTheNumbersOnlyAndEditedTilesStartAfresh) {
  ASSERT_TRUE(run(
      [] {
        enter("sroom");
        set_key("puzzle_q_dome_started", "TRUE");
        set_key("puzzle_q_dome_cir_n0", "11");  // a second eleven
        set_key("puzzle_q_dome_cir_l3", "-1");
        open("q_dome");
        EXPECT_EQ(place_n(0), 3);
        EXPECT_EQ(place_side(3), 0);
        lev.skip_pos = 120;
        tick();
        ASSERT_TRUE(click_el("btn_skip"));
        tick(4);
        EXPECT_TRUE(shown("wnd_puzzle"));  // the hands are still to come
        EXPECT_EQ(key("puzzle_q_dome_comp"), "TRUE");
        EXPECT_EQ(lev.mes_loc, "sroom_q_numbers");
        EXPECT_FALSE(el("btn_skip")->visible);
        EXPECT_EQ(lev.skip_pos, 0);
      },
      story()));
}

// --- torn plan, attic ---

struct piece {
  int x, y, n, r;
  bool l;
};
piece pie(int i) {
  const std::string k = "puzzle_q_plan_pie_", s = std::to_string(i);
  return {ikey(k + "x" + s), ikey(k + "y" + s), ikey(k + "n" + s), ikey(k + "r" + s), key(k + "l" + s) == "TRUE"};
}
int index_of(int n) {
  for (int i = 0; i < 15; i++)
    if (pie(i).n == n) return i;
  return -1;
}
const int plan_places[15][2] = {{438, 288}, {325, 304}, {360, 267}, {215, 316}, {105, 317}, {244, 245}, {124, 241}, {449, 187},
                                {367, 174}, {252, 158}, {117, 165}, {436, 93},  {339, 92},  {209, 87},  {122, 81}};

// Drags the piece at array index i by its centre so that its centre lands on (x, y) of the area.
void drag_piece(int i, int x, int y) {
  const piece p = pie(i);
  press_at(125.0f + p.x, 60.0f + p.y);
  tick();
  drag_to(125.0f + x, 60.0f + y);
  tick();
  release_at(125.0f + x, 60.0f + y);
  tick();
}
void turn_piece(int i) {
  const piece p = pie(i);
  click_at(125.0f + p.x, 60.0f + p.y, 2);
  tick();
}
// The topmost loose piece (fixed ones lie below every loose one).
int top_loose() {
  for (int i = 0; i < 15; i++)
    if (!pie(i).l) return i;
  return -1;
}

TEST(ManorPuzzles, TornPlanGluedCompletedByHandAndPlantsTheCellarWall) {
  ASSERT_TRUE(run(
      [] {
        enter("attic", {"glue", "plan_piece"});
        ASSERT_TRUE(drag_item("glue", "q_plan1"));  // the plan becomes a puzzle
        open("q_plan");
        EXPECT_EQ(lev.mes_loc, "attic_q_plan");
        EXPECT_EQ(lev.skip_pos, 0);  // nothing to skip while a corner is missing
        const piece p0 = pie(0);
        drag_piece(0, 275, 200);  // the pieces are inert
        EXPECT_EQ(pie(0).x, p0.x);
        ASSERT_TRUE(drag_item_at("plan_piece", 400, 260));
        EXPECT_EQ(key("puzzle_q_plan_ugol"), "TRUE");
        tick();
        EXPECT_GT(lev.skip_pos, 0);

        // Turned, a piece does not snap into its own place; right way up but on another's place,
        // neither. Right way up on its own place, it does, and stays.
        int i = top_loose();
        while (pie(i).r != 1) turn_piece(i);
        const int n = pie(i).n;
        turn_piece(i);
        EXPECT_EQ(pie(i).r, 2);
        drag_piece(i, plan_places[n][0], plan_places[n][1]);
        i = index_of(n);
        EXPECT_EQ(i, 0);  // picked up: to the front
        EXPECT_FALSE(pie(i).l);
        while (pie(i).r != 0) turn_piece(i);
        const int other = (n + 1) % 14;
        drag_piece(i, plan_places[other][0], plan_places[other][1]);
        EXPECT_FALSE(pie(index_of(n)).l);
        drag_piece(index_of(n), plan_places[n][0] + 6, plan_places[n][1] - 6);
        EXPECT_TRUE(pie(index_of(n)).l);
        EXPECT_EQ(pie(index_of(n)).x, plan_places[n][0]);
        drag_piece(index_of(n), 275, 380);  // a fixed piece stays put
        EXPECT_EQ(pie(index_of(n)).x, plan_places[n][0]);

        leave();
        std::string before;
        for (int k = 0; k < 15; k++) before += key("puzzle_q_plan_pie_x" + std::to_string(k)) + ",";
        open("q_plan");
        std::string after;
        for (int k = 0; k < 15; k++) after += key("puzzle_q_plan_pie_x" + std::to_string(k)) + ",";
        EXPECT_EQ(after, before);
        shot("plan_half");

        for (int guard = 0; guard < 40 && top_loose() >= 0; guard++) {
          const int t = top_loose();
          while (pie(t).r != 0) turn_piece(t);
          const int m = pie(t).n;
          drag_piece(t, plan_places[m][0], plan_places[m][1]);
        }
        EXPECT_EQ(top_loose(), -1);
        shot("plan_done");
        ASSERT_TRUE(tick_until([] { return !shown("wnd_puzzle"); }, 700));
        EXPECT_FALSE(any_key("puzzle_q_plan_"));
        const int h = lev.is_item("q_hplan");
        ASSERT_GE(h, 0);
        EXPECT_EQ(lev.items[h].state, state_ghost_catch);
        EXPECT_GE(lev.is_item("q_mallet"), 0);
        EXPECT_EQ(lev.items[lev.is_item("q_plan")].state, state_inactive);
        const std::string cellar = readfile(level_path("cellar", false));
        EXPECT_NE(cellar.find("q_wall1"), std::string::npos);
        EXPECT_EQ(cellar.find("q_crack\r\n"), std::string::npos);
      },
      story()));
}

TEST(ManorPuzzles, TornPlanSkippedAndAnEditedPlanTornAfresh) {
  ASSERT_TRUE(run(
      [] {
        enter("attic", {"glue"});
        ASSERT_TRUE(drag_item("glue", "q_plan1"));
        set_key("puzzle_q_plan_started", "TRUE");
        set_key("puzzle_q_plan_ugol", "TRUE");
        for (int i = 0; i < 15; i++) set_key("puzzle_q_plan_pie_n" + std::to_string(i), "3");  // one piece fifteen times
        open("q_plan");
        bool seen[15] = {};
        for (int i = 0; i < 15; i++) seen[pie(i).n] = true;
        for (int n = 0; n < 15; n++) EXPECT_TRUE(seen[n]) << "piece " << n;
        EXPECT_TRUE(pie(14).l);  // the corner stays in
        skip();
        EXPECT_GE(lev.is_item("q_hplan"), 0);
        EXPECT_FALSE(any_key("puzzle_q_plan_"));
      },
      story()));
}

// --- solar chart, guest room ---

const int coin_numbers[8] = {7, 4, 1, 5, 2, 8, 6, 3};
const int socket_at[8][3] = {{17, 11, 8}, {83, 76, 3}, {149, 11, 2}, {10, 127, 6}, {149, 135, 1}, {85, 188, 7}, {153, 244, 5}, {12, 241, 4}};

int coin_of(int n) {
  for (int i = 0; i < 8; i++)
    if (coin_numbers[i] == n) return i;
  return -1;
}
void drag_coin(int c, float x, float y) {
  const float cx = ikey("puzzle_q_solar_coin_x" + std::to_string(c)) + 25.0f, cy = ikey("puzzle_q_solar_coin_y" + std::to_string(c)) + 25.0f;
  press_at(cx, cy);
  tick();
  drag_to(x, y);
  tick();
  release_at(x, y);
  tick();
}
// The middle of socket s on screen.
float sock_x(int s) { return 125.0f + socket_at[s][0] + 37; }
float sock_y(int s) { return 60.0f + socket_at[s][1] + 37; }
int placed(int s) { return ikey("puzzle_q_solar_coords" + std::to_string(s)); }

void open_solar() {
  enter("guestroom");
  // The mirror has taken its four blows: the chart shows behind it.
  const int m = lev.is_item("q_mirror");
  ASSERT_GE(m, 0);
  lev.items[m].name = "q_solar";
  lev.items[m].state = state_puzzle;
  open("q_solar");
}

TEST(ManorPuzzles, SolarChartCoinsDroppedJudgedAndTheScrollTaken) {
  ASSERT_TRUE(run(
      [] {
        open_solar();
        shot("solar_start");
        drag_coin(coin_of(3), sock_x(0), sock_y(0));  // a wrong coin is taken, and judged
        EXPECT_EQ(placed(0), 3);
        drag_coin(coin_of(8), sock_x(0), sock_y(0));  // taken: back to the tray
        EXPECT_EQ(placed(0), 3);
        EXPECT_GT(ikey("puzzle_q_solar_coin_y" + std::to_string(coin_of(8))), 60 + 320);
        drag_coin(coin_of(8), 400, 300);  // nowhere: back to the tray
        EXPECT_GT(ikey("puzzle_q_solar_coin_y" + std::to_string(coin_of(8))), 60 + 320);
        click_at(sock_x(0), sock_y(0), 2);  // a right click sends a seated coin home
        tick(2);
        EXPECT_EQ(placed(0), -1);

        for (int s = 0; s < 4; s++) drag_coin(coin_of(socket_at[s][2]), sock_x(s), sock_y(s));
        leave();
        open("q_solar");
        for (int s = 0; s < 4; s++) EXPECT_EQ(placed(s), socket_at[s][2]);
        for (int s = 4; s < 8; s++) drag_coin(coin_of(socket_at[s][2]), sock_x(s), sock_y(s));
        for (int s = 0; s < 8; s++) EXPECT_EQ(placed(s), socket_at[s][2]);
        tick(700);  // solved, celebrated: still open until the scroll is taken
        shot("solar_solved");
        ASSERT_TRUE(shown("wnd_puzzle"));
        click_at(125 + 280, 60 + 356);
        tick();
        EXPECT_FALSE(shown("wnd_puzzle"));
        EXPECT_FALSE(any_key("puzzle_q_solar_"));
        EXPECT_GE(lev.is_inv_item("cold_scroll"), 0);
        EXPECT_EQ(lev.items[lev.is_item("q_solar")].state, state_inactive);
      },
      story()));
}

TEST(ManorPuzzles, SolarChartSkippedAndAnEditedSocketIgnored) {
  ASSERT_TRUE(run(
      [] {
        enter("guestroom");
        set_key("puzzle_q_solar_started", "TRUE");
        for (int s = 0; s < 8; s++) set_key("puzzle_q_solar_coords" + std::to_string(s), std::to_string(socket_at[s][2]));
        const int m = lev.is_item("q_mirror");
        ASSERT_GE(m, 0);
        lev.items[m].name = "q_solar";
        lev.items[m].state = state_puzzle;
        open("q_solar");
        tick(5);
        for (int s = 0; s < 8; s++) EXPECT_EQ(placed(s), -1);  // no coin lies there: not solved
        skip();
        EXPECT_GE(lev.is_inv_item("cold_scroll"), 0);
      },
      story()));
}

}  // namespace
