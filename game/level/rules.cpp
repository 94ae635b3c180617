// The quest rule table and its file. See rules.h.
#include "game/level/rules.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/file.h"
#include "engine/core/log.h"

// Module state.
std::vector<trule> rules;

// The story's file is a few kilobytes; a larger one is not ours.
static const uint64_t rules_maxbytes = 1u << 20;

void rules_reset() { rules.clear(); }

namespace {

// Splits a line into words at spaces and tabs.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') i++;
    // Only non-empty runs are kept, so every word has at least one character and w[0][0] is
    // readable.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Lines at CR LF, LF or CR.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      out.push_back(text.substr(start, i - start));
      // CR LF is taken as one break. Example: "a\r\nb\n" gives "a" and "b", with no empty line
      // after the final break.
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      i++;
    }
  }
  // A last line with no line break is kept. When the text ends with a break, no extra empty line
  // is added.
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

// The parser's state: the line being read and the first error met.
struct reader {
  int line = 0;
  std::string err;

  bool fail(const std::string& what) {
    // Only the first failure is recorded, with the line current at that moment. Later calls still
    // return false but leave err as it is.
    if (err.empty()) err = "line " + std::to_string(line) + ": " + what;
    return false;
  }

  // A name: 1..rules_maxname characters of letters, digits, '_', '-', '.'.
  bool name(const std::string& w, std::string& out, const char* what) {
    // Length is tested first, then characters, then emptiness. An over-long word with bad
    // characters therefore reports only its length.
    if ((int)w.size() > rules_maxname) return fail(std::string(what) + " longer than " + std::to_string(rules_maxname) + " characters");
    for (char c : w) {
      bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
      if (!ok) return fail(std::string(what) + " \"" + w + "\" holds a character names never have");
    }
    if (w.empty()) return fail(std::string(what) + " is empty");
    out = w;
    return true;
  }

  // A number: optional sign, digits, optional fraction; nothing else; within the coordinate cap.
  bool number(const std::string& w, float& out, const char* what) {
    // The grammar accepts "+3", "-2.5", ".5" and "5." and refuses "1e3", "." and "--1": exponents
    // are not allowed, and at least one digit is required.
    size_t i = 0, digits = 0;
    if (i < w.size() && (w[i] == '-' || w[i] == '+')) i++;
    while (i < w.size() && w[i] >= '0' && w[i] <= '9') i++, digits++;
    if (i < w.size() && w[i] == '.') {
      i++;
      while (i < w.size() && w[i] >= '0' && w[i] <= '9') i++, digits++;
    }
    if (digits == 0 || i != w.size() || w.size() > 24) return fail(std::string(what) + " \"" + w + "\" is not a number");
    double v = std::strtod(w.c_str(), nullptr);
    // The negated form also refuses a NaN result. Example: "10000" passes and "10000.5" is
    // refused.
    if (!(std::fabs(v) <= rules_maxcoord)) return fail(std::string(what) + " " + w + " is out of range");
    out = (float)v;
    return true;
  }

  // The word count of a statement.
  bool count(const std::vector<std::string>& w, size_t lo, size_t hi) {
    // The counts include the statement's leading words. "if exists door" counts 3, and the message
    // names w[0], which is "if" for conditions.
    if (w.size() < lo) return fail("\"" + w[0] + "\" misses a value");
    if (w.size() > hi) return fail("\"" + w[0] + "\" has a value too many");
    return true;
  }
};

// w[0] is "if" and w[1] the condition kind; the caller guarantees at least two words. Each branch
// tests the count first, and && stops there, so no missing word is indexed.
bool parse_cond(reader& r, const std::vector<std::string>& w, tcond& c) {
  const std::string& k = w[1];
  if (k == "exists" || k == "missing") {
    c.kind = k == "exists" ? rcond::exists : rcond::missing;
    return r.count(w, 3, 3) && r.name(w[2], c.obj, "object");
  }
  if (k == "state") {
    c.kind = rcond::state;
    return r.count(w, 4, 4) && r.name(w[2], c.obj, "object") && r.name(w[3], c.state, "state");
  }
  if (k == "outside") {
    c.kind = rcond::outside;
    return r.count(w, 6, 6) && r.number(w[2], c.x, "x") && r.number(w[3], c.y, "y") && r.number(w[4], c.w, "width") &&
           r.number(w[5], c.h, "height");
  }
  if (k == "blocked") {
    c.kind = rcond::blocked;
    return r.count(w, 2, 2);
  }
  return r.fail("unknown condition \"" + k + "\"");
}

