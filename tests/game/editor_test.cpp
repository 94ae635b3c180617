// The developer's level editor on the scene fixture: only the developer profile reaches it; an
// object placed with Shift+click survives a save of the master copy and a reload; the picture
// cursor wraps; the reset keys do what they promise; a load of an unknown location changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/input.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/level/editor.h"
#include "game/level/level.h"
#include "game/shell/profile.h"
#include "harness.h"
#include "scene_fixture.h"

namespace fs = std::filesystem;
using namespace harness;

namespace {

// The scene fixture's data with a level folder of its own, so master copies may be written.
options editor_options() {
  const std::string r = tempdir("editordata"), data = r + "data/", shared = scenefix::dataroot() + "data/";
  fs::create_directories(data);
  for (const auto& e : fs::directory_iterator(shared)) {
    const std::string n = e.path().filename().string();
    if (n == "levels")
      fs::copy(e.path(), data + n, fs::copy_options::recursive);
    else if (e.is_directory())
      fs::create_directory_symlink(e.path(), data + n);
    else
      fs::create_symlink(e.path(), data + n);
  }
  options o;
  o.dataroot = r;
  return o;
}

// The developer in the fixture's field with the editor on.
void edit_sroom() {
  ASSERT_EQ(profile_create(cheat), profile_created);
  ASSERT_TRUE(start_location("sroom"));
  ASSERT_TRUE(scenefix::settle());
  key(K_F1);
  tick();
  ASSERT_TRUE(lev.debug);
}

void shift_click(float x, float y, int button) {
  app_on_key(K_SHIFT_L, true, false);
  click_at(x, y, button);
  tick();
  app_on_key(K_SHIFT_L, false, false);
}

bool batch_has_text(const std::string& text) {
  for (int i = 0; i < bat.count; i++)
    if (bat.items[i].fname == ftextout && bat.items[i].f_text == text) return true;
  return false;
}

// The names of the location's "q_" pictures in catalogue order.
std::vector<std::string> q_pictures() {
  std::vector<std::string> out;
  for (int i = 0; i < images.count; i++)
    if (images.items[i].name.rfind("q_", 0) == 0) out.push_back(images.items[i].name);
  return out;
}

}  // namespace

// Place with a brush, save the master copy under the location's name, lose the object, load the
// master copy again: the object is back where it was put, and the file holds it.
TEST(Editor, PlacedObjectSurvivesASaveAndAReloadOfTheMasterCopy) {
  const options o = editor_options();
  ASSERT_TRUE(run(
      [&o] {
        edit_sroom();
        const int before = lev.count;
        key(K_2);  // brush "static"
        tick();
        const std::string p = sel_next("q", 0);
        ASSERT_EQ(p.rfind("q_", 0), 0u);
        click_at(640, 300);  // without Shift: nothing placed, and the scene ignores the click
        tick();
        EXPECT_EQ(lev.count, before);
        shift_click(640, 300, 0);
        ASSERT_EQ(lev.count, before + 1);
        const titem& it = lev.items[before];
        EXPECT_EQ(it.name, p);
        EXPECT_EQ(it.state, "static");
        EXPECT_FLOAT_EQ(it.x, 640);
        EXPECT_FLOAT_EQ(it.y, 300);
        EXPECT_TRUE(batch_has_text("640,300"));  // its position label

        key(K_F5);
        tick();
        ASSERT_TRUE(ui_shown("wnd_esave"));
        type("sroom");
        tick();
        ASSERT_TRUE(click_el("btn_esave"));
        tick();
        EXPECT_FALSE(ui_shown("wnd_esave"));
        const auto saved = level_readfile(o.dataroot + "data/levels/sroom.cfg");
        ASSERT_EQ((int)saved.size(), before + 1);
        EXPECT_EQ(saved.back().name, p);
        EXPECT_EQ(saved.back().state, "static");

        shift_click(640, 300, 2);  // removes the first object there: the new one
        EXPECT_EQ(lev.count, before);
        key(K_F9);
        tick();
        EXPECT_FALSE(lev.debug);  // the load dialog switches the editor off
        ASSERT_TRUE(ui_shown("wnd_eload"));
        type("sroom");
        tick();
        ASSERT_TRUE(click_el("btn_eload"));
        tick();
        const int i = lev.is_item(p);
        ASSERT_GE(i, 0);
        EXPECT_EQ(lev.count, before + 1);
        EXPECT_FLOAT_EQ(lev.items[lev.count - 1].x, 640);
      },
      o));
}

