// The hidden-object screen: a cluttered picture of the location and a list of twelve clues, one
// block of the location's scene file per entrance. Found objects grow, fly to their clue and grey
// it out; wild clicking brings a penalty fog; the hint rings one object still to find; the last
// find restores the scene file for the next entrance and hands out the reward. Also the screen's
// ambient layers and the check that a scene file can serve an entrance at all. See level.h.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/utils.h"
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

constexpr float pi = 3.14159265f;
constexpr uint32_t white = 0xFFFFFF;
constexpr float hint_full = 86;        // seconds a used hint recharges
constexpr int block_size = 12;         // entries of one entrance's block
constexpr int misclicks_to_fog = 4;    // counted misclicks that bring the penalty
constexpr float fog_dark = 200;        // darkest the penalty gets
constexpr float fog_hold = 400;        // steps from the start of the penalty until it clears
constexpr int same_spot = 2;           // a misclick this close to the last counted one is the same
constexpr float clue_x = 190, clue_dx = 140, clue_y = 545, clue_dy = 20;

// Module state: the ambient layers' phases.
float spider_phase = 0, cab_phase = 0, wave_phase = 0;

bool unfound(const titem& it) { return it.state == state_item || it.state == state_key; }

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

// A golden spark (a found object's glitter and its trail).
void gold_spark(titem& it, float spread) {
  it.eff_ps.add("p_spark", it.x - spread + random((int)(2 * spread)), it.y - spread + random((int)(2 * spread)),
                (random(10) - 5) / 10.0f, (random(10) - 5) / 10.0f, random(10) / 20.0f + 0.5f, 2.5f, 0, -0.01f,
                false, rgb2(0xFF, (uint8_t)(200 - random(60)), (uint8_t)(80 - random(60))), BLENDMODE_ADD);
}

// Rain over the playfield: a few streaks a tick, slanting down to the left.
void rain(tparticlesystem& ps) {
  const int n = random(11);
  for (int k = 0; k < n; k++) {
    ps.add("p_rain", (float)(random(900)), (float)(random(560) - 80), -3, 14, 1, 12 + random(6), 0, 0, true,
           0xB8C4E0, BLENDMODE_ADD);
    ps.items[ps.count - 1].angle = 12;  // along the fall
  }
  ps.proc();
}

// Node (i, j) of a grid of cols x rows spanning w x h, each inner node swaying around its place;
// the border stays put, so the picture never pulls away from the screen's edges.
void sway_grid(zglTGrid2D& g, int cols, int rows, float w, float h, float phase, float amp) {
  g.cols = cols;
  g.rows = rows;
  g.grid.assign(cols, std::vector<zglTPoint2D>(rows));
  for (int i = 0; i < cols; i++)
    for (int j = 0; j < rows; j++) {
      float x = i * w / (cols - 1), y = j * h / (rows - 1);
      if (i > 0 && i < cols - 1) x += std::sin((j * 20 + phase) / 25) * amp;
      if (j > 0 && j < rows - 1) y += std::cos((i * 20 + phase) / 25) * amp * 0.75f;
      g.grid[i][j] = {x, y};
    }
}

// The burst of sparks from a button whose charge is full again.
void ready_burst(const ielement& b) {
  for (int k = 0; k < 26; k++)
    ps_top.add("p_spark", b.left + random(70), b.top + random(30), (random(10) - 5) / 20.0f, (random(10) - 5) / 20.0f,
               2, 0.5f, 0, -0.005f, false, rgb2(255, (uint8_t)(255 - random(128)), (uint8_t)(128 - random(128))),
               BLENDMODE_ADD);
}

// The scene file's count line names more entries than a screen holds.
bool names_too_many(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
  size_t j = i;
  while (j < text.size() && text[j] >= '0' && text[j] <= '9') j++;
  if (j == i) return false;  // the parser has its own word on that
  return j - i > 4 || std::atoi(text.substr(i, j - i).c_str()) > imax + 1;
}

// Writes the screen to the player's copy. A copy that cannot be written costs this visit's finds,
// never the game: the failure is logged and the profile is saved all the same.
void save_search(tlevel& l) {
  try {
    l.save_ho(false);
    return;
  } catch (const std::exception& e) {
    log_add(std::string("Search progress not saved: ") + e.what());
  }
  try {
    game_hooks.profile_save();
  } catch (const std::exception& e) {
    log_add(std::string("Profile not saved: ") + e.what());
  }
}

// Back to the scene from the screen.
void back_to_scene(tlevel& l) {
  l.load(false);
  salpha = 255;
  ui_show("wnd_game", true);
  ui_show("wnd_ho", false);
  mouse_clearstate();
}

}  // namespace

void hidden_reset() {
  spider_phase = cab_phase = wave_phase = 0;
}

std::string ho_marker_name(const std::string& entrance) { return "h_" + getword(entrance); }

