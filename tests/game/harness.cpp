// The in-process game harness. See harness.h.
#include "harness.h"

#include <gtest/gtest.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "engine/media/draw2d.h"
#include "engine/platform/platform.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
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
    std::string fixtures = std::string(TEST_SOURCE_DIR) + "/game/fixtures/";
    fs::copy(fixtures + "levels", r + "data/levels", fs::copy_options::recursive);
    fs::copy(fixtures + "scenes", r + "data/scenes", fs::copy_options::recursive);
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

// Puts every global of the game back to its start value.
static void reset() {
  ui_clear();
  ui_popup = -1;
  ui_mover = false;
  ui_except.clear();
  ini_free();
  fl_clear(opt_plist);
  opt_player.clear();
  profile_default();
  lev.count = lev.icount = lev.hcount = 0;
  lev.name.clear();
  lev.prev.clear();
  lev.debug = false;
  lev.talpha = 0;
  lev.ps_post.count = lev.ps_ho.count = lev.ps_puz.count = lev.ps_scr.count = 0;
  lev.mes_show = false;
  lev.task_pos = 0;
  lev.task_press = lev.task_show = false;
  ps_top.count = 0;
  suc = false;
  salpha = 0;
  sptime = spa1 = spa2 = 0;
  amp = amp2 = 0;
  cstate = normal;
  catch_click = shitmouse = false;
  ctrl_block = false;
  tar = nullptr;
  sfx.count = 0;
  bgm.count = 0;
  env.count = 0;
  mouse_reset();
  key_reset();
  key_endreadtext();
  keystext.clear();
  tm = fx = 0;  // the menu's animation
  gta = 0;
  tutp = 1;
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
  bool ok = game_setup();
  if (ok) {
    if (o.windowed) scr_setoptions(800, 600, 0, false, false);
    body = fn;
    zgl_reg(CB_APP_LOOP, (void*)loop);
    zgl_init(0, 0);
    zgl_reg(CB_APP_LOOP, nullptr);
    body = nullptr;
  }
  log_quiet(false);
  reset();
  fs::current_path(startdir);
  return ok;
}

void tick(int n) {
  for (int i = 0; i < n && app_work; i++) {
    plat_clock_advance(10);
    proc();
  }
}

bool tick_until(const std::function<bool()>& cond, int max) {
  for (int i = 0; i < max; i++) {
    if (cond()) return true;
    tick();
  }
  return cond();
}

void move(int x, int y) {
  plat_pointer_inject(true, x, y, 0);
  mouse_clearstate();  // asks for a new pointer sample
}

void click(int x, int y, int button) {
  plat_pointer_inject(true, x, y, 1u << button);
  app_on_button(button, true, false);
  plat_pointer_inject(true, x, y, 0);
  app_on_button(button, false, false);
}

void type(const std::string& text) {
  for (unsigned char c : text) app_on_char(c);
}

void key(uint8_t code) {
  app_on_key(code, true, false);
  app_on_key(code, false, false);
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
  int i = ui_find(n);
  return i < (int)ui.size() && ui[i]->iname == n ? ui[i].get() : nullptr;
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
