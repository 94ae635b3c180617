// Program entry, engine callbacks and the logic tick. See game.h.
#include "game/shell/game.h"

#include <unistd.h>

#include <exception>

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/timer.h"
#include "engine/core/utils.h"
#include "engine/media/media.h"
#include "game/framework/locfile.h"
#include "game/shell/profile.h"

// Module state.
bool suc = false;
std::string title;
std::string cheat = "_brightwater";
bool catch_click = false, shitmouse = false;
tcstate cstate = normal;
int salpha = 0;

bool game_finddata() {
  std::string exe = zgl_gettext(ZGL_WORKDIR);
  const std::string candidates[] = {exe, exe + "../share/ghostlight/"};
  for (const std::string& dir : candidates) {
    if (file_isdir(dir + "data") && chdir(dir.c_str()) == 0) return true;
  }
  return false;
}

int game_main() {
  randomize();
  media_init();
  suc = false;
  zgl_enable(FLAG_UTF8);
  if (!game_finddata()) {
    u_error("The game data folder was not found beside the program (" + zgl_gettext(ZGL_WORKDIR) + "data).");
    return 1;
  }
  if (!loc.init("data/text/strings.cfg")) {
    u_error("The game texts could not be read from data/text/strings.cfg.");
    return 1;
  }
  title = loc.get("title");
  zgl_getsysdir();
  profile_init();
  profile_read_header();
  profile_read();
  timer_add(proc, 10);
  timer_add(calc, 100);
  zgl_reg(CB_EXIT, (void*)quit);
  zgl_reg(CB_LOAD, (void*)init);
  zgl_reg(CB_DRAW, (void*)draw);
  zgl_reg(CB_ACTIVATE, (void*)activate);
  zgl_enable(FLAG_PAUSE_ON_FOCUS_LOSS);
  zgl_enable(FLAG_LETTERBOX);
  zgl_disable(FLAG_LOG);
  wnd_setcaption(title);
  int dw = (int)zgl_get(ZGL_DESKTOP_WIDTH), dh = (int)zgl_get(ZGL_DESKTOP_HEIGHT);
  if (dw == 800 && dh == 600) opt_fullscreen = true;
  if (opt_fullscreen) scr_setoptions(dw, dh, 0, true, false);
  else scr_setoptions(800, 600, 0, false, false);
  zgl_init(0, 0);
  return 0;
}

void init() {
  scr_correctresolution(800, 600);
  if (!opt_ccursor) wnd_showcursor(true);
  profile_check();
  suc = true;
}

// Everything of a tick that a failure may interrupt.
static void proc_guarded() {
  catch_click = mouse_click(M_BLEFT);
  ctrl_block = false;
  salpha -= 5;
  if (salpha < 0) salpha = 0;
  cstate = normal;
  mouse_clearstate();
  key_clearstate();
}

void proc() {
  if (shitmouse) mouse_clearstate();
  shitmouse = false;
  try {
    proc_guarded();
  } catch (const std::exception& e) {
    log_add(std::string("Logic failure: ") + e.what());
    save_all();
    zgl_exit();
  }
}

void calc() {}

void draw() { u_sleep(1); }

void activate(bool) {
  if (!suc) return;
  try {
    if (zgl_get(ZGL_PAUSED) == 1) {
      wnd_setcaption(title + " " + loc.get("paused"));
      log_add("FOCUS LOST");
    } else {
      shitmouse = true;
      wnd_setcaption(title);
      log_add("FOCUS NE LOST");
      if (app_work && !opt_fullscreen && zgl_get(ZGL_DESKTOP_WIDTH) == 800 && zgl_get(ZGL_DESKTOP_HEIGHT) == 600) {
        opt_fullscreen = true;
        scr_setoptions(800, 600, 0, true, false);
      }
    }
  } catch (const std::exception& e) {
    log_add(std::string("Focus handling failed: ") + e.what());
  }
}

void quit() {
  if (lev_current == "credits") {
    // The scene before the credits is restored by the level engine once it exists.
  }
  save_all();
}

void save_all() { profile_save(); }

void opt_update() {
  if (wnd_fullscreen != opt_fullscreen) {
    if (opt_fullscreen) scr_setoptions(scr_desktopw(), scr_desktoph(), 0, true, false);
    else scr_setoptions(800, 600, 0, false, false);
  }
  wnd_showcursor(!opt_ccursor);
}
