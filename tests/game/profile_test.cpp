// Profiles: a new player through the profile window, the refusals, deletion, what "data.ini" keeps
// across a restart, and the repair of damaged player files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/ini.h"
#include "game/framework/audio.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/level/level.h"
#include "game/shell/game.h"
#include "game/shell/profile.h"
#include "harness.h"

using namespace harness;
namespace fs = std::filesystem;

// Builds run options that set only the user folder, so each test writes into its own temporary
// tree; passing the same options to two runs lets the second run read what the first one saved.
static options user_options(const std::string& user) {
  options o;
  o.userdir = user;
  return o;
}

TEST(Profile, NewPlayerCreatesAProfileThroughTheProfileWindow) {
  std::string user = tempdir("user");
  // Profiles and data.ini live under this folder; the paths below are formed by plain
  // concatenation onto it.
  std::string app = appdir(user);
  ASSERT_TRUE(run(
      [&] {
        ASSERT_TRUE(skip_splash());
        tick();
        ASSERT_TRUE(shown("wnd_menu"));
        EXPECT_TRUE(shown("wnd_prof"));  // no profile yet: the window opens by itself
        // The create button stays disabled while the name box is empty.
        EXPECT_TRUE(el("btn_8")->disabled);
        type("Anna");
        tick(2);  // the box takes the text in one tick, the window's buttons follow in the next
        EXPECT_EQ(el("edit_1")->caption, "Anna");
        EXPECT_FALSE(el("btn_8")->disabled);
        click_el("btn_8");
        tick(2);
        EXPECT_FALSE(shown("wnd_prof"));
        EXPECT_EQ(opt_player, "Anna");
        EXPECT_EQ(opt_plist.count, 1);
        // A new profile gets its own copies of the shipped level and scene files, byte for byte,
        // in a folder named after the player.
        EXPECT_EQ(readfile(app + "Anna/levels/house.cfg"), readfile("data/levels/house.cfg"));
        EXPECT_EQ(readfile(app + "Anna/scenes/house.cfg"), readfile("data/scenes/house.cfg"));
        EXPECT_TRUE(exists(app + "Anna/levels/intro.cfg"));
      },
      user_options(user)));
  // The run has ended, so data.ini is read straight from disk here; ini_free at the end releases
  // what this load holds.
  ini_loadfromfile(app + "data.ini");
  EXPECT_EQ(ini_readkeystr("players", "opt_plist"), "Anna");
  EXPECT_EQ(ini_readkeystr("players", "opt_player"), "Anna");
  // The values a fresh player section holds, compared as the text written to the file: TRUE/FALSE
  // for flags and plain integers for numbers.
  const char* defaults[][2] = {{"opt_mvolume", "25"},   {"opt_svolume", "75"},  {"opt_evolume", "50"},
                               {"opt_fullscreen", "TRUE"}, {"opt_ccursor", "TRUE"}, {"opt_tut", "FALSE"},
                               {"diary_enabled", "FALSE"}, {"diary_max", "1"},     {"diary_page", "1"},
                               {"lev_current", "intro"},   {"tasks_count", "0"},   {"hint_press", "FALSE"},
                               {"hint_pos", "0"}};
  for (auto& kv : defaults) EXPECT_EQ(ini_readkeystr("Anna", kv[0]), kv[1]) << kv[0];
  EXPECT_EQ(ini_readkeystr("Anna_inv", "count"), "0");
  EXPECT_EQ(ini_readkeystr("game settings", "developer_name"), "_brightwater");
  EXPECT_EQ(ini_readkeystr("game settings", "solver_name"), "copperlance");
  ini_free();
}

