// Every shipped location and every search screen of its level file, drawn by the game itself on
// the data as it ships: each loads, runs a few seconds and draws without asking for a picture,
// sound or text that does not exist. With $GHOSTLIGHT_SHOTS set, each screen is written there as
// "story_<location>.png" / "story_<location>_ho_<entrance>.png" for looking at by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/framework/gui.h"
#include "game/framework/player.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "game/level/locations.h"
#include "harness.h"

namespace fs = std::filesystem;

namespace {

using namespace harness;

void shot(const std::string& name) {
  const char* dir = std::getenv("GHOSTLIGHT_SHOTS");
  frame(dir && *dir ? std::string(dir) + "/" + name + ".png" : "");
}

TEST(StoryScreens, EveryShippedLocationAndSearchScreenDraws) {
  std::vector<std::string> files;
  for (auto& e : fs::directory_iterator(std::string(TEST_DATA_DIR) + "/levels")) files.push_back(e.path().stem());
  std::sort(files.begin(), files.end());
  options o;
  o.dataroot = storyroot();
  ASSERT_TRUE(run(
      [&] {
        std::vector<std::string> places;
        for (const std::string& f : files)
          if (!is_cutscene(f)) places.push_back(f);
        ASSERT_FALSE(places.empty());
        ASSERT_TRUE(start_location(places[0]));
        for (const std::string& place : places) {
          SCOPED_TRACE(place);
          // Straight there: the tour looks at each place as its file ships, not as the story finds it.
          lev.name = place;
          lev.load(false);
          salpha = 255;
          tick();
          if (shown("wnd_instr")) click_el("btn_no");  // the house's first visit offers the guided start
          tick(300);
          EXPECT_EQ(lev.name, place);
          shot("story_" + place);
          for (int i = 0; i < lev.count; i++) {
            if (lev.items[i].state != state_hobject) continue;
            const std::string entrance = lev.items[i].name;
            lev.open_ho(i);
            tick(300);
            EXPECT_TRUE(shown("wnd_ho"));
            shot("story_" + place + "_ho_" + entrance.substr(2));
            // Back the way a player leaves: a click on the panel below the clues.
            click_at(400, 596);
            tick(100);
            EXPECT_TRUE(shown("wnd_game")) << "leaving the search for " << entrance;
            i = lev.is_item(entrance);
          }
        }
      },
      o));
}

}  // namespace
