// The quest rule file: what it reads into the table, and every kind of damage it refuses whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "game/framework/locfile.h"
#include "game/level/level.h"
#include "game/level/rules.h"

namespace {

// The parse check is EXPECT, not ASSERT, so the vector is returned even on failure and the message
// carries the parser's reason.
std::vector<trule> parse_ok(const std::string& text) {
  std::vector<trule> out;
  std::string err;
  EXPECT_TRUE(rules_parse(text, out, err)) << err;
  return out;
}

TEST(Rules, ReadsRulesConditionsAndEffects) {
  // The text mixes CRLF, LF and a lone CR as line ends, indents with spaces and a tab, and ends
  // without a final newline.
  std::vector<trule> r = parse_ok(
      "# a remark\r\n"
      "location yard\r\n"
      "\r\n"
      "rule q_gate key\r\n"
      "  if exists q_lock\r\n"
      "\tif outside 1 2.5 30 -4\n"
      "  place q_gate2 12.5 -3 inactive\n"
      "  place q_spark here item\n"
      "  plant loft q_box 1 2 hobject\r"
      "  burst dust 11 post q_lock\n"
      "  sound rock unless-playing\n"
      "  rename q_lock q_lock2\n"
      "  restate area\n"
      "  task done task_gate\n"
      "  remark\n"
      "location loft\n"
      "rule * *\n"
      "  if blocked\n"
      "  refuse\n"
      "  stop\n"
      "rule q_owl -\n"
      "  remark loft_owl\n"
      "  burst photo 101 self");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].location, "yard");
  EXPECT_EQ(r[0].object, "q_gate");
  EXPECT_EQ(r[0].hand, "key");
  // The line number is the rule's own line, counted from 1 with the remark and the blank line
  // included.
  EXPECT_EQ(r[0].line, 4);
  ASSERT_EQ(r[0].conds.size(), 2u);
  EXPECT_EQ(r[0].conds[0].kind, rcond::exists);
  EXPECT_EQ(r[0].conds[0].obj, "q_lock");
  EXPECT_EQ(r[0].conds[1].kind, rcond::outside);
  EXPECT_EQ(r[0].conds[1].y, 2.5f);
  EXPECT_EQ(r[0].conds[1].h, -4.0f);
  const std::vector<teffect>& e = r[0].effects;
  // The nine effects are two places, plant, burst, sound, rename, restate, task and the bare
  // remark.
  ASSERT_EQ(e.size(), 9u);
  EXPECT_EQ(e[0].verb, rverb::place);
  EXPECT_EQ(e[0].value, "q_gate2");
  EXPECT_EQ(e[0].x, 12.5f);
  EXPECT_EQ(e[0].y, -3.0f);
  EXPECT_EQ(e[0].state, "inactive");
  EXPECT_FALSE(e[0].here);
  EXPECT_TRUE(e[1].here);
  EXPECT_EQ(e[2].verb, rverb::plant);
  EXPECT_EQ(e[2].loc, "loft");
  EXPECT_EQ(e[2].value, "q_box");
  EXPECT_EQ(e[2].state, "hobject");
  EXPECT_EQ(e[3].verb, rverb::burst);
  EXPECT_EQ(e[3].value, "dust");
  EXPECT_EQ(e[3].n, 11);
  EXPECT_TRUE(e[3].flag);
  EXPECT_EQ(e[3].obj, "q_lock");
  EXPECT_EQ(e[4].verb, rverb::sound);
  EXPECT_TRUE(e[4].flag);
  EXPECT_EQ(e[5].verb, rverb::rename);
  EXPECT_EQ(e[5].obj, "q_lock");
  EXPECT_EQ(e[5].value, "q_lock2");
  EXPECT_EQ(e[6].verb, rverb::restate);
  // A restate with a single word names no object, so obj stays empty and the word becomes the new
  // state.
  EXPECT_EQ(e[6].obj, "");
  EXPECT_EQ(e[6].value, "area");
  EXPECT_EQ(e[7].verb, rverb::taskdone);
  EXPECT_EQ(e[8].verb, rverb::remark);
  EXPECT_EQ(e[8].value, "");
  EXPECT_EQ(r[1].object, "*");
  EXPECT_EQ(r[1].hand, "*");
  EXPECT_EQ(r[1].conds[0].kind, rcond::blocked);
  // A hand of "-" is stored as an empty string, while "*" is kept as written.
  EXPECT_EQ(r[2].hand, "");
  EXPECT_EQ(r[2].effects[0].value, "loft_owl");
  // A burst with "self" leaves the flag clear, and "post" sets it and takes the object after it.
  EXPECT_FALSE(r[2].effects[1].flag);
}