TEST(Profile, RefusesDuplicatesASeventhAndUnusableNames) {
  std::string user = tempdir("user");
  std::string app = appdir(user);
  ASSERT_TRUE(run(
      [&] {
        // Six profiles fill the list, and each new one becomes the current player, which is why
        // "_dev" is current at the end.
        for (const char* n : {"Anna", "Bert", "Cleo", "Dora", "Emil", "_dev"}) ASSERT_EQ(profile_create(n), profile_created) << n;
        // This snapshot of the whole user tree proves that none of the refusals below write or
        // remove anything.
        std::string before = listtree(user);
        // "aNNA" clashes with "Anna", so names are compared without regard to case.
        EXPECT_EQ(profile_create("aNNA"), profile_exists);
        // A valid, unused name is still refused once six profiles exist.
        EXPECT_EQ(profile_create("Fritz"), profile_full);
        // These are refused: empty names, path characters, dots, leading, trailing or doubled
        // spaces, names matching the "players" section or a player's "_inv" or "_data" section (in
        // any case), and overlong names.
        for (const char* bad : {"", "a/b", "..", "a.b", " a", "a  b", "a ", "x\\y", "players", "Anna_inv", "x_DATA",
                                "an_extremely_long_player_name_that_no_folder_should_ever_get_because_it_is_long"})
          EXPECT_EQ(profile_create(bad), profile_badname) << bad;
        EXPECT_EQ(listtree(user), before);
        EXPECT_EQ(opt_plist.count, 6);
        EXPECT_EQ(opt_player, "_dev");
      },
      user_options(user)));
}

TEST(Profile, DeletingTheLastProfileEmptiesThePlayerAndTheNextSaveDeletesTheFile) {
  std::string user = tempdir("user");
  std::string app = appdir(user);
  ASSERT_TRUE(run(
      [&] {
        ASSERT_EQ(profile_create("Anna"), profile_created);
        ASSERT_EQ(profile_create("Bert"), profile_created);
        // A key in Bert's data section, so the test can check that deleting him also drops that
        // section.
        ini_writekeybool("Bert_data", "puzzle_q_cool_done", true);
        profile_delete("Bert");
        // Deleting the current player makes the remaining profile current.
        EXPECT_EQ(opt_player, "Anna");
        EXPECT_FALSE(exists(app + "Bert"));
        EXPECT_FALSE(ini_issection("Bert_data"));
        EXPECT_TRUE(exists(app + "Anna/levels/house.cfg"));
        profile_delete("Anna");
        EXPECT_EQ(opt_player, "");
        EXPECT_EQ(opt_plist.count, 0);
        EXPECT_FALSE(exists(app + "Anna"));
        EXPECT_TRUE(exists(app + "data.ini"));
        // With no profile left, a save removes data.ini instead of writing an empty one.
        profile_save();
        EXPECT_FALSE(exists(app + "data.ini"));
      },
      user_options(user)));
  EXPECT_FALSE(exists(app + "data.ini"));  // the exit save keeps it deleted
  EXPECT_EQ(listtree(app), "");
}

// What one run saves the next run reads: options, the diary at its last page, rounded positions.
TEST(Profile, ProgressAndOptionsSurviveARestart) {
  std::string user = tempdir("user");
  std::string app = appdir(user);
  ASSERT_TRUE(run(
      [&] {
        ASSERT_EQ(profile_create("Anna"), profile_created);
        // Every value set below differs from the defaults, so the second run can only see it if it
        // was saved and loaded.
        opt_mvolume = 40;
        opt_ccursor = false;
        diary_max = 5;
        // The saved page is diary_max, not this value: the diary reopens at its last page (5).
        diary_page = 2;
        diary_pages[5] = "q_anna1";
        lev.icount = 2;
        lev.inv[0].name = "pliers";
        // Positions are saved as rounded integers, with halves going to the even neighbour:
        // 10.6→11, 20.5→20, 21.5→22, -3.4→-3, and hint_pos 42.5→42.
        lev.inv[0].x = 10.6f;
        lev.inv[0].y = 20.5f;
        lev.inv[0].state = "normal";
        lev.inv[1].name = "seal3";
        lev.inv[1].x = 21.5f;
        lev.inv[1].y = -3.4f;
        lev.inv[1].state = "normal";
        lev.tasks.count = 0;
        lev.tasknew("task_house");
        lev.taskdone("task_house");
        lev.hint_pos = 42.5f;
        lev.hint_press = true;
        lev_current = "beach";
        profile_save();
        std::string text = readfile(app + "data.ini");
        // Each key is written as "name = value" followed by CRLF.
        for (const char* want : {"diary_page = 5\r\n", "x_0 = 11\r\n", "y_0 = 20\r\n", "x_1 = 22\r\n", "y_1 = -3\r\n",
                                 "hint_pos = 42\r\n", "tasks_res0 = done\r\n", "diary_page5 = q_anna1\r\n"})
          EXPECT_NE(text.find(want), std::string::npos) << want;
      },
      user_options(user)));
  ASSERT_TRUE(run(
      [&] {
        EXPECT_EQ(opt_player, "Anna");
        EXPECT_EQ(opt_mvolume, 40);
        // The loaded music volume is also applied to the player itself.
        EXPECT_EQ(bgm.volume, 40);
        EXPECT_FALSE(opt_ccursor);
        EXPECT_EQ(diary_max, 5);
        EXPECT_EQ(diary_page, 5);
        EXPECT_EQ(is_page("q_anna1"), 5);
        ASSERT_EQ(lev.icount, 2);
        EXPECT_EQ(lev.inv[0].x, 11.0f);
        EXPECT_EQ(lev.inv[1].name, "seal3");
        // is_inv_item2 matches by prefix, so "seal" finds "seal3" at slot 1; is_inv_item needs the
        // exact name.
        EXPECT_EQ(lev.is_inv_item2("seal"), 1);
        EXPECT_EQ(lev.is_inv_item("seal"), -1);
        ASSERT_EQ(lev.tasks.count, 1);
        EXPECT_EQ(lev.tasks.get("task_house"), "done");
        EXPECT_TRUE(lev.hint_press);
        EXPECT_EQ(lev.hint_pos, 42.0f);
        EXPECT_EQ(lev_current, "beach");
        // Intact files open no crash message.
        EXPECT_FALSE(shown("wnd_msg"));
      },
      user_options(user)));
}

