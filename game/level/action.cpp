// Quest actions: a click on a "static" or "ghost" scene object runs the rules of the current
// location (rules.h) for that object and the carried inventory object. See level.h.
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/helpers.h"
#include "game/framework/locfile.h"
#include "game/level/level.h"
#include "game/level/rules.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Bursts: the look of each style of particles a rule can set off at (x, y).

void emit_photo(tparticlesystem& ps, float x, float y) {
  // The camera's flash: stars scattering from the ghost, reddish to blue-green.
  uint32_t r = 128 - random(128), b = 128 - random(64);
  ps.add("p_star", x, y, (random(20) - 10) / 10.0f, (random(20) - 10) / 10.0f, 1, 5, 0, 0.001f, false,
         (r << 16) | (128u << 8) | b, 1);
}

void emit_stars(tparticlesystem& ps, float x, float y) {
  uint32_t g = 255 - random(64), b = 160 - random(96);
  ps.add("p_star", x + random(60) - 30, y + random(60) - 30, (random(30) - 15) / 10.0f, (random(30) - 15) / 10.0f - 0.3f,
         random(10) / 20.0f + 0.3f, 3, (float)(random(10) - 5), 0.005f, false, (255u << 16) | (g << 8) | b, 1);
}

void emit_dust(tparticlesystem& ps, float x, float y) {
  // Grit falls, the cloud drifts and thins out.
  uint32_t grey = 150 - random(40);
  ps.add("p_dust", x + random(60) - 30, y + random(60) - 30, (random(20) - 10) / 15.0f, random(10) / 20.0f,
         random(10) / 20.0f + 0.5f, 2.5f, (float)(random(6) - 3), 0.01f, true, (grey << 16) | (grey << 8) | (grey - 20), 0);
}

void emit_smoke(tparticlesystem& ps, float x, float y) {
  uint32_t grey = 170 - random(60);
  ps.add("p_smoke", x + random(80) - 40, y + random(40) - 20, (random(20) - 10) / 20.0f, -0.3f - random(10) / 20.0f,
         random(10) / 10.0f + 0.8f, 1.5f, (float)(random(4) - 2), 0.01f, true, (grey << 16) | (grey << 8) | grey, 0);
}

struct tburst {
  const char* style;
  const char* picture;
  void (*emit)(tparticlesystem&, float, float);
};

const tburst bursts[] = {
    {"photo", "p_star", emit_photo},
    {"stars", "p_star", emit_stars},
    {"dust", "p_dust", emit_dust},
    {"smoke", "p_smoke", emit_smoke},
};

