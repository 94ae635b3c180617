// The story played through from a new profile, on the data as it ships, only by what a player can
// do: clicks on scene objects, items carried from the inventory onto objects, clicks in close-ups,
// searches and puzzles. Each step follows the walkthrough of the story's design (chapter 1: the
// manor, steps 1-55, ending on the beach after the balloon flight) and checks what the step must
// change; the milestones check the level record, the inventory and the diary.
//
// Not played yet, because what they need is not in the game yet (they join as it lands):
//   - Play through the intro film: until it ships the test sets the location to "house" first.
//   - The guided first start (post-box close-up, pliers search): the instructions are declined and
//     the same two steps are played by hand.
//   - The frost scroll's rune on the fireplace, step 27 (and through it the crowbar, the trapdoor and
//     everything from the cellar on: 28, 31-55).
//   - The balloon flight and the arrival on the beach.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/media/texture.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "harness.h"

namespace {

using namespace harness;

std::string objects() {
  std::string out;
  for (int i = 0; i < lev.count; i++) out += (i ? ", " : "") + lev.items[i].name + " (" + lev.items[i].state + ")";
  return out;
}

std::string inventory() {
  std::string out;
  for (int i = 0; i < lev.icount; i++) out += (i ? ", " : "") + lev.inv[i].name;
  return out;
}

// The state of object n in the current location, "" when it is not there.
std::string state_of(const std::string& n) {
  const int i = lev.is_item(n);
  return i < 0 ? "" : lev.items[i].state;
}

// The locations the walkways of loc lead to: from memory for the current location, from the
// player's copy of its level file for the others.
std::vector<std::string> exits(const std::string& loc) {
  std::vector<tlevelobj> objs;
  if (loc == lev.name) {
    for (int i = 0; i < lev.count; i++) objs.push_back({lev.items[i].name, lev.items[i].x, lev.items[i].y, lev.items[i].state});
  } else {
    const std::string text = readfile(appdata + opt_player + "/levels/" + loc + ".cfg");
    if (!text.empty()) objs = level_parse(text, loc);
  }
  std::vector<std::string> out;
  for (const tlevelobj& o : objs)
    if (o.state == state_area && o.name.size() > 2) out.push_back(o.name.substr(2));
  return out;
}

// Walks to a location by the open walkways, one location at a time, as a player would.
bool walk_to(const std::string& dest) {
  for (int hops = 0; lev.name != dest; hops++) {
    std::map<std::string, std::string> from = {{lev.name, ""}};
    std::deque<std::string> queue = {lev.name};
    while (!queue.empty() && !from.count(dest)) {
      const std::string at = queue.front();
      queue.pop_front();
      for (const std::string& next : exits(at))
        if (from.emplace(next, at).second) queue.push_back(next);
    }
    if (!from.count(dest) || hops > 20) {
      ADD_FAILURE() << "walk_to: no open way from \"" << lev.name << "\" to \"" << dest << "\" (objects: " << objects() << ")";
      return false;
    }
    std::string next = dest;
    while (from[next] != lev.name) next = from[next];
    if (!click_object("q_" + next)) return false;
    if (!tick_until([&] { return lev.name == next && lev.talpha == 0; }, 300)) {
      ADD_FAILURE() << "walk_to: the walkway \"q_" << next << "\" did not lead there (location: " << lev.name << ")";
      return false;
    }
  }
  return true;
}

// Picks up a scene object; true once its item rests in the inventory.
bool take(const std::string& object) {
  const std::string item = object.substr(2);
  if (!click_object(object)) return false;
  if (!tick_until([&] {
        const int i = lev.is_inv_item(item);
        return i >= 0 && lev.inv[i].state == state_normal;
      }, 500)) {
    ADD_FAILURE() << "take: \"" << item << "\" did not reach the inventory (it holds " << inventory() << ")";
    return false;
  }
  return lev.is_item(object) < 0;
}

// Carries an inventory item onto a scene object and lets the scene answer.
bool use(const std::string& item, const std::string& target) {
  if (!drag_item(item, target)) return false;
  tick(2);
  return true;
}

bool has(const std::string& item) { return lev.is_inv_item(item) >= 0; }

bool has_page(const std::string& page) { return is_page(page) >= 0; }

// A picture's alpha, top row first (empty when it has none).
std::vector<uint8_t> alpha_of(const std::string& name, int& w, int& h) {
  zglTTexture* t = images.find(name);
  w = t ? t->width : 0;
  h = t ? t->height : 0;
  int bpp = 0;
  uint8_t* px = t ? tex_getdata(t, bpp) : nullptr;
  std::vector<uint8_t> a;
  if (px && bpp == 4) {
    const int stride = (int)std::lround(t->width / t->u);
    a.resize((size_t)w * h);
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) a[(size_t)y * w + x] = px[((size_t)(h - 1 - y) * stride + x) * 4 + 3];
  }
  delete[] px;
  return a;
}

