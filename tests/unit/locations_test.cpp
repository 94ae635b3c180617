// The location list: the shipped file's areas, tracks and films, and every kind of damage the
// reader refuses whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/level/level.h"
#include "game/level/locations.h"

// The shipped list is loaded into the global table, checked, then emptied with locations_reset and
// lev.name cleared, so later tests start with no list loaded.
TEST(Locations, TheShippedListGivesEachLocationItsAreaMusicAndKind) {
  ASSERT_TRUE(locations_load(std::string(TEST_DATA_DIR) + "/locations.cfg"));
  // The count of locations in the shipped file; adding or removing a line there must change it.
  EXPECT_EQ(locations.size(), 24u);
  const struct {
    const char* name;
    const char* area;   // makearea
    const char* music;  // a film's own track
    bool film;
  } cases[] = {{"house", "area1_", "", false},   {"sroom", "area1_", "", false},      {"beach", "area2_", "", false},
               {"otherside", "area2_", "", false}, {"bay", "area3_", "", false},      {"heart", "area3_", "", false},
               {"intro", "", "area1_1", true},   {"flight", "", "area2_1", true},     {"outro", "", "area1_3", true},
               {"credits", "", "area1_3", true}, {"nowhere", "", "", false}};
  // makearea reads lev.name, so each case sets it first; films have no area but their own track,
  // and a name missing from the list gets no area, is no film and finds null, compared as an empty
  // track.
  for (const auto& c : cases) {
    lev.name = c.name;
    EXPECT_EQ(lev.makearea(), c.area) << c.name;
    EXPECT_EQ(is_cutscene(c.name), c.film) << c.name;
    const tlocation* l = location_find(c.name);
    EXPECT_EQ(l ? l->music : "", c.music) << c.name;
  }
  // location_tracks gives three numbered tracks for each of the three areas, in this order.
  EXPECT_EQ(location_tracks(), (std::vector<std::string>{"area1_1", "area1_2", "area1_3", "area2_1", "area2_2", "area2_3",
                                                         "area3_1", "area3_2", "area3_3"}));
  lev.name.clear();
  locations_reset();
}

// Every damaged text must make the parse fail, leave the output empty and put the failing line's
// number and reason in err.
TEST(Locations, DamagedListsAreRefusedWholeNamingTheLine) {
  const struct {
    std::string text;
    const char* says;
  } cases[] = {
      {"", "line 1: no location"},
      {"# only a remark\n\n", "line 1: no location"},
      {"house area1 - scene\nbeach area2 -\n", "line 2: a location has four words"},
      {"house area1 - scene extra\n", "line 1: a location has four words"},
      {"house area1 - building\n", "line 1: kind \"building\""},
      {"../house area1 - scene\n", "line 1: \"../house\" is not a plain name"},
      {"house area/1 - scene\n", "line 1: area \"area/1\""},
      {"house area1 a.ogg scene\n", "line 1: music \"a.ogg\""},
      {"house area1 - scene\r\nhouse area2 - scene\r\n", "line 2: \"house\" is listed twice"},
      {std::string(70000, '#'), "larger than"},
  };
  for (const auto& c : cases) {
    // The output starts with one entry so the emptiness check proves a failed parse also clears
    // what was already there.
    std::vector<tlocation> out = {tlocation{}};
    std::string err;
    EXPECT_FALSE(locations_parse(c.text, out, err)) << c.says;
    EXPECT_TRUE(out.empty()) << c.says;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
  std::string many;
  // One more line than locations_max allows, each with "-" for no area and no music; the expected
  // message assumes locations_max is 256.
  for (int i = 0; i <= locations_max; i++) many += "l" + std::to_string(i) + " - - scene\n";
  std::vector<tlocation> out;
  std::string err;
  EXPECT_FALSE(locations_parse(many, out, err));
  EXPECT_EQ(err, "line 257: more than 256 locations");

  // A missing file: logged, an empty list.
  log_quiet(true);
  // The failure is logged, silenced here by log_quiet, and the global list stays empty.
  EXPECT_FALSE(locations_load("/nonexistent/locations.cfg"));
  log_quiet(false);
  EXPECT_TRUE(locations.empty());
}

TEST(Locations, ReadsEveryLineEndingRemarksAndSpacing) {
  std::vector<tlocation> out;
  std::string err;
  // CRLF, a bare CR, tabs, runs of spaces, a remark and no final break; the remark gives no entry,
  // so house is out[0], and "-" reads as an empty field.
  ASSERT_TRUE(locations_parse("# remark\r\n\thouse\t area1  -  scene\rintro - area1_1 film", out, err)) << err;
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].name, "house");
  EXPECT_EQ(out[0].area, "area1");
  EXPECT_EQ(out[0].music, "");
  EXPECT_FALSE(out[0].film);
  EXPECT_EQ(out[1].area, "");
  EXPECT_EQ(out[1].music, "area1_1");
  EXPECT_TRUE(out[1].film);
}
