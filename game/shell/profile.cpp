// Player profiles, options and progress files. See profile.h.
#include "game/shell/profile.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/utils.h"
#include "game/framework/binder.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/level/level.h"
#include "game/shell/game.h"  // title

// The globals of a profile live in the player record (player.h); this module reads and writes them.
static const int profile_max = 6;         // profiles side by side
// The section of the game's settings: its name has a space, so no profile's section can take it.
// The reserved names as shipped (cheat_default, solver_default) are written there for a user to find.
static const char* const settings = "game settings";

static std::string datafile() { return appdata + "data.ini"; }

static int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Nearest integer, halves to even, inside the range of the INI's numbers.
static int32_t roundi(float v) {
  double r = std::nearbyint((double)v);
  if (!(r > -2147483648.0)) return r != r ? 0 : INT32_MIN;
  if (r > 2147483647.0) return INT32_MAX;
  return (int32_t)r;
}

// Creates every missing folder of a path ending in "/".
static bool makedirs(const std::string& path) {
  for (size_t p = path.find('/', 1); p != std::string::npos; p = path.find('/', p + 1))
    if (!file_isdir(path.substr(0, p))) file_makedir(path.substr(0, p));
  return file_isdir(path);
}

// True when s ends in t, ignoring ASCII case.
static bool ends_with_nocase(const std::string& s, const std::string& t) {
  return s.size() >= t.size() && u_strdown(s.substr(s.size() - t.size())) == t;
}

bool profile_name_ok(const std::string& name) {
  if (!name_player(name)) return false;
  // A profile's name is also the name of its INI sections: it must not be, or reach, one of the
  // file's other sections ("Bob_inv" would be Bob's inventory).
  const std::string n = u_strdown(name);
  return n != "players" && n != settings && !ends_with_nocase(n, "_inv") && !ends_with_nocase(n, "_data");
}

// A location name from the profile is a file name below the player's folder: a plain name of a
// shipped level, else the first scene.
static std::string safe_location(const std::string& n) {
  if (n == "intro") return n;  // the first scene: where every new game starts, shipped or not yet
  if (name_plain(n) && file_exists("data/levels/" + n + ".cfg")) return n;
  log_add("Profile names an unknown scene \"" + n + "\"; starting at \"intro\"");
  return "intro";
}

void profile_init() {
  std::string home = zgl_gettext(ZGL_USRHOMEDIR);
  std::string base = home + "Orvanta";
  // The title names the folder; a title with a separator would leave the game's folder.
  std::string folder = title;
  for (char& c : folder)
    if (c == '/' || c == '\\') c = '_';
  if (folder.empty() || folder == "." || folder == "..") folder = "game";
  appdata = base + "/" + folder + "/";
  if (!makedirs(appdata)) log_add("Cannot create " + appdata);
}

void profile_read_header() {
  ini_loadfromfile(datafile());
  TF_list raw = ini_to_fl("players", "opt_plist", '/');
  fl_clear(opt_plist);
  for (int i = 0; i < raw.count; i++) {
    if (profile_name_ok(raw.items[i])) fl_add(opt_plist, raw.items[i]);
    else log_add("Profile list: unusable name dropped: \"" + raw.items[i] + "\"");
  }
  opt_player = ini_readkeystr("players", "opt_player");
  if (!opt_player.empty() && !profile_name_ok(opt_player)) {
    log_add("Current profile: unusable name dropped: \"" + opt_player + "\"");
    opt_player.clear();
  }
  // An empty reserved name switches its mode off: no profile name contains "/".
  cheat = ini_iskey(settings, "developer_name") ? ini_readkeystr(settings, "developer_name") : cheat_default;
  solver = ini_iskey(settings, "solver_name") ? ini_readkeystr(settings, "solver_name") : solver_default;
  if (cheat.empty()) cheat.assign(1, '/');
  if (solver.empty()) solver.assign(1, '/');
  opt_winw = ini_readkeyint(settings, "window_width");
  opt_winh = ini_readkeyint(settings, "window_height");
}

// The keys of a player's section that are plain values, with their defaults and ranges: the
// options, and the progress before and after the diary pages, the location and the tasks (the
// order of the file). A hint charge is never above its 86 seconds.
static const tbinding options[] = {{"opt_mvolume", opt_mvolume, 25, 0, 100},
                                   {"opt_svolume", opt_svolume, 75, 0, 100},
                                   {"opt_evolume", opt_evolume, 50, 0, 100},
                                   {"opt_fullscreen", opt_fullscreen, true},
                                   {"opt_ccursor", opt_ccursor, true}};