// Clicks search object i where a player sees it: an opaque pixel clear of the foreground and of the
// block's other objects still to find, nearest its middle.
bool click_hidden(int i) {
  const titem& it = lev.ho[i];
  int w, h, fw, fh;
  const std::vector<uint8_t> a = alpha_of(it.name, w, h), front = alpha_of("h_front", fw, fh);
  const int l0 = (int)std::lround(it.x - w / 2.0f), t0 = (int)std::lround(it.y - h / 2.0f);
  auto covered = [&](int sx, int sy) {
    if (!front.empty() && sx >= 0 && sy >= 0 && sx < fw && sy < fh && front[(size_t)sy * fw + sx] >= 128) return true;
    for (int j = 0; j < lev.hcount; j++) {
      const titem& o = lev.ho[j];
      if (j == i || o.state != "item") continue;
      int ow, oh;
      const std::vector<uint8_t> oa = alpha_of(o.name, ow, oh);
      const int ox = sx - (int)std::lround(o.x - ow / 2.0f), oy = sy - (int)std::lround(o.y - oh / 2.0f);
      if (!oa.empty() && ox >= 0 && oy >= 0 && ox < ow && oy < oh && oa[(size_t)oy * ow + ox] >= 128) return true;
    }
    return false;
  };
  int best = -1;
  double best_d = 0;
  for (int y = 0; y < h; y += 2)
    for (int x = 0; x < w; x += 2) {
      if (a.empty() || a[(size_t)y * w + x] < 200 || covered(l0 + x, t0 + y)) continue;
      const double d = std::hypot(x - w / 2.0, y - h / 2.0);
      if (best < 0 || d < best_d) {
        best = y * w + x;
        best_d = d;
      }
    }
  if (best < 0) {
    ADD_FAILURE() << "search in " << lev.name << ": \"" << it.name << "\" shows no pixel a player could click";
    return false;
  }
  click_at((float)(l0 + best % w), (float)(t0 + best / w));
  tick();
  if (it.state != "click") {
    ADD_FAILURE() << "search in " << lev.name << ": a click on \"" << it.name << "\" did not find it";
    return false;
  }
  return true;
}

// Plays the search behind a scene entrance to its end: every object of its block found by a click,
// the reward's pop-up closed; true once the reward rests in the inventory.
bool search(const std::string& entrance) {
  const std::string reward = entrance.substr(2);
  if (!click_object(entrance)) return false;
  tick();
  if (!shown("wnd_ho")) {
    ADD_FAILURE() << "search: \"" << entrance << "\" did not open its screen";
    return false;
  }
  if (!tick_until([] { return salpha == 0; }, 300)) return false;
  const int first = lev.ho_group();
  for (int i = first; i >= 0 && i < first + 11 && i < lev.hcount; i++) {
    if (lev.ho[i].state != "item") continue;
    if (!click_hidden(i)) return false;
  }
  if (!tick_until([] { return shown("wnd_popup"); }, 1000)) {
    ADD_FAILURE() << "search: no reward after every object behind \"" << entrance << "\" was found";
    return false;
  }
  tick(30);
  click_at(400, 300);
  tick();
  if (!tick_until([&] {
        const int k = lev.is_inv_item(reward);
        return !shown("wnd_popup") && k >= 0 && lev.inv[k].state == state_normal;
      }, 600)) {
    ADD_FAILURE() << "search: \"" << reward << "\" did not reach the inventory (it holds " << inventory() << ")";
    return false;
  }
  return lev.is_item(entrance) < 0;
}

// A click (or a carried item, when carry is not empty) at (dx, dy) inside the open close-up.
struct touch {
  const char* carry;
  float dx, dy;
  int wait = 0;  // ticks to let an animation play afterwards
};

