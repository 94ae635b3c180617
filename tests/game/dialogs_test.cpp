// Menus and dialogs in the running game, driven by clicks and typing: the window tree's shape, the
// profile window's refusals, the greeting, the options (live volumes, the 800x600 rule), the help
// pages and the editor dialogs' name check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"
#include "game/framework/audio.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/shell/game.h"
#include "game/shell/menus.h"
#include "game/shell/profile.h"
#include "harness.h"

using namespace harness;

namespace {

// Choosing a profile applies its display option, so the window may be full screen at the desktop
// size with the 800x600 picture letterboxed into it: the harness's verbs take logical points.

// Types a name into the profile window and presses OK.
void enter_name(const std::string& name) {
  type(name);
  tick();
  click_el("btn_8");
  tick(2);
}

// Screen x of a bar position and the bar's vertical middle.
int bar_x(const std::string& bar, float pos) {
  const ielement* b = el(bar);
  return (int)(ui[b->parent]->left + b->left + pos);
}
int bar_y(const std::string& bar) {
  const ielement* b = el(bar);
  return (int)(ui[b->parent]->top + b->top + b->height / 2);
}

}  // namespace

TEST(WindowTree, WindowsInOrderOnlyTheSplashShownControlsBelongToTheirWindow) {
  ASSERT_TRUE(run([] {
    const std::vector<std::string> windows = {
        "wnd_splash", "wnd_menu", "wnd_econf", "wnd_tutorial", "wnd_prof", "wnd_dconf", "wnd_game", "wnd_scroll",
        "wnd_popup", "wnd_qhint", "wnd_zoomin", "wnd_puzzle", "wnd_help", "wnd_ho", "wnd_instr", "wnd_diary",
        "wnd_opt", "wnd_pause", "wnd_esave", "wnd_eload", "wnd_eadd", "wnd_msg"};
    std::vector<std::string> seen;
    for (const auto& e : ui)
      if (!e->ihasparent) {
        seen.push_back(e->iname);
        EXPECT_EQ(e->visible, e->iname == "wnd_splash") << e->iname;
      }
    EXPECT_EQ(seen, windows);

    // Each control's owner, a sample from every window that has controls.
    const char* owners[][2] = {{"btn_5", "wnd_menu"},      {"btn_ecancel", "wnd_econf"}, {"btn_12", "wnd_tutorial"},
                               {"memo_wc", "wnd_prof"},    {"btn_dcancel", "wnd_dconf"}, {"btn_tasks", "wnd_game"},
                               {"btn_ssk", "wnd_scroll"},  {"btn_help", "wnd_puzzle"},   {"btn_tasks2", "wnd_ho"},
                               {"btn_no", "wnd_instr"},    {"btn_center", "wnd_diary"},  {"check_2", "wnd_opt"},
                               {"btn_gomenu", "wnd_pause"}, {"btn_esave", "wnd_esave"},  {"btn_eload", "wnd_eload"},
                               {"btn_eadd", "wnd_eadd"},   {"btn_mok", "wnd_msg"}};
    for (auto& o : owners) {
      const ielement* c = el(o[0]);
      ASSERT_NE(c, nullptr) << o[0];
      EXPECT_TRUE(c->ihasparent && c->visible) << o[0];
      EXPECT_EQ(ui[c->parent]->iname, o[1]) << o[0];
    }
    // Captions: string-table texts at build time, literals as they are.
    EXPECT_EQ(el("btn_1")->caption, loc.get("play"));
    EXPECT_EQ(el("wnd_prof")->caption, loc.get("players"));
    EXPECT_EQ(el("btn_11")->caption, "<");
    EXPECT_EQ(el("btn_12")->caption, ">");
    EXPECT_TRUE(el("btn_center")->disabled);
    EXPECT_TRUE(el("edit_1")->filter);
    EXPECT_EQ(el("wnd_opt")->color, 0xDCE7CFu);
    EXPECT_EQ(el("wnd_game")->color, 0xFFFFFFu);

    // Controls sit relative to their window: a moved window takes its buttons along.
    ASSERT_EQ(profile_create("Anna"), profile_created);
    skip_splash();
    click_el("btn_5");
    tick(2);
    ASSERT_TRUE(shown("wnd_econf"));
    el("wnd_econf")->top += 100;
    click_at(208 + 192 + 70, 172 + 172 + 24);  // where "Cancel" was: now the message text
    tick(2);
    EXPECT_TRUE(shown("wnd_econf"));
    click_el("btn_ecancel");
    tick(2);
    EXPECT_FALSE(shown("wnd_econf"));
  }));
}

