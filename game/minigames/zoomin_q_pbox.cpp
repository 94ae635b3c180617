// The dented post box by the gate: three dents to pull out with the pliers, then the lid opens on
// the diary, and Victor's ghost comes to see who reads his post.
#include <string>

#include "engine/core/input.h"
#include "game/framework/audio.h"
#include "game/framework/hooks.h"
#include "game/framework/player.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool d1, d2, d3;  // the dents pulled out, in this order
bool op;          // the lid is open
const tbinding saved[] = {{"d1", d1, false}, {"d2", d2, false}, {"d3", d3, false}, {"op", op, false}};

void rename(const char* from, const char* to) {
  const int i = lev.is_item(from);
  if (i >= 0) lev.items[i].name = to;
}

// The diary is the player's from now on: its first page is written, and it opens.
void get_diary() {
  const int last = diary_max < 1 ? 1 : (diary_max > diary_pagesmax ? diary_pagesmax : diary_max);
  diary_pages[last] = "default";
  diary_page = last;
  diary_length = 0;
  sfx.play("get_diary");
  diary_enabled = true;
  game_hooks.diary_open();
}

void run(tzoomin_ctx& z) {
  if (!d1) {
    z.draw("z_dent1", 59, 165);
    z.draw("z_dent2", 85, 192);
  }
  if (!d2) {
    z.draw("z_dent3", 130, 174);
    z.draw("z_dent4", 117, 118);
  }
  if (!d3) z.draw("z_dent5", 60, 118);
  if (op) z.draw("z_post2", 48, 106);

  const std::string h = z.held();
  const bool dented = !(d1 && d2 && d3);
  if (dented) {
    if (h == "pliers" && z.clicked(68, 118, 78, 88)) {
      (!d1 ? d1 : !d2 ? d2 : d3) = true;
      sfx.play("pliers");
      lev.wrong = false;
      mouse_clearstate();
      if (d1 && d2 && d3) z.take();
    } else if (h.empty() && z.clicked(58, 55, 155, 158)) {
      lev.mes("house_q_postbox");
    }
  } else if (!op) {
    if (h.empty() && z.clicked(48, 106, 103, 128)) {
      op = true;
      sfx.play("unlock");
      rename("q_postbox", "q_postbox1");
    }
  } else if (h.empty() && z.clicked(68, 118, 78, 88)) {
    get_diary();
    z.plant("house", "q_victor1", 400, 350, state_ghost);  // he comes to see who reads his post
    z.remove();
    rename("q_postbox1", "q_postbox2");
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_pbox = {"q_pbox", run, nullptr, saved};