// Opens a close-up by a click on its spot and plays it through; true once it has closed.
bool closeup(const std::string& spot, const std::vector<touch>& touches) {
  if (!click_object(spot)) return false;
  tick();
  if (!shown("wnd_zoomin")) {
    ADD_FAILURE() << "closeup: a click on \"" << spot << "\" did not open it";
    return false;
  }
  for (const touch& t : touches) {
    const float x = lev.zoomin_x + t.dx, y = lev.zoomin_y + t.dy;
    const int held = lev.inv_sel();
    const std::string holding = held >= 0 ? lev.inv[held].name : "";
    if (*t.carry && holding == t.carry) {
      click_at(x, y);  // still in hand from the touch before
      tick();
    } else if (*t.carry) {
      if (!drag_item_at(t.carry, x, y)) return false;
    } else {
      if (held >= 0) {
        click_at(inv_left + 5, inv_top + inv_slot / 2);  // back into the strip first
        tick();
      }
      click_at(x, y);
      tick();
    }
    tick(t.wait);
  }
  if (!tick_until([] { return !shown("wnd_zoomin"); }, 300)) {
    ADD_FAILURE() << "closeup: \"" << spot << "\" stayed open after its last step";
    return false;
  }
  return true;
}

// Photographs a ghost once it has fully appeared; true once its page is in the diary.
bool photograph(const std::string& ghost) {
  const int i = lev.is_item(ghost);
  if (i < 0) {
    ADD_FAILURE() << "photograph: no ghost \"" << ghost << "\" in " << lev.name << " (objects: " << objects() << ")";
    return false;
  }
  if (!tick_until([&] { return lev.items[lev.is_item(ghost)].eff_ap == 128; }, 200)) return false;
  if (!click_object(ghost)) return false;
  if (!tick_until([&] { return lev.is_item(ghost) < 0; }, 400)) {
    ADD_FAILURE() << "photograph: \"" << ghost << "\" did not leave the scene";
    return false;
  }
  return has_page(ghost);
}

// A value the game keeps in the player's record, as "" when it has none.
std::string saved(const std::string& key) { return ini_readkeystr(player_datasection(), key); }

// Opens a puzzle by a click on its object in the scene.
bool open_puzzle(const std::string& object) {
  if (!click_object(object)) return false;
  tick();
  if (!shown("wnd_puzzle") || lev.puz_name != object) {
    ADD_FAILURE() << "open_puzzle: a click on \"" << object << "\" did not open it";
    return false;
  }
  tick();
  return true;
}

// A click on one half of a zone of the stone rings (1 = inner .. 4 = outer; side -1 left, 1 right).
void ring(int zone, int side) {
  static const float radius[] = {0, 33, 91, 141, 196};
  click_at(400 + side * radius[zone], 240);
  tick();
}

// The sun chart's sockets, left to right and top to bottom: the number of the coin that belongs
// there and the socket's top-left corner inside the puzzle.
struct socket {
  int number;
  float x, y;
};
const socket solar_sockets[] = {{8, 17, 11}, {3, 83, 76}, {2, 149, 11}, {6, 10, 127},
                                {1, 149, 135}, {7, 85, 188}, {5, 153, 244}, {4, 12, 241}};

// The tray's coins in their order carry these numbers.
int solar_coin(int number) {
  static const int numbers[8] = {7, 4, 1, 5, 2, 8, 6, 3};
  for (int i = 0; i < 8; i++)
    if (numbers[i] == number) return i;
  return -1;
}

// Waits for the inventory to settle (items flying in from a close-up or a search).
void settle() {
  tick_until([] {
    for (int i = 0; i < lev.icount; i++)
      if (lev.inv[i].state != state_normal) return false;
    return true;
  }, 600);
}

// A new profile made in the profile window, then Play.
void new_game() {
  ASSERT_TRUE(skip_splash());
  tick();
  ASSERT_TRUE(shown("wnd_prof")) << "no profile yet: the profile window opens by itself";
  type("Robin");
  tick(2);
  ASSERT_TRUE(click_el("btn_8"));
  tick(2);
  ASSERT_EQ(opt_player, "Robin");
  EXPECT_EQ(lev_current, "intro");
  lev_current = "house";  // until the intro ships: it ends in the house
  ASSERT_TRUE(click_el("btn_1"));
  ASSERT_TRUE(tick_until([] { return shown("wnd_game") && lev.name == "house" && salpha == 0; }, 500));
}

