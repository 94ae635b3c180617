// The check that a scene file can serve a hidden-object entrance: a whole block of twelve around
// the entrance's marker, at most 129 entries, the file's shape.
#include <gtest/gtest.h>

#include <string>

#include "game/level/level.h"

namespace {

// A scene file of n entries named e0, e1, ... with the marker "h_<reward>" at index m (none: -1).
std::string scene(int n, int m, const std::string& reward = "pliers", int named = -1) {
  std::string s = std::to_string(named < 0 ? n : named) + "\r\n";
  for (int i = 0; i < n; i++) s += (i == m ? "h_" + reward : "e" + std::to_string(i)) + "\r\n1\r\n2\r\nitem\r\n";
  return s;
}

}  // namespace

TEST(HiddenScene, AnEntranceNeedsItsMarkerInAWholeBlock) {
  struct row {
    const char* what;
    std::string text;
    const char* refusal;  // part of the reason; "" when the file serves the entrance
  } rows[] = {
      {"first of three blocks", scene(36, 11), ""},
      {"marker anywhere in its block", scene(24, 14), ""},
      {"last whole block of a full file", scene(129, 119), ""},
      {"no marker", scene(36, -1), "no marker \"h_pliers\" for q_pliers"},
      {"another entrance's marker", scene(36, 11, "brick"), "no marker"},
      {"block cut short", scene(20, 13), "block 12..23 of q_pliers ends at entry 19"},
      {"marker in the ninth entries of a full file", scene(129, 122), "block 120..131"},
      {"more than 129 named", scene(130, 11), "more than 129 entries"},
      {"a huge count", scene(12, 11, "pliers", 99999999), "more than 129 entries"},
      {"not a scene file", "twelve\r\n", "without an object count"},
      {"ends early", scene(12, 11, "pliers", 13), "ends early"},
  };
  for (const row& r : rows) {
    const std::string why = ho_problem(r.text, "q_pliers", "house.cfg");
    if (*r.refusal == 0) {
      EXPECT_EQ(why, "") << r.what;
    } else {
      EXPECT_NE(why.find(r.refusal), std::string::npos) << r.what << ": " << why;
      EXPECT_NE(why.find("house.cfg"), std::string::npos) << r.what << ": " << why;
    }
  }
}