static const tbinding progress_head[] = {{"opt_tut", opt_tut, false},
                                         {"diary_enabled", diary_enabled, false},
                                         {"diary_max", diary_max, 1, 1, diary_pagesmax}};
static const tbinding progress_tail[] = {{"hint_press", lev.hint_press, false}, {"hint_pos", lev.hint_pos, 0, 0, 86}};

// The progress of a new game: diary, tutorial, scene, inventory, tasks, hint and skip.
static void default_progress() {
  bind_default(progress_head);
  bind_default(progress_tail);
  opt_inum = 1;
  lev_current = "intro";
  diary_page = 1;
  diary_hl = false;
  diary_length = 5000;
  for (std::string& p : diary_pages) p.clear();
  lev.tasks.count = 0;
  lev.icount = 0;
  lev.ipos = 0;
  lev.skip_pos = 120;
  lev.skip_press = true;
}

void profile_default() {
  bind_default(options);
  default_progress();
}

void profile_read() {
  if (!file_exists(datafile())) {
    profile_default();
    return;
  }
  ini_loadfromfile(datafile());
  diary_length = 5000;
  const std::string& p = opt_player;
  if (p.empty() || !ini_issection(p)) {
    if (!p.empty()) log_add("Profile " + p + " has no options; using the defaults");
    profile_default();
    return;
  }
  bind_read(p, "", options);
  bind_read(p, "", progress_head);
  bind_read(p, "", progress_tail);
  diary_page = clampi(ini_iskey(p, "diary_page") ? ini_readkeyint(p, "diary_page") : diary_max, 1, diary_max);
  for (std::string& page : diary_pages) page.clear();
  for (int i = 1; i <= diary_max; i++) diary_pages[i] = ini_readkeystr(p, "diary_page" + u_inttostr(i));
  lev_current = safe_location(ini_iskey(p, "lev_current") ? ini_readkeystr(p, "lev_current") : "intro");

  int tasks = clampi(ini_readkeyint(p, "tasks_count"), 0, tlocfile::capacity);
  lev.tasks.count = 0;
  for (int i = 0; i < tasks; i++)
    lev.tasks.add(ini_readkeystr(p, "tasks_name" + u_inttostr(i)), ini_readkeystr(p, "tasks_res" + u_inttostr(i)));

  std::string inv = p + "_inv";
  lev.icount = clampi(ini_readkeyint(inv, "count"), 0, imax + 1);
  for (int i = 0; i < lev.icount; i++) {
    std::string n = u_inttostr(i);
    titem& it = lev.inv[i];
    it.name = ini_readkeystr(inv, "name_" + n);
    it.x = (float)ini_readkeyint(inv, "x_" + n);
    it.y = (float)ini_readkeyint(inv, "y_" + n);
    it.state = ini_readkeystr(inv, "state_" + n);
    it.eff_ps.count = 0;
  }
  lev.ipos = clampi(lev.ipos, 0, lev.icount > 8 ? lev.icount - 8 : 0);
}

// The "players" section, and the settings where they are missing (so a user finds them to change).
static void write_header() {
  fl_to_ini(opt_plist, "players", "opt_plist", '/');
  ini_writekeystr("players", "opt_player", opt_player);
  if (!ini_iskey(settings, "developer_name")) ini_writekeystr(settings, "developer_name", cheat_default);
  if (!ini_iskey(settings, "solver_name")) ini_writekeystr(settings, "solver_name", solver_default);
  // The window's size when not full screen belongs to the screen, not to a player.
  ini_writekeyint(settings, "window_width", wnd_normalw);
  ini_writekeyint(settings, "window_height", wnd_normalh);
}

void profile_save_header() {
  write_header();
  ini_savetofile(datafile());
}

