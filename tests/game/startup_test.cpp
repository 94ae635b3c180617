// Start-up, the splash, the logic tick's fade, cursor and failure path, the display rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/app.h"
#include "engine/core/ini.h"
#include "engine/core/screen.h"
#include "engine/media/draw2d.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/shell/game.h"
#include "game/shell/profile.h"
#include "harness.h"

using namespace harness;

// Screenshots for looking at by eye land in $GHOSTLIGHT_SHOTS when it is set.
static std::string shot(const std::string& name) {
  const char* dir = std::getenv("GHOSTLIGHT_SHOTS");
  return dir ? std::string(dir) + "/" + name : "";
}

static int image_index(const std::string& name) {
  for (int i = 0; i < images.count; i++)
    if (images.items[i].name == name) return i;
  return -1;
}

static int brightness(uint32_t rgb) { return (int)((rgb >> 16) & 255) + (int)((rgb >> 8) & 255) + (int)(rgb & 255); }

TEST(Startup, LoadsEverythingInOrderAndShowsOnlyTheSplash) {
  ASSERT_TRUE(run([] {
    EXPECT_TRUE(suc);
    // Permanent pictures in folder order: splash, common, particles, ...
    int pub = image_index("pub"), gcur = image_index("gcur"), glint = image_index("p_glint");
    ASSERT_GE(pub, 0);
    EXPECT_LT(pub, gcur);
    EXPECT_LT(gcur, glint);
    EXPECT_EQ(images.last, images.count);
    EXPECT_NE(fonts.get("ui_font"), nullptr);
    EXPECT_GT(sfx.count, 0);
    EXPECT_GE(bgm.get("mainmenu"), 0);
    EXPECT_GT(env.count, 0);
    // A new player: the default volumes reach the catalogues; music is quiet at volume 0.
    EXPECT_EQ(sfx.volume, 75);
    EXPECT_EQ(bgm.volume, 25);
    EXPECT_EQ(env.volume, 50);
    EXPECT_TRUE(bgm.quiet);
    ASSERT_NE(tar, nullptr);
    EXPECT_EQ(tar->surface->width, 800);
    EXPECT_EQ(tar->surface->height, 520);
    int windows = 0;
    for (const auto& e : ui)
      if (!e->ihasparent) {
        windows++;
        EXPECT_EQ(e->visible, e->iname == "wnd_splash") << e->iname;
      }
    EXPECT_EQ(windows, 22);
  }));
}

TEST(Startup, SplashFadesInAndTwoClicksReachTheMenu) {
  ASSERT_TRUE(run([] {
    tick();
    EXPECT_LT(brightness(pixel(400, 300)), 30);  // the first logo fades in from black
    tick(80);
    EXPECT_GT(brightness(pixel(400, 300)) + brightness(pixel(200, 200)), 30);
    frame(shot("splash1.png"));
    click_at(400, 300);
    tick();
    EXPECT_EQ(sptime, 301);  // the second logo
    EXPECT_TRUE(shown("wnd_splash"));
    tick(80);
    frame(shot("splash2.png"));
    click_at(400, 300);
    tick();
    EXPECT_FALSE(shown("wnd_splash"));
    EXPECT_TRUE(shown("wnd_menu"));
    tick(60);
    frame(shot("menu.png"));
  }));
}

TEST(Startup, SplashEndsByItselfAfter600Ticks) {
  ASSERT_TRUE(run([] {
    tick(600);
    EXPECT_TRUE(shown("wnd_splash"));
    tick();
    EXPECT_FALSE(shown("wnd_splash"));
    EXPECT_TRUE(shown("wnd_menu"));
  }));
}

TEST(Tick, FadeFallsFiveATickOverEverything) {
  ASSERT_TRUE(run([] {
    tick(100);
    int plain = bat.count;
    salpha = 255;
    tick();
    EXPECT_EQ(salpha, 250);
    // The veil is recorded just before the cursor, so it lies over the screen's pictures.
    ASSERT_EQ(bat.count, plain + 1);
    const tfunction& veil = bat.items[bat.count - 2];
    EXPECT_EQ(veil.fname, ffillrect);
    EXPECT_EQ(veil.a, 250);
    EXPECT_EQ(veil.w, 800);
    tick(49);
    EXPECT_EQ(salpha, 5);
    tick();
    EXPECT_EQ(salpha, 0);
    EXPECT_EQ(bat.count, plain);
  }));
}

