// Scene interaction and the level's frame: one tick of the adventure screen (drawing, effects,
// the cross-fade after walking, the object under the mouse and what a click on it does, the
// panel) and the panel buttons' look. See level.h.
#include <cmath>
#include <string>

#include "engine/core/file.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/media/draw2d.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/hooks.h"
#include "game/framework/locfile.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"

namespace {

constexpr float w3 = 120, h3 = 150;   // a ghost's hit box
constexpr float playfield_h = 520;    // the scene above the panel
constexpr float hint_full = 86;       // seconds a used quick hint recharges
constexpr uint32_t white = 0xFFFFFF;

// Module state: the diary buttons' bobbing phase and the star counter.
float diary_bob = 0;
int diary_stars = 0;

bool popup_open() { return ui_popup != -1; }

// The object's picture rectangle, centred on its position; false when it has no picture.
bool picture_rect(const titem& it, float& l, float& t, float& w, float& h) {
  const zglTTexture* tex = images.get(it.name);
  if (!tex) return false;
  w = (float)tex->width;
  h = (float)tex->height;
  l = it.x - w / 2;
  t = it.y - h / 2;
  return true;
}

// The mouse (or the carried item's box) is over the object's picture rectangle.
bool over_picture(const titem& it) {
  float l, t, w, h;
  return picture_rect(it, l, t, w, h) && inrect(false, l, t, w, h);
}

// A walkway reacts only where its picture is not fully transparent under the mouse.
bool over_walkway(const titem& it) {
  float l, t, w, h;
  if (!picture_rect(it, l, t, w, h) || !inrect(false, l, t, w, h)) return false;
  return getalpha(it.name, (float)mouse_x() - l, (float)mouse_y() - t) > 0;
}

// The walking cursor by where the walkway lies; later tests win.
tcstate walk_cursor(const titem& it) {
  if (it.name == "q_heart") return walk_down;
  tcstate c = cstate;
  if (inrectxy(it.x, it.y, 0, 0, 100, 520)) c = walk_left;
  if (inrectxy(it.x, it.y, 700, 0, 100, 520)) c = walk_right;
  if (inrectxy(it.x, it.y, 100, 0, 600, 390)) c = walk_up;
  if (inrectxy(it.x, it.y, 100, 390, 600, 130)) c = walk_down;
  return c;
}

// Random pale colour for stars.
uint32_t pale() { return rgb2((uint8_t)(255 - random(64)), (uint8_t)(255 - random(64)), (uint8_t)(255 - random(64))); }

// ---- effects ----

// The apparition: fades in, bobs, waves through a grid, trails mist.
void ghost_effect(titem& it) {
  if (!popup_open() && lev.talpha == 0) {
    if (it.eff_ap == 0) sfx.play("ghost");
    it.eff_ap = std::min(it.eff_ap + 2, 128);
  }
  it.eff_tm += 1;
  const float bob = std::cos(it.eff_tm / 50) * 10;
  const float s = 2 - it.eff_ap / 128.0f;
  zglTGrid2D& g = it.eff_grid;
  g.cols = 20;
  g.rows = 20;
  g.grid.assign(20, std::vector<zglTPoint2D>(20));
  for (int i = 0; i < 20; i++)
    for (int j = 0; j < 20; j++)
      g.grid[i][j] = {std::cos((j * 10 + it.eff_tm) / 20) + i * w3 * s / 19,
                      std::sin((i * 10 + it.eff_tm) / 20) + j * h3 * s / 19};
  bat.drawex("p_dark", it.x, it.y + bob, 0, 3 * s, 3 * s);
  // The ghost's picture: its name without the "q_" prefix and the number at the end.
  const std::string picture = it.name.size() > 3 ? it.name.substr(2, it.name.size() - 3) : it.name;
  const uint8_t a = (uint8_t)it.eff_ap;
  bat.drawgrid(picture, it.x - 60 * s, it.y - 75 * s + bob, g, a, white, BLENDMODE_ALPHA);
  bat.drawgrid(picture, it.x - 60 * s, it.y - 75 * s + bob, g, a, white, BLENDMODE_ADD);
  // A faint trail: short-lived, small and dim, so the wisps that pile up on the same spot while the
  // ghost hovers add up to a mist around its hem and never to a white disc over it.
  for (int k = 0; k < 2; k++)
    it.eff_ps.add("p_ghost", it.x - 30 + random(60), it.y + 30 + bob + random(40), (random(10) - 5) / 20.0f,
                  -random(10) / 40.0f, 0.35f, 8, (float)rndsign(), 0.004f, true, 0x6E7890, BLENDMODE_ADD);
  it.eff_ps.proc();
}

// A close-up spot glints now and then.
void glint_effect(titem& it) {
  it.eff_tm += 1;
  if (it.eff_tm > 500 + random(500)) {
    it.eff_tm = (float)-random(1000);
    if (it.eff_glint && it.eff_ps.count == 0) {
      const uint32_t c = rgb2((uint8_t)(255 - random(32)), (uint8_t)(255 - random(32)), (uint8_t)(255 - random(32)));
      it.eff_ps.add("p_glint", it.x, it.y, 0, 0, 0, 0.75f, 2.0f * rndsign(), 0.01f, false, c, BLENDMODE_ADD);
    }
  }
  it.eff_ps.proc();
}

// A hidden-object entrance breathes rising stars.
void star_effect(titem& it) {
  it.eff_tm += 1;
  if ((int)it.eff_tm % 5 == 0) {
    const float s = random(10) / 20.0f + 0.2f;
    it.eff_ps.add("p_star", it.x - 50 + random(100), it.y - 10 + random(75), 0, -(0.05f + s), 0, 1 + 4 * s,
                  2.0f * rndsign(), 0.05f * s, false, pale(), BLENDMODE_ADD);
  }
  it.eff_ps.proc();
}

// A caught ghost swirls on its way to the diary.
void catch_swirl(titem& it) {
  it.eff_r += 0.05f;
  for (int k = 0; k < 2; k++) {
    const float a = it.eff_r * 4 + k * 3.14159f;
    it.eff_ps.add("p_ghost", it.x + std::cos(a) * 20, it.y + std::sin(a) * 20, std::cos(a) * 0.3f, std::sin(a) * 0.3f,
                  0.5f, 4, 0, -0.002f, true, 0xDDE8FF, BLENDMODE_ADD);
  }
  it.eff_ps.proc();
}

// ---- walking ----

// A location name from a level file names a file: plain letters, digits, '_' and '-' only.
bool location_name_ok(const std::string& n) {
  if (n.empty() || n.size() > 64) return false;
  for (char c : n)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
  return true;
}

// The message box over the scene.
void show_box(const std::string& key) {
  if (ielement* m = ui_named("memo_m")) m->caption = loc.get(key);
  ui_show("wnd_msg", true);
}

enum class reach { ok, restored, refused };

// Whether location `to` can be entered: its player copy reads as a level file, or a damaged or
// missing copy has been replaced by a fresh one from the master copy (that location starts over;
// everything else, the inventory included, stays). Otherwise the player is told and stays.
reach location_reachable(const std::string& to) {
  if (!location_name_ok(to)) {
    log_add("A walkway leads to an unusable location name \"" + to + "\"");
    show_box("no_level");
    return reach::refused;
  }
  const std::string copy = level_path(to, false), master = level_path(to, true);
  try {
    level_readfile(copy);
    return reach::ok;
  } catch (const level_error& e) {
    log_add(e.what());
  }
  try {
    level_readfile(master);
    const std::string dir = appdata + opt_player + "/levels";
    if (!file_isdir(dir)) file_makedir(dir);
    filecopy(master, copy);
    level_readfile(copy);
    log_add("Level " + to + " restored from its master copy");
    return reach::restored;
  } catch (const std::exception& e) {
    log_add(std::string("Level ") + to + " cannot be restored: " + e.what());
  }
  show_box("no_level");
  return reach::refused;
}

// The batch recorded so far becomes the picture of the location being left.
void snapshot() {
  if (!tar) return;
  rtarget_set(tar);
  batch2d_begin();
  bat.release();
  batch2d_end();
  rtarget_set(nullptr);
  bat.clear();
}

// Walks through walkway i: the scene so far is kept for the cross-fade, the location left is
// saved, the new one loaded. A location that cannot be reached changes nothing.
void walk(tlevel& l, int i) {
  const std::string from = l.name, to = getword(l.items[i].name);
  const reach r = location_reachable(to);
  mouse_clearstate();
  if (r == reach::refused) return;
  l.talpha = 0;
  snapshot();
  l.talpha = 255;
  if (level_intact()) l.save(false);
  l.name = to;
  try {
    l.load(false);
  } catch (const level_error& e) {
    // The copy was read a moment ago; if it is gone now, the player stays where they were.
    log_add(e.what());
    show_box("no_level");
    l.name = from;
    l.load(false);
  }
  if (tar) bat.drawsurface(tar->surface, 0, 0, 800, playfield_h, 255);
  sfx.play("footsteps");
  if (r == reach::restored) l.mes("level_restored");
}

}  // namespace