TEST(Walkthrough, ChapterOneTheManor) {
  options o;
  o.dataroot = storyroot();
  ASSERT_TRUE(run(
      [] {
        new_game();
        if (HasFatalFailure()) return;
        // The first visit to the house opens the first task and offers the guided start.
        EXPECT_EQ(lev.tasks.get("task_house"), "main");
        EXPECT_TRUE(opt_tut);
        ASSERT_TRUE(shown("wnd_instr"));
        ASSERT_TRUE(click_el("btn_no"));
        tick();
        ASSERT_FALSE(shown("wnd_instr"));

        // 1: the pliers' search on the porch.
        ASSERT_TRUE(search("q_pliers"));

        // 2: the post box: three dents pressed out with the pliers, the flap opened, the diary taken.
        EXPECT_FALSE(diary_enabled);
        ASSERT_TRUE(closeup("q_pbox", {{"pliers", 107, 162}, {"pliers", 107, 162}, {"pliers", 107, 162}, {"", 99, 170}, {"", 107, 162}}));
        // Milestone: the diary is the player's, open on its first page, and the first ghost shows.
        EXPECT_TRUE(diary_enabled);
        EXPECT_TRUE(has_page("default"));
        ASSERT_TRUE(shown("wnd_diary"));
        click_at(760, 300);  // outside the book
        tick();
        ASSERT_FALSE(shown("wnd_diary"));
        EXPECT_EQ(state_of("q_victor1"), state_ghost);

        // 3: the first ghost goes into the diary.
        ASSERT_TRUE(photograph("q_victor1"));

        // 4: the woodpile springs its trap and drops a log.
        ASSERT_TRUE(click_object("q_firewood2"));
        tick();
        EXPECT_EQ(state_of("q_firewood"), state_item);
        EXPECT_EQ(state_of("q_trap2"), state_inactive);
        ASSERT_TRUE(take("q_firewood"));

        // 5: the brick's search by the garden wall.
        ASSERT_TRUE(search("q_brick"));

        // 6: the broom's search in the stable yard.
        ASSERT_TRUE(walk_to("backyard"));
        ASSERT_TRUE(search("q_broom"));

        // 7: the stone rings: the broom sweeps the leaves, three turns line the rings up, the horseshoe.
        ASSERT_TRUE(open_puzzle("q_circles"));
        ASSERT_TRUE(drag_item_at("broom", 300, 200));
        for (int pass = 0; pass < 12 && saved("puzzle_q_circles_noleaves") != "TRUE"; pass++)
          for (int y = 120; y <= 360 && saved("puzzle_q_circles_noleaves") != "TRUE"; y += 8)
            for (int x = 220; x <= 580; x += 8) {
              move((float)x, (float)y);
              tick();
            }
        ASSERT_EQ(saved("puzzle_q_circles_noleaves"), "TRUE") << "the broom left leaves on the rings";
        tick();
        EXPECT_FALSE(has("broom"));
        // From the rings' start: the third zone's left half once, the first's four times, the second's twice.
        ring(3, -1);
        for (int i = 0; i < 4; i++) ring(1, -1);
        for (int i = 0; i < 2; i++) ring(2, -1);
        tick(900);  // the rings settle and glow
        ASSERT_TRUE(shown("wnd_puzzle"));
        click_at(396, 237);  // the horseshoe in the middle
        tick();
        EXPECT_FALSE(shown("wnd_puzzle"));
        settle();
        ASSERT_TRUE(has("horseshoe"));

        // 8: the horseshoe mends the mechanism of the lever.
        ASSERT_TRUE(use("horseshoe", "q_mech"));
        EXPECT_EQ(state_of("q_mech1"), state_inactive);

        // 9: the generator burns the firewood.
        ASSERT_TRUE(use("firewood", "q_generator"));
        EXPECT_FALSE(has("firewood"));
        EXPECT_EQ(state_of("q_generator1"), state_inactive);
        EXPECT_EQ(state_of("q_lever2"), state_inactive);

        // 10: the lever's close-up: all four buttons on, the arrow swings, the magnet drops.
        ASSERT_TRUE(closeup("q_lever", {{"", 212, 168}, {"", 248, 168}, {"", 148, 168}, {"", 112, 168, 101}}));
        ASSERT_TRUE(take("q_magnet"));

        // 11, 12: the ladder at the stable and the oil can by the generator.
        ASSERT_TRUE(take("q_ladder"));
        ASSERT_TRUE(take("q_oiler"));

        // 13: the shears from their hook.
        ASSERT_TRUE(closeup("q_scissors", {{"", 94, 189}}));
        settle();
        EXPECT_TRUE(has("scissors"));

        // Where does the oil can go? The hint shows the place (and spends its charge).
        click_at(inv_left + inv_slot / 2 + inv_slot * (float)lev.is_inv_item("oiler"), inv_top + inv_slot / 2);
        tick();
        ASSERT_TRUE(click_el("btn_qhint"));
        tick(2);
        EXPECT_TRUE(shown("wnd_qhint"));
        EXPECT_TRUE(lev.hint_press);
        click_at(400, 300);
        tick(2);
        EXPECT_FALSE(shown("wnd_qhint"));
        EXPECT_EQ(lev.inv_sel(), -1) << "the oil can went back to its slot";

        // 14: the magnet fishes the door key out of the cellar window's frame.
        ASSERT_TRUE(walk_to("house"));
        ASSERT_TRUE(closeup("q_frame", {{"magnet", 196, 298}}));
        settle();
        ASSERT_TRUE(has("door_key"));

        // 15: the key in the front door (the diary is the player's, so the house lets them in).
        ASSERT_TRUE(closeup("q_door", {{"door_key", 315, 145, 130}}));
        // Milestone: the front door is open.
        EXPECT_EQ(state_of("q_lobby"), state_area);
        EXPECT_EQ(state_of("q_door2"), state_inactive);
        EXPECT_FALSE(has("door_key"));

        // 16: the ladder against the oak brings its branch in reach.
        ASSERT_TRUE(use("ladder", "q_tree"));
        EXPECT_FALSE(has("ladder"));
        EXPECT_EQ(state_of("q_tree1"), state_static);
        EXPECT_EQ(state_of("q_ladder"), state_inactive);

        // 17: the shears cut the branch the ladder reaches.
        ASSERT_TRUE(use("scissors", "q_tree1"));
        EXPECT_TRUE(has("branch"));
        EXPECT_FALSE(has("scissors"));
        EXPECT_LT(lev.is_item("q_tree1"), 0);

        // 18: the hall's light switch; the guest room's door shows.
        ASSERT_TRUE(walk_to("lobby"));
        ASSERT_TRUE(closeup("q_switch", {{"", 155, 110}}));
        EXPECT_EQ(state_of("q_switch1"), state_inactive);
        EXPECT_EQ(state_of("q_guestroom"), state_area);

        // 19, 20: a gear on the floor and the sweater on the banister.
        ASSERT_TRUE(take("q_gear3"));
        ASSERT_TRUE(take("q_sweater"));

        // 21-23: the guest room's lantern, fly swatter and the brass knob of the chest of drawers.
        ASSERT_TRUE(walk_to("guestroom"));
        ASSERT_TRUE(take("q_lantern"));
        ASSERT_TRUE(take("q_swatter"));
        ASSERT_TRUE(closeup("q_knob", {{"", 261, 87}}));
        settle();
        ASSERT_TRUE(has("knob"));

        // 24: the first gear's search in the wardrobe.
        ASSERT_TRUE(search("q_gear1"));

        // 25: four blows of the brick crack the mirror; behind it waits the sun dial.
        ASSERT_TRUE(use("brick", "q_mirror"));
        for (const char* stage : {"q_crack1", "q_crack2", "q_crack3"}) {
          ASSERT_TRUE(click_object(stage)) << "the brick stays in hand";
          tick(2);
        }
        EXPECT_FALSE(has("brick"));
        EXPECT_EQ(state_of("q_solar"), state_puzzle);

        // 26: the sun chart behind the mirror: each coin dragged into the socket its number belongs to,
        // then the frost scroll from the tray.
        ASSERT_TRUE(open_puzzle("q_solar"));
        for (const auto& [number, sx, sy] : solar_sockets) {
          const int c = solar_coin(number);
          const float cx = std::stof("0" + saved("puzzle_q_solar_coin_x" + std::to_string(c))) + 25;
          const float cy = std::stof("0" + saved("puzzle_q_solar_coin_y" + std::to_string(c))) + 25;
          const float x = lev.puz_x + sx + 37, y = lev.puz_y + sy + 37;
          press_at(cx, cy);
          tick();
          drag_to(x, y);
          tick();
          release_at(x, y);
          tick();
        }
        tick(700);  // judged in the viewer, celebrated
        ASSERT_TRUE(shown("wnd_puzzle"));
        click_at(lev.puz_x + 280, lev.puz_y + 356);  // the scroll in the tray
        tick();
        EXPECT_FALSE(shown("wnd_puzzle"));
        settle();
        ASSERT_TRUE(has("cold_scroll"));
        EXPECT_EQ(state_of("q_solar"), state_inactive);

        // 29, 30: the oil can frees the hall's tap, the lantern is filled there.
        ASSERT_TRUE(walk_to("lobby"));
        ASSERT_TRUE(closeup("q_tap", {{"oiler", 97, 106}, {"lantern", 97, 106}}));
        settle();
        EXPECT_FALSE(has("oiler"));
        EXPECT_FALSE(has("lantern"));
        EXPECT_TRUE(has("filled_lantern"));

        // What the player has now.
        EXPECT_EQ(inventory(), "branch, gear3, sweater, swatter, knob, gear1, cold_scroll, filled_lantern");
      },
      o));
}

}  // namespace
