// Program entry, engine callbacks and the logic tick. See game.h.
#include "game/shell/game.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/timer.h"
#include "engine/core/utils.h"
#include "engine/media/draw2d.h"
#include "engine/media/media.h"
#include "engine/media/sound.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/hooks.h"
#include "game/framework/locfile.h"
#include "game/framework/miss.h"
#include "game/framework/oldfilm.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/level/locations.h"
#include "game/level/rules.h"
#include "game/minigames/minigames.h"
#include "game/shell/diary.h"
#include "game/shell/menus.h"
#include "game/shell/preload.h"
#include "game/shell/profile.h"
#include "game/shell/windows.h"

// Module state.
bool suc = false;
std::string title;
bool shitmouse = false;
float amp = 0, amp2 = 0;
int sptime = 0, spa1 = 0, spa2 = 0;
static std::string datadir;  // test seam: folder holding data/

// The permanent pictures, in loading order.
static const char* const picture_folders[] = {
    "data/images/splash/", "data/images/common/", "data/images/particles/", "data/images/items/",
    "data/images/diary/",  "data/images/characters/", "data/images/hint/",
};


// True when the window of this name is shown (an unknown name is a noted miss: false).
static bool shown(const char* name) { return ui_shown(name); }

// The shell's services for the level engine and the mini-games.
static void hooks_install() {
  game_hooks.profile_save = profile_save;
  game_hooks.profile_init_data = profile_init_data;
  game_hooks.profile_default_data = profile_default_data;
  game_hooks.err = err;
  game_hooks.diary_addpage = diary_addpage;
  game_hooks.diary_open = idiary_on;
  game_hooks.instructions_open = [] { ui_show("wnd_instr", true); };
}

void game_reset() {
  ui_clear();
  player_reset();
  tick_reset();
  level_reset();
  rules_reset();
  locations_reset();
  minigames_reset();
  menus_reset();
  diary_reset();
  hooks_reset();
  audio_reset();
  bat.clear();
  pen = {0, 0};
  wf = 0;
  getalpha_reset();
  ini_free();
  miss_reset();
  suc = false;
  shitmouse = false;
  amp = amp2 = 0;
  sptime = spa1 = spa2 = 0;
}

void game_setdatadir(const std::string& dir) {
  datadir = dir;
  if (!datadir.empty() && datadir.back() != '/') datadir += '/';
}

bool game_finddata() {
  std::string exe = zgl_gettext(ZGL_WORKDIR);
  std::vector<std::string> candidates = {exe, exe + "../share/ghostlight/"};
  if (!datadir.empty()) candidates = {datadir};
  for (const std::string& dir : candidates) {
    if (file_isdir(dir + "data") && chdir(dir.c_str()) == 0) return true;
  }
  return false;
}

bool game_setup() {
  randomize();
  static bool media_ready = false;  // formats are registered once per process
  if (!media_ready) media_init();
  media_ready = true;
  suc = false;
  zgl_enable(FLAG_UTF8);
  if (!game_finddata()) {
    u_error("The game data folder was not found beside the program (" + zgl_gettext(ZGL_WORKDIR) + "data).");
    return false;
  }
  if (!loc.init("data/text/strings.cfg")) {
    u_error("The game texts could not be read from data/text/strings.cfg.");
    return false;
  }
  title = loc.get("title");
  if (!locations_load("data/locations.cfg")) {
    u_error("The list of the game's locations could not be read from data/locations.cfg.");
    return false;
  }
  rules_load("data/rules.cfg");  // refused or missing: logged, and the scenes only describe themselves
  cheat = cheat_default;  // the settings in "data.ini" may change both names
  solver = solver_default;
  hooks_install();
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
  int ww, wh;
  window_size(ww, wh);
  scr_setoptions((uint16_t)ww, (uint16_t)wh, 0, false, false);  // the window to come back to
  if (opt_fullscreen) scr_setoptions((uint16_t)dw, (uint16_t)dh, 0, true, false);
  return true;
}

void window_size(int& width, int& height) {
  const int dw = scr_desktopw(), dh = scr_desktoph();
  // Room for the desktop's own panels and the window's frame.
  const int maxw = std::max(320, dw), maxh = std::max(240, dh - 40);
  if (opt_winw >= 320 && opt_winh >= 240) {
    width = std::min(opt_winw, maxw);
    height = std::min(opt_winh, maxh);
    return;
  }
  for (float k : {3.0f, 2.5f, 2.0f, 1.75f, 1.5f, 1.25f, 1.0f, 0.8f})
    if (800 * k <= dw * 0.9f && 600 * k <= dh * 0.85f) {
      width = (int)(800 * k);
      height = (int)(600 * k);
      return;
    }
  width = 640;
  height = 480;
}

