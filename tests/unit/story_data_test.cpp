// The story as shipped: every level and hidden-object scene file in data/ against the pictures,
// texts and rules beside it. A location is checked once its level file ships, so each chapter is
// covered as it lands. What a player would meet otherwise: an object that draws nothing or cannot
// be clicked, a remark or clue that reads "NULL" or runs off the message bar, a search screen whose
// object hides behind its foreground, a hint window with no picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/media/font.h"
#include "engine/media/png.h"
#include "engine/media/text.h"
#include "engine/media/texture.h"
#include "game/framework/locfile.h"
#include "game/level/level.h"
#include "game/level/rules.h"

namespace fs = std::filesystem;

namespace {

const std::string data = TEST_DATA_DIR;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A decoded picture (RGBA, top row first); empty when missing.
struct picture {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  bool ok() const { return w > 0; }
  uint8_t alpha(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0 : px[(size_t(y) * w + x) * 4 + 3]; }
  int opaque() const {
    int n = 0;
    for (int i = 0; i < w * h; i++) n += px[size_t(i) * 4 + 3] > 0;
    return n;
  }
};

picture load(const std::string& path) {
  static bool registered = (png_register(), true);
  (void)registered;
  picture p;
  if (!fs::exists(path)) return p;
  uint16_t w = 0, h = 0;
  uint8_t* px = tex_decodefile(path, w, h);
  if (!px) return p;
  p.w = w, p.h = h;
  p.px.resize(size_t(w) * h * 4);
  // The decoder gives rows bottom-up.
  for (int y = 0; y < h; y++) std::copy_n(px + size_t(h - 1 - y) * w * 4, size_t(w) * 4, p.px.begin() + size_t(y) * w * 4);
  delete[] px;
  return p;
}

// A picture the game can draw in a folder of a location: there, or in a permanent folder.
bool has_picture(const std::string& folder, const std::string& name) {
  if (fs::exists(data + "/images/" + folder + "/" + name + ".png")) return true;
  for (const char* f : {"common", "particles", "items", "characters", "diary", "hint"})
    if (fs::exists(data + "/images/" + f + "/" + name + ".png")) return true;
  return false;
}

// The shipped files of a kind ("levels", "scenes"), by location.
std::map<std::string, std::vector<tlevelobj>> shipped(const std::string& kind) {
  std::map<std::string, std::vector<tlevelobj>> out;
  if (!fs::is_directory(data + "/" + kind)) return out;
  for (auto& e : fs::directory_iterator(data + "/" + kind))
    if (e.path().extension() == ".cfg") out[e.path().stem()] = level_parse(read_file(e.path()), e.path().string());
  return out;
}

// The string table: the game's strings and the story's texts.
const tlocfile& texts() {
  static tlocfile t;
  static bool done = false;
  if (!done) {
    std::string all = read_file(data + "/text/strings.cfg") + "\n";
    if (fs::is_directory(data + "/text/story"))
      for (auto& e : fs::directory_iterator(data + "/text/story")) all += read_file(e.path()) + "\n";
    t.initfromstring(all);
    done = true;
  }
  return t;
}

// The message bar's and the clue list's font.
zglTFont* hand() {
  static zglTFont* f = [] {
    std::string bytes = read_file(data + "/fonts/hand.zfi");
    return font_loadfrommemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "hand");
  }();
  return f;
}

// What is wrong with a text the player reads in the font "hand" within width pixels, or "".
std::string text_problem(const std::string& key, float width) {
  if (!texts().exist_name(key)) return "no text \"" + key + "\"";
  std::string t = texts().get(key);
  if (t.empty() || t == "NULL") return "text \"" + key + "\" is empty";
  zglTFont* f = hand();
  if (!f) return "no font \"hand\"";
  for (size_t i = 0, next = 0; i < t.size(); i = next)
    if (!f->chardesc[font_getutf8id(t, i, next)]) return "text \"" + key + "\" has a character the font lacks";
  if (text_getwidth(f, t) > width) return "text \"" + key + "\" is wider than " + std::to_string(int(width)) + " pixels";
  return "";
}

const std::vector<trule>& story_rules() {
  static std::vector<trule> table = [] {
    std::vector<trule> t;
    std::string err;
    EXPECT_TRUE(rules_parse(read_file(data + "/rules.cfg"), t, err)) << err;
    return t;
  }();
  return table;
}

// The ghost's picture: its name without the "q_" and the number at its end.
std::string ghost_of(const std::string& name) { return name.size() > 3 ? name.substr(2, name.size() - 3) : ""; }