TEST(ProfileWindow, CaseVariantAndSeventhNameAreRefusedWithAMessage) {
  ASSERT_TRUE(run([] {
    skip_splash();
    ASSERT_TRUE(shown("wnd_prof"));  // first run: the window opens by itself
    enter_name("Anna");
    ASSERT_EQ(opt_player, "Anna");
    ASSERT_FALSE(shown("wnd_prof"));
    for (const char* n : {"Bert", "Cleo"}) ASSERT_EQ(profile_create(n), profile_created);

    // The greeting opens the window again; a case variant of an existing name selects that entry.
    click_at(100, 40);
    tick(2);
    ASSERT_TRUE(shown("wnd_prof"));
    EXPECT_EQ(el("list_1")->selected, 2);  // the current player, Cleo
    enter_name("aNNA");
    EXPECT_TRUE(shown("wnd_msg"));
    EXPECT_EQ(el("memo_m")->caption, loc.get("player_exists"));
    EXPECT_EQ(el("list_1")->selected, 0);
    EXPECT_EQ(el("edit_1")->caption, "");
    EXPECT_TRUE(shown("wnd_prof"));
    EXPECT_EQ(opt_plist.count, 3);
    click_el("btn_mok");
    tick(2);
    EXPECT_FALSE(shown("wnd_msg"));

    // With six players a seventh is refused.
    for (const char* n : {"Dora", "Emil", "Finn"}) ASSERT_EQ(profile_create(n), profile_created);
    el("list_1")->list = opt_plist;
    enter_name("Gus");
    EXPECT_TRUE(shown("wnd_msg"));
    EXPECT_EQ(el("memo_m")->caption, loc.get("max_prof"));
    EXPECT_EQ(opt_plist.count, 6);
    EXPECT_EQ(el("edit_1")->caption, "");
    click_el("btn_mok");
    tick(2);

    // OK with nothing typed selects the chosen entry and closes.
    click_el("btn_8");
    tick(2);
    EXPECT_FALSE(shown("wnd_prof"));
    EXPECT_EQ(opt_player, "Anna");
  }));
}

TEST(ProfileWindow, DeletingTheLastPlayerLeavesOkDisabledUntilANameIsTyped) {
  ASSERT_TRUE(run([] {
    ASSERT_EQ(profile_create("Anna"), profile_created);
    skip_splash();
    click_at(100, 40);
    tick(2);
    ASSERT_TRUE(shown("wnd_prof"));
    click_el("btn_9");
    tick(2);
    ASSERT_TRUE(shown("wnd_dconf"));
    EXPECT_EQ(el("memo_dc")->caption.compare(0, 12, "Delete Anna?"), 0) << el("memo_dc")->caption;
    click_el("btn_dok");
    tick(2);
    EXPECT_FALSE(shown("wnd_dconf"));
    EXPECT_EQ(opt_player, "");
    EXPECT_EQ(el("list_1")->list.count, 0);
    EXPECT_TRUE(el("btn_8")->disabled);
    EXPECT_TRUE(el("btn_9")->disabled);
    EXPECT_EQ(el("memo_wc")->caption, loc.get("welcome"));
    type("Bo");
    tick(2);
    EXPECT_FALSE(el("btn_8")->disabled);
  }));
}

TEST(Menu, GreetingOpensTheProfileWindowButNotUnderADialog) {
  ASSERT_TRUE(run([] {
    ASSERT_EQ(profile_create("Anna"), profile_created);
    skip_splash();
    click_el("btn_4");  // help
    tick(2);
    ASSERT_TRUE(shown("wnd_tutorial"));
    click_at(100, 40);
    tick(2);
    EXPECT_FALSE(shown("wnd_prof"));
    click_el("btn_10");
    tick(2);
    ASSERT_FALSE(shown("wnd_tutorial"));
    click_at(100, 40);
    tick(2);
    EXPECT_TRUE(shown("wnd_prof"));
    EXPECT_EQ(el("list_1")->selected, 0);
  }));
}