int game_main() {
  if (!game_setup()) return 1;
  zgl_init(0, 0);
  return 0;
}

void init() {
  scr_correctresolution(800, 600);
  if (!opt_ccursor) wnd_showcursor(true);
  if (snd_init()) preload_effects("data/audio/effects/");  // decoded on workers while the pictures load
  tar = rtarget_add(0, tex_createzero(800, 520, 0, 0x6212), RT_CLEAR_COLOR);
  images.clear();
  for (const char* folder : picture_folders) images.init(folder);
  fonts.clear();
  fonts.init("data/fonts/");
  sfx.init("data/audio/effects/");
  preload_finish();
  sfx.volume = opt_svolume;
  bgm.init("data/audio/music/");
  bgm.volume = opt_mvolume;
  bgm.quiet = true;
  env.init("data/audio/enviroment/");
  env.volume = opt_evolume;
  build_windows();
  // Folders and copies that cannot be made stop the start-up with a message instead of a crash.
  try {
    profile_check();
  } catch (const std::exception& e) {
    u_error(std::string("The player's files could not be restored: ") + e.what());
    zgl_exit();
    return;
  }
  suc = true;
}

// The scene overlays: inventory panel and messages over a scene, unless a dialog covers it.
static void overlays() {
  if (!cutscene() && shown("wnd_game") && !shown("wnd_pause") && !shown("wnd_diary") && !shown("wnd_popup") &&
      !shown("wnd_help") && !shown("wnd_opt") && !(shown("wnd_instr") && opt_inum == 1)) {
    if (!shown("wnd_scroll")) {
      // The diary button stays usable above a full-screen puzzle or close-up.
      int popup = ui_popup;
      ui_popup = -1;
      if (shown("wnd_puzzle") || (shown("wnd_zoomin") && diary_enabled)) {
        if (ielement* b = ui_named("btn_diary")) b->cycle();
      }
      ui_popup = popup;
      lev.proc_inv(inv_left, inv_top);
    }
    lev.proc_mes();
  }
  if (shown("wnd_ho")) lev.proc_mes();
}

// Everything of a tick that a failure may interrupt.
static void proc_guarded() {
  catch_click = mouse_click(M_BLEFT);
  bat.clear();
  ctrl_block = false;
  lev.ui_update();
  ui_proc();
  menus_keys();
  overlays();
  if (!cutscene()) ps_top.proc();
  salpha -= 5;
  if (salpha < 0) salpha = 0;
  if (salpha > 0) bat.fillrect(0, 0, 800, 600, (uint8_t)(salpha > 255 ? 255 : salpha), 0, 0);
  cursor_proc();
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
    // A save that fails as well is logged: the program still ends instead of aborting.
    try {
      save_all();
    } catch (const std::exception& e2) {
      log_add(std::string("Saving after the failure failed: ") + e2.what());
    }
    zgl_exit();
  }
}

void calc() { bgmselect(); }

void bgmselect() {
  if ((shown("wnd_menu") || shown("wnd_splash")) && !bgm.isplaying("mainmenu")) {
    bgm.stopall();
    bgm.play("mainmenu", true);
  }
  if (shown("wnd_game") || shown("wnd_ho")) {
    for (const std::string& t : location_tracks())
      if (bgm.isplaying(t)) return;
    bgm.stopall();
    std::string name = lev.makearea() + (char)('1' + random(3));
    const tlocation* l = location_find(lev.name);
    if (l && !l->music.empty()) name = l->music;  // the films have tracks of their own
    bgm.play(name, false);
  }
}

void draw() {
  batch2d_begin();
  bat.release();
  batch2d_end();
  u_sleep(1);
}