void scene_reset() {
  diary_bob = 0;
  diary_stars = 0;
}

// ---------------------------------------------------------------------------------------------

void tlevel::proc() {
  // Camera: the scene is drawn through the level camera the animations may move.
  lcam.zoom = {1, 1};
  lcam.angle = 0;
  bat.camset(&lcam);

  if (opt_player == cheat) {
    if (key_press(K_F1)) {
      debug = !debug;
      sinit = 0;
    }
    if (key_up(K_H)) {
      hint_press = true;
      hint_pos = 0;
    }
  }
  if (name.empty()) return;

  // Background and objects. A film draws its own pictures.
  if (!cutscene()) bat.draw("lev_bg", 0, 0);
  for (int i = 0; i < count; i++) {
    const std::string& s = items[i].state;
    if (s == state_item || s == state_static || s == state_puzzle || s == state_zoomin)
      bat.drawex(items[i].name, items[i].x, items[i].y, 0, 1, 1);
    // An inactive object without a picture is a marker the story counts on ("q_trig1", "q_0").
    else if (s == state_inactive && images.find(items[i].name))
      bat.drawex(items[i].name, items[i].x, items[i].y, 0, 1, 1);
  }

  // Looping effects, gated by what the animations left in the previous tick.
  for (int i = 0; i < count; i++) {
    titem& it = items[i];
    if (it.state == state_ghost && canproc) ghost_effect(it);
    else if (it.state == state_zoomin && (canproc || canex == i)) glint_effect(it);
    else if (it.state == state_hobject && canproc) star_effect(it);
  }

  canex = -1;
  canproc = true;
  postprocess();

  if (!popup_open())
    for (int i = 0; i < count; i++)
      if (items[i].state == state_ghost_catch) catch_swirl(items[i]);

  // The picture of the location just left fades out over the new one.
  if (talpha > 0 && tar) bat.drawsurface(tar->surface, 0, 0, 800, playfield_h, (uint8_t)talpha);
  talpha = std::max(talpha - trans_speed, 0);

  if (salpha == 0 && talpha == 0 && !debug && !popup_open()) {
    // Only the scene above the panel takes clicks; the strip below belongs to the inventory.
    const bool mouse_in = mouse_y() < playfield_h;
    for (int i = 0; i < count; i++) {
      const std::string s = items[i].state;
      titem& it = items[i];
      if (s == state_item) {
        if (canproc && mouse_in && inv_sel() == -1 && over_picture(it)) {
          cstate = hand;
          const std::string tip = loc.get("inv_" + getword(it.name));
          const float mx = (float)mouse_x() - 10, my = (float)mouse_y() - 10;
          bat.textout("hand", mx + 1, my + 1, tip, TEXTF_LEFT | TEXTF_VCENTER, -1, 0.8f, 255, 0);
          bat.textout("hand", mx, my, tip, TEXTF_LEFT | TEXTF_VCENTER, -1, 0.8f, 255, white);
          if (mouse_click(M_BLEFT)) {
            add_inv(getword(it.name), it.x, it.y, state_new);
            del_item(i);
            break;
          }
        }
      } else if (s == state_static || (s == state_ghost && canproc)) {
        const bool over = s == state_ghost ? inrect(false, it.x - w3 / 2, it.y - h3 / 2, w3, h3) : over_picture(it);
        if (mouse_in && over) {
          cstate = action;
          if (mouse_click(M_BLEFT)) proc_action(i);
        }
      } else if (s == state_ghost_catch) {
        const ielement* b = ui_named("btn_diary");
        const float tx = b ? b->left + 50 : 60, ty = b ? b->top + 24 : 554;
        const float d = dist(it.x, it.y, tx, ty);
        if (d < 5) {
          game_hooks.diary_addpage(it.name);
          del_item(i);
          break;
        }
        it.x += (tx - it.x) / d * 3;
        it.y += (ty - it.y) / d * 3;
      } else if (s == state_puzzle) {
        if (canproc && mouse_in && over_picture(it)) {
          cstate = action;
          if (mouse_click(M_BLEFT)) open_puzzle(i);
        }
      } else if (s == state_zoomin) {
        if ((canproc || canex == i) && mouse_in && over_picture(it)) {
          cstate = action;
          if (mouse_click(M_BLEFT)) open_zoomin(i);
        }
      } else if (s == state_hobject) {
        if (canproc && mouse_in && inrect(false, it.x - 50, it.y - 50, 100, 100)) {
          cstate = action;
          if (mouse_click(M_BLEFT)) {
            open_ho(i);
            break;
          }
        }
      } else if (s == state_area) {
        if (mouse_in && over_walkway(it)) {
          cstate = walk_cursor(it);
          if (mouse_click(M_BLEFT)) {
            walk(*this, i);
            break;
          }
        }
      }
    }
  }

  // The panel: buttons, tasks, inventory caption, quick hint.
  // Back to the plain screen (also after a film, so nothing drawn later takes its camera).
  bat.camset(nullptr);
  const bool film = cutscene();
  for (const char* b : {"btn_pause", "btn_qhint", "btn_diary", "btn_tasks", "btn_diary2"}) ui_show(b, !film);
  if (film) return;
  proc_tasks();
  bat.draw("gpanel", 0, 500);
  bat.textout("ui_font", 400, 520, loc.get("inventory"), TEXTF_CENTER | TEXTF_VCENTER, -1, 0.8f, 255, 0xFFFF99);
  if (ui_shown("wnd_pause") || ui_shown("wnd_diary") || ui_shown("wnd_scroll") || ui_shown("wnd_popup") ||
      ui_shown("wnd_help") || ui_shown("wnd_opt") || (ui_shown("wnd_instr") && opt_inum == 1))
    proc_inv(inv_left, inv_top);

  ielement* qh = ui_named("btn_qhint");
  if (!qh) return;
  qh->color = hint_press ? 0x888888 : white;
  if (hint_press) {
    hint_pos -= 0.01f;
    if (hint_pos <= 0) {
      for (int k = 0; k < 26; k++)
        ps_top.add("p_spark", qh->left + random(70), qh->top + random(30), (random(10) - 5) / 20.0f,
                   (random(10) - 5) / 20.0f, 2, 0.5f, 0, -0.005f, false,
                   rgb2(255, (uint8_t)(255 - random(128)), (uint8_t)(128 - random(128))), BLENDMODE_ADD);
      hint_pos = 0;
      hint_press = false;
    }
  }
  if (qh->visible) {
    bat.draw("gbutton_hint2", 705, 526);
    bat.drawstretch("hint_bar2", qh->left, qh->top, qh->left + 70 - 70 * hint_pos / hint_full, qh->top + 30);
  }
}

