// The adventure scene played by input: picking up, which object takes a click, walkways and the
// cross-fade, carrying and the "wrong" hand-over, seals, caught ghosts, locations that keep their
// state, damaged locations, the inventory's scrolling, and the panel with its messages, tasks and
// hint charge.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "engine/core/app.h"
#include "engine/core/input.h"
#include "engine/core/utils.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "game/shell/profile.h"
#include "harness.h"
#include "scene_fixture.h"

using namespace harness;

namespace {

// Play starts in a fixture location and the scene takes clicks.
void enter(const std::string& where) {
  ASSERT_TRUE(start_location(where));
  ASSERT_TRUE(scenefix::settle());
}

std::string copy_of(const std::string& location) { return appdata + opt_player + "/levels/" + location + ".cfg"; }

// The texture of the last picture recorded this tick: the cursor.
zglTTexture* cursor_picture() {
  for (int i = bat.count - 1; i >= 0; i--)
    if (bat.items[i].fname == fdraw || bat.items[i].fname == fdrawex) return bat.items[i].d_name;
  return nullptr;
}

// Screenshots for looking at by eye land in $GHOSTLIGHT_SHOTS when it is set.
std::string shot(const std::string& name) {
  const char* dir = std::getenv("GHOSTLIGHT_SHOTS");
  return dir ? std::string(dir) + "/" + name : "";
}

bool batch_has_text(const std::string& text) {
  for (int i = 0; i < bat.count; i++)
    if (bat.items[i].fname == ftextout && bat.items[i].f_text == text) return true;
  return false;
}

// Ticks until inventory entry i rests in its slot.
bool landed(int i) {
  return tick_until([i] { return i < lev.icount && lev.inv[i].state == "normal"; }, 500);
}

}  // namespace

TEST(Scene, APickUpEndsTheClicksPassAndTheItemFliesIntoItsSlot) {
  ASSERT_TRUE(run(
      [] {
        enter("sroom");
        const int objects = lev.count;
        ASSERT_TRUE(click_object("q_brick"));  // the mallet lies on the same spot, later in the file
        EXPECT_EQ(lev.is_item("q_brick"), -1);
        EXPECT_GE(lev.is_item("q_mallet"), 0);
        EXPECT_EQ(lev.count, objects - 1);
        ASSERT_EQ(lev.icount, 1);
        EXPECT_EQ(lev.inv[0].name, "brick");
        EXPECT_EQ(lev.inv[0].state, "new");
        ASSERT_TRUE(landed(0));
        EXPECT_NEAR(lev.inv[0].x, inv_left + inv_slot / 2, 5);
        EXPECT_NEAR(lev.inv[0].y, inv_top + inv_slot / 2, 5);
      },
      scenefix::options()));
}