TEST(Menu, HelpArrowsStopAtTheFirstAndLastPage) {
  ASSERT_TRUE(run([] {
    ASSERT_EQ(profile_create("Anna"), profile_created);
    skip_splash();
    click_el("btn_4");
    tick(2);
    EXPECT_EQ(tutp, 1);
    EXPECT_TRUE(el("btn_11")->disabled);
    EXPECT_FALSE(el("btn_12")->disabled);
    for (int page = 2; page <= 5; page++) {
      click_el("btn_12");
      tick();
      EXPECT_EQ(tutp, page);
    }
    tick();
    EXPECT_TRUE(el("btn_12")->disabled);
    EXPECT_FALSE(el("btn_11")->disabled);
    click_el("btn_12");  // disabled: nothing
    tick();
    EXPECT_EQ(tutp, 5);
    click_el("btn_11");
    tick();
    EXPECT_EQ(tutp, 4);
    click_el("btn_10");  // reopening starts at page 1
    tick();
    click_el("btn_4");
    tick(2);
    EXPECT_EQ(tutp, 1);
  }));
}

TEST(Options, SlidersChangeTheVolumesAtOnceAndOkStoresThem) {
  ASSERT_TRUE(run([] {
    ASSERT_EQ(profile_create("Anna"), profile_created);
    opt_fullscreen = false;  // OK applies the display option: stay in the test's window
    skip_splash();
    click_el("btn_3");
    tick(2);
    ASSERT_TRUE(shown("wnd_opt"));
    EXPECT_FLOAT_EQ(el("bar_1")->pos, 256.0f / 100 * 25);
    // Drag the music knob to 75 % of the bar.
    press_at(bar_x("bar_1", 100), bar_y("bar_1"));
    tick();
    drag_to(bar_x("bar_1", 192), bar_y("bar_1"));
    tick(2);
    EXPECT_EQ(bgm.volume, 75);
    EXPECT_EQ(opt_mvolume, 25);  // stored only on OK
    release_at(bar_x("bar_1", 192), bar_y("bar_1"));
    tick();
    // Releasing the effects slider plays the sample at the new level.
    press_at(bar_x("bar_2", 64), bar_y("bar_2"));
    tick();
    release_at(bar_x("bar_2", 64), bar_y("bar_2"));
    tick();
    EXPECT_EQ(sfx.volume, 25);
    EXPECT_EQ(sfx.isplaying("accept"), 1);
    click_el("btn_6");
    tick(2);
    EXPECT_FALSE(shown("wnd_opt"));
    EXPECT_EQ(opt_mvolume, 75);
    EXPECT_EQ(opt_svolume, 25);
    EXPECT_EQ(opt_evolume, 50);
  }));
}

// Unticking full screen: refused with a message on an 800x600 desktop, accepted elsewhere.
TEST(Options, FullScreenCannotBeLeftOnAn800x600Desktop) {
  const struct { int w, h; bool kept; } cases[] = {{800, 600, true}, {1280, 1024, false}};
  for (const auto& c : cases) {
    options o;
    o.desktop_w = c.w;
    o.desktop_h = c.h;
    ASSERT_TRUE(run(
        [&] {
          ASSERT_EQ(profile_create("Anna"), profile_created);
          skip_splash();
          click_el("btn_3");
          tick(2);
          ielement* check = el("check_1");
          ASSERT_TRUE(check->checked);
          ASSERT_GT(check->height, 0);
          click_at(el("wnd_opt")->left + check->left, el("wnd_opt")->top + check->top + check->height / 2);
          tick();
          EXPECT_EQ(check->checked, c.kept) << c.w;
          EXPECT_EQ(shown("wnd_msg"), c.kept) << c.w;
          if (c.kept) {
            EXPECT_EQ(el("memo_m")->caption, loc.get("resolution"));
          }
        },
        o));
  }
}

TEST(Dialogs, PauseOptionsAndBackToTheMenu) {
  ASSERT_TRUE(run([] {
    ASSERT_EQ(profile_create("Anna"), profile_created);
    opt_fullscreen = false;
    lev_current = "beach";
    skip_splash();
    click_el("btn_1");
    tick(2);
    ASSERT_TRUE(shown("wnd_game"));
    ipause_on();  // the pause button's look is the level engine's; its handler is what matters here
    tick(2);
    ASSERT_TRUE(shown("wnd_pause"));
    click_el("btn_opt2");
    tick(2);
    EXPECT_TRUE(shown("wnd_opt"));
    EXPECT_FALSE(shown("wnd_pause"));
    click_el("btn_6");
    tick(2);
    ipause_on();
    tick(2);
    click_el("btn_gomenu");
    tick(2);
    EXPECT_TRUE(shown("wnd_menu"));
    EXPECT_FALSE(shown("wnd_game"));
    EXPECT_FALSE(shown("wnd_pause"));
    EXPECT_GT(salpha, 200);  // back on the menu, fading in
  }));
}

