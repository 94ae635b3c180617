// The wave generator on the beach ("q_sound"): four knobs shape a green wave on a small screen
// (frequency, amplitude, phase, a linear change of the amplitude), the fourth knob must first be
// set in. Play with the wanted setting solves it at once; any other setting shakes the wave.
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/helpers.h"
#include "game/framework/locfile.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

// The wave the background's drawing shows.
constexpr int want[4] = {3, 1, 3, 3};

int setting[4];        // frequency, amplitude, phase, correction: 0..3 each (saved)
bool isknob;           // the fourth knob is in (saved)
float pfreq, pamp, pdis, pcorr;  // the values the wave is drawn with, easing towards the knobs
float bad;             // ticks since a wrong play, 0 when idle

const tbinding saved[] = {{"isknob", isknob},
                          {"rfreq", setting[0], 0, 0, 3},
                          {"ramp", setting[1], 0, 0, 3},
                          {"rdis", setting[2], 0, 0, 3},
                          {"rcorr", setting[3], 0, 0, 3}};

void reset() {
  pfreq = pamp = pdis = pcorr = 0;
  bad = 0;
}

// A dot of the wave, the axis or the marker; shaken sideways while a wrong play sounds.
void dot(float x, float y, float hs, float vs) {
  const float j = bad > 0 ? (float)(random(40) - 20) : 0;
  bat.drawex("p_cir", x + (hs < 1 ? j : 0), y + (hs < 1 ? 0 : j), 0, hs, vs, 255, 0x008822, 1);
}

void run(tpuzzle_ctx& p) {
  if (p.started) bad = 0;
  if (!isknob) lev.skip_pos = 0;  // nothing to skip to until the knob is in

  for (int k = 0; k < 4; k++) {
    const bool there = k < 3 || isknob;
    bat.drawex(there ? "p_knob" : "p_hole", p.x + 110 + 60 * k, p.y + 345, 0, 1, 1);
  }
  bat.drawex("p_play", p.x + 400, p.y + 345, 0, 1, 1);
  if (bad > 0) bat.drawex("p_playbad", p.x + 400, p.y + 345, 0, 1, 1);
  bat.textout("hand", p.x + 395, p.y + 342, loc.get("test"), TEXTF_CENTER | TEXTF_VCENTER, -1, 1, 255, 0);
  for (int k = 0; k < 4; k++)
    if (k < 3 || isknob) bat.drawex("p_arr", p.x + 109 + 60 * k, p.y + 341, 90.0f * setting[k], 1, 1);
  if (!isknob || random(2) == 0) p.draw("p_q_off", 106, 25);  // dark, then flickering

  const bool empty_hand = p.held().empty();
  if (p.clicked(335, 324, 130, 42)) {
    if (!isknob && empty_hand) lev.mes("beach_q_sound");
    if (isknob) {
      sfx.play("switch");
      bool right = true;
      for (int k = 0; k < 4; k++) right = right && setting[k] == want[k];
      if (right) {
        p.complete = true;
      } else {
        sfx.play("swave_bad");
        bad = 1;
      }
    }
  }
  for (int k = 0; k < 4; k++) {
    if (p.near(109 + 60 * k, 341, 24) && mouse_click(M_BLEFT)) {
      if (isknob) {
        setting[k]++;
        sfx.play("button");
      } else if (empty_hand) {
        lev.mes("beach_q_sound");  // every knob points at the missing one
      } else if (k == 3 && p.held() == "knob_control") {
        sfx.play("set");
        isknob = true;
        lev.del_inv(lev.inv_sel());
      }
    }
    if (setting[k] > 3) setting[k] = 0;
  }

  if (bad > 0 && ++bad > 100) bad = 0;
  upto(pfreq, 2.0f * setting[0], 0.1f);
  upto(pamp, 20.0f * setting[1] + 10, 0.1f);
  upto(pdis, 55.0f * setting[2], 0.1f);
  upto(pcorr, -setting[3] / 50.0f, 0.1f);

  if (!isknob) return;
  // The wave: pfreq periods per 360 pixels over the 316-pixel screen, the amplitude changing by
  // pcorr a step; dots drawn at random every tick, so the line shimmers.
  float a = pamp;
  if (pfreq <= 1) pfreq = 1;
  const int steps = (int)std::lround(316 * pfreq);
  for (int i = 0; i <= steps; i++) {
    a += pcorr;
    const float y = std::sin((pfreq * pdis + i) * (float)M_PI / 180) * a;
    const float x = i / pfreq;
    if (std::lround(x) % 2 == 0 && random(2) == 0) dot(p.x + 118 + x, p.y + 150 + y, 1, 1);
    if (i <= 316 && i % 2 == 0 && random(2) == 0) dot(p.x + 118 + i, p.y + 150, 1, 0.5f);
    if (i <= 234 && i % 2 == 0 && random(2) == 0) dot(p.x + 276, p.y + 40 + i, 0.5f, 1);
  }
}

// The wave leaves the machine and runs out over the sea: the scene picks it up already travelling.
void effects() {
  lev.add_item("q_trig1", 0, 0, state_inactive);
  lev.del_item(lev.puz_num);
  sfx.play("swave_ok");
  // As if the scene's effect list had run 1001 ticks with a wave every 20th: only the last
  // thirteen still live (a wave fades out in 256 ticks), placed where those ticks left them.
  for (int step = 0; step <= 1000; step += 20) {
    const int age = 1001 - step;
    if (255 - age < 0) continue;
    lev.ps_post.add("p_wave", 250 - 0.8f * age, 130 - 0.2f * age, -0.8f, -0.2f, 1 + 0.01f * age, 1, 0, 0.01f, true,
                    0x002299, 1);
    lev.ps_post.items[lev.ps_post.count - 1].alpha = 255.0f - age;
  }
}

}  // namespace

const tpuzzle_script puzzle_q_sound = {"q_sound", run, reset, saved, effects, false, true};
