// The attic door's lock in the lobby ("q_adoor"): three gears are missing from its mechanism; once
// they are in, the gears turn and six number wheels can be set, but only by a player whose diary
// holds the page with the code. The right code lights the button; pressing it locks the wheels one
// by one, then the door opens. This puzzle keeps no "started" key: missing keys mean no gears and
// every wheel at 0.
#include <cmath>
#include <string>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

const int code[6] = {4, 1, 3, 5, 6, 2};  // written on Anna's page
const int unlocked = 1120;               // the unlocking sequence ends past this

bool gear1, gear2, gear3;
int n[6];
float g1, g2, g3, efr;

const tbinding saved[] = {{"gear1", gear1}, {"gear2", gear2}, {"gear3", gear3}, {"n0", n[0], 0, 0, 6},
                          {"n1", n[1], 0, 0, 6}, {"n2", n[2], 0, 0, 6}, {"n3", n[3], 0, 0, 6},
                          {"n4", n[4], 0, 0, 6}, {"n5", n[5], 0, 0, 6}};

void reset() {
  gear1 = gear2 = gear3 = false;
  for (int& v : n) v = 0;
  g1 = g2 = g3 = efr = 0;
}

bool code_set() {
  for (int k = 0; k < 6; k++)
    if (n[k] != code[k]) return false;
  return true;
}

void spark(const tpuzzle_ctx& p) {
  lev.ps_puz.add("p_spark", p.x + random(550), p.y + random(400), (random(10) - 5) / 20.0f, (random(10) - 5) / 20.0f,
                 random(10) / 10.0f + 0.1f, 1.5f, random(10) / 10.0f + 1, 0.01f, false,
                 rgb2(221, (uint8_t)(170 - random(50)), (uint8_t)(68 - random(50))), 1);
}

void gear(const tpuzzle_ctx& p, const char* pic, float x, float y, float a) {
  bat.drawex(pic, p.x + x + 2, p.y + y + 2, a, 1, 1, 128, 0);
  bat.drawex(pic, p.x + x, p.y + y, a, 1, 1);
}

void run(tpuzzle_ctx& p) {
  const bool gears = gear1 && gear2 && gear3;
  const bool known = is_page("q_anna1") >= 0;
  // An edited profile may claim an unlocking that was never earned, or one that cannot end.
  if (p.t_post < 0 || p.t_post > unlocked + 2 || (p.t_post > 0 && !(gears && code_set()))) p.t_post = 0;
  // Skipping is offered only once the code could be known.
  if (!(gears && known)) lev.skip_pos = 0;

  if (gears) g1 += 1, g2 -= 1, g3 += 1;
  if (gear1) gear(p, "p_gear1", 365, 170, g1);
  if (gear3) gear(p, "p_gear3", 374, 124, g3);
  if (gear2) gear(p, "p_gear2", 404, 203, g2);

  for (int k = 0; k < 6; k++) {
    p.draw("p_num", 160.0f + 40 * k, 282);
    bat.textout("num", p.x + 176 + 40 * k, p.y + 302, std::to_string(n[k]), TEXTF_CENTER | TEXTF_VCENTER, -1, 1, 255, 0x2A1C10);
    if (!gears) p.draw("p_num2", 160.0f + 40 * k, 282);
    if (p.t_post / 100 >= k + 1) p.draw("p_num3", 160.0f + 40 * k, 282);
  }
  if (gears && !sfx.isplaying("gears")) sfx.play("gears");

  if (!gears && p.clicked(274, 84, 180, 176)) {
    const std::string h = p.held();
    if (h.empty()) {
      lev.mes("lobby_q_adoor");
    } else if (h == "gear1" || h == "gear2" || h == "gear3") {
      sfx.play("set");
      (h == "gear1" ? gear1 : h == "gear2" ? gear2 : gear3) = true;
      lev.wrong = false;
      lev.del_inv2(h);
    }
  }

  if (gears && p.t_post == 0)
    for (int k = 0; k < 6; k++)
      if (p.held().empty() && p.clicked(160.0f + 40 * k, 282, 38, 38)) {
        if (!known) {
          lev.mes("lobby_q_adoor2");
        } else {
          sfx.play("button");
          n[k] = (n[k] + 1) % 7;
        }
      }

  efr += 1;
  if (code_set()) {
    p.draw("p_gbut", 460, 300);
    bat.draw("p_gbut", p.x + 460, p.y + 299, (uint8_t)std::lround(128 - std::fabs(64 * std::cos(efr / 20))), 0xFFFFFF, 1);
  }
  if (gears && p.t_post == 0 && p.held().empty() && p.clicked(460, 300, 30, 30)) {
    if (code_set()) {
      sfx.play("button");
      p.t_post = 1;
    } else {
      sfx.play("fail");
    }
  } else if (p.t_post > 0) {
    // The wheels lock one after another, then the fanfare and the sparks.
    if (p.t_post % 100 == 1 && p.t_post >= 101 && p.t_post <= 601) sfx.play("switch");
    if (p.t_post == 621) sfx.play("puzzle_complete");
    if (p.t_post > 621 && p.t_post < unlocked + 1) spark(p);
    p.t_post += 2;
    if (p.t_post > unlocked) p.complete = true;
  }
}

void effects() {
  titem& it = lev.items[lev.puz_num];
  sfx.play("unlock");
  it.state = state_area;
  it.name = "q_attic";  // the door is a way up now
  lev.add_item("q_way", 391, 130, state_inactive);
  lev.mes("lobby_q_attic");
  lev.taskdone("task_attic");
  lev.tasknew("task_sroom");
}

}  // namespace

const tpuzzle_script puzzle_q_adoor = {"q_adoor", run, reset, saved, effects, true};
