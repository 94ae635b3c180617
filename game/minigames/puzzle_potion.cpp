// The potion kitchen behind the waterfall ("q_potion"): a shelf with a match box and an empty bulb,
// a cutting board, a mortar plate, a burner and a cauldron. The base goes in first, then salt,
// chopped fish and pounded mint; lit and full, the brew cooks and is poured into the bulb. There
// is no skip: every step is something the player can do.
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

constexpr int ready = 255;  // t_cook when the brew is done

int t_cook;                                         // cooking progress, 0..255
bool match, bulb, fire, salt, mint, fish, link;     // taken, lit, in the cauldron
int cut, plate;  // board: 0 empty, 1 fish on it, 2 chopped and taken; plate: the same for the mint

const tbinding saved[] = {{"t_cook", t_cook, 0, 0, ready}, {"match", match}, {"bulb", bulb},
                          {"fire", fire},   {"salt", salt},   {"mint", mint}, {"fish", fish},
                          {"link", link},   {"cut", cut, 0, 0, 2}, {"plate", plate, 0, 0, 2}};

// An item flies into the inventory from a point of the kitchen.
void give(const tpuzzle_ctx& p, const char* item, float a, float b) { lev.add_inv(item, p.x + a, p.y + b, state_new); }

void consume() { lev.del_inv(lev.inv_sel()); }

void run(tpuzzle_ctx& p) {
  lev.skip_pos = 0;

  if (!match) p.draw("p_match_box", 153, 38);
  if (!bulb) p.draw("p_bulb", 178, 254);
  p.draw(plate == 1 ? "p_plate2" : "p_plate1", 388, 111);
  p.draw(cut == 1 ? "p_cut2" : "p_cut1", 8, 151);

  if (fire && link && mint && fish && salt) {
    if (t_cook < ready && ++t_cook == ready - 1) lev.mes("otherside_q_cook3");
    if (random(2) == 0) {
      const float dx = (random(10) - 5) / 100.0f;
      lev.ps_puz.add("p_ring", p.x + 290 + random(50) - 25, p.y + 215, dx, -0.2f - random(10) / 50.0f,
                     random(10) / 10.0f + 0.1f, 4, 0, 0.01f, false, rgb2(64, 64, 64), 1);
      lev.ps_puz.add("p_smoke", p.x + 290 + random(50) - 25, p.y + 210, dx, -0.2f - random(10) / 20.0f,
                     random(10) / 10.0f + 0.1f, 4, 0, 0.01f, false, rgb2(32, 32, 32), 1);
    }
  }
  if (fire)
    lev.ps_puz.add("p_fire2", p.x + 294 + (random(10) - 20) / 10.0f, p.y + 250, (random(10) - 5) / 100.0f,
                   -0.1f - random(10) / 50.0f, random(10) / 10.0f + 0.1f, 4, 0, 0.01f, false,
                   rgb2(221, (uint8_t)(170 - random(50)), (uint8_t)(68 - random(50))), 1);

  if (link) p.draw("p_liq", 256, 206);
  if (link && t_cook > 0) p.draw("p_liq2", 256, 206, (uint8_t)t_cook);  // the brew turns as it cooks
  if (mint) p.draw("p_mint", 264, 203);
  if (fish) p.draw("p_fish", 262, 201);
  if (salt) p.draw("p_salt", 267, 207);

  // One click does one thing: a carried item's box may touch two hotspots at once.
  const std::string held = p.held();
  if (!fire && (held.empty() || held == "match_box") && p.clicked(262, 240, 60, 60)) {
    if (held.empty()) {
      lev.mes("otherside_q_burner");
    } else {
      fire = true;
      sfx.play("match");
      consume();
    }
  } else if (p.clicked(244, 64, 92, 158)) {
    if (held.empty()) {
      lev.mes(t_cook == ready ? "otherside_q_cook3" : "otherside_q_cook");
    } else if (held != "link_potion" && !link) {
      lev.mes("otherside_q_cook2");  // the base comes first: the item goes back without a fuss
      lev.wrong = false;
      lev.inv_unsel();
    } else if (t_cook == ready && held == "bulb") {
      sfx.play("pour");
      consume();
      p.complete = true;
    } else if (held == "link_potion") {
      link = true;
      sfx.play("pour");
      consume();
    } else if (held == "pounded_mint" || held == "chopped_fish" || held == "salt") {
      (held == "salt" ? salt : held == "chopped_fish" ? fish : mint) = true;
      sfx.play("set");
      consume();
    }
  } else if (!match && held.empty() && p.clicked(153, 38, 74, 48)) {
    give(p, "match_box", 190, 62);
    match = true;
  } else if (!bulb && held.empty() && p.clicked(178, 254, 92, 134)) {
    give(p, "bulb", 224, 321);
    bulb = true;
  } else if (p.clicked(8, 151, 208, 138)) {
    if (cut == 1) {
      give(p, "chopped_fish", 112, 220);
      cut = 2;
    } else if (cut == 0 && held.empty()) {
      lev.mes("otherside_q_cut");
    } else if (cut == 0 && held == "goldfish") {
      sfx.play("cutboard");
      consume();
      cut = 1;
      mouse_clearstate();
    }
  } else if (p.clicked(388, 111, 140, 124)) {
    if (plate == 1) {
      give(p, "pounded_mint", 458, 173);
      plate = 2;
    } else if (plate == 0 && held.empty()) {
      lev.mes("otherside_q_plate");
    } else if (plate == 0 && held == "mint") {
      lev.wrong = false;  // fresh mint only needs drying: back it goes
      lev.inv_unsel();
      lev.mes("otherside_q_cook1");
    } else if (plate == 0 && held == "dried_mint") {
      sfx.play("pound");
      consume();
      plate = 1;
      mouse_clearstate();
    }
  }

  // Ready: the fanfare and the sparks, but the puzzle ends only when the bulb is filled.
  if (t_cook == ready && p.t_post < 500) {
    const bool poured = p.complete;
    p.celebrate();
    p.complete = poured;
  }
}

void effects() {
  lev.taskdone("task_potion");
  if (lev.puz_num < 0 || lev.puz_num >= lev.count) return;
  titem& it = lev.items[lev.puz_num];
  lev.add_inv("breath_potion", it.x, it.y, state_new);
  it.state = state_inactive;
}

}  // namespace

const tpuzzle_script puzzle_q_potion = {"q_potion", run, nullptr, saved, effects};
