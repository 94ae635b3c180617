// Hostile "data.ini" files: garbage, huge and negative counts, missing sections, names that try to
// leave the game's folder. Each loads without a crash, falls back to defaults or repairs, and
// nothing outside the game's per-user folder is touched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/app.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "game/framework/locfile.h"
#include "game/level/level.h"
#include "game/shell/game.h"
#include "game/shell/profile.h"
#include "harness.h"

using namespace harness;
namespace fs = std::filesystem;

namespace {

struct Case {
  const char* what;
  std::string ini;
  std::function<void()> check;  // after reading, checking and saving
};

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; i++) out += s;
  return out;
}

// Reads the file the way start-up does.
void load_profile(const std::string& root) {
  setenv("XDG_DATA_HOME", (root + "user/").c_str(), 1);
  tlocfile strings;
  strings.init("data/text/strings.cfg");
  title = strings.get("title");
  zgl_getsysdir();
  profile_init();
  profile_read_header();
  profile_read();
}

}  // namespace

TEST(HostileProfile, LoadsWithoutHarmAndFallsBack) {
  std::string big_inv = "[Anna_inv]\ncount = 1000000\n" + repeat("name_5 = x\n", 3);
  Case cases[] = {
      {"garbage", std::string("\x00\xff[\x01\n=\n[]]\n==\r\n\xc3(", 16) + repeat("\xfe", 5000),
       [] {
         EXPECT_EQ(opt_plist.count, 0);
         EXPECT_EQ(opt_player, "");
         EXPECT_EQ(opt_mvolume, 25);
       }},
      {"empty file", "",
       [] {
         EXPECT_EQ(opt_player, "");
         EXPECT_TRUE(opt_fullscreen);
       }},
      {"huge counts",
       "[players]\nopt_plist = Anna\nopt_player = Anna\n[Anna]\ntasks_count = 2147483647\ndiary_max = 1000000000\n"
       "diary_page = 77\nhint_pos = 99999999999999\n" + big_inv,
       [] {
         EXPECT_EQ(opt_player, "Anna");
         EXPECT_EQ(lev.tasks.count, tlocfile::capacity);
         EXPECT_EQ(diary_max, 32);
         EXPECT_EQ(diary_page, 32);
         EXPECT_EQ(lev.icount, imax + 1);
       }},
      {"negative counts",
       "[players]\nopt_plist = Anna\nopt_player = Anna\n[Anna]\ntasks_count = -5\ndiary_max = -3\ndiary_page = -9\n"
       "opt_mvolume = 1000\nopt_svolume = -7\n[Anna_inv]\ncount = -1\n",
       [] {
         EXPECT_EQ(lev.tasks.count, 0);
         EXPECT_EQ(diary_max, 1);
         EXPECT_EQ(diary_page, 1);
         EXPECT_EQ(lev.icount, 0);
         EXPECT_EQ(opt_mvolume, 100);
         EXPECT_EQ(opt_svolume, 0);
       }},
      {"missing player section", "[players]\nopt_plist = Anna\nopt_player = Anna\n",
       [] {
         EXPECT_EQ(opt_player, "Anna");
         EXPECT_EQ(opt_evolume, 50);
         EXPECT_TRUE(opt_ccursor);
         EXPECT_EQ(lev_current, "intro");
       }},
      {"missing keys keep their defaults", "[players]\nopt_plist = Anna\nopt_player = Anna\n[Anna]\ndiary_enabled = TRUE\n",
       [] {
         EXPECT_TRUE(diary_enabled);
         EXPECT_EQ(opt_mvolume, 25);
         EXPECT_TRUE(opt_fullscreen);
         EXPECT_EQ(lev_current, "intro");
       }},
      {"names that leave the folder",
       "[players]\nopt_plist = ../../outside/../outside/a\\b/ok_1/.hidden/\xc3\xa9t\xc3\xa9/..\nopt_player = ../../outside\n",
       [] {
         // Split at "/": every entry left is a name the name box would take.
         ASSERT_EQ(opt_plist.count, 4);
         EXPECT_EQ(opt_plist.items[0], "outside");
         EXPECT_EQ(opt_plist.items[2], "ok_1");
         EXPECT_EQ(opt_plist.items[3], "\xc3\xa9t\xc3\xa9");
         EXPECT_EQ(opt_player, "");
       }},
      {"current scene that leaves the folder",
       "[players]\nopt_plist = Anna\nopt_player = Anna\n[Anna]\nlev_current = ../../../../outside/x\n",
       [] { EXPECT_EQ(lev_current, "intro"); }},
      {"unknown current scene", "[players]\nopt_plist = Anna\nopt_player = Anna\n[Anna]\nlev_current = nowhere\n",
       [] { EXPECT_EQ(lev_current, "intro"); }},
      {"very long name", "[players]\nopt_plist = " + repeat("a", 300) + "\nopt_player = " + repeat("a", 300) + "\n",
       [] {
         EXPECT_EQ(opt_plist.count, 0);
         EXPECT_EQ(opt_player, "");
       }},
      {"reserved names from the settings",
       "[game settings]\ndeveloper_name = Tester\nsolver_name =\n[players]\nopt_plist = Tester\nopt_player = Tester\n",
       [] {
         EXPECT_EQ(cheat, "Tester");
         EXPECT_NE(solver, "");  // an empty setting switches the mode off
         EXPECT_FALSE(profile_name_ok(solver));
       }},
  };
  std::string cwd = fs::current_path().string();
  fs::current_path(dataroot());  // the game's working directory: the master levels are found
  log_quiet(true);
  for (const Case& c : cases) {
    std::string root = tempdir("hostile");
    writefile(root + "outside/keep.txt", "mine");
    std::string app = appdir(root + "user/");
    writefile(app + "data.ini", c.ini);
    std::string outside = listtree(root + "outside");
    load_profile(root);
    c.check();
    // Then the start-up check (it repairs what has no folder yet) and a save, as the game would.
    profile_check();
    profile_save();
    EXPECT_EQ(listtree(root + "outside"), outside) << c.what;
    // Only data.ini and player folders with their copies live in the game's folder.
    for (const auto& e : fs::directory_iterator(app)) {
      std::string n = e.path().filename().string();
      EXPECT_TRUE(n == "data.ini" || profile_name_ok(n)) << c.what << ": " << n;
    }
    std::string top = listtree(root);
    for (size_t p = 0, q; (q = top.find('\n', p)) != std::string::npos; p = q + 1) {
      std::string line = top.substr(p, q - p);
      EXPECT_TRUE(line.rfind("outside", 0) == 0 || line.rfind("user/", 0) == 0) << c.what << ": " << line;
      if (line.rfind("user/", 0) == 0 && line.size() > 5) {
        EXPECT_EQ(line.rfind("user/Orvanta/", 0), 0u) << c.what << ": " << line;
      }
    }
    ini_free();
    fl_clear(opt_plist);
    opt_player.clear();
    profile_default();
  }
  log_quiet(false);
  fs::current_path(cwd);
}

// A hostile file in the running game: the start-up repairs the one usable profile and shows why.
TEST(HostileProfile, RunningGameStartsAndRepairs) {
  std::string user = tempdir("user");
  std::string app = appdir(user);
  writefile(app + "data.ini", "[players]\nopt_plist = ../x/ok_1/" + repeat("z", 500) + "\nopt_player = ok_1\n[ok_1_inv]\ncount = 999999\n");
  options o;
  o.userdir = user;
  ASSERT_TRUE(run(
      [&] {
        EXPECT_TRUE(suc);
        // Split at "/": ".." and the over-long name are dropped, "x" and "ok_1" are plain names.
        ASSERT_EQ(opt_plist.count, 2);
        EXPECT_EQ(opt_plist.items[1], "ok_1");
        EXPECT_TRUE(shown("wnd_msg"));  // no folder for ok_1: repaired
        EXPECT_TRUE(exists(app + "ok_1/levels/house.cfg"));
        EXPECT_EQ(lev.icount, 0);
        tick(5);
        EXPECT_TRUE(shown("wnd_splash"));
      },
      o));
  EXPECT_FALSE(exists(app + "x"));
}
