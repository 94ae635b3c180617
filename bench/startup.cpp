// startup: how fast the game comes up and what a tick and a frame cost, against this machine's own
// floor measured in the same run (absolute times differ several-fold between machines). The
// program starts itself again as a child (so the clock runs from the exec of a fresh process):
// one child runs the real game in-process on the offscreen video driver with a temporary user
// folder holding one profile, another only the floor, with plain SDL2 and OpenGL and none of the
// engine. Each reports when things happen; the parent prints, over five runs (best / median, ratios
// of the medians):
//   bare window              process start -> an SDL2 window with a GL context presents its first frame
//   one-quad frame           a frame drawing one blended, textured 800x600 quad, until rendered (mean of 200)
//   first splash frame       process start -> the first frame showing the splash is presented
//   menu after two clicks    process start -> the main menu's first frame (the splash skipped)
//   location switch, busiest location tick and frame: "n/a" while the game ships no location
//   menu frame               drawing one menu frame until it is rendered (mean of 200)
//   menu frame at 1920x1080  the same in a 1920x1080 window (the picture letterboxed and scaled);
//                            the offscreen driver's desktop is 1024x768, so this one and the 800x600
//                            frame it is compared with run on a private X server (Xvfb)
//   peak RSS                 of the game's child
//   everything loaded        process start -> the load callback has filled every catalogue
//   menu tick                one logic tick of the animated main menu (mean of 2000)
// The floor draws with plain SDL2 and OpenGL on purpose: it is what the machine needs, not what
// our engine does.
#include <GL/gl.h>
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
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
// A child on the private X server measures only the menu frame, in a window of this size.
static int x11_width = 0, x11_height = 0;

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
  uint8_t px[4];
  if (x11_width) {
    int dw = 0, dh = 0;
    plat_window_drawablesize(dw, dh);
    if (dw == x11_width && dh == x11_height) {
      const int few = 50;  // a full-HD frame is slow: fewer of them
      for (int i = 0; i < 5; i++) app_draw();
      double t0 = now_ms();
      for (int i = 0; i < few; i++) {
        app_draw();
        rd_readpixels(0, 0, 1, 1, px);
      }
      std::fprintf(report, "x11frame %.6f\n", (now_ms() - t0) / few);
    } else {
      std::fprintf(stderr, "startup: the window is %dx%d, not %dx%d\n", dw, dh, x11_width, x11_height);
    }
    zgl_exit();
    return;
  }
  double t0 = now_ms();
  for (int i = 0; i < ticks; i++) proc();
  std::fprintf(report, "tick %.6f\n", (now_ms() - t0) / ticks);
  t0 = now_ms();
  // Reading one pixel back waits until the frame is rendered: the offscreen driver's present does
  // not, so without it the figure would count only the queuing (and the queue would grow).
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
  setenv("SDL_VIDEODRIVER", x11_width ? "x11" : "offscreen", x11_width ? 1 : 0);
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
  if (x11_width) scr_setoptions((uint16_t)x11_width, (uint16_t)x11_height, 0, false, false);
  else scr_setoptions(800, 600, 0, false, false);
  zgl_reg(CB_LOAD, (void*)load_and_mark);
  zgl_reg(CB_APP_LOOP, (void*)bench_loop);
  zgl_init(0, 0);
  fs::remove_all(user);
  return 0;
}

// ---- child: the floor ----

// A bare SDL2 window with a GL context as the game asks for one (2.1, double-buffered, 16-bit
// depth), cleared and presented once; then frames of one blended, bilinear, textured 800x600 quad
// from a 1024x1024 texture, as the game's full-screen pictures are drawn.
static int floor_child() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, SDL_WINDOW_OPENGL);
  if (!window) return 1;
  SDL_GLContext gl = SDL_GL_CreateContext(window);
  if (!gl) return 1;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glFlush();
  SDL_GL_SwapWindow(window);
  std::printf("window %.3f\n", now_ms());

  std::vector<uint8_t> pixels(1024 * 1024 * 4);
  for (size_t i = 0; i < pixels.size(); i++) pixels[i] = (uint8_t)(i * 7 + i / 4096);
  GLuint tex;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1024, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glViewport(0, 0, 800, 600);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 800, 600, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const float u = 800 / 1024.f, v = 600 / 1024.f;
  uint8_t px[4];
  auto frame = [&] {
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, v), glVertex2f(0, 0);
    glTexCoord2f(u, v), glVertex2f(800, 0);
    glTexCoord2f(u, 0), glVertex2f(800, 600);
    glTexCoord2f(0, 0), glVertex2f(0, 600);
    glEnd();
    glFlush();
    SDL_GL_SwapWindow(window);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
  };
  const int frames = 200;
  for (int i = 0; i < 5; i++) frame();
  double t0 = now_ms();
  for (int i = 0; i < frames; i++) frame();
  std::printf("quad %.6f\n", (now_ms() - t0) / frames);
  glDeleteTextures(1, &tex);
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// ---- parent: runs and figures ----

