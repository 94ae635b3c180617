// rules: the quest rule table. The story's rules are data: "data/rules.cfg", read once at start,
// says for every location what a click on a scene object does, with an empty hand or carrying an
// inventory object. The executor (tlevel::proc_action, action.cpp) applies them.
//
// The file, one statement a line; blank lines and lines starting with # are skipped; words are
// separated by spaces or tabs:
//   location <name>            the rules below belong to this location
//   rule <object> <item>       a click on <object> carrying <item>; "-" for the empty hand; "*" in
//                              either place matches anything
//   if <condition>             the rule applies only while it holds (written before the effects)
//   <effect>                   one or more, applied in order
// Conditions: exists <object> | missing <object> | state <object> <state> |
//   outside <x> <y> <w> <h> (the mouse, or the carried object's box, is outside the rectangle) |
//   blocked (a scene animation holds the scene, canproc false).
// Effects ("the object" is the clicked one unless another is named):
//   remark [<key>]                      the message of key (default: location_object)
//   sound <name> [unless-playing]       a sound effect
//   take | refuse | accept | calm | stop  use up / hand back / accept the carried object;
//                                       clear the click; end the click's rules
//   give <item>                         a new inventory object flying from the object
//   remove [<object>]                   the object disappears
//   rename [<object>] <new name> ; restate [<object>] <new state> ; move <dx> <dy>
//   place <object> <x> <y>|here <state>     a new object in this location (here: at the clicked one)
//   plant <location> <object> <x> <y> <state>  a new object in another location's saved file
//   task new|done <key>                 opens / finishes a task
//   scroll                              opens the spell scroll of the carried object
//   burst <style> <count> self|post [<object>]  particles (photo, stars, dust, smoke) into the
//                                       object's own list or the scene's post list, from the
//                                       clicked object or the named one
// A file that breaks any of this (an unknown word, a missing or extra value, a non-number, a name
// longer than rules_maxname, more rules, effects or particles than the caps) is refused whole:
// one log line, and the game runs with no rules. Depends on: log, file. Main thread only.
#pragma once
#include <string>
#include <vector>

constexpr int rules_maxrules = 1024;    // rules in the file
constexpr int rules_maxeffects = 48;    // effects of one rule
constexpr int rules_maxconds = 8;       // conditions of one rule
constexpr int rules_maxname = 64;       // characters of a name (longer than any picture name)
constexpr int rules_maxburst = 4096;    // particles of one burst (a list holds no more)
constexpr float rules_maxcoord = 10000;  // positions and offsets, screen pixels

enum class rverb {
  remark, sound, take, refuse, accept, calm, stop, give, remove, rename, restate, move,
  place, plant, tasknew, taskdone, scroll, burst
};
enum class rcond { exists, missing, state, outside, blocked };

// One condition of a rule.
struct tcond {
  rcond kind = rcond::exists;
  std::string obj, state;
  float x = 0, y = 0, w = 0, h = 0;
};

// One effect. Which fields count depends on the verb: obj is the object named (empty: the clicked
// one), value the key, sound, item, new name or state, or the burst style; loc the planted location.
struct teffect {
  rverb verb = rverb::remark;
  std::string obj, value, loc, state;
  float x = 0, y = 0;
  bool here = false;   // place: at the clicked object
  bool flag = false;   // sound: not while it still plays; burst: into ps_post (else the own list)
  int n = 0;           // burst: particles
};

// One rule: location, object, carried item ("" for the empty hand, "*" for any), conditions,
// effects. line is its line in the file, for messages.
struct trule {
  std::string location, object, hand;
  std::vector<tcond> conds;
  std::vector<teffect> effects;
  int line = 0;
};

// The rules in file order.
extern std::vector<trule> rules;

// Parses rule-file text into out; false with a message "line N: ..." in err when refused.
bool rules_parse(const std::string& text, std::vector<trule>& out, std::string& err);
// Reads the rule file into rules; when missing or refused, logs one line, empties the table and
// returns false.
bool rules_load(const std::string& path);
// Empties the table.
void rules_reset();
// The picture a burst style emits ("p_star" for "photo"), null for an unknown style.
const char* burst_picture(const std::string& style);