// The marker that opens the block of a hidden-object entrance "q_<reward>".
std::string marker_of(const std::string& entrance) { return "h_" + entrance.substr(2); }

bool has_marker(const std::vector<tlevelobj>& scene, const std::string& marker) {
  for (const tlevelobj& o : scene)
    if (o.name == marker) return true;
  return false;
}

// The message bar is 800 pixels wide; its text is centred.
constexpr float bar_width = 780;
// A clue sits in a column 140 pixels wide.
constexpr float clue_width = 136;

}  // namespace

TEST(StoryData, EveryObjectOfTheShippedLevelsHasWhatItNeeds) {
  auto levels = shipped("levels");
  auto scenes = shipped("scenes");
  std::vector<std::string> problems;
  auto need = [&](bool ok, const std::string& where, const std::string& what) {
    if (!ok) problems.push_back(where + ": " + what);
  };
  // Objects some rule of their location names: the rest answer an empty hand with their remark.
  std::map<std::string, std::set<std::string>> ruled;
  for (const trule& r : story_rules()) ruled[r.location].insert(r.object);

  for (const auto& [loc, objs] : levels) {
    const std::string folder = "levels/" + loc;
    for (const tlevelobj& o : objs) {
      const std::string where = loc + " " + o.name;
      const std::string& s = o.state;
      if (s == "inactive" && o.x == 0 && o.y == 0) {
        need(!has_picture(folder, o.name), where, "an invisible marker has a picture, drawn at 0, 0");
        continue;
      }
      if (s == "item" || s == "static" || s == "puzzle" || s == "zoomin" || s == "inactive")
        need(has_picture(folder, o.name), where, "no picture");
      if (s == "area") {
        picture mask = load(data + "/images/" + folder + "/" + o.name + ".png");
        need(mask.ok() && mask.opaque() > 0, where, "no walkway mask with a pixel to click");
      }
      if (s == "zoomin") need(has_picture(folder, "z_" + o.name), where, "no close-up picture z_" + o.name);
      if (s == "item") {
        const std::string item = o.name.substr(2);
        need(fs::exists(data + "/images/items/" + item + ".png"), where, "no inventory picture " + item);
        std::string p = text_problem("inv_" + item, bar_width);
        need(p.empty(), where, p);
      }
      if (s == "static" && !ruled[loc].count(o.name)) {
        std::string p = text_problem(loc + "_" + o.name, bar_width);
        need(p.empty(), where, "the remark: " + p);
      }
      if (s == "ghost") {
        need(fs::exists(data + "/images/characters/" + ghost_of(o.name) + ".png"), where, "no ghost picture");
        need(fs::exists(data + "/images/diary/page_" + o.name + ".png"), where, "no diary page picture");
        need(texts().exist_name("page_" + o.name), where, "no diary page text");
      }
      if (s == "hobject") need(scenes.count(loc) && has_marker(scenes[loc], marker_of(o.name)), where,
                               "no block " + marker_of(o.name) + " in scenes/" + loc + ".cfg");
    }
  }
  // Entrances the rules open later, in this location or another one.
  for (const trule& r : story_rules()) {
    if (!levels.count(r.location)) continue;
    for (const teffect& e : r.effects) {
      const std::string loc = e.verb == rverb::plant ? e.loc : r.location;
      if ((e.verb == rverb::place || e.verb == rverb::plant) && e.state == "hobject" && levels.count(loc))
        need(scenes.count(loc) && has_marker(scenes[loc], marker_of(e.value)),
             r.location + " line " + std::to_string(r.line), "no block " + marker_of(e.value) + " in scenes/" + loc + ".cfg");
      if (e.verb == rverb::remark) {
        std::string p = text_problem(e.value.empty() ? r.location + "_" + r.object : e.value, bar_width);
        need(p.empty() || r.object == "*", r.location + " line " + std::to_string(r.line), p);
      }
    }
  }
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

// Blocks of twelve: eleven objects to find, then the marker of the reward (never drawn, listed grey).
// Each object has its picture and clue, lies on the playfield above the panel and shows at least
// three quarters of itself over the foreground "h_front" and the objects drawn after it.
TEST(StoryData, EverySearchScreenIsFairToPlay) {
  for (const auto& [loc, objs] : shipped("scenes")) {
    SCOPED_TRACE(loc);
    const std::string folder = data + "/images/levels/" + loc + "/ho/";
    ASSERT_TRUE(!objs.empty() && objs.size() % 12 == 0) << objs.size() << " entries";
    picture front = load(folder + "h_front.png");
    EXPECT_TRUE(load(folder + "h_bg.png").ok()) << "no h_bg";
    EXPECT_TRUE(front.ok()) << "no h_front";
    std::set<std::string> names;
    std::vector<picture> pics(objs.size());
    for (size_t i = 0; i < objs.size(); i++) {
      const tlevelobj& o = objs[i];
      EXPECT_TRUE(names.insert(o.name).second) << o.name << " twice";
      if (i % 12 == 11) {
        EXPECT_TRUE(o.name.rfind("h_", 0) == 0 && o.state == "inactive") << "block " << i / 12 << " ends in " << o.name;
        const std::string reward = o.name.substr(2);
        EXPECT_TRUE(fs::exists(data + "/images/items/" + reward + ".png")) << "no inventory picture for the reward " << reward;
        std::string p = text_problem(o.name, clue_width);
        EXPECT_TRUE(p.empty()) << p;
        continue;
      }
      EXPECT_TRUE(o.state == "item" || o.state == "key") << o.name << " is " << o.state;
      std::string p = text_problem(o.name, clue_width);
      EXPECT_TRUE(p.empty()) << p;
      pics[i] = load(folder + o.name + ".png");
      EXPECT_GT(pics[i].opaque(), 0) << "no picture for " << o.name;
    }
    // Top-left corner of object i as the screen draws it, centred on its position.
    auto left = [&](size_t i) { return int(objs[i].x - pics[i].w / 2.0f); };
    auto top = [&](size_t i) { return int(objs[i].y - pics[i].h / 2.0f); };
    for (size_t i = 0; i < objs.size(); i++) {
      if (!pics[i].ok()) continue;
      const tlevelobj& o = objs[i];
      EXPECT_TRUE(left(i) >= 0 && top(i) >= 0 && left(i) + pics[i].w <= 800 && top(i) + pics[i].h <= 500)
          << o.name << " reaches off the playfield or under the panel";
      double all = 0, seen = 0;
      for (int y = 0; y < pics[i].h; y++)
        for (int x = 0; x < pics[i].w; x++) {
          double a = pics[i].alpha(x, y) / 255.0;
          if (a == 0) continue;
          const int sx = left(i) + x, sy = top(i) + y;
          double cover = sy >= 500 ? 1 : front.alpha(sx, sy) / 255.0;
          for (size_t j = i + 1; j < objs.size(); j++)
            if (pics[j].ok()) cover = std::max(cover, pics[j].alpha(sx - left(j), sy - top(j)) / 255.0);
          all += a;
          seen += a * (1 - cover);
        }
      EXPECT_GE(seen, all * 0.75) << o.name << " shows only " << int(100 * seen / std::max(all, 1.0)) << "% of itself";
    }
  }
}

// The quick hint shows "hint_<item>" in the frame "hintb": every item used in a shipped location
// (story_uses.list beside this file: item, location of use) has its picture, filling the frame's
// 230 x 140 opening at most, and the list names every item of the story once.
TEST(StoryData, EveryItemUsedInAShippedLocationHasItsHint) {
  std::map<std::string, std::string> uses;
  std::istringstream in(read_file(std::string(TEST_SOURCE_DIR) + "/unit/story_uses.list"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ws(line);
    std::string item, loc;
    ws >> item >> loc;
    EXPECT_TRUE(uses.emplace(item, loc).second) << item << " listed twice";
  }
  std::set<std::string> items;
  std::istringstream all(read_file(std::string(TEST_SOURCE_DIR) + "/unit/story_items.list"));
  while (std::getline(all, line))
    if (!line.empty() && line[0] != '#') items.insert(line);
  std::set<std::string> listed;
  for (auto& [item, loc] : uses) listed.insert(item);
  EXPECT_EQ(listed, items);

  int checked = 0;
  for (auto& [item, loc] : uses) {
    if (!fs::exists(data + "/levels/" + loc + ".cfg")) continue;
    checked++;
    picture p = load(data + "/images/hint/hint_" + item + ".png");
    EXPECT_TRUE(p.ok()) << "no hint picture for " << item << " (used in " << loc << ")";
    if (!p.ok()) continue;
    EXPECT_TRUE(p.w <= 230 && p.h <= 140) << "hint_" << item << " is " << p.w << "x" << p.h;
    EXPECT_GT(p.opaque(), p.w * p.h / 2) << "hint_" << item << " is next to blank";
  }
  std::printf("hints: %d of %zu items used in shipped locations\n", checked, uses.size());
}