void profile_save() {
  if (opt_player.empty()) {
    file_delete(datafile());
    return;
  }
  const std::string& p = opt_player;
  write_header();

  diary_max = clampi(diary_max, 1, diary_pagesmax);
  bind_write(p, "", options);
  bind_write(p, "", progress_head);
  ini_writekeyint(p, "diary_page", diary_max);  // a loaded profile opens its diary at the last page
  for (int i = 1; i <= diary_max; i++) ini_writekeystr(p, "diary_page" + u_inttostr(i), diary_pages[i]);
  ini_writekeystr(p, "lev_current", lev_current);
  int tasks = clampi(lev.tasks.count, 0, tlocfile::capacity);
  ini_writekeyint(p, "tasks_count", tasks);
  for (int i = 0; i < tasks; i++) {
    ini_writekeystr(p, "tasks_name" + u_inttostr(i), lev.tasks.loc[i].name);
    ini_writekeystr(p, "tasks_res" + u_inttostr(i), lev.tasks.loc[i].res);
  }
  bind_write(p, "", progress_tail);

  std::string inv = p + "_inv";
  ini_del(inv, "");
  int n = clampi(lev.icount, 0, imax + 1);
  ini_writekeyint(inv, "count", n);
  for (int i = 0; i < n; i++) {
    std::string k = u_inttostr(i);
    ini_writekeystr(inv, "name_" + k, lev.inv[i].name);
    ini_writekeyint(inv, "x_" + k, roundi(lev.inv[i].x));
    ini_writekeyint(inv, "y_" + k, roundi(lev.inv[i].y));
    ini_writekeystr(inv, "state_" + k, lev.inv[i].state);
  }
  ini_savetofile(datafile());
}

void profile_default_data() {
  // The reset belongs to the current profile (the list window may not have been opened yet).
  const std::string& n = opt_player;
  if (!n.empty()) {
    ini_del(n + "_inv", "");
    ini_del(n + "_data", "");
    ini_del(n, "");
  }
  default_progress();
}

// Copies every file of a master folder into the player's folder; failures throw.
static void copy_all(const std::string& from, const std::string& to) {
  TF_list files = getfiles(from + "*.cfg");
  for (int i = 0; i < files.count; i++) filecopy(from + files.items[i], to + files.items[i]);
}

void profile_init_data() {
  if (!profile_name_ok(opt_player)) throw std::runtime_error("no usable profile to create files for");
  std::string dir = appdata + opt_player;
  for (const std::string& d : {dir, dir + "/levels", dir + "/scenes"})
    if (!file_isdir(d) && !file_makedir(d)) throw std::runtime_error("cannot create " + d);
  copy_all("data/levels/", dir + "/levels/");
  copy_all("data/scenes/", dir + "/scenes/");
}

void err() {
  log_add("Profile " + opt_player + " is damaged; its files are restored and its progress starts over");
  if (ielement* m = ui_named("memo_m")) m->caption = loc.get("crash");
  if (ielement* w = ui_named("wnd_msg")) w->visible = true;
  profile_init_data();
  profile_default_data();
}

// False when a player's copy of every master file in `kind` exists and reads as a level file.
static bool copies_bad(const std::string& kind) {
  std::string dir = appdata + opt_player + "/" + kind + "/";
  TF_list files = getfiles("data/" + kind + "/*.cfg");
  for (int i = 0; i < files.count; i++) {
    const std::string path = dir + files.items[i];
    if (!file_exists(path)) {
      log_add("Missing " + path);
      return true;
    }
    try {
      level_readfile(path);
    } catch (const level_error& e) {
      log_add(e.what());
      return true;
    }
  }
  return false;
}

void profile_check() {
  if (opt_player.empty()) return;
  std::string dir = appdata + opt_player;
  if (!file_isdir(dir) || !file_isdir(dir + "/levels") || !file_isdir(dir + "/scenes")) {
    log_add("Missing profile folder " + dir);
    err();
    return;
  }
  if (copies_bad("levels") || copies_bad("scenes")) err();
}

void removefiletree(const std::string& path) {
  // Only folders of the game's own per-user folder are ever removed.
  bool inside = !appdata.empty() && path.size() > appdata.size() && path.compare(0, appdata.size(), appdata) == 0 &&
                path.find("..") == std::string::npos;
  if (!inside) {
    log_add("Refused to remove " + path);
    return;
  }
  if (!file_removetree(path)) log_add("Could not remove all of " + path);
}

tprofile_result profile_create(const std::string& name) {
  if (!profile_name_ok(name)) return profile_badname;
  if (fl_exists(opt_plist, name) >= 0) return profile_exists;
  if (opt_plist.count >= profile_max) return profile_full;
  opt_player = name;
  fl_add(opt_plist, name);
  profile_default();
  profile_save();
  profile_init_data();
  return profile_created;
}

void profile_delete(const std::string& name) {
  ini_del(name + "_inv", "");
  ini_del(name + "_data", "");
  ini_del(name, "");
  log_add("DELETED:" + appdata + name);
  if (profile_name_ok(name)) removefiletree(appdata + name);
  fl_delete(opt_plist, name);
  opt_player = opt_plist.count > 0 ? opt_plist.items[0] : "";
  profile_save_header();
}

