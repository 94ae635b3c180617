// The close-up frame and the close-up table. See minigames.h.
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/file.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/player.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

// The close-up scripts, one file each (zoomin_<name>.cpp); each exports its row, declared here.
std::vector<const tzoomin_script*> zoomin_scripts = {
    &zoomin_q_skeleton, &zoomin_q_lever, &zoomin_q_snake, &zoomin_q_fire_amulet, &zoomin_q_portal,
    &zoomin_q_tomb, &zoomin_q_spider, &zoomin_q_crab, &zoomin_q_oven, &zoomin_q_well,
    &zoomin_q_altar, &zoomin_q_machete, &zoomin_q_basket, &zoomin_q_hedgehog, &zoomin_q_cabinet,
    &zoomin_q_pbox, &zoomin_q_tap, &zoomin_q_frog, &zoomin_q_switch, &zoomin_q_scissors,
    &zoomin_q_chand, &zoomin_q_salt, &zoomin_q_eye1, &zoomin_q_knob, &zoomin_q_frame,
    &zoomin_q_brothers, &zoomin_q_head, &zoomin_q_door,
};

// Linear search by exact name; with no match it returns nullptr and proc_zoomin then runs no
// script.
static const tzoomin_script* zoomin_find(const std::string& name) {
  for (const tzoomin_script* s : zoomin_scripts)
    if (name == s->name) return s;
  return nullptr;
}

// Null when num is out of range, so scripts must check before touching the item.
titem* tzoomin_ctx::item() const { return num >= 0 && num < lev.count ? &lev.items[num] : nullptr; }

void tzoomin_ctx::take() const { lev.del_inv(lev.inv_sel()); }

void tzoomin_ctx::remove() const { lev.del_item(num); }

// An unknown name does nothing. Deleting an item stored before this close-up's own lowers num and
// lev.zoomin_num by one to follow the shift; e.g. num 5, removed index 2, both become 4.
void tzoomin_ctx::remove(const std::string& n) {
  const int i = lev.is_item(n);
  if (i < 0) return;
  lev.del_item(i);
  if (i < num) lev.zoomin_num = --num;
}

// The current location's items change at once; any other location is changed in its file.
void tzoomin_ctx::plant(const std::string& l, const std::string& n, float x, float y, const std::string& state) const {
  if (l == lev.name) {
    lev.add_item(n, x, y, state);
    return;
  }
  lev.add_item_file(l, n, x, y, state);
}

// Goes through remove(n) here so num stays in step.
void tzoomin_ctx::unplant(const std::string& l, const std::string& n) {
  if (l == lev.name) {
    remove(n);
    return;
  }
  lev.del_item_file(l, n);
}

void inzoomin() {
  // The close-up is still drawn and its script still runs in the tick the window is hidden.
  if (ui_shown("wnd_diary")) ctrl_block = true;  // the diary over a close-up takes all input
  // A click outside the picture closes it, except on the inventory strip where items are picked.
  if (!ctrl_block && !inrect(false, lev.zoomin_x, lev.zoomin_y, lev.zoomin_w, lev.zoomin_h) &&
      !inrect(false, 0, 520, 800, 80)) {
    cstate = hand;
    if (mouse_click(M_BLEFT)) {
      ui_show("wnd_zoomin", false);
      sfx.play("ui_window_close");
      mouse_clearstate();
    }
  }
  bat.draw("z_" + lev.zoomin_name, lev.zoomin_x, lev.zoomin_y, 255, 0xFFFFFF);
  minigame_frame(lev.zoomin_x, lev.zoomin_y, lev.zoomin_w, lev.zoomin_h);
  lev.proc_zoomin();
}

void tlevel::proc_zoomin() {
  tzoomin_ctx z;
  z.x = zoomin_x;
  z.y = zoomin_y;
  z.w = zoomin_w;
  z.h = zoomin_h;
  z.num = zoomin_num;
  // zoomin_started is cleared after one copy, so z.started is true on the first tick after opening
  // only.
  z.started = zoomin_started;
  zoomin_started = false;
  const std::string section = player_datasection();
  const std::string prefix = "zoomin_" + zoomin_name + "_";
  if (const tzoomin_script* s = zoomin_find(zoomin_name)) {
    // Each tick the script's bound globals are loaded from the player's data under
    // "zoomin_<name>_", changed by run, then stored back.
    bind_read(section, prefix, s->saved);
    s->run(z);
    bind_write(section, prefix, s->saved);
  }
  if (z.shut) {
    ui_show("wnd_zoomin", false);
    sfx.play("ui_window_close");
  }
  if (z.complete) {
    // Only this close-up's keys: the prefix ends at the name, so "q_eye1" keeps "q_eye10"'s.
    bind_delete(section, prefix);
    ui_show("wnd_zoomin", false);
    sfx.play("ui_window_close");
  }
}