// Loading a location without a master copy, or saving under a name that is no plain file name,
// changes nothing and the game goes on.
TEST(Editor, UnusableNamesInTheDialogsChangeNothing) {
  const options o = editor_options();
  ASSERT_TRUE(run(
      [&o] {
        edit_sroom();
        const int before = lev.count;
        key(K_F9);
        tick();
        type("nowhere");
        tick();
        ASSERT_TRUE(click_el("btn_eload"));
        tick();
        EXPECT_EQ(lev.name, "sroom");
        EXPECT_EQ(lev.count, before);
        key(K_F1);
        tick();
        key(K_F5);
        tick();
        type("../sroom");
        tick();
        ASSERT_TRUE(click_el("btn_esave"));
        tick();
        EXPECT_EQ(lev.name, "sroom");
        EXPECT_FALSE(fs::exists(o.dataroot + "data/sroom.cfg"));
        EXPECT_TRUE(app_work);
      },
      o));
}

// Q before the first "q_" picture wraps to the last, W after the last back to the first; the
// wheel steps the same way.
TEST(Editor, PictureCursorWrapsThroughTheLocationsObjectPictures) {
  ASSERT_TRUE(run(
      [] {
        edit_sroom();
        const std::vector<std::string> q = q_pictures();
        ASSERT_GE(q.size(), 2u);
        EXPECT_EQ(sel_next("q", 0), q.front());
        key(K_Q);
        tick();
        EXPECT_EQ(sel_next("q", 0), q.back());
        key(K_W);
        tick();
        EXPECT_EQ(sel_next("q", 0), q.front());
        app_on_wheel(-1);  // down: forwards
        tick();
        EXPECT_EQ(sel_next("q", 0), q[1]);
        app_on_wheel(1);
        tick();
        EXPECT_EQ(sel_next("q", 0), q.front());
      },
      scenefix::options()));
}

// F11 empties the inventory and unlocks the diary; F10 starts over with the diary locked; both
// together leave it unlocked. F7 fills the seal collection.
TEST(Editor, ResetKeys) {
  const struct {
    std::vector<uint8_t> keys;
    bool diary;
  } cases[] = {{{K_F11}, true}, {{K_F10}, false}, {{K_F10, K_F11}, true}};
  for (const auto& c : cases) {
    ASSERT_TRUE(run(
        [&c] {
          edit_sroom();
          key(K_F7);
          tick();
          ASSERT_TRUE(tick_until([] { return lev.icount == 1 && lev.inv[0].state == "normal"; }, 600));
          EXPECT_EQ(lev.inv[0].name, "seal14");
          diary_enabled = !c.diary;
          for (uint8_t k : c.keys) app_on_key(k, true, false);
          tick();
          for (uint8_t k : c.keys) app_on_key(k, false, false);
          EXPECT_EQ(lev.icount, 0);
          EXPECT_EQ(diary_enabled, c.diary);
          EXPECT_EQ(lev.name, "sroom");
        },
        scenefix::options()));
  }
}

// Any other player: F1 leaves the editor off and its keys do nothing; the developer with the
// editor off is not edited either.
TEST(Editor, OnlyTheDeveloperWithTheEditorOnIsHeard) {
  for (bool developer : {false, true}) {
    ASSERT_TRUE(run(
        [developer] {
          if (developer) {
            ASSERT_EQ(profile_create(cheat), profile_created);
          }
          ASSERT_TRUE(start_location("sroom"));
          ASSERT_TRUE(scenefix::settle());
          if (!developer) {
            key(K_F1);
            tick();
          }
          EXPECT_FALSE(lev.debug);
          const int objects = lev.count;
          key(K_F7);
          key(K_F5);
          shift_click(640, 300, 0);
          tick(2);
          EXPECT_EQ(lev.icount, 0);
          EXPECT_EQ(lev.count, objects);
          EXPECT_FALSE(ui_shown("wnd_esave"));
          EXPECT_FALSE(batch_has_text("sroom"));
        },
        scenefix::options()));
  }
}
