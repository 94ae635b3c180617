// The in-process game harness. See harness.h.
#include "harness.h"

#include <gtest/gtest.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/screen.h"
#include "engine/core/timer.h"
#include "engine/core/utils.h"
#include "engine/media/draw2d.h"
#include "engine/platform/platform.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/framework/miss.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/shell/game.h"
#include "game/shell/menus.h"
#include "game/shell/profile.h"
#include "support/pngwrite.h"

namespace fs = std::filesystem;

namespace harness {

static std::function<void()> body;
static std::string startdir;  // the working directory before the game changed it

std::string tempdir(const std::string& tag) {
  static int n = 0;
  std::string base = testing::TempDir();
  if (base.empty() || base.back() != '/') base += '/';
  std::string dir = base + "ghostlight-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(n++) + "/";
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string dataroot() {
  static std::string root = [] {
    std::string r = tempdir("data");
    fs::create_directories(r + "data");
    for (const char* part : {"images", "fonts", "audio", "text"})
      fs::create_directory_symlink(std::string(TEST_DATA_DIR) + "/" + part, r + "data/" + part);
    for (const char* table : {"rules.cfg", "locations.cfg"})
      fs::create_symlink(std::string(TEST_DATA_DIR) + "/" + table, r + "data/" + table);
    std::string fixtures = std::string(TEST_SOURCE_DIR) + "/game/fixtures/";
    fs::copy(fixtures + "levels", r + "data/levels", fs::copy_options::recursive);
    fs::copy(fixtures + "scenes", r + "data/scenes", fs::copy_options::recursive);
    return r;
  }();
  return root;
}

std::string storyroot() {
  static std::string root = [] {
    std::string r = tempdir("story");
    fs::create_directory_symlink(std::string(TEST_DATA_DIR), r + "data");
    return r;
  }();
  return root;
}

std::string appdir(const std::string& userdir) {
  // The folder is named after the title; read it the way the game does.
  tlocfile strings;
  strings.init(std::string(TEST_DATA_DIR) + "/text/strings.cfg");
  return userdir + "Orvanta/" + strings.get("title") + "/";
}

// Releases the catalogues while the engine still owns their resources, then stops the loop.
static void loop() {
  body();
  batch2d_flush();
  images.clear();
  fonts.clear();
  bgm.stopall();
  env.stopall();
  sfx.clear();
  bat.clear();
  zgl_exit();
}

// Puts the game's modules and the engine's input and test seams back to their start values.
static void reset() {
  game_reset();
  mouse_reset();
  key_reset();
  key_endreadtext();
  keystext.clear();
  keyscaret = 0;
  keysrefused = false;
  plat_pointer_inject(false);
  plat_desktop_inject(false);
  scr_readdesktop(true);
  plat_clock_manual(false);
  timer_init_clock();
}

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps a few allocations for the life of the process and is unloaded before the
// leak check, which then cannot name it. Kept loaded, its frames are named and suppressed.
static void pin_driver() {
  static bool pinned = [] {
    for (const char* lib : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
                            "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    return true;
  }();
  (void)pinned;
}
#else
static void pin_driver() {}
#endif

bool run(const std::function<void()>& fn, const options& o) {
  pin_driver();
  if (startdir.empty()) startdir = fs::current_path().string();
  std::string user = o.userdir.empty() ? tempdir("user") : o.userdir;
  setenv("XDG_DATA_HOME", user.c_str(), 1);
  game_setdatadir(o.dataroot.empty() ? dataroot() : o.dataroot);
  plat_clock_manual(true);
  timer_init_clock();  // the engine's clock may have started on the real counter
  plat_desktop_inject(true, o.desktop_w, o.desktop_h);
  scr_readdesktop(true);
  plat_pointer_inject(true, 0, 0, 0);
  log_quiet(true);
  miss_reset();
  bool ok = game_setup();
  if (ok) {
    if (o.windowed) scr_setoptions(800, 600, 0, false, false);
    body = fn;
    zgl_reg(CB_APP_LOOP, (void*)loop);
    zgl_init(0, 0);
    zgl_reg(CB_APP_LOOP, nullptr);
    body = nullptr;
  }
  if (miss_count() > 0) ADD_FAILURE() << "The game asked for names that do not exist (" << miss_count() << " times):\n" << miss_list();
  log_quiet(false);
  reset();
  fs::current_path(startdir);
  return ok;
}

void tick(int n) {
  for (int i = 0; i < n && app_work; i++) {
    plat_clock_advance(10);
    timer_mainloop();
  }
}

bool tick_until(const std::function<bool()>& cond, int max) {
  for (int i = 0; i < max; i++) {
    if (cond()) return true;
    tick();
  }
  return cond();
}

// ---------------------------------------------------------------------------------------------
// Input.

int window_x(float x) { return (int)std::lround(x * scr_rescx + scr_addcx); }
int window_y(float y) { return (int)std::lround(y * scr_rescy + scr_addcy); }

void move(float x, float y) {
  plat_pointer_inject(true, window_x(x), window_y(y), 0);
  mouse_clearstate();  // asks for a new pointer sample
}

void click(int x, int y, int button) {
  plat_pointer_inject(true, x, y, 1u << button);
  app_on_button(button, true, false);
  plat_pointer_inject(true, x, y, 0);
  app_on_button(button, false, false);
}

void click_at(float x, float y, int button) { click(window_x(x), window_y(y), button); }

void press_at(float x, float y, int button) {
  plat_pointer_inject(true, window_x(x), window_y(y), 1u << button);
  app_on_button(button, true, false);
}

void drag_to(float x, float y) {
  plat_pointer_inject(true, window_x(x), window_y(y), 1);
  mouse_clearstate();  // a new pointer sample
}

void release_at(float x, float y, int button) {
  plat_pointer_inject(true, window_x(x), window_y(y), 0);
  app_on_button(button, false, false);
}

void type(const std::string& text) {
  for (size_t pos = 0; pos < text.size();) app_on_char(u_utf8next(text, pos));  // one event per character
}

void key(uint8_t code) {
  app_on_key(code, true, false);
  app_on_key(code, false, false);
}

// ---------------------------------------------------------------------------------------------
// Verbs.

// Names of the shown windows, for failure messages.
static std::string shown_windows() {
  std::string out;
  for (const auto& e : ui)
    if (!e->ihasparent && e->visible) out += (out.empty() ? "" : ", ") + e->iname;
  return out.empty() ? "none" : out;
}

bool click_el(const std::string& name) {
  ielement* e = el(name);
  if (!e) {
    ADD_FAILURE() << "click_el: no GUI element \"" << name << "\"";
    return false;
  }
  float l = e->left, t = e->top, w = e->width, h = e->height;
  if (e->ihasparent) {
    const ielement* win = e->parent >= 0 && (size_t)e->parent < ui.size() ? ui[e->parent].get() : nullptr;
    if (!win || !win->visible || !e->visible) {
      ADD_FAILURE() << "click_el: \"" << name << "\" is not on screen (" << (e->visible ? "" : "hidden, ") << "its window \""
                    << (win ? win->iname : "?") << "\" is " << (win && win->visible ? "shown" : "hidden")
                    << "; shown windows: " << shown_windows() << ")";
      return false;
    }
    l += win->left;
    t += win->top;
  } else if (!e->visible) {
    ADD_FAILURE() << "click_el: window \"" << name << "\" is hidden (shown windows: " << shown_windows() << ")";
    return false;
  }
  // A check box is placed by the top centre of its box and caption.
  if (dynamic_cast<icheck*>(e)) l -= w / 2;
  click_at(l + w / 2, t + std::max(h, 2.0f) / 2);
  return true;
}

namespace {

// What a click on a scene object does depends on its state: some react inside their picture's
// rectangle, walkways only on its opaque pixels, hidden-object entrances and ghosts in fixed boxes.
struct hitzone {
  float l = 0, t = 0, w = 0, h = 0;
  bool alpha = false;     // only opaque pixels of the picture count
  std::string picture;    // whose pixels
};

// The scene's hit zone of an object; false when a click on it does nothing.
bool object_zone(const titem& it, hitzone& z, std::string& why) {
  const std::string& s = it.state;
  if (s == state_hobject) {
    z = {it.x - 50, it.y - 50, 100, 100, false, ""};
    return true;
  }
  if (s == state_ghost) {
    z = {it.x - 60, it.y - 75, 120, 150, false, ""};
    return true;
  }
  if (s != state_item && s != state_static && s != state_zoomin && s != state_puzzle && s != state_area) {
    why = "its state \"" + s + "\" takes no clicks";
    return false;
  }
  const zglTTexture* tex = images.find(it.name);
  if (!tex) {
    why = "it has no picture \"" + it.name + "\" for its hit rectangle";
    return false;
  }
  z = {it.x - tex->width / 2.0f, it.y - tex->height / 2.0f, (float)tex->width, (float)tex->height, true, it.name};
  return true;
}

// Alpha of the catalogue's pictures, read back once per verb.
struct alphas {
  struct picture {
    int w = 0, h = 0;
    std::vector<uint8_t> a;  // top row first
  };
  std::map<std::string, picture> cache;

  // Alpha at a point relative to the picture's top-left, rounded as the game's getalpha rounds.
  int at(const std::string& name, float x, float y) {
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, load(name)).first;
    const picture& p = it->second;
    int px = (int)std::nearbyint(x), py = (int)std::nearbyint(y);
    if (px < 0 || py < 0 || px >= p.w || py >= p.h) return 0;
    return p.a[(size_t)py * p.w + px];
  }

  static picture load(const std::string& name) {
    picture p;
    zglTTexture* tex = images.find(name);
    if (!tex) return p;
    int bpp = 0;
    uint8_t* data = tex_getdata(tex, bpp);
    if (!data) return p;
    const int stride = (int)std::nearbyint(tex->width / tex->u);
    p.w = tex->width;
    p.h = tex->height;
    p.a.assign((size_t)p.w * p.h, 255);
    if (bpp == 4)
      for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) p.a[(size_t)y * p.w + x] = data[((size_t)(p.h - 1 - y) * stride + x) * 4 + 3];
    delete[] data;
    return p;
  }
};

// The point is inside the zone (strictly, with a margin for the letterbox's rounding), and on an
// opaque pixel with opaque neighbours where the zone counts pixels.
bool inside(const hitzone& z, float x, float y, float margin, alphas& a) {
  if (!(x > z.l + margin && x < z.l + z.w - margin && y > z.t + margin && y < z.t + z.h - margin)) return false;
  if (!z.alpha) return true;
  for (int dy = -1; dy <= 1; dy++)
    for (int dx = -1; dx <= 1; dx++)
      if (a.at(z.picture, x - z.l + dx, y - z.t + dy) == 0) return false;
  return true;
}

// The zone could take a click at the point (a margin wider than the zone's own, to stay clear).
bool touches(const hitzone& z, float x, float y, bool carrying, alphas& a) {
  if (carrying) {
    // A carried item tests its 45x45 box around the mouse against the rectangle.
    const float b = 22.5f + 2;
    return x + b > z.l && x - b < z.l + z.w && y + b > z.t && y - b < z.t + z.h;
  }
  if (!(x > z.l - 2 && x < z.l + z.w + 2 && y > z.t - 2 && y < z.t + z.h + 2)) return false;
  if (!z.alpha) return true;
  for (int dy = -2; dy <= 2; dy++)
    for (int dx = -2; dx <= 2; dx++)
      if (a.at(z.picture, x - z.l + dx, y - z.t + dy) > 0) return true;
  return false;
}

std::string location_objects() {
  std::string out;
  for (int i = 0; i < lev.count; i++) out += (i ? ", " : "") + lev.items[i].name + " (" + lev.items[i].state + ")";
  return out.empty() ? "none" : out;
}

// The point to click on object name; carrying: an inventory entry is being carried.
bool find_point(const std::string& verb, const std::string& name, bool carrying, float& px, float& py) {
  const int i = lev.is_item(name);
  if (i < 0) {
    ADD_FAILURE() << verb << ": no object \"" << name << "\" in location \"" << lev.name << "\" (objects: " << location_objects() << ")";
    return false;
  }
  hitzone z;
  std::string why;
  if (!object_zone(lev.items[i], z, why)) {
    ADD_FAILURE() << verb << ": object \"" << name << "\" in \"" << lev.name << "\" cannot be clicked: " << why;
    return false;
  }
  // Every other object that reacts to a click, and whether it comes before this one.
  std::vector<std::pair<hitzone, bool>> others;
  for (int j = 0; j < lev.count; j++) {
    hitzone o;
    std::string ignored;
    if (j != i && object_zone(lev.items[j], o, ignored)) others.push_back({o, j < i});
  }
  alphas a;
  // Candidates on a grid over the zone inside the playfield, best first: clear of every other
  // object, then clear of the earlier ones; nearest the zone's middle within a tier.
  const float top = std::max(z.t, 0.0f), bottom = std::min(z.t + z.h, 518.0f);
  const float left = std::max(z.l, 0.0f), right = std::min(z.l + z.w, 800.0f);
  const float step = std::max(1.0f, std::floor(std::max(right - left, bottom - top) / 120));  // whole pixels
  const float cx = z.l + z.w / 2, cy = z.t + z.h / 2;
  int best_tier = 3;
  float best_d = 0;
  bool opaque = false;
  for (float y = std::floor(top); y <= bottom; y += step)
    for (float x = std::floor(left); x <= right; x += step) {
      if (!inside(z, x, y, 2, a)) continue;
      opaque = true;
      int tier = 0;
      for (const auto& o : others)
        if (touches(o.first, x, y, carrying, a)) tier = std::max(tier, o.second ? 2 : 1);
      if (tier == 2) continue;
      const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (tier < best_tier || (tier == best_tier && d < best_d)) {
        best_tier = tier;
        best_d = d;
        px = x;
        py = y;
      }
    }
  if (best_tier < 2) return true;
  if (!opaque)
    ADD_FAILURE() << verb << ": object \"" << name << "\" in \"" << lev.name << "\" has no " << (z.alpha ? "opaque pixel" : "point")
                  << " inside the playfield (zone " << z.l << "," << z.t << " " << z.w << "x" << z.h << ")";
  else
    ADD_FAILURE() << verb << ": every point of object \"" << name << "\" in \"" << lev.name
                  << "\" lies under an earlier object that takes the click (objects: " << location_objects() << ")";
  return false;
}

std::string inventory_names() {
  std::string out;
  for (int i = 0; i < lev.icount; i++) out += (i ? ", " : "") + lev.inv[i].name + " (" + lev.inv[i].state + ")";
  return out.empty() ? "nothing" : out;
}

// Picks up an inventory entry: it must rest in its slot; the strip scrolls until the slot shows.
bool pick_item(const std::string& verb, const std::string& item) {
  const int i = lev.is_inv_item(item);
  if (i < 0) {
    ADD_FAILURE() << verb << ": no \"" << item << "\" in the inventory (it holds " << inventory_names() << ")";
    return false;
  }
  if (!tick_until([&] { return lev.inv[i].state == state_normal; }, 500)) {
    ADD_FAILURE() << verb << ": inventory entry \"" << item << "\" is still \"" << lev.inv[i].state << "\" after 500 ticks";
    return false;
  }
  const float arrow_y = inv_top + inv_slot / 2;
  for (int tries = 0; tries <= imax && (i < lev.ipos || i >= lev.ipos + inv_slots); tries++) {
    const bool left = i < lev.ipos;
    click_at(left ? inv_left - inv_arrow / 2 : inv_left + inv_slots * inv_slot + inv_arrow / 2, arrow_y);
    tick();
  }
  if (i < lev.ipos || i >= lev.ipos + inv_slots) {
    ADD_FAILURE() << verb << ": the inventory strip does not scroll to entry " << i << " \"" << item << "\" (first shown: " << lev.ipos << ")";
    return false;
  }
  click_at(inv_left + inv_slot / 2 + inv_slot * (float)(i - lev.ipos), arrow_y);
  tick();
  if (lev.inv_sel() != i) {
    ADD_FAILURE() << verb << ": clicking its slot did not pick up \"" << item << "\" (inventory: " << inventory_names() << ")";
    return false;
  }
  return true;
}

}  // namespace

bool object_point(const std::string& name, float& x, float& y) { return find_point("object_point", name, false, x, y); }

bool click_object(const std::string& name) {
  float x, y;
  if (!find_point("click_object", name, false, x, y)) return false;
  click_at(x, y);
  tick();
  return true;
}

bool drag_item(const std::string& item, const std::string& target) {
  if (!pick_item("drag_item", item)) return false;
  float x, y;
  if (!find_point("drag_item", target, true, x, y)) return false;
  click_at(x, y);
  tick();
  return true;
}

bool drag_item_at(const std::string& item, float x, float y) {
  if (!pick_item("drag_item_at", item)) return false;
  click_at(x, y);
  tick();
  return true;
}

bool skip_splash() {
  tick();
  for (int i = 0; i < 3 && shown("wnd_splash"); i++) {
    click_at(400, 300);
    tick();
  }
  tick();
  if (shown("wnd_menu") && !shown("wnd_splash")) return true;
  ADD_FAILURE() << "skip_splash: the main menu did not show (shown windows: " << shown_windows() << ")";
  return false;
}

bool start_location(const std::string& name) {
  if (opt_player.empty() && profile_create("Tester") != profile_created) {
    ADD_FAILURE() << "start_location: no profile could be created";
    return false;
  }
  lev_current = name;
  if (!skip_splash() || !click_el("btn_1")) return false;
  tick();
  if (shown("wnd_game") && lev.name == name) return true;
  ADD_FAILURE() << "start_location: Play did not open \"" << name << "\" (location: \"" << lev.name
                << "\", shown windows: " << shown_windows() << ")";
  return false;
}

bool add_picture(const std::string& name, int w, int h, const std::vector<uint32_t>& pixels) {
  static const std::string dir = tempdir("pictures");
  if (!pngwrite::write(dir + name + ".png", w, h, pixels)) return false;
  images.add(dir, name + ".png");
  return images.find(name) != nullptr;
}

bool add_picture(const std::string& name, int w, int h, uint32_t argb) {
  return add_picture(name, w, h, std::vector<uint32_t>((size_t)w * h, argb));
}

// Draws the batch into the back buffer and reads it (rows bottom-up, RGBA).
static std::vector<uint8_t> grab() {
  std::vector<uint8_t> px((size_t)wnd_width * wnd_height * 4, 0);
  if (!rd_beginframe()) return px;
  scr_set2d();
  scr_clear();
  draw();
  batch2d_flush();
  rd_readpixels(0, 0, wnd_width, wnd_height, px.data());
  rd_endframe();
  return px;
}

void frame(const std::string& png) {
  std::vector<uint8_t> px = grab();
  if (png.empty()) return;
  std::vector<uint32_t> top((size_t)wnd_width * wnd_height);
  for (int y = 0; y < wnd_height; y++)
    for (int x = 0; x < wnd_width; x++) {
      const uint8_t* p = &px[((size_t)(wnd_height - 1 - y) * wnd_width + x) * 4];
      top[(size_t)y * wnd_width + x] = 0xFF000000u | (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
    }
  pngwrite::write(png, wnd_width, wnd_height, top);
}

uint32_t pixel(int x, int y) {
  std::vector<uint8_t> px = grab();
  const uint8_t* p = &px[((size_t)(wnd_height - 1 - y) * wnd_width + x) * 4];
  return (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
}

ielement* el(const std::string& n) {
  for (int i = (int)ui.size() - 1; i >= 0; i--)
    if (ui[i]->iname == n) return ui[i].get();
  return nullptr;
}

bool shown(const std::string& n) {
  ielement* e = el(n);
  return e && e->visible;
}

std::string readfile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

void writefile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
}

std::string listtree(const std::string& dir) {
  std::vector<std::string> all;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    all.push_back(fs::relative(it->path(), dir).string() + (it->is_directory() ? "/" : ""));
  std::sort(all.begin(), all.end());
  std::string out;
  for (const std::string& s : all) out += s + "\n";
  return out;
}

}  // namespace harness