TEST(Rules, RefusesDamagedFilesWhole) {
  const std::string head = "location yard\nrule q_a -\n";
  const std::string longname(rules_maxname + 1, 'a');
  std::string many;
  // Each of these loops runs one time more than its limit allows, so only the count is wrong in
  // each text.
  for (int i = 0; i <= rules_maxrules; i++) many += "rule q_a -\n remark\n";
  std::string effects;
  for (int i = 0; i <= rules_maxeffects; i++) effects += " take\n";
  std::string conds;
  // The remark is added after the conditions so that the rule is complete and only the condition
  // count is at fault.
  for (int i = 0; i <= rules_maxconds; i++) conds += " if blocked\n";
  struct bad {
    const char* what;
    std::string text;
    const char* says;  // a part of the message
  } cases[] = {
      {"empty", "", "no rules"},
      {"only remarks", "# nothing\n\n", "no rules"},
      {"rule before a location", "rule q_a -\n remark\n", "line 1: rule before the first location"},
      {"effect outside a rule", "location yard\n remark\n", "line 2: \"remark\" outside a rule"},
      {"rule without effects", head + "rule q_b -\n remark\n", "has no effect"},
      {"last rule without effects", head, "has no effect"},
      {"unknown verb", head + " explode\n", "line 3: unknown word \"explode\""},
      {"unknown condition", head + " if raining\n remark\n", "unknown condition"},
      {"condition after effects", head + " remark\n if blocked\n", "line 4: a condition after"},
      {"missing value", head + " give\n", "misses a value"},
      {"extra value", head + " take now\n", "value too many"},
      {"missing hand", "location yard\nrule q_a\n remark\n", "misses a value"},
      {"non-number", head + " place q_b ten 20 item\n", "\"ten\" is not a number"},
      {"number with a tail", head + " move 3px 0\n", "not a number"},
      {"number too large", head + " place q_b 1e9 20 item\n", "not a number"},
      {"coordinate out of range", head + " place q_b 99999 20 item\n", "out of range"},
      {"long name", head + " give " + longname + "\n", "longer than"},
      {"long location", "location " + longname + "\nrule q_a -\n remark\n", "longer than"},
      {"odd character", head + " give fl\xC3\xBCte\n", "character"},
      {"task neither new nor done", head + " task open t\n", "neither new nor done"},
      {"unknown burst", head + " burst sparks 3 post\n", "unknown burst style"},
      {"burst into nowhere", head + " burst dust 3 floor\n", "self or post"},
      {"burst too large", head + " burst dust 4097 post\n", "whole number"},
      {"burst fraction", head + " burst dust 2.5 post\n", "whole number"},
      {"sound modifier", head + " sound rock loudly\n", "unless-playing"},
      {"place without position", head + " place q_b there item\n", "x y or here"},
      {"too many rules", "location yard\n" + many, "more than"},
      {"too many effects", head + effects, "more than"},
      {"too many conditions", head + conds + " remark\n", "more than"},
  };
  for (const bad& c : cases) {
    // The output starts with one element, which shows that a refused parse clears what was already
    // there instead of leaving it.
    std::vector<trule> out = {trule{}};
    std::string err;
    EXPECT_FALSE(rules_parse(c.text, out, err)) << c.what;
    EXPECT_TRUE(out.empty()) << c.what;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.what << ": " << err;
  }
}