bool parse_effect(reader& r, const std::vector<std::string>& w, teffect& e) {
  const std::string& v = w[0];
  struct simple {
    const char* word;
    rverb verb;
  };
  // Verbs that take no value, and only then a count of exactly one word.
  static const simple simples[] = {{"take", rverb::take},   {"refuse", rverb::refuse}, {"accept", rverb::accept},
                                   {"calm", rverb::calm},   {"stop", rverb::stop},     {"scroll", rverb::scroll}};
  for (const simple& s : simples)
    if (v == s.word) {
      e.verb = s.verb;
      return r.count(w, 1, 1);
    }
  if (v == "remark") {
    e.verb = rverb::remark;
    // With a bare "remark", value stays empty.
    return r.count(w, 1, 2) && (w.size() == 1 || r.name(w[1], e.value, "text key"));
  }
  if (v == "sound") {
    e.verb = rverb::sound;
    if (!r.count(w, 2, 3) || !r.name(w[1], e.value, "sound")) return false;
    if (w.size() == 3 && w[2] != "unless-playing") return r.fail("sound \"" + w[1] + "\": \"" + w[2] + "\" is not unless-playing");
    // flag is true only when the optional third word, already checked to be unless-playing, is
    // present.
    e.flag = w.size() == 3;
    return true;
  }
  if (v == "give") {
    e.verb = rverb::give;
    return r.count(w, 2, 2) && r.name(w[1], e.value, "item");
  }
  if (v == "remove") {
    e.verb = rverb::remove;
    return r.count(w, 1, 2) && (w.size() == 1 || r.name(w[1], e.obj, "object"));
  }
  if (v == "rename" || v == "restate") {
    e.verb = v == "rename" ? rverb::rename : rverb::restate;
    if (!r.count(w, 2, 3)) return false;
    // With two words obj stays empty (the clicked object). With three, "rename door door_open"
    // sets obj "door" and value "door_open".
    if (w.size() == 3 && !r.name(w[1], e.obj, "object")) return false;
    return r.name(w.back(), e.value, v == "rename" ? "new name" : "new state");
  }
  if (v == "move") {
    e.verb = rverb::move;
    return r.count(w, 3, 3) && r.number(w[1], e.x, "dx") && r.number(w[2], e.y, "dy");
  }
  if (v == "place") {
    e.verb = rverb::place;
    if (!r.count(w, 4, 5) || !r.name(w[1], e.value, "object")) return false;
    // Four words must be "place <obj> here <state>", five words "place <obj> <x> <y> <state>". The
    // state is always the last word.
    if (w.size() == 4) {
      if (w[2] != "here") return r.fail("place \"" + w[1] + "\": a position is x y or here");
      e.here = true;
    } else if (!r.number(w[2], e.x, "x") || !r.number(w[3], e.y, "y")) {
      return false;
    }
    return r.name(w.back(), e.state, "state");
  }
  if (v == "plant") {
    e.verb = rverb::plant;
    return r.count(w, 6, 6) && r.name(w[1], e.loc, "location") && r.name(w[2], e.value, "object") &&
           r.number(w[3], e.x, "x") && r.number(w[4], e.y, "y") && r.name(w[5], e.state, "state");
  }
  if (v == "task") {
    if (!r.count(w, 3, 3)) return false;
    if (w[1] != "new" && w[1] != "done") return r.fail("task \"" + w[1] + "\" is neither new nor done");
    e.verb = w[1] == "new" ? rverb::tasknew : rverb::taskdone;
    return r.name(w[2], e.value, "task key");
  }
  if (v == "burst") {
    e.verb = rverb::burst;
    if (!r.count(w, 4, 5) || !r.name(w[1], e.value, "burst style")) return false;
    if (!burst_picture(e.value)) return r.fail("unknown burst style \"" + w[1] + "\"");
    float n;
    if (!r.number(w[2], n, "particle count")) return false;
    // The count is first bounded by the coordinate cap in number. Example: "5000" passes number
    // but fails here (over rules_maxburst), and "2.5" fails as not whole.
    if (n != std::floor(n) || n < 1 || n > rules_maxburst)
      return r.fail("particle count " + w[2] + " is not a whole number from 1 to " + std::to_string(rules_maxburst));
    e.n = (int)n;
    if (w[3] != "self" && w[3] != "post") return r.fail("burst into \"" + w[3] + "\": the list is self or post");
    e.flag = w[3] == "post";
    return w.size() == 4 || r.name(w[4], e.obj, "object");
  }
  return r.fail("unknown word \"" + v + "\"");
}

}  // namespace