TEST(Dialogs, EditorDialogsTakeOnlyPlainLevelNames) {
  ASSERT_TRUE(run([] {
    ASSERT_EQ(profile_create("Anna"), profile_created);
    lev.name = "beach";
    for (const char* bad : {"../beach", "a/b", "x y"}) {
      el("wnd_eload")->visible = true;
      el("edit_3")->caption = bad;
      iedit_load();
      EXPECT_FALSE(shown("wnd_eload"));
      EXPECT_EQ(lev.name, "beach") << bad;
    }
    el("wnd_eload")->visible = true;
    el("edit_3")->caption = "house";
    iedit_load();
    EXPECT_EQ(lev.name, "house");
  }));
}

// The first-play instructions, step by step, in the first visit of "house".
TEST(Instructions, SixStepsFromTheWelcomeToTheInventory) {
  ASSERT_TRUE(run([] {
    ASSERT_EQ(profile_create("Anna"), profile_created);
    opt_fullscreen = false;
    lev_current = "house";
    skip_splash();
    click_el("btn_1");
    tick(2);
    ASSERT_TRUE(shown("wnd_instr"));
    EXPECT_EQ(opt_inum, 1);
    // The post box needs a picture for its hit rectangle and its close-up one for the close-up's
    // size (level pictures are not in the test data).
    ASSERT_TRUE(add_picture("q_pbox", 64, 64, 0xFF806040));
    ASSERT_TRUE(add_picture("z_q_pbox", 300, 200, 0xFF806040));

    click_el("btn_yes");
    tick(2);
    EXPECT_EQ(opt_inum, 2);
    EXPECT_FALSE(el("btn_yes")->visible);
    EXPECT_EQ(el("wnd_instr")->dark, 0);
    click_at(300, 300);  // beside the post box: nothing
    tick(2);
    EXPECT_EQ(opt_inum, 2);
    click_at(410, 310);
    tick();
    EXPECT_EQ(opt_inum, 3);
    EXPECT_TRUE(shown("wnd_zoomin"));
    EXPECT_EQ(lev.zoomin_name, "q_pbox");
    EXPECT_EQ(lev.zoomin_num, lev.is_item("q_pbox"));
    EXPECT_TRUE(lev.zoomin_started);

    el("wnd_zoomin")->visible = false;  // the close-up closes itself
    tick();
    EXPECT_EQ(opt_inum, 4);
    click_at(640, 390);  // inside the 100x100 square around the pliers' spot
    tick(2);
    EXPECT_EQ(opt_inum, 5);
    EXPECT_TRUE(shown("wnd_ho"));
    EXPECT_FALSE(shown("wnd_game"));
    EXPECT_EQ(lev.ho_name, "q_pliers");
    EXPECT_EQ(lev.hcount, 12);  // one block: eleven objects and the pliers' marker

    click_at(400, 300);
    tick();
    EXPECT_EQ(opt_inum, 6);
    EXPECT_FALSE(el("wnd_instr")->popup);
    click_at(400, 300);  // no pliers yet: the last step waits
    tick();
    EXPECT_TRUE(shown("wnd_instr"));
    lev.inv[0].name = "pliers";
    lev.inv[0].state = "normal";
    lev.icount = 1;
    click_at(400, 300);
    tick();
    EXPECT_FALSE(shown("wnd_instr"));
  }));
}

TEST(Instructions, NoEndsThemAndShowsTheTasks) {
  ASSERT_TRUE(run([] {
    ASSERT_EQ(profile_create("Anna"), profile_created);
    opt_fullscreen = false;
    lev_current = "house";
    skip_splash();
    click_el("btn_1");
    tick(2);
    ASSERT_TRUE(shown("wnd_instr"));
    click_el("btn_no");
    tick(2);
    EXPECT_FALSE(shown("wnd_instr"));
    EXPECT_GT(lev.task_pos, 0);  // the task panel slides up by itself
    EXPECT_EQ(el("wnd_instr")->dark, 0);
  }));
}