TEST(Tick, CursorShapes) {
  ASSERT_TRUE(run([] {
    tick();
    move(50, 50);
    tick();
    EXPECT_EQ(bat.items[bat.count - 1].d_name, images.get("gcur"));
    cstate = hand;
    tick();
    EXPECT_EQ(bat.items[bat.count - 1].d_name, images.get("gcur_hand"));
    EXPECT_EQ(bat.items[bat.count - 1].x, 62);
    tick();  // every tick asks for its shape anew
    EXPECT_EQ(bat.items[bat.count - 1].d_name, images.get("gcur"));
    // The system arrow: a pulsing additive indicator under it only when something is under the mouse.
    opt_ccursor = false;
    ielement* splash = el("wnd_splash");
    splash->onproc = [] {
      insplash();
      cstate = walk_left;
    };
    tick();
    const tfunction& ind = bat.items[bat.count - 1];
    EXPECT_EQ(ind.d_name, images.get("p_ind"));
    EXPECT_EQ(ind.a, 128);
    EXPECT_EQ(ind.de, BLENDMODE_ADD);
    opt_ccursor = true;
    tick();
    const tfunction& walk = bat.items[bat.count - 1];
    EXPECT_EQ(walk.d_name, images.get("gcur_walk"));
    EXPECT_EQ(walk.r, 270);
    EXPECT_EQ(walk.fx, 0u);
    splash->onproc = insplash;
  }));
}

TEST(Tick, AFailureSavesTheLevelAndTheProfileAndEnds) {
  std::string user = tempdir("user");
  std::string app = appdir(user);
  options o;
  o.userdir = user;
  ASSERT_TRUE(run(
      [&] {
        ASSERT_EQ(profile_create("Anna"), profile_created);
        lev.name = "house";
        lev.load(false);
        el("wnd_splash")->visible = false;
        el("wnd_game")->visible = true;
        tick();
        lev.items[0].x = 10.6f;
        opt_mvolume = 33;
        el("wnd_game")->onproc = [] { throw std::runtime_error("a broken handler"); };
        tick();
        EXPECT_FALSE(app_work);
        // Saved by the failure path itself, before the exit callback saves again.
        EXPECT_NE(readfile(app + "data.ini").find("opt_mvolume = 33"), std::string::npos);
        EXPECT_EQ(readfile(app + "Anna/levels/house.cfg").substr(0, 18), "3\r\nq_pbox\r\n11\r\n300");
        el("wnd_game")->onproc = ingame;
      },
      o));
}

// A location that fails to load keeps the previous location's objects in memory: the failure path
// must not write them over the damaged file (the next start repairs it instead).
TEST(Tick, AFailedLoadIsNotSavedOverTheDamagedFile) {
  std::string user = tempdir("user");
  std::string app = appdir(user);
  options o;
  o.userdir = user;
  ASSERT_TRUE(run(
      [&] {
        ASSERT_EQ(profile_create("Anna"), profile_created);
        writefile(app + "Anna/levels/beach.cfg", "1\r\nq_shell\r\n");
        lev.name = "house";
        lev.load(false);
        el("wnd_splash")->visible = false;
        el("wnd_game")->visible = true;
        el("wnd_game")->onproc = [] {
          lev.name = "beach";
          lev.load(false);
        };
        tick();
        EXPECT_FALSE(app_work);
        el("wnd_game")->onproc = ingame;
      },
      o));
  EXPECT_EQ(readfile(app + "Anna/levels/beach.cfg"), "1\r\nq_shell\r\n");
  EXPECT_EQ(readfile(app + "Anna/levels/house.cfg"), readfile(dataroot() + "data/levels/house.cfg"));
}

TEST(Tick, QuittingDuringTheCreditsStoresTheSceneBefore) {
  std::string user = tempdir("user");
  options o;
  o.userdir = user;
  ASSERT_TRUE(run(
      [] {
        ASSERT_EQ(profile_create("Anna"), profile_created);
        lev_current = "credits";
        lev.prev = "beach";
      },
      o));
  ini_loadfromfile(appdir(user) + "data.ini");
  EXPECT_EQ(ini_readkeystr("Anna", "lev_current"), "beach");
  ini_free();
}

// The display mode at start: full screen on an 800x600 desktop whatever the options say; a window
// is the largest of a few steps of 800x600 that fits the desktop comfortably (1000x750 on 1280x1024).
TEST(Startup, DisplayModeByDesktop) {
  struct Case {
    int dw, dh;
    bool option_fullscreen, want_fullscreen;
    int want_w;
  } cases[] = {{1280, 1024, false, false, 1000}, {1280, 1024, true, true, 1280}, {800, 600, false, true, 800}};
  for (const Case& c : cases) {
    std::string user = tempdir("user");
    writefile(appdir(user) + "data.ini", std::string("[players]\nopt_plist = Anna\nopt_player = Anna\n[Anna]\nopt_fullscreen = ") +
                                             (c.option_fullscreen ? "TRUE" : "FALSE") + "\n");
    options o;
    o.userdir = user;
    o.windowed = false;
    o.desktop_w = c.dw;
    o.desktop_h = c.dh;
    ASSERT_TRUE(run(
        [&] {
          EXPECT_EQ(wnd_fullscreen, c.want_fullscreen) << c.dw;
          EXPECT_EQ(scr_width, c.want_w) << c.dw;
          EXPECT_EQ(opt_fullscreen, c.want_fullscreen) << c.dw;
        },
        o));
  }
}