// Of a walkway and an item on one spot, the one earlier in the file takes the click alone.
TEST(Scene, TheEarlierObjectOfAWalkwayAndAnItemTakesTheClick) {
  const struct {
    float x, y;
    const char* location;  // where the player is afterwards
    const char* inventory;
  } cases[] = {{150, 150, "camp", ""}, {150, 400, "sroom", "knife"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(run(
        [&] {
          enter("sroom");
          click_at(c.x, c.y);
          tick();
          EXPECT_EQ(lev.name, c.location) << c.y;
          EXPECT_EQ(lev.icount > 0 ? lev.inv[0].name : "", c.inventory) << c.y;
          if (lev.name == "camp") EXPECT_NE(readfile(copy_of("sroom")).find("q_pliers\r\n150\r\n150\r\nitem"), std::string::npos);
          else EXPECT_GE(lev.is_item("c_camp"), 0);
        },
        scenefix::options()));
  }
}

// A close-up spot, a puzzle and a hidden-object entrance each open their window.
TEST(Scene, SpotsOpenTheirCloseUpPuzzleAndHiddenObjectScreen) {
  const struct {
    const char* object;
    const char* window;
  } cases[] = {{"q_lamp", "wnd_zoomin"}, {"q_clock", "wnd_puzzle"}, {"q_box", "wnd_ho"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(run(
        [&] {
          enter("sroom");
          const int i = lev.is_item(c.object);
          ASSERT_TRUE(click_object(c.object));
          EXPECT_TRUE(shown(c.window)) << c.object;
          if (std::string(c.window) == "wnd_zoomin") {
            EXPECT_EQ(lev.zoomin_name, "q_lamp");
            EXPECT_EQ(lev.zoomin_num, i);
            EXPECT_EQ(lev.zoomin_x, 400 - 150);
            EXPECT_EQ(lev.zoomin_y, 300 - 100 - 40);
          } else if (std::string(c.window) == "wnd_puzzle") {
            EXPECT_EQ(lev.puz_name, "q_clock");
            EXPECT_EQ(lev.puz_num, i);
            EXPECT_FALSE(lev.puz_started);  // the frame already ran the puzzle's first tick
          } else {
            EXPECT_FALSE(shown("wnd_game"));
            EXPECT_EQ(lev.ho_name, "q_box");
            EXPECT_EQ(lev.hcount, 12);  // the screen's block of twelve is loaded
            EXPECT_GT(salpha, 200);  // the screen fades in from black
          }
        },
        scenefix::options()));
  }
}

TEST(Scene, AWalkwayReactsOnItsOpaquePixelsAndTheCrossFadeTakesNoClicks) {
  ASSERT_TRUE(run(
      [] {
        enter("sroom");
        zglTTexture* walk = images.find("gcur_walk");
        // The walkway at the right edge is clear in its left half (650..750) and opaque beyond.
        move(720, 260);
        tick();
        EXPECT_NE(cursor_picture(), walk);
        click_at(720, 260);
        tick();
        EXPECT_EQ(lev.name, "sroom");
        move(780, 260);
        tick();
        EXPECT_EQ(cursor_picture(), walk);
        const uint32_t field = pixel(400, 100);
        click_at(780, 260);
        tick();
        ASSERT_EQ(lev.name, "camp");
        EXPECT_EQ(lev_current, "camp");
        EXPECT_EQ(lev.talpha, 255);
        EXPECT_EQ(pixel(400, 100), field);  // the field's last picture lies over the pier

        // The way back is under the mouse, but nothing reacts while the picture fades.
        click_at(50, 260);
        tick();
        EXPECT_EQ(lev.name, "camp");
        ASSERT_TRUE(scenefix::settle());
        EXPECT_NE(pixel(400, 100), field);
        ASSERT_TRUE(click_object("a_sroom"));
        EXPECT_EQ(lev.name, "sroom");
      },
      scenefix::options()));
}

TEST(Inventory, ACarriedItemNobodyWantsEarnsAWrongRemarkAndFliesHome) {
  ASSERT_TRUE(run(
      [] {
        enter("sroom");
        ASSERT_TRUE(click_object("q_brick"));
        ASSERT_TRUE(drag_item("brick", "q_tree"));  // the tree has no use for it
        EXPECT_TRUE(std::regex_match(lev.mes_loc, std::regex("wrong[1-5]"))) << lev.mes_loc;
        EXPECT_EQ(lev.mes_text, loc.get(lev.mes_loc));
        EXPECT_EQ(lev.inv[0].state, "release");
        ASSERT_TRUE(landed(0));

        // Back into the strip, or a right click: home without a remark.
        const double shown_at = lev.mes_time1;
        const float slot_y = inv_top + inv_slot / 2;
        click_at(inv_left + inv_slot / 2, slot_y);
        tick();
        ASSERT_EQ(lev.inv_sel(), 0);
        click_at(inv_left + inv_slot * 3.5f, slot_y);
        tick();
        EXPECT_EQ(lev.inv[0].state, "normal");
        click_at(inv_left + inv_slot / 2, slot_y);
        tick();
        ASSERT_EQ(lev.inv_sel(), 0);
        click_at(400, 200, 2);
        tick();
        EXPECT_EQ(lev.inv[0].state, "release");
        EXPECT_EQ(lev.mes_time1, shown_at);
      },
      scenefix::options()));
}

TEST(Inventory, TwoSealsGatherIntoOneEntryThatCountsTwo) {
  ASSERT_TRUE(run(
      [] {
        enter("camp");
        ASSERT_TRUE(click_object("q_seal3"));
        ASSERT_TRUE(click_object("q_seal9"));
        ASSERT_TRUE(tick_until([] { return lev.icount == 1 && lev.inv[0].state == "normal"; }, 500));
        EXPECT_EQ(lev.inv[0].name, "seal2");
        tick();
        EXPECT_TRUE(batch_has_text("2 / 14"));
      },
      scenefix::options()));
}

TEST(Inventory, TheStripScrollsOnlyWithMoreThanEightAndShowsWhatArrives) {
  ASSERT_TRUE(run(
      [] {
        enter("sroom");
        for (const char* n : {"glue", "knob", "fly", "meat", "pipe", "salt", "mint", "egg"}) lev.add_inv(n, 190, 565, "normal");
        const float arrow_y = inv_top + inv_slot / 2;
        const float left = inv_left - inv_arrow / 2, right = inv_left + inv_slots * inv_slot + inv_arrow / 2;
        click_at(right, arrow_y);
        tick();
        EXPECT_EQ(lev.ipos, 0);
        ASSERT_TRUE(click_object("q_brick"));
        EXPECT_EQ(lev.ipos, 1);  // the newcomer's slot comes into view
        ASSERT_TRUE(landed(8));
        const struct {
          float x;
          int ipos;
        } clicks[] = {{left, 0}, {left, 0}, {right, 1}, {right, 1}, {left, 0}};
        for (const auto& c : clicks) {
          click_at(c.x, arrow_y);
          tick();
          EXPECT_EQ(lev.ipos, c.ipos);
        }
        ASSERT_TRUE(click_object("q_knife"));
        EXPECT_EQ(lev.ipos, 2);
      },
      scenefix::options()));
}

// Entries of a damaged profile: an unknown state rests in its slot, a second carried one too.
TEST(Inventory, OddStatesFromADamagedProfileComeToRest) {
  ASSERT_TRUE(run(
      [] {
        enter("sroom");
        const char* states[] = {"flying", "select", "select"};
        for (const char* st : states) lev.add_inv("glue", 190, 565, st);
        tick();
        EXPECT_EQ(lev.inv[0].state, "normal");
        EXPECT_EQ(lev.inv[1].state, "select");
        EXPECT_EQ(lev.inv[2].state, "normal");
      },
      scenefix::options()));
}

TEST(Scene, APhotographedGhostFliesIntoTheDiaryAsAPage) {
  ASSERT_TRUE(run(
      [] {
        enter("camp");
        const int pages = diary_max;
        ASSERT_TRUE(tick_until([] { return lev.items[lev.is_item("q_victor1")].eff_ap == 128; }, 100));  // fully there
        ASSERT_TRUE(click_object("q_victor1"));
        EXPECT_EQ(lev.items[lev.is_item("q_victor1")].state, "ghost_catch");
        ASSERT_TRUE(tick_until([] { return lev.is_item("q_victor1") == -1; }, 400));
        EXPECT_EQ(diary_max, pages + 1);
        EXPECT_EQ(diary_pages[diary_max], "q_victor1");
        EXPECT_TRUE(diary_hl);
      },
      scenefix::options()));
}

// What the player changed stays: walking away and back, and quitting and playing again.
TEST(Scene, ALocationKeepsItsStateAcrossWalksAndRestarts) {
  const std::string user = tempdir("user");
  ASSERT_TRUE(run(
      [] {
        enter("sroom");
        const int tree = lev.is_item("q_tree");
        EXPECT_EQ(lev.items[tree].y, 250.75f);  // fractions load as they stand
        ASSERT_TRUE(click_object("q_brick"));
        ASSERT_TRUE(landed(0));
        ASSERT_TRUE(click_object("a_camp"));
        ASSERT_EQ(lev.name, "camp");
        const std::string field = readfile(copy_of("sroom"));
        EXPECT_EQ(field.find("q_brick"), std::string::npos);
        EXPECT_NE(field.find("q_tree\r\n500\r\n251\r\nstatic\r\n"), std::string::npos);  // and are written rounded
        ASSERT_TRUE(scenefix::settle());
        ASSERT_TRUE(click_object("a_sroom"));
        EXPECT_EQ(lev.is_item("q_brick"), -1);
        EXPECT_EQ(lev.items[lev.is_item("q_tree")].y, 251);
        EXPECT_EQ(lev.icount, 1);
      },
      scenefix::options(user)));
  ASSERT_TRUE(run(
      [] {
        ASSERT_TRUE(skip_splash());
        ASSERT_TRUE(click_el("btn_1"));
        tick();
        EXPECT_EQ(lev.name, "sroom");
        EXPECT_EQ(lev.is_item("q_brick"), -1);
        EXPECT_GE(lev.is_item("q_mallet"), 0);
        ASSERT_EQ(lev.icount, 1);
        EXPECT_EQ(lev.inv[0].name, "brick");
      },
      scenefix::options(user)));
}

// A damaged or missing copy of the location ahead is made afresh from the shipped one; a location
// that does not ship is explained and the player stays. The game goes on and keeps the inventory.
TEST(Scene, WalkingIntoADamagedOrMissingLocation) {
  const struct {
    const char* what;
    const char* walkway;
    void (*damage)();
    const char* location;  // where the player is afterwards
  } cases[] = {
      {"damaged copy", "a_camp", [] { writefile(copy_of("camp"), "3\r\nq_seal3\r\n"); }, "camp"},
      {"missing copy", "a_camp", [] { std::remove(copy_of("camp").c_str()); }, "camp"},
      {"no such location", "a_nowhere", [] {}, "sroom"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(run(
        [&] {
          enter("sroom");
          ASSERT_TRUE(click_object("q_brick"));
          ASSERT_TRUE(landed(0));
          lev.add_item("a_nowhere", 400, 460, "area");
          ASSERT_TRUE(add_picture("a_nowhere", 80, 80, 0xFFFFFFFF));
          c.damage();
          ASSERT_TRUE(click_object(c.walkway));
          EXPECT_EQ(lev.name, c.location) << c.what;
          EXPECT_TRUE(app_work) << c.what;
          ASSERT_EQ(lev.icount, 1) << c.what;
          EXPECT_EQ(lev.inv[0].name, "brick") << c.what;
          if (lev.name == "camp") {
            EXPECT_EQ(readfile(copy_of("camp")), readfile("data/levels/camp.cfg")) << c.what;
            EXPECT_EQ(lev.mes_loc, "level_restored") << c.what;
            EXPECT_NE(loc.get("level_restored"), "NULL");
          } else {
            EXPECT_TRUE(shown("wnd_msg")) << c.what;
            EXPECT_EQ(el("memo_m")->caption, loc.get("no_level")) << c.what;
          }
        },
        scenefix::options()));
  }
}

// The panel as the player sees it: a typed message on top, the task list slid up beside the hint
// button, the hint's charge bar filling. The picture is written for a look.
TEST(Panel, MessagesTasksAndTheHintChargeInOnePicture) {
  ASSERT_TRUE(run(
      [] {
        enter("sroom");
        // The hint with nothing carried explains itself and stays charged.
        ASSERT_TRUE(click_el("btn_qhint"));
        tick();
        EXPECT_TRUE(shown("wnd_qhint"));
        EXPECT_FALSE(lev.hint_press);
        click_at(400, 300);
        tick(2);
        ASSERT_FALSE(shown("wnd_qhint"));

        ASSERT_TRUE(click_object("q_brick"));
        // A hint spent on a carried item recharges for 86 seconds.
        lev.hint_press = true;
        lev.hint_pos = 86;
        tick(2000);

        lev.tasknew("task_flowerbed");
        lev.tasknew("task_magnet");
        lev.tasknew("task_magnet");  // listed once
        lev.taskdone("task_flowerbed");
        lev.tasknew("task_doorkey");
        EXPECT_EQ(lev.tasks.count, 3);
        ASSERT_TRUE(click_el("btn_qhint"));  // still recharging: a message says so
        tick();
        EXPECT_EQ(lev.mes_loc, "wait");
        ASSERT_TRUE(tick_until([] { return lev.task_pos == 190 && lev.mes_length == u_length(lev.mes_text); }, 300));
        EXPECT_TRUE(lev.mes_show);

        // The charge bar is as long as the time waited.
        const zglTTexture* bar = images.find("hint_bar2");
        const ielement* qh = el("btn_qhint");
        bool drawn = false;
        for (int i = 0; i < bat.count; i++)
          if (bat.items[i].fname == fdrawstretch && bat.items[i].d_name == bar) {
            drawn = true;
            EXPECT_NEAR(bat.items[i].w - qh->left, 70 - 70 * lev.hint_pos / 86, 0.01);
          }
        EXPECT_TRUE(drawn);
        EXPECT_GT(lev.hint_pos, 60);
        EXPECT_LT(lev.hint_pos, 66);
        EXPECT_TRUE(batch_has_text(loc.get("task_magnet")));
        frame(shot("scene_panel.png"));
      },
      scenefix::options()));
}

// The developer's profile: F1 switches the scene to the editor (no clicks reach the scene), H
// recharges the hint at once.
TEST(Panel, DeveloperKeys) {
  ASSERT_TRUE(run(
      [] {
        ASSERT_EQ(profile_create(cheat), profile_created);
        enter("sroom");
        key(K_F1);
        tick();
        ASSERT_TRUE(lev.debug);
        ASSERT_TRUE(click_object("q_brick"));
        EXPECT_EQ(lev.icount, 0);
        key(K_F1);
        tick();
        EXPECT_FALSE(lev.debug);
        lev.hint_press = true;  // a hint was just spent
        lev.hint_pos = 86;
        key(K_H);
        tick(2);
        EXPECT_FALSE(lev.hint_press);
        EXPECT_EQ(lev.hint_pos, 0);
      },
      scenefix::options()));
}

// Typing at 50 characters a second, five seconds on screen, then a fade of 40 ticks.
TEST(Panel, AMessageTypesStaysFiveSecondsAndFades) {
  ASSERT_TRUE(run(
      [] {
        enter("sroom");
        lev.mes("wait");
        const int chars = u_length(lev.mes_text);
        tick(chars * 2 - 1);
        EXPECT_LT(lev.mes_length, chars);
        tick();
        EXPECT_EQ(lev.mes_length, chars);
        EXPECT_EQ(lev.mes_alpha, 200);
        ASSERT_TRUE(tick_until([] { return !lev.mes_show; }, 600));
        EXPECT_NEAR(lev.mes_time2 - lev.mes_time1, 5000, 20);
        tick(39);
        EXPECT_GT(lev.mes_alpha, 0);
        tick();
        EXPECT_EQ(lev.mes_alpha, 0);
      },
      scenefix::options()));
}