void tlevel::ui_update() {
  if (ui_shown("wnd_menu")) return;
  if (ui_shown("wnd_instr") && opt_inum != 1 && opt_inum != 3) ui_except = "btn_pause";
  const char* diaries[] = {"btn_diary", "btn_diary2"};
  for (const char* n : diaries)
    if (ielement* b = ui_named(n)) {
      b->disabled = !diary_enabled;
      b->image = diary_enabled ? "gbutton_diary" : "gbutton_diary_off";
    }
  for (const char* n : {"btn_pause", "btn_pause2"})
    if (ielement* b = ui_named(n)) {
      b->image = diary_enabled ? "gbutton_p2" : "gbutton_pause";
      b->top = diary_enabled ? 574 : 544;
      b->height = diary_enabled ? 24 : 48;
      b->scale = diary_enabled ? 0.8f : 1;
    }
  if (debug || ui_popup != -1) return;
  // A new page waits in the diary: its buttons bob and breathe stars.
  for (const char* n : diaries)
    if (ielement* b = ui_named(n)) b->top = diary_hl ? b->top + std::cos(diary_bob) / 15 : 530;
  if (!diary_hl) return;
  diary_bob += 0.05f;
  if (++diary_stars % 5 != 0) return;
  const ielement* b = ui_named(ui_shown("wnd_ho") ? "btn_diary2" : "btn_diary");
  if (!b) return;
  const float s = random(10) / 20.0f + 0.2f;
  ps_top.add("p_star", b->left + 10 + random(76), b->top + 10 + random(24), 0, -(0.05f + s), 0, 1 + 4 * s,
             2.0f * rndsign(), 0.05f * s, false, pale(), BLENDMODE_ADD);
}