std::string ho_problem(const std::string& text, const std::string& entrance, const std::string& what) {
  if (names_too_many(text)) return "Scene file names more than " + u_inttostr(imax + 1) + " entries: " + what;
  std::vector<tlevelobj> objs;
  try {
    objs = level_parse(text, what);
  } catch (const level_error& e) {
    return e.what();
  }
  const std::string marker = ho_marker_name(entrance);
  int m = -1;
  for (size_t i = 0; i < objs.size(); i++)
    if (objs[i].name == marker) {
      m = (int)i;
      break;
    }
  if (m < 0) return "Scene file has no marker \"" + marker + "\" for " + entrance + ": " + what;
  const int p = m - m % block_size;
  if (p + block_size > (int)objs.size())
    return "Scene file's block " + u_inttostr(p) + ".." + u_inttostr(p + block_size - 1) + " of " + entrance +
           " ends at entry " + u_inttostr((int)objs.size() - 1) + ": " + what;
  return "";
}

int tlevel::ho_group() const {
  const int m = is_hitem(ho_marker_name(ho_name));
  return m < 0 ? -1 : m - m % block_size;
}

bool tlevel::ho_ready(const std::string& entrance) {
  const std::string copy = scene_path(name, false), master = scene_path(name, true);
  auto problem = [&](const std::string& path) {
    std::string text;
    if (!file_readall(path, text, 1u << 20)) return "Cannot read scene file: " + path;
    return ho_problem(text, entrance, path);
  };
  const std::string bad_copy = problem(copy);
  if (bad_copy.empty()) return true;
  log_add(bad_copy);
  const std::string bad_master = problem(master);
  if (!bad_master.empty()) {
    log_add(bad_master);
    log_add("The search screen of " + entrance + " stays closed");
    return false;
  }
  // The player's copy is damaged or missing: this location's searches start over from the master.
  try {
    const std::string dir = appdata + opt_player + "/scenes";
    if (!file_isdir(dir)) file_makedir(dir);
    filecopy(master, copy);
  } catch (const std::exception& e) {
    log_add(std::string("Scene file cannot be restored: ") + e.what());
    return false;
  }
  log_add("Scene file of " + name + " restored from its master copy");
  return problem(copy).empty();
}

void tlevel::ho_prepare() {
  const int p = ho_group();
  if (p < 0) return;
  // The marker only names the reward; it is never found, so it counts as found.
  ho[is_hitem(ho_marker_name(ho_name))].state = state_inactive;
  for (int i = p; i < std::min(p + block_size, hcount); i++) {
    titem& it = ho[i];
    // A state this screen does not know (an edited or damaged copy) would never count as found
    // and so keep the block from ever finishing: the object is to be found again.
    if (!unfound(it) && it.state != state_click && it.state != state_new && it.state != state_inactive) {
      log_add("Hidden object " + it.name + " of " + name + " has the unknown state \"" + it.state +
              "\"; it is to be found again");
      it.state = state_item;
    }
    if (unfound(it) && !images.find(it.name)) {
      log_add("Hidden object " + it.name + " has no picture in " + name + "; counted as found");
      it.state = state_inactive;
    }
  }
}

bool tlevel::canhint(int p) const {
  if (p < 0) return false;
  for (int i = p; i < std::min(p + block_size, hcount); i++)
    if (unfound(ho[i])) return true;
  return false;
}

void tlevel::ho_hint() {
  hint_press = true;
  hint_pos = hint_full;
  sfx.play("hint");
  const int p = ho_group();
  if (!canhint(p)) return;
  std::vector<int> left;
  for (int i = p; i < std::min(p + block_size, hcount); i++)
    if (unfound(ho[i])) left.push_back(i);
  const titem& it = ho[left[(size_t)random((int)left.size())]];
  // A ring of 24 arcs of 15 degrees, six sparks each, drifting slowly and fading.
  for (int a = 0; a < 24; a++)
    for (int k = 0; k < 6; k++) {
      const float ang = (a * 15 + k * 2.5f) * pi / 180;
      const float r = 100 + random(7) - 3;
      ps_ho.add("p_spark", it.x + std::cos(ang) * r, it.y + std::sin(ang) * r, (random(10) - 5) / 60.0f,
                (random(10) - 5) / 60.0f, 0.8f, 0.6f + random(10) / 20.0f, 0, -0.002f, false,
                rgb2(255, (uint8_t)(230 - random(50)), (uint8_t)(140 - random(60))), BLENDMODE_ADD);
    }
}

