// The level record, its look-ups and list operations, and the level and scene files. See level.h.
#include "game/level/level.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>

#include "engine/core/file.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "engine/core/utils.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/hooks.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/anim.h"
#include "game/level/editor.h"
#include "game/level/locations.h"

// Module state.
tlevel lev;
static std::string level_loaded, scene_loaded;  // locations whose objects are in memory
bool cr_started = false, in_started = false, out_started = false, heart_started = false;

// Level files are a few kilobytes; a larger file is not one of ours.
static const uint64_t level_maxbytes = 1u << 20;
// Positions are screen pixels; a number beyond this is damage (and would not fit a single).
static const double level_maxcoord = 1e9;

// While an inventory item is carried over a scene, scene hit tests use the item's box.
static bool level_heldbox() { return lev.count > 0 && lev.inv_sel() != -1; }

tlevel::tlevel() { hit_heldbox = level_heldbox; }

void level_reset() {
  // Built anew in place: every field, including any added later, gets its start value. The
  // particle lists are plain data, so their untouched pages stay untouched.
  lev.~tlevel();
  new (&lev) tlevel();
  level_loaded.clear();
  scene_loaded.clear();
  cr_started = in_started = out_started = heart_started = false;
  scene_reset();
  hidden_reset();
  anim_reset();
  editor_reset();
}

bool is_cutscene(const std::string& name) {
  const tlocation* l = location_find(name);
  return l && l->film;
}

bool cutscene() { return is_cutscene(lev.name); }

// ---------------------------------------------------------------------------------------------
// File format.

// Splits at CR LF, LF or CR. A final line without a break counts; an empty tail does not.
static std::vector<std::string> level_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(text.substr(start, i - start));
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      i++;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of a line (spaces and tabs before it skipped, anything after it
// ignored): optional sign, digits with an optional fraction, optional exponent. False when the
// line does not start with one or its size is beyond any position.
static bool level_number(const std::string& line, double& value, bool integer) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
  size_t start = i;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) i++;
  size_t digits = 0;
  while (i < line.size() && is_digit(line[i])) i++, digits++;
  if (!integer && i < line.size() && line[i] == '.') {
    i++;
    while (i < line.size() && is_digit(line[i])) i++, digits++;
  }
  if (digits == 0) return false;
  if (!integer && i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
    size_t j = i + 1;
    if (j < line.size() && (line[j] == '-' || line[j] == '+')) j++;
    if (j < line.size() && is_digit(line[j])) {
      while (j < line.size() && is_digit(line[j])) j++;
      i = j;
    }
  }
  value = std::strtod(line.substr(start, i - start).c_str(), nullptr);
  return std::fabs(value) <= level_maxcoord;
}

std::vector<tlevelobj> level_parse(const std::string& text, const std::string& what) {
  std::vector<std::string> lines = level_lines(text);
  double n;
  if (lines.empty() || !level_number(lines[0], n, true) || n < 0)
    throw level_error("Level file without an object count: " + what);
  int take = n > imax + 1 ? imax + 1 : (int)n;
  if (n > imax + 1)
    log_add("Level file names " + lines[0] + " objects, only " + u_inttostr(imax + 1) + " are taken: " + what);
  if (lines.size() < 1 + 4 * (size_t)take) throw level_error("Level file ends early: " + what);
  std::vector<tlevelobj> objs((size_t)take);
  for (int i = 0; i < take; i++) {
    const std::string* l = &lines[1 + 4 * (size_t)i];
    double x, y;
    if (!level_number(l[1], x, false) || !level_number(l[2], y, false))
      throw level_error("Level file object " + u_inttostr(i) + " has no position: " + what);
    objs[i].name = l[0];
    objs[i].x = (float)x;
    objs[i].y = (float)y;
    objs[i].state = l[3];
  }
  return objs;
}

std::vector<tlevelobj> level_readfile(const std::string& path) {
  std::string text;
  if (!file_readall(path, text, level_maxbytes)) throw level_error("Cannot read level file: " + path);
  return level_parse(text, path);
}

// A position as written: rounded half to even, no padding.
static std::string level_coord(float v) {
  double r = std::nearbyint((double)v);
  if (!std::isfinite(r)) r = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  std::string s = buf;
  return s == "-0" ? "0" : s;
}

