// The keys a desktop player reaches for: Escape closes or cancels, Return confirms, Alt+Enter and
// F11 switch the display mode, and the name box edits at its caret.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/app.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "game/framework/audio.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/level/level.h"
#include "game/shell/game.h"
#include "game/shell/menus.h"
#include "game/shell/profile.h"
#include "harness.h"

using namespace harness;

namespace {

void press(uint8_t code) {
  key(code);
  tick(2);
}

// Whether the effect has been played in this run.
bool played(const char* effect) { return sfx.items[sfx.get(effect)].last != -1; }

}  // namespace

TEST(Keys, EscapeClosesOrCancelsEachDialog) {
  ASSERT_TRUE(run([] {
    ASSERT_EQ(profile_create("Anna"), profile_created);
    opt_fullscreen = false;
    lev_current = "beach";
    ASSERT_TRUE(skip_splash());
    const bool cursor = opt_ccursor;
    struct Case {
      std::function<void()> open;
      const char* window;
    } cases[] = {
        {[] { click_el("btn_5"); }, "wnd_econf"},
        {[] { click_el("btn_4"); }, "wnd_tutorial"},
        {[] { click_at(100, 40); }, "wnd_prof"},
        {[] { show_msg("no_level"); }, "wnd_msg"},
        {[] {
           click_el("btn_3");
           tick(2);
           click_el("check_2");  // Escape leaves the options as their only button, OK, would
         },
         "wnd_opt"},
    };
    for (const Case& c : cases) {
      c.open();
      tick(2);
      ASSERT_TRUE(shown(c.window)) << c.window;
      press(K_ESCAPE);
      EXPECT_FALSE(shown(c.window)) << c.window;
      EXPECT_TRUE(shown("wnd_menu")) << c.window;
      EXPECT_TRUE(app_work) << c.window;
    }
    EXPECT_NE(opt_ccursor, cursor);
    EXPECT_EQ(opt_player, "Anna");

    // The delete confirmation cancels, the player stays.
    click_at(100, 40);
    tick(2);
    click_el("btn_9");
    tick(2);
    ASSERT_TRUE(shown("wnd_dconf"));
    press(K_ESCAPE);
    EXPECT_FALSE(shown("wnd_dconf"));
    EXPECT_TRUE(shown("wnd_prof"));
    EXPECT_EQ(opt_plist.count, 1);
    press(K_ESCAPE);
    EXPECT_FALSE(shown("wnd_prof"));

    // With nothing open, Escape on the menu asks to leave; in a scene it pauses.
    press(K_ESCAPE);
    EXPECT_TRUE(shown("wnd_econf"));
    press(K_ESCAPE);
    click_el("btn_1");
    tick(2);
    ASSERT_TRUE(shown("wnd_game"));
    press(K_ESCAPE);
    EXPECT_TRUE(shown("wnd_pause"));
    press(K_ESCAPE);
    EXPECT_FALSE(shown("wnd_pause"));
    EXPECT_TRUE(shown("wnd_game"));
  }));
}

TEST(Keys, FirstStartEscapeOffersTheExitAndCancelBringsTheNameBoxBack) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(skip_splash());
    tick();
    ASSERT_TRUE(shown("wnd_prof"));
    press(K_ESCAPE);
    EXPECT_FALSE(shown("wnd_prof"));
    ASSERT_TRUE(shown("wnd_econf"));
    press(K_ESCAPE);  // Cancel
    EXPECT_FALSE(shown("wnd_econf"));
    EXPECT_TRUE(shown("wnd_prof"));
    press(K_ESCAPE);
    press(K_ENTER);  // OK: the game ends without a player
    EXPECT_FALSE(app_work);
  }));
}

