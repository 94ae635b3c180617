// The films played by input: the intro skipped at any moment or watched to its end, the balloon
// flight, the final scene's rockfall into the outro, the outro into the credits, the credits'
// roll and their way back to the menu, and Play starting every film afresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/input.h"
#include "game/framework/audio.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/framework/player.h"
#include "game/framework/tickstate.h"
#include "game/level/anim.h"
#include "game/level/level.h"
#include "game/shell/menus.h"
#include "game/shell/profile.h"
#include "harness.h"
#include "support/pngwrite.h"

namespace fs = std::filesystem;
using namespace harness;

namespace {

void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The shared test data with the four film locations and a final scene whose puzzle is solved
// (its marker "q_0" is there), painted here: the story's heart is the sea's painters' work.
std::string filmroot() {
  static std::string root = [] {
    const std::string r = tempdir("filmdata"), data = r + "data/", built = TEST_DATA_DIR;
    fs::create_directories(data + "images/levels/heart");
    for (const char* part : {"fonts", "audio", "text"}) fs::create_directory_symlink(built + "/" + part, data + part);
    for (const char* table : {"rules.cfg", "locations.cfg"}) fs::create_symlink(built + "/" + table, data + table);
    for (const auto& e : fs::directory_iterator(built + "/images"))
      if (e.path().filename() != "levels") fs::create_directory_symlink(e.path(), data + "images/" + e.path().filename().string());
    for (const auto& e : fs::directory_iterator(built + "/images/levels"))
      if (e.path().filename() != "heart")
        fs::create_directory_symlink(e.path(), data + "images/levels/" + e.path().filename().string());
    const std::string fixtures = std::string(TEST_SOURCE_DIR) + "/game/fixtures/";
    fs::copy(fixtures + "levels", data + "levels", fs::copy_options::recursive);
    fs::copy(fixtures + "scenes", data + "scenes", fs::copy_options::recursive);
    for (const char* film : {"intro", "flight", "outro", "credits"}) write(data + "levels/" + film + ".cfg", "0\r\n");
    write(data + "levels/heart.cfg", "1\r\nq_0\r\n0\r\n0\r\ninactive\r\n");
    const std::string heart = data + "images/levels/heart/";
    pngwrite::write(heart + "lev_bg.png", 8, 8, std::vector<uint32_t>(64, 0xFF202438));
    pngwrite::write(heart + "lev_s.png", 8, 8, std::vector<uint32_t>(64, 0xFF605850));
    return r;
  }();
  return root;
}

options film_options() {
  options o;
  o.dataroot = filmroot();
  return o;
}

// A new profile, past the splash, Play into the given location.
void play(const std::string& where) {
  ASSERT_EQ(profile_create("Anna"), profile_created);
  lev_current = where;
  ASSERT_TRUE(skip_splash());
  ASSERT_TRUE(click_el("btn_1"));
  tick();
  ASSERT_EQ(lev.name, where);
}

// The skip or continue button of a film at the bottom right.
void click_film_button() { click_at(730, 560); }

int voices_playing() {
  int n = 0;
  for (int k = 1; k <= 5; k++) n += sfx.isplaying("vo" + std::to_string(k));
  return n;
}

}  // namespace

// Skipped in any of its shots, the intro gives way to the house on the next tick, silent.
TEST(Films, IntroSkippedAtAnyMomentLoadsTheHouseWithTheVoicesStopped) {
  for (int at : {1, 150, 900, 1500, 2300, 2700}) {
    ASSERT_TRUE(run(
        [at] {
          play("intro");
          ASSERT_TRUE(tick_until([at] { return in_time >= at; }, 3000));
          if (at >= 100) {
            EXPECT_GE(voices_playing(), 1) << at;
          }
          click_film_button();
          tick();
          EXPECT_EQ(lev.name, "intro") << at;  // the click is seen by this tick ...
          tick();
          EXPECT_EQ(lev.name, "house") << at;  // ... and the next one leaves
          EXPECT_EQ(voices_playing(), 0) << at;
          EXPECT_EQ(lev_current, "house");
        },
        film_options()));
  }
}