// A line break inside a text would shift every later line of the file.
static std::string level_text(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

std::string level_format(const std::vector<tlevelobj>& objs) {
  std::string out = u_inttostr((int64_t)objs.size()) + "\r\n";
  for (const tlevelobj& o : objs) {
    out += level_text(o.name) + "\r\n";
    out += level_coord(o.x) + "\r\n";
    out += level_coord(o.y) + "\r\n";
    out += level_text(o.state) + "\r\n";
  }
  return out;
}

void level_writefile(const std::string& path, const std::vector<tlevelobj>& objs) {
  std::string text = level_format(objs);
  if (!file_writeatomic(path, text.data(), text.size())) throw level_error("Cannot write level file: " + path);
}

std::string level_path(const std::string& location, bool ed) {
  if (ed) return "data/levels/" + location + ".cfg";
  return appdata + opt_player + "/levels/" + location + ".cfg";
}

std::string scene_path(const std::string& location, bool ed) {
  if (ed) return "data/scenes/" + location + ".cfg";
  return appdata + opt_player + "/scenes/" + location + ".cfg";
}

// Objects of an array as file records.
static std::vector<tlevelobj> level_objs(const titem* a, int n) {
  std::vector<tlevelobj> objs;
  for (int i = 0; i < n && i <= imax; i++) objs.push_back({a[i].name, a[i].x, a[i].y, a[i].state});
  return objs;
}

// Fills an array from file records; returns the count. Particle lists are emptied, not cleared.
static int level_fill(titem* a, const std::vector<tlevelobj>& objs) {
  int n = 0;
  for (const tlevelobj& o : objs) {
    if (n > imax) break;
    titem& it = a[n++];
    it.name = o.name;
    it.x = o.x;
    it.y = o.y;
    it.state = o.state;
    it.eff_ps.count = 0;
  }
  return n;
}

// ---------------------------------------------------------------------------------------------
// Loading and saving.

bool level_intact() { return !lev.name.empty() && lev.name == level_loaded; }
bool scene_intact() { return !lev.name.empty() && lev.name == scene_loaded; }

void tlevel::load(bool ed) {
  level_loaded.clear();
  lcam.x = 0;
  lcam.y = 0;
  images.init_tmp("data/images/levels/" + name + "/");
  if (!ed) lev_current = name;
  std::vector<tlevelobj> objs = level_readfile(level_path(name, ed));
  count = level_fill(items, objs);
  for (int i = 0; i < count; i++) {
    titem& it = items[i];
    it.eff_glint = false;
    it.eff_tm = 0;
    it.eff_ap = 0;
    if (it.state == state_zoomin) {
      it.eff_glint = true;
      it.eff_tm = (float)-random(1000);  // every spot starts its glint at its own moment
    }
  }
  ps_post.count = 0;
  timer_reset();
  bat.clear();
  env.stopall();
  if (!cutscene()) env.play(name, true);
  if (name == "house" && !opt_tut) {
    tasknew("task_house");
    opt_tut = true;
    game_hooks.instructions_open();
  }
  mes_show = false;
  level_loaded = name;
}

void tlevel::save(bool ed) {
  level_writefile(level_path(name, ed), level_objs(items, count));
  game_hooks.profile_save();
}

void tlevel::load_ho(bool ed) {
  scene_loaded.clear();
  images.init_tmp("data/images/levels/" + name + "/ho/");
  std::vector<tlevelobj> objs = level_readfile(scene_path(name, ed));
  hcount = level_fill(ho, objs);
  for (int i = 0; i < hcount; i++) {
    ho[i].eff1 = 0;
    ho[i].eff2 = 0;
  }
  ps_post.count = 0;
  ps_ho.count = 0;
  timer_reset();
  bat.clear();
  mouse_clearstate();
  ho_block = false;
  mes_show = false;
  mes_alpha = 0;
  scene_loaded = name;
}

void tlevel::save_ho(bool ed) {
  level_writefile(scene_path(name, ed), level_objs(ho, hcount));
  game_hooks.profile_save();
}

// Edits the player's copy of location l's level file. An unreadable or missing copy (a damaged
// profile, a copy never made) is replaced by the master copy and the edit tried once more; when
// even that fails the change is logged as lost and the game goes on.
static void edit_level_file(const std::string& l, const std::string& what,
                            const std::function<void(std::vector<tlevelobj>&)>& edit) {
  const std::string path = level_path(l, false);
  for (int attempt = 0; attempt < 2; attempt++) {
    try {
      if (attempt == 1) {
        const std::string dir = appdata + opt_player + "/levels";
        if (!file_isdir(dir)) file_makedir(dir);
        filecopy(level_path(l, true), path);  // throws when the master cannot be read
        log_add("Level " + l + " restored from its master copy");
      }
      std::vector<tlevelobj> objs = level_readfile(path);
      edit(objs);
      level_writefile(path, objs);
      return;
    } catch (const std::exception& e) {
      log_add("Level " + l + ": " + what + ": " + e.what());
    }
  }
  log_add("Level " + l + ": " + what + " is lost");
}

void tlevel::add_item_file(const std::string& l, const std::string& n, float x, float y, const std::string& state) {
  edit_level_file(l, "adding " + n, [&](std::vector<tlevelobj>& objs) {
    if (objs.size() > (size_t)imax) {
      log_add("Level " + l + " is full, " + n + " not added");
      return;
    }
    objs.push_back({n, x, y, state});
  });
}

void tlevel::del_item_file(const std::string& l, const std::string& n) {
  edit_level_file(l, "removing " + n, [&](std::vector<tlevelobj>& objs) {
    for (size_t i = 0; i < objs.size(); i++)
      if (objs[i].name == n) {
        objs.erase(objs.begin() + (long)i);
        break;
      }
  });
}

// ---------------------------------------------------------------------------------------------
// Look-ups and lists.

static int find_item(const titem* a, int n, const std::string& name) {
  for (int i = 0; i < n && i <= imax; i++)
    if (a[i].name == name) return i;
  return -1;
}

int tlevel::is_item(const std::string& n) const { return find_item(items, count, n); }
int tlevel::is_hitem(const std::string& n) const { return find_item(ho, hcount, n); }
int tlevel::is_inv_item(const std::string& n) const { return find_item(inv, icount, n); }

int tlevel::is_inv_item2(const std::string& p) const {
  for (int i = 0; i < icount && i <= imax; i++)
    if (inv[i].name.compare(0, p.size(), p) == 0) return i;
  return -1;
}

void tlevel::add_item(const std::string& n, float x, float y, const std::string& state) {
  if (count > imax) {
    log_add("Level " + name + " is full, " + n + " not added");
    return;
  }
  titem& it = items[count++];
  it.name = n;
  it.x = x;
  it.y = y;
  it.state = state;
  it.eff_ps.count = 0;
}

void tlevel::del_item(int i) {
  if (i < 0 || i >= count) return;
  for (int j = i; j < count - 1; j++) items[j] = items[j + 1];
  count--;
}

void tlevel::del_item3(float x, float y) {
  for (int i = 0; i < count; i++) {
    const zglTTexture* t = images.find(items[i].name);  // a marker has no picture and no rectangle
    if (!t) continue;
    float l = items[i].x - t->width / 2.0f, tp = items[i].y - t->height / 2.0f;
    if (l < x && x < l + t->width && tp < y && y < tp + t->height) {
      del_item(i);
      return;
    }
  }
}

std::string tlevel::makearea() const {
  const tlocation* l = location_find(name);
  return l && !l->area.empty() ? l->area + "_" : "";
}

void tlevel::open_zoomin(int i) {
  if (i < 0 || i >= count) return;
  const zglTTexture* z = images.get("z_" + items[i].name);
  zoomin_name = items[i].name;
  zoomin_num = i;
  zoomin_w = z ? z->width : 0;
  zoomin_h = z ? z->height : 0;
  zoomin_x = 400 - zoomin_w / 2;
  zoomin_y = 300 - zoomin_h / 2 - 40;  // centred, raised clear of the inventory panel
  zoomin_started = true;
  ui_show("wnd_zoomin", true);
  mouse_clearstate();
}

void tlevel::open_puzzle(int i) {
  if (i < 0 || i >= count) return;
  puz_started = true;
  puz_num = i;
  puz_name = items[i].name;
  puz_x = 125;
  puz_y = 60;
  puz_w = 550;
  puz_h = 400;
  ps_puz.count = 0;
  com_press = false;
  ui_show("wnd_puzzle", true);
  mouse_clearstate();
}

void tlevel::open_ho(int i) {
  if (i < 0 || i >= count) return;
  if (!ho_ready(items[i].name)) {
    mouse_clearstate();
    mes("ho_broken");
    return;
  }
  sfx.play("zoomed");
  salpha = 255;
  ui_show("wnd_game", false);
  ui_show("wnd_ho", true);
  mouse_clearstate();
  ho_num = i;
  ho_name = items[i].name;
  save(false);
  load_ho(false);
  ho_prepare();
}

bool tlevel::fin(int p) const {
  if (p < 0 || p + 11 > imax) return false;
  for (int i = p; i <= p + 11; i++)
    if (ho[i].state != state_inactive) return false;
  return true;
}

void tlevel::makefin(int p) {
  if (p < 0 || p + 11 > imax) return;
  for (int i = p; i <= p + 11; i++) ho[i].state = state_inactive;
}

void tlevel::tasknew(const std::string& s) {
  if (tasks.getn(s) < 0) tasks.add(s, "main");
  task_show = true;
}

void tlevel::taskdone(const std::string& s) {
  int i = tasks.getn(s);
  if (i < 0 || tasks.loc[i].res != "main") return;
  tasks.loc[i].res = "done";
  task_show = true;
}