void cursor_proc() {
  if (ui_mover) cstate = hand;
  float mx = (float)mouse_x(), my = (float)mouse_y();
  // Over the bars beside the picture and outside the window the system arrow stands in for the
  // game's cursor, which would otherwise stick at the picture's edge.
  const bool inside = mouse_inwindow() && mx >= 0 && my >= 0 && mx < 800 && my < 600;
  const bool arrow = !opt_ccursor || !inside;
  if (app_showcursor != arrow) wnd_showcursor(arrow);
  if (inside && opt_ccursor) {
    switch (cstate) {
      case normal: bat.draw("gcur", mx, my, 255, 0xFFFFFF, 0, 0); break;
      case hand: bat.drawex("gcur_hand", mx + 12, my + 16, 0, 1, 1, 255, 0xFFFFFF, 0, 0); break;
      case action: {
        amp += 0.075f;
        float s = 1 - std::fabs(std::cos(amp) * 10 / 100);
        bat.drawex("gcur_action", mx + 10, my + 20, 0, s, s, 255, 0xFFFFFF, 0, 0);
        break;
      }
      case walk_up:
      case walk_down:
      case walk_left:
      case walk_right: {
        amp += 0.075f;
        float s = 1 - std::fabs(std::cos(amp) * 5 / 50);
        float angle = (cstate == walk_left || cstate == walk_right) ? 270 : 0;
        uint32_t flags = (cstate == walk_down || cstate == walk_right) ? (uint32_t)FXF_FLIP_Y : 0u;
        bat.drawex("gcur_walk", mx, my, angle, s, s, 255, 0xFFFFFF, 0, flags);
        break;
      }
    }
  } else if (inside && cstate != normal) {
    float s = 1 + std::cos(amp2) / 5;
    bat.drawex("p_ind", mx, my, 0, s, s, 128, 0xFFFFFF, BLENDMODE_ADD, 0);
  }
  cstate = normal;
  amp2 += 0.1f;
}

void activate(bool) {
  if (!suc) return;
  try {
    if (zgl_get(ZGL_PAUSED) == 1) {
      wnd_setcaption(title + " " + loc.get("paused"));
      log_add("FOCUS LOST");
      if (((shown("wnd_game") && !cutscene()) || shown("wnd_ho")) && !shown("wnd_opt") && app_work) {
        ipause_on();
        ui_proc();  // the pause window is up when the player comes back
      }
    } else {
      shitmouse = true;
      wnd_setcaption(title);
      log_add("FOCUS NE LOST");
      if (app_work && !opt_fullscreen && zgl_get(ZGL_DESKTOP_WIDTH) == 800 && zgl_get(ZGL_DESKTOP_HEIGHT) == 600) {
        opt_fullscreen = true;
        if (ielement* c = ui_named("check_1")) c->checked = true;
        scr_setoptions(800, 600, 0, true, false);
      }
    }
  } catch (const std::exception& e) {
    log_add(std::string("Focus handling failed: ") + e.what());
  }
}

void quit() {
  if (lev_current == "credits") lev_current = lev.prev;  // the next start does not reopen the credits
  try {
    save_all();
  } catch (const std::exception& e) {
    log_add(std::string("Saving at exit failed: ") + e.what());
  }
}

void save_all() {
  // A location whose loading failed keeps another location's objects: those are not written.
  if (shown("wnd_ho") && scene_intact()) lev.save_ho(false);
  if (shown("wnd_game") && level_intact()) lev.save(false);
  profile_save();
}

void opt_update() {
  if (wnd_fullscreen != opt_fullscreen) {
    if (opt_fullscreen) scr_setoptions((uint16_t)scr_desktopw(), (uint16_t)scr_desktoph(), 0, true, false);
    else scr_setoptions((uint16_t)wnd_normalw, (uint16_t)wnd_normalh, 0, false, false);
  }
  wnd_showcursor(!opt_ccursor);
}

void insplash() {
  if (shown("wnd_msg")) return;  // a start-up message stops the splash
  if (sptime >= 0 && sptime < 300) {
    if (mouse_click(M_BLEFT)) {
      sptime = 300;
      mouse_clearstate();
    }
    bat.draw("pub", 0, 0);
    bat.fillrect(0, 0, 800, 600, (uint8_t)(255 - spa1), 0, 0);
    spa1 = spa1 + 4 > 255 ? 255 : spa1 + 4;
  }
  if (sptime >= 300) {
    bat.draw("dev", 0, 0);
    bat.draw("pub", 0, 0, (uint8_t)(255 - spa2));
    spa2 = spa2 + 4 > 255 ? 255 : spa2 + 4;
    if (mouse_click(M_BLEFT)) {
      sptime = 600;
      mouse_clearstate();
    }
  }
  sptime++;
  if (sptime > 600) {
    ui_show("wnd_splash", false);
    ui_show("wnd_menu", true);
  }
}

void ingame() {
  lev.proc();
  if (opt_player == cheat) lev.editor();
}

void inho() { lev.proc_ho(); }
