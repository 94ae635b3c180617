// The seal wheel at the heart ("q_final"), the last puzzle: a memory game of fourteen seals. The
// glowing pointer shows a sequence, seal by seal, each with its own tone; the player clicks the
// same seals in the same order. Five rounds of three to seven seals; a wrong seal only costs a
// replay of the round. Solving it adds "q_0", the sign the ending waits for.
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/helpers.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

struct tc {
  float x, y;  // offset from the area's centre
};
constexpr tc cir[14] = {{-160, 0}, {0, 50},    {0, -50},   {-75, 0},    {75, 0},    {160, 0},  {130, -70},
                        {-60, -100}, {-130, -70}, {60, -100}, {-130, 70}, {-60, 100}, {130, 70}, {60, 100}};
constexpr float cx = 275, cy = 200;  // the area's centre
constexpr int stages = 5;            // rounds of 3, 4, 5, 6 and 7 seals

enum tstate { sstop = 0, splay = 1, srepeat = 2 };

int pos[13];    // the sequence, pos[1] .. pos[stage + 2]: seal indices, never one twice
int stage = 1;  // saved; stages + 1 once the last round is passed
tstate state = sstop;
int p = 1;      // position in the sequence
int t = 0;      // ticks on the current seal of the show
int add = 0;    // the last position already lit in the show
float px, py;   // the pointer, on screen

const tbinding saved[] = {{"stage", stage, 1, 1, 1000}};

void reset() {
  for (int& k : pos) k = 0;
  stage = 1;
  state = sstop;
  p = 1;
  t = 0;
  add = 0;
  px = py = 0;
}

// A seal not yet in the sequence.
int grandom(int n) {
  for (;;) {
    const int r = random(n);
    bool taken = false;
    for (int k = 1; k <= stage + 2; k++) taken = taken || pos[k] == r;
    if (!taken) return r;
  }
}

// A new sequence for the current round, every seal equally likely in every place.
void gen() {
  for (int& k : pos) k = -1;
  for (int k = 1; k <= stage + 2; k++) pos[k] = grandom(14);
}

// Seal k lights up with its tone.
void flash(const tpuzzle_ctx& c, int k) {
  sfx.play("effect" + std::to_string(k));
  lev.ps_puz.add("seal" + std::to_string(k + 1), c.x + cx + cir[k].x, c.y + cy + cir[k].y, 0, 0, 1, 2, 0, 0, true,
                 0xFFFFFF, 1);
}

void run(tpuzzle_ctx& c) {
  if (stage > stages + 1) stage = 1;  // a stage past the end (an edited profile) starts over
  const float rest_x = c.x + 62, rest_y = c.y + c.h - 56;
  if (c.started) {
    // The saved round is shown afresh, all of its seals drawn new.
    const int saved_stage = stage;
    reset();
    stage = saved_stage;
    if (stage <= stages) gen();
    px = rest_x;
    py = rest_y;
  }

  for (int i = 0; i < 14; i++) {
    const float x = c.x + cx + cir[i].x, y = c.y + cy + cir[i].y;
    bat.drawex("p_cir", x, y, 0, 1, 1);
    bat.drawex("seal" + std::to_string(i + 1), x, y, 0, 1, 1);
    bat.drawex("p_cir2", x, y, 0, 1, 1);
  }

  if (state == srepeat) {
    upto(px, rest_x, 0.05f);
    upto(py, rest_y, 0.05f);
    for (int i = 0; i < 14; i++) {
      if (!c.near(cx + cir[i].x, cy + cir[i].y, 40) || !c.held().empty() || !mouse_click(M_BLEFT)) continue;
      sfx.play("set");
      sfx.play("effect" + std::to_string(i));
      if (i == pos[p]) {
        flash(c, i);
        if (++p > stage + 2) {
          sfx.play("accept");
          lev.mes("heart_q_final2");
          stage++;
          if (stage <= stages) gen();
          state = sstop;
          p = 1;
        }
      } else {
        state = sstop;  // the round must be watched again
        lev.mes("heart_q_final3");
        sfx.play("error");
      }
      break;
    }
  } else if (state == sstop) {
    upto(px, rest_x, 0.05f);
    upto(py, rest_y, 0.05f);
    if (c.t_post == 0 && stage <= stages && c.over(0, c.h - 112, 124, 112) && c.held().empty() &&
        mouse_click(M_BLEFT)) {
      p = 1;
      sfx.play("set");
      state = splay;
    }
  } else if (!ctrl_block) {  // the show waits while the help or the diary is open
    t++;
    upto(px, c.x + cx + cir[pos[p]].x, 0.05f);
    upto(py, c.y + cy + cir[pos[p]].y - 4, 0.05f);
    if (t == 1) sfx.play("whoosh");
    if (t == 100 && add != p) {
      flash(c, pos[p]);
      add = p;
    }
    if (t > 200) {
      t = 0;
      add = p;
      if (++p > stage + 2) {
        sfx.play("whoosh");
        state = srepeat;
        lev.mes("heart_q_final1");
        p = 1;
      }
    }
  }

  if (stage > stages) c.celebrate();
  bat.drawex("p_pt", px, py, 0, 1, 1);
}

void effects() {
  // The wheel goes quiet before the way out closes (deleting shifts the objects after it).
  if (lev.puz_num >= 0 && lev.puz_num < lev.count) lev.items[lev.puz_num].state = state_inactive;
  lev.del_item(lev.is_item("q_garden"));
  const int diary = lev.is_item("q_diary");
  if (diary >= 0) lev.items[diary].state = state_inactive;
  lev.add_item("q_diary2", 382, 387, state_inactive);
  lev.add_item("q_0", 0, 0, state_inactive);
}

}  // namespace

const tpuzzle_script puzzle_q_final = {"q_final", run, reset, saved, effects};
