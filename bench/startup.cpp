// startup: how fast the game comes up and how much one menu tick costs. The program starts itself
// again as a child (so the clock runs from the exec of a fresh process), which runs the real game
// in-process on the offscreen video driver with a temporary user folder holding one profile, and
// reports when things happen; the parent prints, over three runs (best and median):
//   first splash frame     process start -> the first frame showing the splash is presented
//   everything loaded      process start -> the load callback has filled every catalogue
//   menu after two clicks  process start -> the main menu's first frame (the splash skipped)
//   menu tick              one logic tick of the animated main menu (mean of 2000)
//   menu frame             drawing one menu frame until it is rendered (mean of 200)
//   peak RSS               of the child
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"
#include "game/framework/gui.h"
#include "game/shell/game.h"

extern char** environ;
namespace fs = std::filesystem;

static double now_ms() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// ---- child: the game ----

static double t_loaded = 0;
static FILE* report = nullptr;

static bool visible(const char* name) { return ui_shown(name); }

static void load_and_mark() {
  init();
  t_loaded = now_ms();
}

static void pass_until(bool (*cond)()) {
  for (int i = 0; i < 100000 && app_work && !cond(); i++) app_looppass();
}

static void bench_loop() {
  std::fprintf(report, "loaded %.3f\n", t_loaded);
  pass_until([] { return sptime >= 1; });  // the pass that ran the first tick drew its frame
  std::fprintf(report, "splash %.3f\n", now_ms());
  plat_pointer_inject(true, 400, 300, 0);
  app_on_button(0, true, false);
  app_on_button(0, false, false);
  pass_until([] { return sptime >= 300; });
  app_on_button(0, true, false);
  app_on_button(0, false, false);
  pass_until([] { return visible("wnd_menu"); });
  app_looppass();  // the menu's first frame
  std::fprintf(report, "menu %.3f\n", now_ms());

  const int ticks = 2000, frames = 200;
  double t0 = now_ms();
  for (int i = 0; i < ticks; i++) proc();
  std::fprintf(report, "tick %.6f\n", (now_ms() - t0) / ticks);
  t0 = now_ms();
  // Reading one pixel back waits until the frame is rendered: the offscreen driver's present does
  // not, so without it the figure would count only the queuing (and the queue would grow).
  uint8_t px[4];
  for (int i = 0; i < frames; i++) {
    app_draw();
    rd_readpixels(0, 0, 1, 1, px);
  }
  std::fprintf(report, "frame %.6f\n", (now_ms() - t0) / frames);
  rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  std::fprintf(report, "rss %ld\n", ru.ru_maxrss);
  zgl_exit();
}

static int child() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  report = stdout;
  log_quiet(true);
  char tmpl[] = "/tmp/ghostlight-bench.XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  std::string user = std::string(tmpl) + "/";
  setenv("XDG_DATA_HOME", user.c_str(), 1);
  // One profile with its folders and copies, so that the menu runs without the profile window.
  std::string app = user + "Orvanta/Ghostlight Isle/";
  for (const char* kind : {"levels", "scenes"}) {
    fs::create_directories(app + "Bench/" + kind);
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(std::string(BENCH_DATA_DIR) + "/" + kind, ec))
      fs::copy_file(f.path(), app + "Bench/" + kind + "/" + f.path().filename().string(), ec);
  }
  std::ofstream(app + "data.ini") << "[players]\nopt_plist = Bench\nopt_player = Bench\n[Bench]\nopt_fullscreen = FALSE\n";
  game_setdatadir(fs::path(BENCH_DATA_DIR).parent_path().string());
  if (!game_setup()) return 1;
  scr_setoptions(800, 600, 0, false, false);
  zgl_reg(CB_LOAD, (void*)load_and_mark);
  zgl_reg(CB_APP_LOOP, (void*)bench_loop);
  zgl_init(0, 0);
  fs::remove_all(user);
  return 0;
}

// ---- parent: runs and figures ----

static std::map<std::string, double> run_child(const char* self) {
  std::map<std::string, double> r;
  int fds[2];
  if (pipe(fds) != 0) return r;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  char arg0[] = "startup", arg1[] = "--child";
  char* argv[] = {arg0, arg1, nullptr};
  double t0 = now_ms();
  pid_t pid;
  if (posix_spawn(&pid, self, &fa, nullptr, argv, environ) != 0) return r;
  close(fds[1]);
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, (size_t)n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&fa);
  char key[32];
  double v;
  for (size_t p = 0; p < out.size();) {
    size_t e = out.find('\n', p);
    if (e == std::string::npos) e = out.size();
    if (std::sscanf(out.substr(p, e - p).c_str(), "%31s %lf", key, &v) == 2) {
      std::string k = key;
      r[k] = (k == "loaded" || k == "splash" || k == "menu") ? v - t0 : v;
    }
    p = e + 1;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) r.clear();
  return r;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return child();
  const int runs = 3;
  std::vector<std::map<std::string, double>> all;
  for (int i = 0; i < runs; i++) {
    auto r = run_child("/proc/self/exe");
    if (r.size() < 6) {
      std::fprintf(stderr, "startup: run %d failed\n", i + 1);
      return 1;
    }
    all.push_back(r);
  }
  struct row {
    const char* key;
    const char* label;
    const char* unit;
    double scale;
  } rows[] = {{"splash", "first splash frame", "ms", 1},  {"loaded", "everything loaded", "ms", 1},
              {"menu", "menu after two clicks", "ms", 1}, {"tick", "menu tick", "ms", 1},
              {"frame", "menu frame", "ms", 1},           {"rss", "peak RSS", "MB", 1.0 / 1024}};
  std::printf("startup over %d runs (best / median):\n", runs);
  for (const row& w : rows) {
    std::vector<double> v;
    for (auto& r : all) v.push_back(r[w.key] * w.scale);
    std::sort(v.begin(), v.end());
    std::printf("  %-22s %9.3f / %9.3f %s\n", w.label, v.front(), v[v.size() / 2], w.unit);
  }
  return 0;
}
