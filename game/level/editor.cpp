// The level editor: a developer overlay on the adventure screen that places, removes and shows the
// scene objects of the loaded location, opens the save / load / add-item dialogs and resets the
// player's progress. Only the developer profile reaches it; F1 (in tlevel::proc) switches it on.
#include "game/level/editor.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/hooks.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/level/level.h"

namespace {

// The picture under the cursor (an index into the catalogue) and the state brush; both live for
// the whole run, across locations and across switching the editor off and on.
int sel = 0;
std::string st = state_item;

bool has_prefix(const std::string& name, const std::string& prefix) { return name.rfind(prefix, 0) == 0; }

// Natural size of a picture; 0 x 0 for a name the catalogue does not hold (a marker).
void picture_size(const std::string& name, float& w, float& h) {
  const zglTTexture* t = name.empty() ? nullptr : images.find(name);
  w = t ? (float)t->width : 0;
  h = t ? (float)t->height : 0;
}

// Player's copies back to the master copies, close-up and puzzle flags gone, inventory empty.
void reset_progress() {
  try {
    game_hooks.profile_init_data();
  } catch (const std::exception& e) {
    log_add(std::string("Editor: the level files could not be reset: ") + e.what());
  }
  ini_del(player_datasection(), "");
  lev.icount = 0;
}

// Reloads the current location from its master copy; if that fails, from the player's copy.
void reload_master() {
  for (bool ed : {true, false}) {
    try {
      lev.load(ed);
      return;
    } catch (const std::exception& e) {
      log_add(std::string("Editor: ") + e.what());
    }
  }
}

// Restarts text input with the edit box's text and shows or hides its dialog.
void toggle_dialog(const char* window, const char* edit) {
  const ielement* box = ui_named(edit);
  key_beginreadtext(box ? box->caption : std::string(), -1);
  ui_show(window, !ui_shown(window));
}

// The object's three labels: picture name, state, position (rounded, halves to even).
void labels(const titem& it) {
  const std::string pos = std::to_string(std::lrint(it.x)) + "," + std::to_string(std::lrint(it.y));
  bat.textout("ui_font", it.x, it.y - 20, it.name, 0x22, -1, 0.8f, 255, 0xFFFFFF, 0);
  bat.textout("ui_font", it.x, it.y + 20, it.state, 0x22, -1, 0.8f, 255, 0xFFFF00, 0);
  bat.textout("ui_font", it.x, it.y + 40, pos, 0x22, -1, 0.8f, 255, 0x00FFFF, 0);
}

void overlay(const std::string& p, float pw, float ph) {
  const float mx = (float)mouse_x(), my = (float)mouse_y();
  bat.textout("ui_font", 10, 10, lev.name, 0, -1, 1, 255, 0xFFFFFF, 0);
  bat.textout("ui_font", 10, 30, std::to_string(mouse_x()) + "," + std::to_string(mouse_y()), 0, -1, 1, 255, 0xFFFFFF, 0);

  for (int i = 0; i < lev.count; i++) {
    const titem& it = lev.items[i];
    const std::string& s = it.state;
    float w = 0, h = 0;
    if (s != state_ghost && s != state_ghost_catch && s != state_hobject) picture_size(it.name, w, h);
    // Every object but walkways shows through at half opacity (markers have no picture to show).
    if (s != state_area && images.find(it.name)) bat.drawex(it.name, it.x, it.y, 0, 1, 1, 128, 0xFFFFFF, 0);
    if (s == state_item || s == state_static || s == state_puzzle || s == state_zoomin)
      bat.rect(it.x - w / 2, it.y - h / 2, w, h, 128, 0x00FF00, 1);
    else if (s == state_hobject)
      bat.rect(it.x - 50, it.y - 50, 100, 100, 128, 0x00FF00, 1);  // the entrance's hot spot
    labels(it);
  }

  bat.rect(mx - pw / 2, my - ph / 2, pw, ph, 128, 0x00FF00, 1);
  if (!p.empty()) bat.drawex(p, mx, my, 0, 1, 1, 255, 0xFFFFFF, 0);
  const zglTFont* f = fonts.get("ui_font");
  const float line = f ? (float)f->maxheight : 20;
  bat.textout("ui_font", mx, my + ph / 2, p, 2, -1, 1, 255, 0xFFFFFF, 0);
  bat.textout("ui_font", mx, my + ph / 2 + line, st, 2, -1, 1, 255, 0xFFFF00, 0);
}

}  // namespace

void editor_reset() {
  sel = 0;
  st = state_item;
}

std::string sel_next(const std::string& prefix, int dir) {
  if (lev.sinit == 0) {
    lev.sinit = 1;
    sel_next(prefix, 1);
  }
  const std::string want = prefix + "_";
  if (images.count <= 0) return "";
  // A smaller location may have been loaded since the cursor was placed: then the cursor (and a
  // placement) would name a picture of another kind, so it moves on to the next suitable one.
  if (dir == 0) {
    if (sel >= 0 && sel < images.count && has_prefix(images.items[sel].name, want)) return images.items[sel].name;
    dir = 1;
  }
  // At most one lap: a catalogue without a suitable picture leaves the cursor empty.
  for (int n = 0; n < images.count; n++) {
    sel += dir;
    if (sel < 0) sel = images.count - 1;
    if (sel > images.count - 1) sel = 0;
    if (has_prefix(images.items[sel].name, want)) return images.items[sel].name;
  }
  return "";
}

void tlevel::editor() {
  if (!debug) return;

  if (key_press(K_F7))
    for (int k = 1; k <= 14; k++) add_inv("seal" + std::to_string(k), 400, 300, state_new);
  const bool f11 = key_press(K_F11);
  if (f11) reset_progress();
  if (key_press(K_F10)) {
    // The game starts over: a fresh diary and task list, then the files, then this location.
    diary_page = 1;
    diary_max = 1;
    diary_hl = false;
    tasks.count = 0;
    diary_enabled = false;
    reset_progress();
    reload_master();
  }
  if (key_press(K_F9)) {
    toggle_dialog("wnd_eload", "edit_3");
    debug = false;  // the load switches the editor off; F1 switches it on again
    return;
  }
  if (key_press(K_F5)) toggle_dialog("wnd_esave", "edit_2");
  if (f11) diary_enabled = true;
  if (key_press(K_F12)) toggle_dialog("wnd_eadd", "edit_4");
  if (ui_popup != -1 || name.empty()) return;

  int d = 0;
  if (key_press(K_W)) d = 1;
  if (key_press(K_Q)) d = -1;
  if (mouse_wheel(M_WUP)) d = -1;
  if (mouse_wheel(M_WDOWN)) d = 1;

  static const struct {
    uint8_t key;
    const char* state;
  } brushes[] = {{K_1, state_item},   {K_2, state_static}, {K_3, state_puzzle}, {K_4, state_zoomin},
                 {K_5, state_hobject}, {K_6, state_area},   {K_7, state_ghost},  {K_9, state_inactive}};
  for (const auto& b : brushes)
    if (key_press(b.key)) st = b.state;

  const std::string p = sel_next("q", d);
  float pw, ph;
  picture_size(p, pw, ph);

  if (key_down(K_SHIFT)) {
    const float mx = (float)mouse_x(), my = (float)mouse_y();
    if (mouse_click(M_BLEFT) && !p.empty()) add_item(p, mx, my, st);
    if (mouse_click(M_BRIGHT)) del_item3(mx, my);
  }
  overlay(p, pw, ph);
}