// Watched to the end, every shot comes in turn and the house follows.
TEST(Films, IntroPlayedThroughEndsInTheHouse) {
  ASSERT_TRUE(run(
      [] {
        play("intro");
        int shots = 0, last = 0;
        ASSERT_TRUE(tick_until(
            [&] {
              if (in_state != last) shots++, last = in_state;
              return lev.name == "house";
            },
            intro_end + 10));
        EXPECT_EQ(shots, 5);
        EXPECT_EQ(voices_playing(), 0);
        EXPECT_EQ(lev_current, "house");
      },
      film_options()));
}

// The flight skipped or watched lands on the beach, which greets the traveller.
TEST(Films, FlightEndsOnTheBeachWithItsMessage) {
  for (bool skip : {true, false}) {
    ASSERT_TRUE(run(
        [skip] {
          play("flight");
          tick(50);
          if (skip) {
            click_film_button();
            tick(2);
          }
          ASSERT_TRUE(tick_until([] { return lev.name == "beach"; }, skip ? 1 : 2000)) << skip;
          EXPECT_EQ(bal_state, 0);
          EXPECT_TRUE(lev.mes_show);
          EXPECT_EQ(lev.mes_text, loc.get("beach_q_start"));
        },
        film_options()));
  }
}

// A flight whose beach is not there (neither the player's copy nor the master copy) does not end
// the game: the player is back in the menu, told so, and Play starts the flight again.
TEST(Films, AFlightToAMissingBeachEndsInTheMenu) {
  const std::string r = tempdir("filmnobeach"), data = r + "data/", shared = filmroot() + "data/";
  fs::create_directories(data + "levels");
  for (const auto& e : fs::directory_iterator(shared))
    if (e.path().filename() != "levels") fs::create_symlink(e.path(), data + e.path().filename().string());
  for (const auto& e : fs::directory_iterator(shared + "levels"))
    if (e.path().filename() != "beach.cfg") fs::copy_file(e.path(), data + "levels/" + e.path().filename().string());
  options o;
  o.dataroot = r;
  ASSERT_TRUE(run(
      [] {
        play("flight");
        tick(50);
        click_film_button();
        tick(3);
        EXPECT_TRUE(shown("wnd_menu"));
        EXPECT_FALSE(shown("wnd_game"));
        ASSERT_TRUE(shown("wnd_msg"));
        EXPECT_EQ(el("memo_m")->caption, loc.get("no_level"));
        EXPECT_EQ(lev_current, "flight");
        EXPECT_EQ(bal_state, 0);
        EXPECT_TRUE(app_work);
      },
      o));
}

// The rockfall of the solved final scene carries the traveller to the outro with the last page.
TEST(Films, TheFinalSceneFallsInAndTheOutroOpensTheDiaryOnTheLastPage) {
  ASSERT_TRUE(run(
      [] {
        play("heart");
        ASSERT_TRUE(tick_until([] { return lev.name == "outro"; }, 1000));
        EXPECT_GE(is_page("final"), 0);
        EXPECT_EQ(diary_pages[diary_page], "final");
        EXPECT_FALSE(sfx.isplaying("rockfall"));
        ASSERT_TRUE(tick_until([] { return shown("wnd_diary"); }, outro_dawn + 10));
        EXPECT_EQ(el("wnd_diary")->dark, 0);  // the dawn stays visible around the book
      },
      film_options()));
}