bool rules_parse(const std::string& text, std::vector<trule>& out, std::string& err) {
  out.clear();
  reader r;
  std::string location;
  trule* cur = nullptr;
  // A rule is complete once it has an effect; the next statement that is not an effect closes it.
  auto close = [&]() {
    // A rule is closed when a location or rule statement follows, or when the file ends. Only an
    // empty effect list refuses it.
    if (cur && cur->effects.empty()) return r.fail("rule " + cur->object + " at line " + std::to_string(cur->line) + " has no effect");
    return true;
  };
  std::vector<std::string> all = lines(text);
  // The loop stops at the first recorded error.
  for (size_t li = 0; li < all.size() && r.err.empty(); li++) {
    r.line = (int)li + 1;
    std::vector<std::string> w = words(all[li]);
    if (w.empty() || w[0][0] == '#') continue;
    if (w[0] == "location") {
      // A new location ends the current rule. Until the next rule, any condition or effect is
      // refused as outside a rule.
      if (close() && r.count(w, 2, 2) && r.name(w[1], location, "location")) cur = nullptr;
    } else if (w[0] == "rule") {
      // The failures that break here have already recorded their message.
      if (!close() || !r.count(w, 3, 3)) break;
      if (location.empty()) {
        r.fail("rule before the first location");
        break;
      }
      if ((int)out.size() >= rules_maxrules) {
        r.fail("more than " + std::to_string(rules_maxrules) + " rules");
        break;
      }
      trule rule;
      rule.location = location;
      rule.line = r.line;
      // "*" is accepted as is, although name() would refuse its character.
      if (w[1] == "*") rule.object = "*";
      else if (!r.name(w[1], rule.object, "object")) break;
      if (w[2] == "-") rule.hand = "";
      else if (w[2] == "*") rule.hand = "*";
      else if (!r.name(w[2], rule.hand, "item")) break;
      // cur is re-pointed at the back right after each push_back, so a reallocation of out never
      // leaves it dangling.
      out.push_back(rule);
      cur = &out.back();
    } else if (w[0] == "if") {
      // Conditions must come before a rule's first effect, and at most rules_maxconds per rule.
      if (!cur) {
        r.fail("a condition outside a rule");
      } else if (!cur->effects.empty()) {
        r.fail("a condition after the rule's effects");
      } else if ((int)cur->conds.size() >= rules_maxconds) {
        r.fail("more than " + std::to_string(rules_maxconds) + " conditions in one rule");
      } else if (w.size() < 2) {
        r.fail("\"if\" without a condition");
      } else {
        tcond c;
        // A failed condition has already recorded the error, which ends the loop.
        if (parse_cond(r, w, c)) cur->conds.push_back(c);
      }
    } else {
      if (!cur) {
        // Any other first word is read as an effect of the current rule.
        r.fail(w[0] == "rule" || w[0] == "location" ? "misplaced \"" + w[0] + "\"" : "\"" + w[0] + "\" outside a rule");
      } else if ((int)cur->effects.size() >= rules_maxeffects) {
        r.fail("more than " + std::to_string(rules_maxeffects) + " effects in one rule");
      } else {
        teffect e;
        if (parse_effect(r, w, e)) cur->effects.push_back(e);
      }
    }
  }
  if (r.err.empty()) {
    // The end-of-file check is reported at the last line; the rule's own line is named inside the
    // message.
    r.line = (int)all.size();
    close();
  }
  // A file with only locations or comments is refused.
  if (r.err.empty() && out.empty()) r.fail("no rules");
  if (!r.err.empty()) {
    err = r.err;
    // On refusal out is emptied, so callers never see a partial table.
    out.clear();
    return false;
  }
  return true;
}

bool rules_load(const std::string& path) {
  // The table is emptied first, so any failure below leaves the game with no rules.
  rules.clear();
  std::string text, err;
  if (!file_readall(path, text, rules_maxbytes)) {
    log_add("Quest rules: cannot read " + path + "; the game runs without quest rules");
    return false;
  }
  std::vector<trule> table;
  // Parses into a local table and moves it into rules only when accepted.
  if (!rules_parse(text, table, err)) {
    log_add("Quest rules refused: " + path + " " + err + "; the game runs without quest rules");
    return false;
  }
  rules = std::move(table);
  return true;
}