// Damaged player files are repaired at start: "crash" message, fresh copies, progress from the start.
TEST(Profile, DamagedFilesAreRepairedAtStart) {
  // Each case has a label for failure output and a function that damages the saved files while the
  // game is not running.
  struct Case {
    const char* what;
    void (*damage)(const std::string& app);
  } cases[] = {
      {"level copy deleted", [](const std::string& app) { fs::remove(app + "Anna/levels/house.cfg"); }},
      {"scene copy unreadable", [](const std::string& app) { writefile(app + "Anna/scenes/house.cfg", "two\r\nh_key\r\n"); }},
      {"level copy cut short", [](const std::string& app) { writefile(app + "Anna/levels/beach.cfg", "1\nq_shell\n120\n"); }},
      {"profile folder gone", [](const std::string& app) { fs::remove_all(app + "Anna"); }},
  };
  for (const Case& c : cases) {
    // A fresh user folder per case keeps one case's repair from hiding another's damage.
    std::string user = tempdir("user");
    std::string app = appdir(user);
    ASSERT_TRUE(run(
        [&] {
          ASSERT_EQ(profile_create("Anna"), profile_created);
          // Progress that the repair must reset, plus one option (the volume) that it must keep.
          lev_current = "house";
          diary_max = 3;
          opt_mvolume = 60;
          ini_writekeybool("Anna_data", "zoomin_q_pbox_open", true);
        },
        user_options(user)));
    c.damage(app);
    ASSERT_TRUE(run(
        [&] {
          EXPECT_TRUE(shown("wnd_msg")) << c.what;
          EXPECT_EQ(el("memo_m")->caption, loc.get("crash")) << c.what;
          // Every level copy is restored, not only the damaged one.
          for (const char* f : {"levels/house.cfg", "levels/beach.cfg", "levels/intro.cfg"})
            EXPECT_EQ(readfile(app + "Anna/" + f), readfile(std::string("data/") + f)) << c.what << " " << f;
          EXPECT_EQ(readfile(app + "Anna/scenes/house.cfg"), readfile("data/scenes/house.cfg")) << c.what;
          EXPECT_EQ(lev_current, "intro") << c.what;
          EXPECT_EQ(diary_max, 1) << c.what;
          EXPECT_EQ(opt_mvolume, 60) << c.what;  // options are kept
          EXPECT_FALSE(ini_issection("Anna_data")) << c.what;
          // The message stops the splash until it is confirmed.
          tick(700);
          EXPECT_TRUE(shown("wnd_splash")) << c.what;
        },
        user_options(user)));
  }
}