// The outro's button leads to the credits with a new game's progress, and the credits back to the
// menu, where Play begins the story again.
TEST(Films, OutroLeadsToTheCreditsAndTheCreditsToTheMenu) {
  ASSERT_TRUE(run(
      [] {
        play("outro");
        lev.tasks.add("task_house", "main");
        diary_pages[1] = "final";  // as the final scene left it
        ASSERT_TRUE(tick_until([] { return shown("wnd_diary"); }, outro_dawn + 10));
        click_film_button();
        tick();
        EXPECT_EQ(lev.name, "credits");
        EXPECT_FALSE(shown("wnd_diary"));
        EXPECT_EQ(el("wnd_diary")->dark, 128);
        EXPECT_EQ(lev.tasks.count, 0);  // the progress begins anew
        ASSERT_TRUE(tick_until([] { return cra > 100; }, 1000));
        tick();
        click_at(400, 300);
        tick();
        EXPECT_TRUE(shown("wnd_menu"));
        EXPECT_FALSE(shown("wnd_game"));
        EXPECT_EQ(lev_current, "intro");
      },
      film_options()));
}

// The roll stops once its last line reaches the middle; a click counts only after 100 pixels.
TEST(Films, CreditsStopAtTheMiddleAndTakeClicksAfterAHundredPixels) {
  ASSERT_TRUE(run(
      [] {
        ASSERT_EQ(profile_create("Anna"), profile_created);
        lev_current = "beach";
        ASSERT_TRUE(skip_splash());
        ASSERT_TRUE(click_el("btn_4a"));
        tick();
        ASSERT_EQ(lev.name, "credits");
        tick(200);
        click_at(400, 300);
        tick();
        EXPECT_EQ(lev.name, "credits") << "a click before the roll moved 100 pixels";
        EXPECT_FALSE(shown("wnd_menu"));
        const int lines = loc.count - loc.getn("cr");
        ASSERT_GT(lines, 1);
        float before = -1;
        ASSERT_TRUE(tick_until(
            [&] {
              const bool still = cra == before;
              before = cra;
              return still;
            },
            4 * (300 + 30 * lines) + 100));
        const float last = 600 - cra + 30.0f * (lines - 1);
        EXPECT_LE(last, 300);
        EXPECT_GT(last, 299);
        click_at(400, 300);
        tick();
        EXPECT_TRUE(shown("wnd_menu"));
        EXPECT_EQ(lev_current, "beach");
      },
      film_options()));
}

// Play clears the films' first-tick flags: a film left half way starts from its beginning.
TEST(Films, PlayStartsEveryFilmAfresh) {
  ASSERT_TRUE(run(
      [] {
        play("intro");
        tick(500);
        ASSERT_GE(in_time, 500);
        igomenu();  // the menu, as the pause window's button would
        tick();
        lev_current = "intro";
        ASSERT_TRUE(click_el("btn_1"));
        tick();
        EXPECT_LE(in_time, 2);
        EXPECT_EQ(in_state, 0);
      },
      film_options()));
}

// Frames of every film at a few moments, for looking at by eye: written to $GHOSTLIGHT_SHOTS.
TEST(Films, Screenshots) {
  const char* dir = std::getenv("GHOSTLIGHT_SHOTS");
  if (!dir) GTEST_SKIP() << "set GHOSTLIGHT_SHOTS to a folder to get the frames";
  struct film {
    const char* name;
    std::vector<int> at;
  } films[] = {{"intro", {60, 450, 1000, 1700, 2090, 2300, 2900}},
               {"flight", {300, 900, 1200, 1500}},
               {"outro", {200, 600}},
               {"credits", {500, 3000}}};
  for (const film& f : films)
    ASSERT_TRUE(run(
        [&] {
          if (std::string(f.name) == "credits") {
            ASSERT_EQ(profile_create("Anna"), profile_created);
            ASSERT_TRUE(skip_splash());
            ASSERT_TRUE(click_el("btn_4a"));
          } else {
            play(f.name);
          }
          diary_pages[1] = "final";
          int now = 0;
          for (int at : f.at) {
            tick(at - now);
            now = at;
            frame(std::string(dir) + "/" + f.name + "_" + std::to_string(at) + ".png");
          }
        },
        film_options()));
}