const tburst* find_burst(const std::string& style) {
  for (const tburst& b : bursts)
    if (style == b.style) return &b;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// One click's pass through the rules.

struct tclick {
  int self;          // index of the clicked object; -1 once it is gone
  std::string n, s;  // its name and the carried object's, read once at entry
  std::string k;     // the remark key: location + "_" + n
  float x, y;        // where it stood at entry (gifts fly from there)
};

bool holds(const tcond& c) {
  switch (c.kind) {
    case rcond::exists: return lev.is_item(c.obj) >= 0;
    case rcond::missing: return lev.is_item(c.obj) < 0;
    case rcond::state: {
      int j = lev.is_item(c.obj);
      return j >= 0 && lev.items[j].state == c.state;
    }
    case rcond::outside: return !inrect(false, c.x, c.y, c.w, c.h);
    case rcond::blocked: return !lev.canproc;
  }
  return false;
}

// The object an effect names: the clicked one, or the first of that name (-1 when absent).
int target(const teffect& e, const tclick& c) { return e.obj.empty() ? c.self : lev.is_item(e.obj); }

// Removes scene object j, keeping the clicked object's index right.
void remove_item(int j, tclick& c) {
  lev.del_item(j);
  if (j == c.self) c.self = -1;
  else if (j < c.self) c.self--;
}

// A close-up spot glints from the moment it appears, as it does when its level loads.
void mark_zoomin(int j) {
  if (j >= 0 && lev.items[j].state == state_zoomin) lev.items[j].eff_glint = true;
}

void missing_target(const trule& r, const teffect& e) {
  log_add("Quest rule at line " + std::to_string(r.line) + ": no object \"" + (e.obj.empty() ? std::string("(clicked)") : e.obj) +
          "\" in " + lev.name);
}

// Applies one effect; false when it ends the click's rules.
bool apply(const trule& r, const teffect& e, tclick& c) {
  switch (e.verb) {
    case rverb::remark: lev.mes(e.value.empty() ? c.k : e.value); break;
    case rverb::sound:
      if (!e.flag || !sfx.isplaying(e.value)) sfx.play(e.value);
      break;
    case rverb::take: lev.del_inv(lev.inv_sel()); break;
    case rverb::refuse:
      // A refusal answers the carried object, so no "wrong" remark follows it.
      lev.inv_unsel();
      lev.wrong = false;
      break;
    case rverb::accept: lev.wrong = false; break;
    case rverb::calm: mouse_clearstate(); break;
    case rverb::stop: return false;
    case rverb::give: lev.add_inv(e.value, c.x, c.y, state_new); break;
    case rverb::remove: {
      int j = target(e, c);
      if (j < 0) missing_target(r, e);
      else remove_item(j, c);
      break;
    }
    case rverb::rename:
    case rverb::restate: {
      int j = target(e, c);
      if (j < 0) {
        missing_target(r, e);
        break;
      }
      if (e.verb == rverb::rename) lev.items[j].name = e.value;
      else lev.items[j].state = e.value;
      mark_zoomin(j);
      break;
    }
    case rverb::move:
      if (c.self < 0) {
        missing_target(r, e);
        break;
      }
      lev.items[c.self].x += e.x;
      lev.items[c.self].y += e.y;
      break;
    case rverb::place: {
      const int before = lev.count;
      lev.add_item(e.value, e.here ? c.x : e.x, e.here ? c.y : e.y, e.state);
      if (lev.count > before) mark_zoomin(lev.count - 1);
      break;
    }
    case rverb::plant:
      // The current location's file is rewritten from memory when the player leaves, so an
      // object planted here goes into memory.
      if (e.loc == lev.name) {
        lev.add_item(e.value, e.x, e.y, e.state);
        break;
      }
      lev.add_item_file(e.loc, e.value, e.x, e.y, e.state);
      break;
    case rverb::tasknew: lev.tasknew(e.value); break;
    case rverb::taskdone: lev.taskdone(e.value); break;
    case rverb::scroll:
      // The scroll was wanted here: it goes back to its slot while the parchment is open.
      lev.wrong = false;
      lev.scroll_init(c.s, c.self);
      break;
    case rverb::burst: {
      int j = e.obj.empty() ? c.self : lev.is_item(e.obj);
      float x = j >= 0 ? lev.items[j].x : c.x, y = j >= 0 ? lev.items[j].y : c.y;
      tparticlesystem* ps = e.flag ? &lev.ps_post : (c.self >= 0 ? &lev.items[c.self].eff_ps : nullptr);
      const tburst* b = find_burst(e.value);
      if (!ps || !b) break;
      for (int i = 0; i < e.n; i++) b->emit(*ps, x, y);
      break;
    }
  }
  return true;
}

}  // namespace

const char* burst_picture(const std::string& style) {
  const tburst* b = find_burst(style);
  return b ? b->picture : nullptr;
}

bool tlevel::proc_action(int i) {
  if (i < 0 || i >= count) return false;
  const int sel = inv_sel();
  tclick c{i, items[i].name, sel >= 0 ? inv[sel].name : "", "", items[i].x, items[i].y};
  c.k = name + "_" + c.n;
  bool applied = false, named = false;
  bool go = true;
  for (const trule& r : rules) {
    if (r.location != name || (r.object != "*" && r.object != c.n)) continue;
    if (r.object == c.n) named = true;
    if (!go) continue;
    if (r.hand != "*" && r.hand != c.s) continue;
    bool ok = true;
    for (const tcond& cond : r.conds) ok = ok && holds(cond);
    if (!ok) continue;
    applied = true;
    for (const teffect& e : r.effects)
      if (!apply(r, e, c)) {
        go = false;
        break;
      }
  }
  // An object the table does not name describes itself. One it names only for carried objects
  // says nothing with an empty hand: it has no remark text of its own.
  if (!applied && !named && c.s.empty()) {
    if (loc.exist_name(c.k)) mes(c.k);
    else log_add("No remark text \"" + c.k + "\"");
  }
  return applied;
}