static std::map<std::string, double> run_child(const char* self, const char* mode, const char* size = nullptr) {
  std::map<std::string, double> r;
  int fds[2];
  if (pipe(fds) != 0) return r;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  char arg0[] = "startup";
  char* argv[] = {arg0, const_cast<char*>(mode), const_cast<char*>(size), nullptr};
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
      r[k] = (k == "loaded" || k == "splash" || k == "menu" || k == "window") ? v - t0 : v;
    }
    p = e + 1;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) r.clear();
  return r;
}

// Starts a private X server with a 1920x1200 screen (so that a 1920x1080 window fits without
// turning into full screen, which would need a window manager) and sets DISPLAY; its pid, or -1
// when there is no Xvfb.
static pid_t start_xserver() {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 3);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  char a0[] = "Xvfb", a1[] = "-displayfd", a2[] = "3", a3[] = "-screen", a4[] = "0", a5[] = "1920x1200x24",
       a6[] = "-nolisten", a7[] = "tcp";
  char* args[] = {a0, a1, a2, a3, a4, a5, a6, a7, nullptr};
  pid_t pid;
  int spawned = posix_spawnp(&pid, "Xvfb", &fa, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&fa);
  close(fds[1]);
  std::string number;
  char c;
  while (spawned == 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (spawned != 0) return -1;
  if (number.empty()) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return -1;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return pid;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return child();
  if (argc > 2 && std::strcmp(argv[1], "--x11") == 0) {
    x11_width = std::strcmp(argv[2], "1080") == 0 ? 1920 : 800;
    x11_height = x11_width == 1920 ? 1080 : 600;
    return child();
  }
  if (argc > 1 && std::strcmp(argv[1], "--floor") == 0) return floor_child();
  const int runs = 5;
  std::map<std::string, std::vector<double>> v;  // every figure of every run
  pid_t xserver = start_xserver();
  if (xserver < 0) std::fprintf(stderr, "startup: no Xvfb: the full-HD frame is not measured\n");
  for (int i = 0; i < runs; i++) {
    // Floor and game take turns, so that both see the same machine.
    auto floor = run_child("/proc/self/exe", "--floor");
    auto game = run_child("/proc/self/exe", "--child");
    if (floor.size() < 2 || game.size() < 6) {
      std::fprintf(stderr, "startup: run %d failed\n", i + 1);
      if (xserver > 0) kill(xserver, SIGTERM);
      return 1;
    }
    // Both sizes on the X server, so that the ratio compares like with like.
    std::map<std::string, double> hd;
    if (xserver > 0) {
      auto small = run_child("/proc/self/exe", "--x11", "800"), large = run_child("/proc/self/exe", "--x11", "1080");
      if (small.count("x11frame") && large.count("x11frame")) {
        hd["frame800x11"] = small["x11frame"];
        hd["frame1080"] = large["x11frame"];
      }
    }
    for (auto* r : {&floor, &game, &hd})
      for (auto& [k, x] : *r) v[k].push_back(k == "rss" ? x / 1024 : x);
  }
  if (xserver > 0) {
    kill(xserver, SIGTERM);
    waitpid(xserver, nullptr, 0);
  }
  for (auto& [k, x] : v) std::sort(x.begin(), x.end());
  auto median = [&](const char* k) { return v[k][v[k].size() / 2]; };
  // One line per figure: best / median, and the ratio of its median to its floor's.
  auto line = [&](const char* label, const char* key, const char* unit, const char* floor, const char* floorname) {
    if (!v.count(key)) {
      std::printf("  %-24s %9s\n", label, "n/a");
      return;
    }
    std::printf("  %-24s %9.3f / %9.3f %s", label, v[key].front(), median(key), unit);
    if (floor) std::printf("   (ratio to %s: %.2f)", floorname, median(key) / median(floor));
    std::printf("\n");
  };
  std::printf("startup over %d runs (best / median):\n", runs);
  line("bare window", "window", "ms", nullptr, nullptr);
  line("one-quad frame", "quad", "ms", nullptr, nullptr);
  line("first splash frame", "splash", "ms", "window", "bare window");
  line("menu after two clicks", "menu", "ms", "window", "bare window");
  line("location switch", "switch", "ms", nullptr, nullptr);
  line("busiest location tick", "loctick", "ms", nullptr, nullptr);
  line("menu frame", "frame", "ms", "quad", "one-quad frame");
  line("busiest location frame", "locframe", "ms", "quad", "one-quad frame");
  line("menu frame at 1920x1080", "frame1080", "ms", "frame800x11", "menu frame");
  line("peak RSS", "rss", "MB", nullptr, nullptr);
  line("everything loaded", "loaded", "ms", nullptr, nullptr);
  line("menu tick", "tick", "ms", nullptr, nullptr);
  return 0;
}
