// The story's locations for game tests. See story_fixture.h.
#include "story_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ini.h"
#include "game/framework/gui.h"
#include "game/framework/player.h"
#include "game/level/level.h"
#include "scene_fixture.h"

namespace fs = std::filesystem;

namespace storyfix {

namespace {

// The initial objects of the locations the data does not ship yet.
const std::map<std::string, std::vector<tlevelobj>> story = {
    {"beach",
     {{"q_ocean", 400, 120, "static"}, {"q_dbasket", 250, 380, "static"}, {"q_sound", 660, 420, "puzzle"},
      {"q_bottle", 460, 450, "item"}, {"q_albert1", 400, 270, "ghost"}, {"q_red_eye", 610, 240, "hobject"},
      {"q_camp", 760, 340, "area"}, {"q_bay", 50, 160, "area"}}},
    {"camp",
     {{"q_bush", 725, 217, "static"}, {"q_beam", 580, 452, "static"}, {"q_chest", 258, 408, "static"},
      {"q_machete", 323, 316, "zoomin"}, {"q_empty_pot", 150, 300, "item"}, {"q_beach", 45, 380, "area"},
      {"q_waterfall", 420, 120, "area"}}},
    {"jungle",
     {{"q_statue", 420, 250, "puzzle"}, {"q_sophie1", 640, 300, "ghost"}, {"q_salt", 210, 420, "zoomin"},
      {"q_camp", 400, 478, "area"}}},
    {"waterfall",
     {{"q_wfall", 346, 232, "static"}, {"q_water", 380, 440, "static"}, {"q_cool", 640, 380, "puzzle"},
      {"q_mint", 150, 250, "hobject"}, {"q_camp", 60, 440, "area"}, {"q_rock", 755, 250, "area"}}},
    {"rock",
     {{"q_famulet", 366, 293, "static"}, {"q_scales", 175, 330, "puzzle"}, {"q_pipe", 520, 420, "hobject"},
      {"q_waterfall", 45, 300, "area"}, {"q_cave", 560, 80, "area"}}},
    {"cave",
     {{"q_lava", 220, 425, "static"}, {"q_oven1", 150, 250, "static"}, {"q_pipe", 300, 320, "static"},
      {"q_portal", 560, 160, "zoomin"}, {"q_orhan1", 410, 215, "ghost"}, {"q_stone_heart", 720, 200, "hobject"},
      {"q_rock", 480, 480, "area"}}},
    {"otherside",
     {{"q_cas", 289, 350, "static"}, {"q_tomb", 560, 300, "zoomin"}, {"q_potion", 690, 430, "puzzle"},
      {"q_albert2", 420, 230, "ghost"}, {"q_stone_hand", 130, 410, "hobject"}, {"q_waterfall", 45, 250, "area"}}},
    {"bay",
     {{"q_rod1", 140, 300, "inactive"}, {"q_fish", 200, 380, "puzzle"}, {"q_breath", 433, 215, "static"},
      {"q_altar", 420, 330, "zoomin"}, {"q_equipment", 620, 380, "static"}, {"q_beach", 755, 300, "area"}}},
    {"ucave",
     {{"q_trap", 597, 150, "static"}, {"q_skeleton", 220, 330, "zoomin"}, {"q_crab", 470, 420, "zoomin"},
      {"q_underwater", 45, 300, "area"}}},
    {"heart",
     {{"q_final", 406, 213, "static"}, {"q_diary", 382, 387, "static"}, {"q_victor3", 640, 300, "ghost"},
      {"q_dark", 400, 260, "static"}, {"q_garden", 340, 40, "area"}}},
    {"intro", {}}, {"flight", {}}, {"outro", {}}, {"credits", {}},
};

}  // namespace

std::string dataroot() {
  // The lambda runs only on the first call, since a function-local static is initialised once;
  // every later call returns that same folder without building it again.
  static std::string root = [] {
    const std::string r = harness::tempdir("story");
    // TEST_DATA_DIR holds the built data; its pictures, fonts, sounds, texts and the two tables
    // are linked rather than copied, so the game reads them straight from the build.
    const std::string built = std::string(TEST_DATA_DIR) + "/";
    fs::create_directories(r + "data");
    for (const char* part : {"images", "fonts", "audio", "text"})
      fs::create_directory_symlink(built + part, r + "data/" + part);
    for (const char* table : {"rules.cfg", "locations.cfg"}) fs::create_symlink(built + table, r + "data/" + table);
    // Levels and scenes become real folders even when the build has none, so level files written
    // below land in the temporary root and never pass through a link into the built tree.
    fs::create_directories(r + "data/levels");
    fs::create_directories(r + "data/scenes");
    // Copied rather than linked for the same reason; recursive copying of a folder into an
    // existing one adds its files, and overwrite_existing lets a shipped file replace one already
    // there.
    for (const char* kind : {"levels", "scenes"})
      if (fs::exists(built + kind)) fs::copy(built + kind, r + "data/" + kind, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // This runs after the copy, so a shipped level file always wins: a location gets its objects
    // from the story table only when no file of its name exists yet, e.g. "heart" without a
    // shipped file gets its five objects written, while a shipped beach.cfg stays as is.
    for (const auto& [name, objs] : story)
      if (!fs::exists(r + "data/levels/" + name + ".cfg")) level_writefile(r + "data/levels/" + name + ".cfg", objs);
    return r;
  }();
  return root;
}

harness::options options(const std::string& userdir) {
  // The user folder is passed through unchanged; the data root is always the shared one from
  // dataroot.
  harness::options o;
  o.userdir = userdir;
  o.dataroot = dataroot();
  return o;
}

bool start(const std::string& name) {
  // The && means the fade is waited for only after the location has started.
  if (harness::start_location(name) && scenefix::settle()) return true;
  // On failure the caption of the message box is reported as a non-fatal test failure, so the
  // player's message shows in the output; false still goes back for the caller to assert on.
  if (ielement* m = harness::el("memo_m")) ADD_FAILURE() << "message: " << m->caption;
  return false;
}

std::string shot(const std::string& name) {
  // Unlike the screens test's helper, a variable that is set but empty gives "/name" here, not "".
  const char* dir = std::getenv("GHOSTLIGHT_SHOTS");
  return dir ? std::string(dir) + "/" + name : "";
}

// All three act on whichever player's section player_datasection names at the moment of the call;
// any_key is true when at least one key starts with the prefix.
std::string data_key(const std::string& key) { return ini_readkeystr(player_datasection(), key); }
void set_key(const std::string& key, const std::string& value) { ini_writekeystr(player_datasection(), key, value); }
bool any_key(const std::string& prefix) { return !ini_iskeypart(player_datasection(), prefix).empty(); }

const titem* item(const std::string& name) {
  // A negative index from is_item means no such object, which becomes null.
  const int i = lev.is_item(name);
  return i >= 0 ? &lev.items[i] : nullptr;
}

}  // namespace storyfix