TEST(Rules, LoadingARefusedFileLeavesNoRulesAndOneLogLine) {
  std::string dir = testing::TempDir() + "rules-" + std::to_string(getpid()) + "/";
  std::filesystem::create_directories(dir);
  // Each temporary ofstream is written and closed by the end of its own statement, before
  // rules_load reads the file.
  std::ofstream(dir + "good.cfg") << "location yard\nrule q_a -\n remark\n";
  std::ofstream(dir + "bad.cfg") << "location yard\nrule q_a -\n remark\n juggle\n";
  ASSERT_TRUE(rules_load(dir + "good.cfg"));
  EXPECT_EQ(rules.size(), 1u);
  struct load {
    const char* file;
    const char* says;
  } cases[] = {{"bad.cfg", "line 4: unknown word \"juggle\"; the game runs without quest rules"},
               {"missing.cfg", "cannot read"}};
  for (const load& c : cases) {
    // The good file is loaded before each case so that the global table is non-empty. A refused
    // load must then be seen to empty it.
    ASSERT_TRUE(rules_load(dir + "good.cfg"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rules_load(dir + c.file));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(rules.empty()) << c.file;
    EXPECT_NE(log.find(c.says), std::string::npos) << log;
    // Exactly one newline in the captured stderr means the refusal wrote exactly one log line.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  }
  std::filesystem::remove_all(dir);
  // Empties the global table so that no rules reach later tests.
  rules_reset();
}

// The story's table: every location of the map in the order of the story, each ghost with its
// photograph, and nothing carried leaves a remark where the table gives none.
TEST(Rules, TheStoryTableReads) {
  ASSERT_TRUE(rules_load(std::string(TEST_DATA_DIR) + "/rules.cfg"));
  std::vector<std::string> order;
  for (const trule& r : rules)
    if (order.empty() || order.back() != r.location) order.push_back(r.location);
  EXPECT_EQ(order, (std::vector<std::string>{"house", "backyard", "lobby", "guestroom", "cellar", "attic", "sroom", "beach",
                                             "camp", "jungle", "cave", "rock", "waterfall", "otherside", "bay",
                                             "underwater", "ucave", "ruins", "garden", "heart"}));
  std::set<std::string> photographed;
  int plants = 0;
  for (const trule& r : rules)
    for (const teffect& e : r.effects) {
      if (e.verb == rverb::burst && e.value == "photo") {
        // Every rule with a photo burst must have no hand.
        EXPECT_EQ(r.hand, "") << r.object;
        photographed.insert(r.location + " " + r.object);
      }
      // Counts plant effects in the rules whose object is q_victor3, in any location.
      if (e.verb == rverb::plant && r.object == "q_victor3") plants++;
    }
  EXPECT_EQ(photographed, (std::set<std::string>{"house q_victor1", "lobby q_victor2", "cellar q_anna1", "beach q_albert1",
                                                 "jungle q_sophie1", "cave q_orhan1", "otherside q_albert2",
                                                 "underwater q_anna2", "ruins q_orhan2", "heart q_victor3"}));
  EXPECT_EQ(plants, 14);
  rules_reset();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The story's rules against the built data: every object, item, picture, sound and text a rule
// names exists. Locations land one by one; the check covers each location whose level file is in
// data/levels and is strict there.

namespace {

namespace fs = std::filesystem;

const std::string data = TEST_DATA_DIR;

// Objects the rules name that close-ups, puzzles and spells add to a scene.
const std::multimap<std::string, std::string> added_by_scripts = {
    {"house", "q_victor1"},     // the post-box close-up
    {"cellar", "q_wall1"},      // the torn-plan puzzle
    {"camp", "q_snake3"},       // the snake close-up
    {"waterfall", "q_wfall2"},  // the wind spell
    {"waterfall", "q_crack0"},  // the wind spell
    {"waterfall", "q_water2"},  // the gears puzzle
    {"cave", "q_house"},        // the portal close-up
};

bool shipped(const std::string& location) { return fs::exists(data + "/levels/" + location + ".cfg"); }

// Names of a level file's objects.
std::set<std::string> level_names(const std::string& location) {
  std::set<std::string> out;
  std::ifstream in(data + "/levels/" + location + ".cfg", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  for (const tlevelobj& o : level_parse(ss.str(), location)) out.insert(o.name);
  return out;
}

// A picture the game can draw in a location: in the location's folder or a permanent one.
bool picture(const std::string& location, const std::string& name) {
  if (fs::exists(data + "/images/levels/" + location + "/" + name + ".png")) return true;
  for (const char* folder : {"common", "particles", "items", "characters"})
    if (fs::exists(data + "/images/" + folder + "/" + name + ".png")) return true;
  return false;
}

// The string table: the game's strings and the story's texts.
tlocfile& texts() {
  // The table is built on the first call and the same one is returned for the rest of the process.
  static tlocfile t;
  static bool done = false;
  if (!done) {
    std::string all;
    std::vector<fs::path> files = {data + "/text/strings.cfg"};
    // The story folder is optional. Its files are read in directory order, and a newline is added
    // after each file so that one file's last line never joins the next file's first.
    if (fs::is_directory(data + "/text/story"))
      for (auto& e : fs::directory_iterator(data + "/text/story")) files.push_back(e.path());
    for (const fs::path& f : files) {
      std::ifstream in(f, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      all += ss.str() + "\n";
    }
    t.initfromstring(all);
    done = true;
  }
  return t;
}

// What a state needs drawn: hidden-object spots and ghosts have no scene picture of their own.
bool drawn(const std::string& state) { return state != "hobject" && state != "ghost" && state != "ghost_catch"; }

}  // namespace

// The file is parsed into a local table rather than loaded, so the global rule table is never
// touched.
TEST(Rules, EveryNameARuleUsesExistsInTheShippedLocations) {
  std::vector<trule> table;
  std::string err;
  {
    std::ifstream in(data + "/rules.cfg", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    ASSERT_TRUE(rules_parse(ss.str(), table, err)) << err;
  }
  // Every object that can stand in each location: its file, what rules place, rename or plant
  // there, and what scripts add.
  std::map<std::string, std::set<std::string>> possible;
  std::set<std::string> locations;
  for (const trule& r : table) locations.insert(r.location);
  for (const std::string& l : locations)
    if (shipped(l)) possible[l] = level_names(l);
  for (const auto& [l, n] : added_by_scripts) possible[l].insert(n);
  for (const trule& r : table)
    for (const teffect& e : r.effects) {
      // A place or rename makes the new name possible where the rule stands, while a plant makes
      // it possible in the target location.
      if (e.verb == rverb::place || e.verb == rverb::rename) possible[r.location].insert(e.value);
      if (e.verb == rverb::plant) possible[e.loc].insert(e.value);
    }

  std::vector<std::string> problems;
  // Problems are collected and reported together at the end, so one run lists every missing name.
  auto need = [&](bool ok, const trule& r, const std::string& what) {
    if (!ok) problems.push_back(r.location + " line " + std::to_string(r.line) + ": " + what);
  };
  auto object = [&](const trule& r, const std::string& n) {
    need(possible[r.location].count(n) > 0, r, "no object \"" + n + "\" can stand there");
  };
  auto item = [&](const trule& r, const std::string& n) {
    need(fs::exists(data + "/images/items/" + n + ".png"), r, "no inventory picture \"" + n + "\"");
    // An item needs both its inventory picture and a text keyed "inv_" plus its name.
    need(texts().exist_name("inv_" + n), r, "no text \"inv_" + n + "\"");
  };
  auto text = [&](const trule& r, const std::string& k) { need(texts().exist_name(k), r, "no text \"" + k + "\""); };
  auto drawing = [&](const trule& r, const std::string& l, const std::string& n) {
    need(picture(l, n), r, "no picture \"" + n + "\" in " + l);
  };

  int checked = 0, skipped = 0;
  for (const std::string& l : locations) {
    if (!shipped(l)) {
      skipped++;
      continue;
    }
    checked++;
    for (const trule& r : table) {
      if (r.location != l) continue;
      // A wildcard object and an empty or wildcard hand name nothing to check.
      if (r.object != "*") object(r, r.object);
      if (r.hand != "" && r.hand != "*") item(r, r.hand);
      for (const tcond& c : r.conds)
        if (!c.obj.empty()) object(r, c.obj);
      for (const teffect& e : r.effects) {
        switch (e.verb) {
          case rverb::remark:
            // A remark without a key falls back to location_object, so a bare remark on q_gate in
            // yard looks up "yard_q_gate". Under "*" there is no object to build a key from.
            need(!e.value.empty() || r.object != "*", r, "a remark of any object has no key");
            text(r, e.value.empty() ? l + "_" + r.object : e.value);
            break;
          case rverb::sound: need(fs::exists(data + "/audio/effects/" + e.value + ".ogg"), r, "no sound \"" + e.value + "\""); break;
          case rverb::give: item(r, e.value); break;
          case rverb::tasknew:
          case rverb::taskdone: text(r, e.value); break;
          case rverb::remove:
          case rverb::burst:
            if (!e.obj.empty()) object(r, e.obj);
            break;
          case rverb::restate:
          case rverb::rename: {
            if (!e.obj.empty()) object(r, e.obj);
            // The picture of the object as it now stands, unless the rule makes it undrawn.
            bool undrawn = false;
            // Scans the same rule for a restate of this object into an undrawn state. If there is
            // one, the renamed object needs no picture.
            for (const teffect& o : r.effects)
              if (o.verb == rverb::restate && o.obj == e.obj && !drawn(o.value)) undrawn = true;
            if (e.verb == rverb::rename && !undrawn) drawing(r, l, e.value);
            // A restate naming no object applies to the rule's own object, so that object's
            // picture is the one checked.
            if (e.verb == rverb::restate && drawn(e.value)) drawing(r, l, e.obj.empty() ? r.object : e.obj);
            break;
          }
          case rverb::place:
            // Invisible markers stand at 0, 0 and are never drawn.
            if (e.state == "ghost") drawing(r, l, e.value.substr(2, e.value.size() - 3));
            else if (drawn(e.state) && !(e.x == 0 && e.y == 0 && !e.here)) drawing(r, l, e.value);
            break;
          case rverb::plant:
            // Plants into a location without a level file are skipped, like the locations
            // themselves.
            if (!shipped(e.loc)) break;
            need(e.loc != l, r, "plants into its own location");
            if (e.state == "ghost") drawing(r, e.loc, e.value.substr(2, e.value.size() - 3));
            else if (drawn(e.state)) drawing(r, e.loc, e.value);
            break;
          default: break;
        }
      }
    }
  }
  // The particles of every burst style a rule uses.
  for (const trule& r : table)
    for (const teffect& e : r.effects)
      if (e.verb == rverb::burst) need(picture("", burst_picture(e.value)), r, "no particle picture for " + e.value);
  // The counts go to stdout whether or not the test fails.
  std::printf("quest rules: %d locations checked, %d skipped (no level file in data/levels yet)\n", checked, skipped);
  // Each collected problem becomes its own failure, and the test continues after each one.
  for (const std::string& p : problems) ADD_FAILURE() << p;
}
