// scene: what the adventure screen costs. Runs the real game in-process on the offscreen video
// driver, with a temporary user folder holding one profile and the front yard and the backyard of
// the manor as level files written here over the built pictures, and prints:
//   busy tick        one logic tick of the front yard filled to 129 objects: glinting close-up
//                    spots, hidden-object entrances breathing stars, two ghosts waving with their
//                    trails, drawn objects, walkways, the mouse over an object, a full inventory
//                    strip (mean of 3000 ticks, and the slowest)
//   location switch  the tick of a click on a walkway: the scene kept for the cross-fade, the yard
//                    saved, the other location loaded with its picture set (best / median of 20,
//                    each finished on the device before the clock stops)
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"
#include "game/framework/gui.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "game/shell/game.h"
#include "game/shell/menus.h"

namespace fs = std::filesystem;

static double ms(clockid_t clock) {
  timespec ts;
  clock_gettime(clock, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}
static double now_ms() { return ms(CLOCK_MONOTONIC); }
// CPU time of the whole process (the device's worker threads included): what a figure costs when
// other programs share the machine's cores.
static double cpu_ms() { return ms(CLOCK_PROCESS_CPUTIME_ID); }

struct obj {
  const char* name;
  int x, y;
  const char* state;
};

// The front yard as the story starts it, a walkway to the backyard and one to the lobby, the ghost.
static const obj house[] = {
    {"q_tree", 85, 200, "static"},      {"q_postbox", 690, 400, "inactive"}, {"q_pbox", 690, 392, "zoomin"},
    {"q_firewood2", 345, 458, "static"}, {"q_trap1", 368, 444, "inactive"},  {"q_door", 526, 373, "zoomin"},
    {"q_head", 526, 235, "zoomin"},     {"q_frame", 445, 462, "zoomin"},     {"q_brick", 250, 290, "hobject"},
    {"q_pliers", 219, 443, "hobject"},  {"q_backyard", 45, 455, "area"},     {"q_lobby", 526, 373, "area"},
    {"q_victor1", 400, 350, "ghost"},   {"q_victor2", 600, 250, "ghost"},
};
static const obj backyard[] = {
    {"q_straw", 160, 420, "static"},   {"q_circles", 330, 445, "puzzle"}, {"q_mech", 410, 300, "static"},
    {"q_generator", 620, 420, "static"}, {"q_lever", 505, 320, "zoomin"}, {"q_scissors", 200, 200, "zoomin"},
    {"q_ladder", 745, 250, "item"},    {"q_oiler", 690, 340, "item"},     {"q_broom", 560, 190, "hobject"},
    {"q_house", 755, 440, "area"},
};

static void write_level(const std::string& path, std::vector<obj> objs) {
  std::ofstream f(path, std::ios::binary);
  f << objs.size() << "\r\n";
  for (const obj& o : objs) f << o.name << "\r\n" << o.x << "\r\n" << o.y << "\r\n" << o.state << "\r\n";
}

// The yard filled up to 129 objects: more glinting spots, star-breathing entrances and pictures.
static std::vector<obj> busy_house() {
  std::vector<obj> v(std::begin(house), std::end(house));
  static const char* const spots[] = {"q_pbox", "q_head", "q_frame", "q_window", "q_trap2", "q_firewood"};
  for (int i = 0; v.size() < 129; i++) {
    const int x = 60 + (i * 97) % 680, y = 60 + (i * 53) % 380;
    const char* state = i % 3 == 0 ? "zoomin" : i % 3 == 1 ? "hobject" : "inactive";
    v.push_back({spots[i % 6], x, y, state});
  }
  return v;
}

static double busy_tick = 0, worst_tick = 0;
static std::vector<double> switches, sets, switches_cpu, sets_cpu;

// A click at a logical point, seen by the next tick.
static void click(int x, int y) {
  plat_pointer_inject(true, x, y, 1);
  app_on_button(0, true, false);
  plat_pointer_inject(true, x, y, 0);
  app_on_button(0, false, false);
}

// An opaque pixel of a walkway's picture above the panel.
static bool walkway_point(const char* name, int& px, int& py) {
  const int i = lev.is_item(name);
  zglTTexture* t = i >= 0 ? images.find(name) : nullptr;
  if (!t) return false;
  const int l = (int)lev.items[i].x - t->width / 2, top = (int)lev.items[i].y - t->height / 2;
  for (int y = t->height / 2; y < t->height; y++)
    for (int x = 2; x < t->width - 2; x++)
      if (top + y < 515 && getalpha(name, (float)x, (float)y) > 0 && getalpha(name, x + 1.0f, y + 1.0f) > 0) {
        px = l + x;
        py = top + y;
        return true;
      }
  return false;
}

static void bench_loop() {
  uint8_t px[4];
  ui_show("wnd_splash", false);
  iplay();
  for (const char* item : {"glue", "knob", "fly", "meat", "pipe", "salt", "mint", "egg", "brick", "pliers"})
    lev.add_inv(item, 190, 565, "normal");
  plat_pointer_inject(true, 345, 458, 0);  // over the woodpile
  for (int i = 0; i < 300; i++) proc();    // the fade from black, the ghosts appearing
  const int ticks = 3000;
  double t0 = now_ms();
  for (int i = 0; i < ticks; i++) {
    const double t = now_ms();
    proc();
    worst_tick = std::max(worst_tick, now_ms() - t);
  }
  busy_tick = (now_ms() - t0) / ticks;

  for (int n = 0; n < 20 && app_work; n++) {
    const char* way = lev.name == "house" ? "q_backyard" : "q_house";
    int x, y;
    if (!walkway_point(way, x, y)) break;
    click(x, y);
    const double t = now_ms(), c = cpu_ms();
    proc();
    rd_readpixels(0, 0, 1, 1, px);  // the picture kept for the cross-fade is drawn by now
    switches.push_back(now_ms() - t);
    switches_cpu.push_back(cpu_ms() - c);
    for (int i = 0; i < 80; i++) proc();  // the cross-fade
  }
  for (int n = 0; n < 10; n++) {
    const double t = now_ms(), c = cpu_ms();
    images.init_tmp("data/images/levels/house/");
    sets.push_back(now_ms() - t);
    sets_cpu.push_back(cpu_ms() - c);
  }
  zgl_exit();
}

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  log_quiet(true);
  char tmpl[] = "/tmp/ghostlight-bench-scene.XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  const std::string root = std::string(tmpl) + "/", user = root + "user/", data = root + "data/";
  const std::string built = BENCH_DATA_DIR;
  fs::create_directories(data + "levels");
  fs::create_directories(data + "scenes");
  for (const char* part : {"images", "fonts", "audio", "text", "rules.cfg"})
    fs::create_symlink(built + "/" + part, data + part);
  write_level(data + "levels/house.cfg", busy_house());
  write_level(data + "levels/backyard.cfg", {std::begin(backyard), std::end(backyard)});
  setenv("XDG_DATA_HOME", user.c_str(), 1);
  const std::string app = user + "Orvanta/Ghostlight Isle/";
  for (const char* kind : {"levels", "scenes"}) {
    fs::create_directories(app + "Bench/" + kind);
    for (const auto& f : fs::directory_iterator(data + kind))
      fs::copy_file(f.path(), app + "Bench/" + kind + "/" + f.path().filename().string());
  }
  std::ofstream(app + "data.ini") << "[players]\nopt_plist = Bench\nopt_player = Bench\n[Bench]\nopt_fullscreen = FALSE\n"
                                     "opt_tut = TRUE\nlev_current = house\n";
  game_setdatadir(root);
  if (!game_setup()) return 1;
  scr_setoptions(800, 600, 0, false, false);
  zgl_reg(CB_APP_LOOP, (void*)bench_loop);
  zgl_init(0, 0);
  fs::remove_all(root);
  if (switches.empty()) {
    std::fprintf(stderr, "scene: no location switch happened\n");
    return 1;
  }
  std::printf("scene (best / median; wall clock, then CPU time of the process):\n");
  std::printf("  %-24s %8.3f ms mean (slowest %.3f ms)\n", "busy tick (129 objects)", busy_tick, worst_tick);
  auto row = [](const char* label, std::vector<double>& wall, std::vector<double>& cpu) {
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("  %-24s %8.3f / %8.3f ms wall, %8.3f / %8.3f ms CPU\n", label, wall.front(), wall[wall.size() / 2],
                cpu.front(), cpu[cpu.size() / 2]);
  };
  row("location switch", switches, switches_cpu);
  row("  of it: picture set", sets, sets_cpu);
  return 0;
}
