// Players' names as typed into the profile window: letters beyond ASCII, inner spaces, what the box
// refuses, the folder each name makes, a restart that finds them all again, and the greeting that
// keeps even the longest name between the nails of its sign.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/media/text.h"
#include "game/framework/audio.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/framework/resources.h"
#include "game/shell/game.h"
#include "game/shell/menus.h"
#include "game/shell/profile.h"
#include "harness.h"

using namespace harness;

namespace {

struct name_case {
  const char* typed;
  const char* made;  // the profile made by OK; "" when none
  bool refused;      // the box refused a character (and said so with a sound)
};

// Types each name into the profile window and presses Return; checks what each made.
void type_names(const std::vector<name_case>& cases, const std::string& app) {
  ASSERT_TRUE(skip_splash());
  for (const name_case& c : cases) {
    if (!shown("wnd_prof")) click_at(100, 40);
    tick(2);
    ASSERT_TRUE(shown("wnd_prof")) << c.typed;
    sfx.items[sfx.get("ui_refuse")].last = -1;
    const int before = opt_plist.count;
    type(c.typed);
    tick();
    EXPECT_EQ(sfx.items[sfx.get("ui_refuse")].last != -1, c.refused) << c.typed;
    key(K_ENTER);
    tick(2);
    if (*c.made) {
      EXPECT_EQ(opt_player, c.made) << c.typed;
      EXPECT_EQ(opt_plist.count, before + 1) << c.typed;
      EXPECT_EQ(readfile(app + c.made + "/levels/house.cfg"), readfile("data/levels/house.cfg")) << c.typed;
      EXPECT_TRUE(exists(app + c.made + "/scenes/house.cfg")) << c.typed;
    } else {
      EXPECT_EQ(opt_plist.count, before) << c.typed;
    }
    if (shown("wnd_msg")) key(K_ENTER);
    tick(2);
  }
}

// A second start finds every profile made, with its folder intact (no repair message).
void restart_finds(const std::vector<std::string>& names, const options& o) {
  ASSERT_TRUE(run(
      [&] {
        ASSERT_TRUE(skip_splash());
        EXPECT_FALSE(shown("wnd_msg"));
        ASSERT_EQ(opt_plist.count, (int)names.size());
        for (int i = 0; i < opt_plist.count; i++) EXPECT_EQ(opt_plist.items[i], names[i]);
        EXPECT_EQ(opt_player, names.back());
      },
      o));
}

}  // namespace

TEST(Names, LettersBeyondAsciiAndInnerSpacesMakeProfilesARestartFinds) {
  options o;
  o.userdir = tempdir("user");
  const std::string app = appdir(o.userdir);
  std::string longest;
  ASSERT_TRUE(run(
      [&] {
        type_names({{"Zo\xC3\xA9", "Zo\xC3\xA9", false},                  // Zoé
                    {"M\xC3\xBCller", "M\xC3\xBCller", false},            // Müller
                    {"\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0", "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0", false},  // Анна
                    {"Mary Ann", "Mary Ann", false},
                    {"  Bob  ", "Bob", true}},  // no space before a name or a second one after it
                   app);
        // Typing stops at the edge of the box: the name is what fitted, with nothing lost inside it.
        click_at(100, 40);
        tick(2);
        ASSERT_TRUE(shown("wnd_prof"));
        const std::string typed = "Abcdefghijklmnopqrstuvwxyz";
        type(typed);
        tick();
        longest = el("edit_1")->caption;
        EXPECT_GE(longest.size(), 8u);
        EXPECT_LT(longest.size(), typed.size());
        EXPECT_EQ(typed.compare(0, longest.size(), longest), 0) << longest;
        key(K_ENTER);
        tick(2);
        EXPECT_EQ(opt_player, longest);
        EXPECT_TRUE(exists(app + longest + "/levels/house.cfg"));
      },
      o));
  restart_finds({"Zo\xC3\xA9", "M\xC3\xBC" "ller", "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0", "Mary Ann", "Bob", longest}, o);
}

TEST(Names, WhatTheBoxRefusesNeverBecomesAFolder) {
  options o;
  o.userdir = tempdir("user");
  const std::string app = appdir(o.userdir);
  ASSERT_TRUE(run(
      [&] {
        type_names({{"c/d", "cd", true},
                    {"..", "", true},
                    {".x", "x", true},
                    {"A\x01\x1b\x7f" "B", "AB", false},  // control characters are no typing at all
                    {"\xE2\x82\xAC" "5", "5", true},      // the euro sign is no letter
                    {"players", "", false}},              // a name the save file keeps for itself
                   app);
        for (const char* bad : {"..", "players", "Ann_inv", "game settings"})
          EXPECT_EQ(profile_create(bad), profile_badname) << bad;
      },
      o));
  // Only the made names have folders.
  std::string tree = listtree(app);
  for (const char* line : {"AB/levels", "cd/levels", "x/levels", "5/levels"}) EXPECT_NE(tree.find(line), std::string::npos) << line;
  EXPECT_EQ(tree.find("players"), std::string::npos);
  restart_finds({"cd", "x", "AB", "5"}, o);
}

TEST(Names, TheGreetingKeepsTheLongestNameBetweenTheNails) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(skip_splash());
    tick();
    type(std::string(40, 'W'));  // the widest letter, as many as the box takes
    tick();
    const std::string wide = el("edit_1")->caption;
    ASSERT_FALSE(wide.empty());
    const std::string hello = loc.get("hello") + " ";
    const std::string long_names[] = {wide, std::string(64, 'W'), "Mary Ann"};
    for (std::string name : long_names) {
      const std::string given = name;
      const float s = greeting_fit(hello, name);
      const float w = (text_getwidth(fonts.get("ui_font"), hello) + text_getwidth(fonts.get("ui_font"), name)) * s;
      EXPECT_LE(w, greeting_room + 0.5f) << given;
      EXPECT_GE(s, 0.75f) << given;
      if (name != given) {
        EXPECT_EQ(name.substr(name.size() - 3), "\xE2\x80\xA6") << given;  // cut, with an ellipsis
        EXPECT_EQ(given.compare(0, name.size() - 3, name, 0, name.size() - 3), 0) << given;
      }
    }
  }));
}