void tlevel::ho_postprocess() {
  if (name == "house") {
    rain(ps_post);
    // The spider swings from the top centre of its picture, over the broken wall.
    spider_phase += 0.01f;
    if (const zglTTexture* s = images.get("lev_spider")) {
      const float px = 226, py = 0;  // where its thread is tied
      const float a = std::sin(spider_phase * 3) * 14;
      const float r = a * pi / 180, half = s->height / 2.0f;
      bat.drawex("lev_spider", px - std::sin(r) * half, py + std::cos(r) * half, a, 1, 1);
    }
  } else if (name == "backyard") {
    rain(ps_post);
  } else if (name == "guestroom") {
    cab_phase += 0.1f;
    bat.draw("lev_cab", 0, 0, (uint8_t)std::lround(170 + 70 * std::sin(cab_phase / 6)));
  } else if (name == "underwater") {
    wave_phase += 0.4f;
    zglTGrid2D g;
    sway_grid(g, 40, 40, 800, 520, wave_phase, 5);
    bat.drawgrid("lev_wave", 0, 0, g, 150);  // light through the surface, softer than the wreck
  }
}

void tlevel::proc_ho() {
  const bool dev = opt_player == cheat;
  // Developer: H recharges the hint at once.
  if (dev && key_up(K_H)) {
    hint_press = true;
    hint_pos = 0;
  }
  ielement* hb = ui_named("btn_hint");
  if (hb) {
    hb->disabled = hint_press;
    hb->color = hint_press ? 0x888888 : white;
  }
  if (hint_press) {
    hint_pos -= 0.01f;
    if (hint_pos <= 0) {
      if (hb) ready_burst(*hb);
      hint_pos = 0;
      hint_press = false;
    }
  }

  const int p = ho_group();
  const int marker = p < 0 ? -1 : is_hitem(ho_marker_name(ho_name));
  if (p < 0 || p + block_size > hcount) {
    // Only a screen that was checked on the way in is played; anything else goes back at once.
    log_add("Hidden-object screen of " + name + " has no block for " + ho_name);
    back_to_scene(*this);
    mes("ho_broken");
    return;
  }
  const int last = p + block_size - 1;

  // The picture: every object still to find, of every block, between background and foreground.
  bat.draw("h_bg", 0, 0);
  for (int i = 0; i < hcount; i++)
    if (unfound(ho[i]) && i != marker) bat.drawex(ho[i].name, ho[i].x, ho[i].y, 0, 1, 1);
  bat.draw("h_front", 0, 0);
  ho_postprocess();

  // The penalty: fog at the mouse while it darkens, dark for a while, then clearing.
  if (ho_block) {
    if (ho_bdir > 0 && random(10) == 0)
      ps_ho.add("p_fog", (float)mouse_x(), (float)mouse_y(), (random(10) - 5) / 40.0f, (random(10) - 5) / 40.0f, 0,
                1.5f, 0, 0.012f, true, rgb2(0, (uint8_t)random(128), (uint8_t)(128 - random(128))), BLENDMODE_ADD);
    ho_btime += 1;
    if (ho_btime > fog_hold) ho_bdir = -1;
    ho_balpha += 2 * ho_bdir;
    if (ho_balpha > fog_dark) ho_balpha = fog_dark;
    if (ho_balpha < 0) {
      ho_balpha = 0;
      if (ho_bdir < 0) {
        ho_block = false;
        ho_btime = 0;
      }
    }
    bat.fillrect(0, 0, 800, 520, (uint8_t)ho_balpha, 0, BLENDMODE_ALPHA);
  }

  // The panel.
  proc_tasks();
  bat.draw("gpanel", 0, 500);
  bat.textout("ui_font", 400, 520, loc.get("clues"), TEXTF_CENTER | TEXTF_VCENTER, -1, 0.8f, 255, 0xFFFF99);
  if (hb && hb->visible) {
    bat.draw("gbutton_hint2", 705, 526);
    bat.drawstretch("hint_bar2", hb->left, hb->top, hb->left + 70 - 70 * hint_pos / hint_full, hb->top + 30);
  }

  // Developer: Space finds the next object, Tab outlines them all, S finishes the block.
  if (dev) {
    if (key_up(K_SPACE))
      for (int i = p; i <= last; i++)
        if (unfound(ho[i])) {
          ho[i].state = state_click;
          ho[i].eff1 = 0;
          break;
        }
    if (key_down(K_TAB))
      for (int i = 0; i < hcount; i++) {
        float l, t, w, h;
        if (unfound(ho[i]) && picture_rect(ho[i], l, t, w, h))
          bat.rect(l, t, w, h, 255, i >= p && i <= last ? 0x00FFFF : 0x00FF00, BLENDMODE_ALPHA);
      }
    if (key_press(K_S)) makefin(p);
  }

  // The clues, four columns of three; each entry's place is where its object flies.
  for (int c = 0; c < 4; c++)
    for (int r = 0; r < 3; r++) {
      titem& it = ho[p + 3 * c + r];
      const float x = clue_x + clue_dx * c, y = clue_y + clue_dy * r;
      it.eff_x = x;
      it.eff_y = y;
      const std::string text = loc.get(it.name);
      const uint32_t flags = TEXTF_CENTER | TEXTF_VCENTER;
      if (it.state == state_click || it.state == state_new) {
        bat.drawex("ihl", x, y, 0, 1, 1, 128, white, BLENDMODE_ADD);
        for (const auto& d : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
          bat.textout("hand", x + d.first, y + d.second, text, flags, -1, 1, 255, 0);
      }
      bat.textout("hand", x, y, text, flags, -1, 1, 255, it.state == state_inactive ? 0x777777 : white);
    }

  // Found objects: growing where they were, then flying to their clue.
  for (int i = p; i <= last; i++) {
    titem& it = ho[i];
    it.eff_ps.proc();
    if (it.state == state_click) {
      it.eff1 += 0.1f;
      bat.drawex(it.name, it.x, it.y, 0, 1 + it.eff1 / 5, 1 + it.eff1 / 5);
      gold_spark(it, 10);
      if (it.eff1 > 9) {
        it.eff1 = 0;
        it.eff2 = 0;
        it.eff_r = 0;
        it.state = state_new;
        sfx.play("whoosh");
      }
    } else if (it.state == state_new) {
      float d = dist(it.x, it.y, it.eff_x, it.eff_y);
      if (it.eff2 <= 0) it.eff2 = std::max(d, 1.0f);
      const float D = it.eff2;
      const float ef = std::fabs(std::cos(pi * std::min(d, D) / D + pi / 2)) + 0.1f;
      const float step = 10 * ef;
      if (d > 0) {
        const float s = std::min(step, d) / d;
        it.eff_r += it.x > it.eff_x ? -step : step;
        it.x += (it.eff_x - it.x) * s;
        it.y += (it.eff_y - it.y) * s;
      }
      d = dist(it.x, it.y, it.eff_x, it.eff_y);
      const float a = 255 * std::sin(pi / 2 * std::sin(pi / 2 * std::min(d, D) / D));
      bat.drawex(it.name, it.x, it.y, it.eff_r, 1, 1, (uint8_t)std::lround(a));
      gold_spark(it, 6);
      if (d < 5) {
        it.state = state_inactive;
        sfx.play("landing");
      }
    }
  }

  ps_ho.proc();

  if (fin(p)) {
    ho_complete();
    return;
  }

  // Clicks.
  if (salpha != 0 || debug || ui_popup != -1) return;
  const bool click = mouse_click(M_BLEFT);
  bool found = false;
  if (!ho_block)
    for (int i = p; i <= last; i++) {
      titem& it = ho[i];
      float l, t, w, h;
      if (!unfound(it) || i == marker || !picture_rect(it, l, t, w, h) || !inrect(true, l, t, w, h)) continue;
      if (click && getalpha(it.name, (float)mouse_x() - l, (float)mouse_y() - t) > 0) {
        sfx.play("item" + u_inttostr(random(3)));  // item0..item2
        sfx.play("get");
        it.state = state_click;
        it.eff1 = 0;
        found = true;
      }
    }
  if (inrect(true, 120, 530, 560, 70)) {
    cstate = walk_down;
    if (click) {
      save_search(*this);
      back_to_scene(*this);
      return;
    }
  }
  if (found) {
    ho_bcount = 0;
  } else if (click && !ho_block && inrect(true, -1, -1, 801, 521)) {
    sfx.play("miss");
    const int mx = mouse_x(), my = mouse_y();
    if (std::abs(mx - ho_lx) > same_spot || std::abs(my - ho_ly) > same_spot) ho_bcount++;
    ho_lx = mx;
    ho_ly = my;
    if (ho_bcount >= misclicks_to_fog) {
      mes("penalty");
      sfx.play("penalty");
      ho_block = true;
      ho_bcount = 0;
      ho_balpha = 0;
      ho_btime = 0;
      ho_bdir = 1;
    }
  }
}

void tlevel::ho_complete() {
  // The next entrance of this location finds every block whole again.
  try {
    filecopy(scene_path(name, true), scene_path(name, false));
  } catch (const std::exception& e) {
    log_add(std::string("Scene file not restored after the search: ") + e.what());
    save_search(*this);
  }
  back_to_scene(*this);
  sfx.play("ho_end");
  const std::string reward = getword(ho_name);
  int e = ho_num >= 0 && ho_num < count && items[ho_num].name == ho_name ? ho_num : is_item(ho_name);
  const float x = e >= 0 ? items[e].x : 400, y = e >= 0 ? items[e].y : 260;
  add_inv(reward, x, y, state_new);
  if (e >= 0) del_item(e);
  // The entrance is gone for good and the reward is in the bag: both kept at once.
  save(false);
  popup_item = reward;
  popup_length = 0;
  ui_show("wnd_popup", true);
}
