// What close-ups and puzzles share: the frame, the script context's helpers, the reset. See
// minigames.h.
#include <string>

#include "engine/core/input.h"
#include "game/framework/batch.h"
#include "game/framework/helpers.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

// Resets every close-up and puzzle script that has a reset, then the spell scroll.
void minigames_reset() {
  for (const tzoomin_script* s : zoomin_scripts)
    if (s->reset) s->reset();
  for (const tpuzzle_script* s : puzzle_scripts)
    if (s->reset) s->reset();
  scroll_reset();
}

void minigame_frame(float x, float y, float w, float h) {
  const struct {
    float x, y, w, h;
    uint32_t c;
  } lines[] = {{x - 1, y - 1, w + 2, 1, 0x67878B}, {x - 1, y + h, w + 2, 1, 0x67878B},
               {x - 1, y, 1, h, 0x67878B},         {x + w, y, 1, h, 0x67878B},
               {x, y, w, 1, 0x151C1C},             {x, y + h - 1, w, 1, 0x151C1C},
               {x, y + 1, 1, h - 2, 0x151C1C},     {x + w - 1, y + 1, 1, h - 2, 0x151C1C},
               {x - 2, y - 2, w + 4, 1, 0x151C1C}, {x - 2, y + h + 1, w + 4, 1, 0x151C1C},
               {x - 2, y - 1, 1, h + 2, 0x151C1C}, {x + w + 1, y - 1, 1, h + 2, 0x151C1C}};
  for (const auto& l : lines) bat.fillrect(l.x, l.y, l.w, l.h, 255, l.c, 0);
  // The corner picture as drawn at the top left, mirrored for the other three.
  bat.draw("corner", x - 18, y - 18, 255, 0xFFFFFF, 0, 0);
  // The far copies start 82 pixels in from the far edge; with a 100-pixel picture, each overhangs
  // by 18 like the top-left one.
  bat.draw("corner", x + w - 82, y - 18, 255, 0xFFFFFF, 0, FXF_FLIP_X);
  bat.draw("corner", x - 18, y + h - 82, 255, 0xFFFFFF, 0, FXF_FLIP_Y);
  bat.draw("corner", x + w - 82, y + h - 82, 255, 0xFFFFFF, 0, FXF_FLIP_X | FXF_FLIP_Y);
}

// The cursor changes only on a hit, so a later matching hotspot in the same tick overrides an
// earlier one's cursor.
bool tminigame_ctx::over(float dx, float dy, float hw, float hh, tcstate c) const {
  if (!inrect(false, x + dx, y + dy, hw, hh)) return false;
  cstate = c;
  return true;
}

bool tminigame_ctx::clicked(float dx, float dy, float hw, float hh, tcstate c) const {
  // Hovering alone already sets the cursor; the click only decides the result.
  return over(dx, dy, hw, hh, c) && mouse_click(M_BLEFT);
}

bool tminigame_ctx::released(float dx, float dy, float hw, float hh, tcstate c) const {
  return over(dx, dy, hw, hh, c) && mouse_up(M_BLEFT);
}

bool tminigame_ctx::near(float dx, float dy, float r, tcstate c) const {
  // The distance must be strictly less than r, so with r = 10 a point exactly 10 away is not near.
  // Nothing matches while ctrl_block is set.
  if (ctrl_block || dist((float)mouse_x(), (float)mouse_y(), x + dx, y + dy) >= r) return false;
  cstate = c;
  return true;
}

std::string tminigame_ctx::held() const {
  const int i = lev.inv_sel();
  // A negative or out-of-range selection reads as the bare hand.
  return i >= 0 && i < lev.icount ? lev.inv[i].name : std::string();
}

void tminigame_ctx::give(const std::string& item) const {
  const bool known = num >= 0 && num < lev.count;
  // When num names no scene object, the item flies from (400, 300) instead.
  lev.add_inv(item, known ? lev.items[num].x : 400, known ? lev.items[num].y : 300, state_new);
}

void tminigame_ctx::draw(const std::string& picture, float dx, float dy, uint8_t alpha) const {
  bat.draw(picture, x + dx, y + dy, alpha);
}