TEST(Keys, ReturnAndKeypadEnterConfirm) {
  std::string user = tempdir("user");
  options o;
  o.userdir = user;
  ASSERT_TRUE(run(
      [] {
        ASSERT_TRUE(skip_splash());
        tick();
        type("Bob");
        tick();
        press(K_ENTER);  // OK of the name box
        EXPECT_FALSE(shown("wnd_prof"));
        EXPECT_EQ(opt_player, "Bob");

        // A case variant is refused with a message; Return closes the message, the box stays.
        click_at(100, 40);
        tick(2);
        type("bOB");
        tick();
        press(K_KP_ENTER);
        ASSERT_TRUE(shown("wnd_msg"));
        EXPECT_EQ(el("memo_m")->caption, loc.get("player_exists"));
        press(K_ENTER);
        EXPECT_FALSE(shown("wnd_msg"));
        EXPECT_TRUE(shown("wnd_prof"));

        // The delete confirmation names the player; Return deletes.
        click_el("btn_9");
        tick(2);
        ASSERT_TRUE(shown("wnd_dconf"));
        std::string asked = loc.get("delete_conf");
        asked.replace(asked.find("%s"), 2, "Bob");
        EXPECT_EQ(el("memo_dc")->caption, asked);
        EXPECT_EQ(asked.compare(0, 11, "Delete Bob?"), 0);
        press(K_ENTER);
        EXPECT_FALSE(shown("wnd_dconf"));
        EXPECT_EQ(opt_plist.count, 0);

        type("Cy");
        tick();
        press(K_ENTER);
        for (const char* b : {"btn_4", "btn_3"}) {  // help, options: Return is their OK
          click_el(b);
          tick(2);
          press(K_ENTER);
          EXPECT_FALSE(shown("wnd_tutorial")) << b;
          EXPECT_FALSE(shown("wnd_opt")) << b;
        }
        click_el("btn_5");
        tick(2);
        press(K_ENTER);
        EXPECT_FALSE(app_work);
      },
      o));
  EXPECT_FALSE(exists(appdir(user) + "Bob"));
  EXPECT_TRUE(exists(appdir(user) + "Cy/levels/house.cfg"));
}

TEST(Keys, AltEnterAndF11SwitchTheDisplayModeAndStoreIt) {
  std::string user = tempdir("user");
  options o;
  o.userdir = user;
  ASSERT_TRUE(run(
      [&] {
        ASSERT_EQ(profile_create("Anna"), profile_created);
        opt_fullscreen = false;
        ASSERT_TRUE(skip_splash());
        click_el("btn_3");
        tick(2);
        ASSERT_TRUE(shown("wnd_opt"));
        move(150, 120);
        tick();
        key(K_F11);
        tick(2);
        EXPECT_TRUE(opt_fullscreen);
        EXPECT_TRUE(wnd_fullscreen);
        EXPECT_TRUE(el("check_1")->checked);  // the check box follows
        EXPECT_TRUE(shown("wnd_opt"));
        EXPECT_NEAR(mouse_x(), 150, 1);  // the pointer stays over the same spot of the picture
        EXPECT_NEAR(mouse_y(), 120, 1);
        ini_loadfromfile(appdir(user) + "data.ini");
        EXPECT_EQ(ini_readkeystr("Anna", "opt_fullscreen"), "TRUE");

        app_on_key(K_ALT_L, true, false);  // all four events before the next tick, as a quick hand does
        key(K_ENTER);
        app_on_key(K_ALT_L, false, false);
        tick(2);
        EXPECT_FALSE(opt_fullscreen);
        EXPECT_FALSE(wnd_fullscreen);
        EXPECT_FALSE(el("check_1")->checked);
        EXPECT_TRUE(shown("wnd_opt"));  // that Enter confirmed nothing
        ini_loadfromfile(appdir(user) + "data.ini");
        EXPECT_EQ(ini_readkeystr("Anna", "opt_fullscreen"), "FALSE");
        press(K_ENTER);
        EXPECT_FALSE(shown("wnd_opt"));
        EXPECT_FALSE(opt_fullscreen);  // OK stores what the box shows
      },
      o));
}

TEST(Keys, NameBoxEditsAtTheCaretAndRefusesWhatItCannotTake) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(skip_splash());
    tick();
    ASSERT_TRUE(shown("wnd_prof"));
    type("Rbin");
    key(K_HOME);
    key(K_RIGHT);
    type("o");  // after the R
    tick();
    EXPECT_EQ(el("edit_1")->caption, "Robin");
    EXPECT_EQ(keyscaret, 2);
    key(K_END);
    type("\b");  // Backspace
    key(K_HOME);
    key(K_DELETE);
    tick();
    EXPECT_EQ(el("edit_1")->caption, "obi");
    EXPECT_FALSE(played("ui_refuse"));
    type("/");  // no folder separator in a name: refused, heard, the caret stays
    tick();
    EXPECT_EQ(el("edit_1")->caption, "obi");
    EXPECT_EQ(keyscaret, 0);
    EXPECT_TRUE(played("ui_refuse"));
    type("R");
    key(K_LEFT);
    key(K_LEFT);
    type("X");
    tick();
    EXPECT_EQ(el("edit_1")->caption, "XRobi");
  }));
}
