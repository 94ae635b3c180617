// The puzzle frame and the puzzle table. See minigames.h.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

// The puzzle scripts, one file each (puzzle_<name>.cpp); each exports its row, declared here.
std::vector<const tpuzzle_script*> puzzle_scripts = {&puzzle_q_circles, &puzzle_q_adoor, &puzzle_q_cool,
                                                     &puzzle_q_scales, &puzzle_q_sound,
                                                     &puzzle_q_statue, &puzzle_q_potion, &puzzle_q_fish,
                                                     &puzzle_q_final,   &puzzle_q_dome,  &puzzle_q_plan,
                                                     &puzzle_q_solar};

static const float skip_full = 120;     // the charge that enables the skip button
static const float skip_rate = 0.01f;   // charge per tick: two minutes to full
static const int celebration = 500;     // ticks of sparks after solving

static const tpuzzle_script* puzzle_find(const std::string& name) {
  for (const tpuzzle_script* s : puzzle_scripts)
    if (name == s->name) return s;
  return nullptr;
}

void tpuzzle_ctx::celebrate() {
  if (t_post == 0) sfx.play("puzzle_complete");
  if (t_post < celebration)
    lev.ps_puz.add("p_spark", x + random(550), y + random(400), (random(10) - 5) / 20.0f, (random(10) - 5) / 20.0f,
                   random(10) / 10.0f + 0.1f, 1.5f, random(10) / 10.0f + 1, 0.01f, false,
                   rgb2(221, (uint8_t)(170 - random(50)), (uint8_t)(68 - random(50))), 1);
  t_post++;
  if (t_post > celebration - 1) complete = true;
}

void inpuzzle() {
  if (ui_shown("wnd_diary") || ui_shown("wnd_help")) ctrl_block = true;
  const ielement* skip = ui_named("btn_skip");
  const ielement* help = ui_named("btn_help");
  const ielement* w = ui_named("wnd_puzzle");
  const float wl = w ? w->left : 0, wt = w ? w->top : 0;
  // Leaving never loses progress: the puzzle's state is saved every tick.
  auto on = [&](const ielement* b) { return b && inrect(false, wl + b->left, wt + b->top, b->width, b->height); };
  if (!ctrl_block && !inrect(false, lev.puz_x, lev.puz_y, lev.puz_w, lev.puz_h) && !on(skip) && !on(help) &&
      !inrect(false, 0, 520, 800, 80)) {
    cstate = hand;
    if (mouse_click(M_BLEFT)) {
      ui_show("wnd_puzzle", false);
      sfx.play("ui_window_close");
    }
  }
  lev.puz_rect = inrect(false, lev.puz_x, lev.puz_y, lev.puz_w, lev.puz_h);
  bat.draw("p_" + lev.puz_name, lev.puz_x, lev.puz_y);
  lev.proc_puzzle();
  minigame_frame(lev.puz_x, lev.puz_y, lev.puz_w, lev.puz_h);
  if (skip && skip->visible) {
    const float l = wl + skip->left + 5, t = wt + skip->top + 6;
    bat.draw("skip_bar2", l, t);
    bat.drawstretch("skip_bar", l, t, l + lev.skip_pos, t + 20);  // as many pixels as the charge
  }
}

void tlevel::proc_puzzle() {
  const tpuzzle_script* s = puzzle_find(puz_name);
  const std::string section = player_datasection();
  const std::string prefix = "puzzle_" + puz_name + "_";
  tpuzzle_ctx p;
  p.started = puz_started;
  if (puz_started) {
    // The first tick of an opening: initial values, the keys of a first opening ever, and the
    // puzzle's own skip charge before the button is shown (a new puzzle's button stays hidden).
    puz_started = false;
    if (s) bind_default(s->saved);  // missing keys read as these
    p.first = !(s && s->no_started) && !ini_iskey(section, prefix + "started");
    if (p.first) {
      ini_writekeybool(section, prefix + "started", true);
      if (s) bind_write(section, prefix, s->saved);
    }
    skip_pos = ini_readkeyint(section, prefix + "skip") / 100.0f;
    if (!(skip_pos >= 0 && skip_pos <= skip_full)) skip_pos = skip_pos > skip_full ? skip_full : 0;
  }

  ielement* skip = ui_named("btn_skip");
  const ielement* w = ui_named("wnd_puzzle");
  if (skip) skip->visible = skip_pos != 0;
  bool complete = com_press;
  com_press = false;
  skip_press = skip_pos < skip_full;
  if (skip) {
    skip->disabled = skip_press;
    skip->color = skip_press ? 0x888888 : 0xFFFFFF;
  }
  if (skip_press) {
    skip_pos += skip_rate;
    if (skip_pos >= skip_full) {
      if (skip && skip->visible) {
        const float l = (w ? w->left : 0) + skip->left, t = (w ? w->top : 0) + skip->top;
        for (int i = 0; i < 26; i++)
          ps_top.add("p_spark", l + random(128), t + random(32), (random(10) - 5) / 20.0f, (random(10) - 5) / 20.0f, 0.5f, 2,
                     0, 0.005f, false, rgb2(255, (uint8_t)(255 - random(128)), (uint8_t)(128 - random(128))), 1);
      }
      skip_pos = skip_full;
      skip_press = false;
    }
  }

  // The puzzle: its saved variables around one tick of its rules.
  p.x = puz_x;
  p.y = puz_y;
  p.w = puz_w;
  p.h = puz_h;
  p.num = puz_num;
  p.inside = puz_rect;
  const bool t_post_kept = !(s && s->no_t_post);
  if (s) {
    bind_read(section, prefix, s->saved);
    // A negative count from an edited profile would hold the celebration off for ever.
    if (t_post_kept) p.t_post = std::max(ini_readkeyint(section, prefix + "t_post"), 0);
    s->run(p);
  }
  ps_puz.proc();
  if (s) {
    bind_write(section, prefix, s->saved);
    if (t_post_kept) ini_writekeyint(section, prefix + "t_post", p.t_post);
  }
  ini_writekeyint(section, prefix + "skip", (int)std::nearbyint(skip_pos * 100));
  complete = complete || p.complete;
  // The dome performs its own skip; until its script is there, its skip completes as any other.
  if (skip_custom && !s) complete = true;

  // The developer shortcut of the solver's profile.
  if (opt_player == solver && key_press(K_S)) complete = true;
  if (complete) {
    bind_delete(section, prefix);  // a later puzzle of this name starts afresh
    if (s && s->effects) s->effects();
    else puzzle_success(puz_name);
    ui_show("wnd_puzzle", false);
    sfx.play("ui_window_close");
  }
  skip_custom = false;
}
