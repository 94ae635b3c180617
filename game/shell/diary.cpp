// The diary. See diary.h.
#include "game/shell/diary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/input.h"
#include "engine/core/utils.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/locfile.h"
#include "game/framework/player.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"

// Module state.
int diary_plast = 1;
float diary_palpha = 255;
float pen_x = 0, pen_y = 0;

namespace {

constexpr int max_pages = diary_pagesmax;  // diary_pages holds pages 1..32

// Pages outside 1..diary_max (a damaged profile) show as empty.
std::string page_name(int page) { return page >= 1 && page <= max_pages && page <= diary_max ? diary_pages[page] : std::string(); }
std::string page_text(int page) { return loc.get("page_" + page_name(page)); }

// Turns by dir pages when the current text is completely shown.
void turn(int dir) {
  diary_plast = diary_page;
  diary_palpha = 0;
  if (diary_length <= u_length(page_text(diary_page))) return;
  const int limit = dir < 0 ? 1 : std::min(diary_max, max_pages);
  diary_page += dir;
  if (dir < 0 ? diary_page < limit : diary_page > limit)
    diary_page = limit;  // already at the first or last page: no sound
  else
    sfx.play("page");
  diary_length = 5000;
}

// Draws one page (picture and the first `length` characters of its text) with an alpha.
void draw_page(int page, uint8_t alpha, uint32_t color) {
  bat.draw("page_" + page_name(page), 80, 50, alpha);
  bat.textrect("ink", 415, 80, 250, 400, page_text(page), 0x11, (int)std::lround(diary_length), 1, alpha, color);
}

// The pointer is over a page-turn button: a click there turns (or, while writing, only restarts
// the cross-fade) and is not the click in the book that shows the whole text.
bool over_arrow() {
  const ielement* w = ui_named("wnd_diary");
  if (!w) return false;
  for (const char* name : {"btn_pleft", "btn_pright"}) {
    const ielement* b = ui_named(name);
    if (b && inrectxy((float)mouse_x(), (float)mouse_y(), w->left + b->left, w->top + b->top, b->width, b->height)) return true;
  }
  return false;
}

}  // namespace

uint32_t diary_color(const std::string& page) {
  static const struct { const char* prefix; uint32_t color; } authors[] = {
      {"default", 0x000044}, {"q_victor", 0x000044}, {"q_anna", 0x440044},
      {"q_albert", 0x004400}, {"q_sophie", 0x440000}, {"q_orhan", 0x004444}};
  for (const auto& a : authors)
    if (page.rfind(a.prefix, 0) == 0) return a.color;
  return 0;
}

void diary_reset() {
  diary_plast = 1;
  diary_palpha = 255;
  pen_x = pen_y = 0;
}

void idiary_on() {
  diary_plast = diary_page;
  diary_palpha = 255;
  diary_hl = false;
  ui_show("wnd_diary", true);
  mouse_clearstate();
}

void idiary_left() { turn(-1); }
void idiary_right() { turn(1); }

void diary_addpage(const std::string& name) {
  if (diary_max >= max_pages) return;  // the page array is full
  diary_max++;
  diary_page = diary_max;
  diary_pages[diary_max] = name;
  diary_length = 0;
  diary_hl = true;
  sfx.play("get_diary");
}

void indiary() {
  const std::string text = page_text(diary_page);
  const int chars = u_length(text);
  const bool finished = chars + 10 < diary_length;
  // The scribbling sound only while letters are still being written.
  if (diary_length > 0 && !finished && !sfx.isplaying("writing")) sfx.play("writing");

  if (ielement* b = ui_named("btn_pleft")) b->disabled = diary_page == 1;
  if (ielement* b = ui_named("btn_pright")) b->disabled = diary_page == diary_max;
  ctrl_block = false;
  if (ielement* b = ui_named("btn_center")) b->caption = std::to_string(diary_page);

  if (lev.name != "outro" && !inrect(false, 90, 50, 620, 420)) {
    cstate = hand;
    if (mouse_click(M_BLEFT) && diary_length > 0) {
      mouse_clearstate();
      ui_show("wnd_diary", false);
      sfx.play("ui_window_close");
      sfx.stop("writing");
    }
  }

  diary_length += 0.25f;
  bat.drawex("gdiary", 400, 270, 0, 1, 1);
  uptoi(diary_palpha, 255, 10);
  const uint32_t color = diary_color(page_name(diary_page));
  const int alpha = (int)std::lround(diary_palpha);
  bat.draw("page_" + page_name(diary_page), 80, 50, (uint8_t)alpha);
  if (mouse_click(M_BLEFT) && !over_arrow()) diary_length = 5000;
  bat.textrect("ink", 415, 80, 250, 400, text, 0x11, (int)std::lround(diary_length), 1, (uint8_t)alpha, color);
  if (diary_palpha < 255) draw_page(diary_plast, (uint8_t)(255 - alpha), color);

  if (diary_length == 0) {
    pen = {0, 0};
    pen_x = pen_y = 0;
  }
  upto(pen_x, pen.x + 90, 0.5f);
  upto(pen_y, pen.y - 60, 0.1f);
  if (chars + 10 < diary_length) {
    sfx.stop("writing");
    pen = {800, 600};
  } else if (diary_length > 0) {
    bat.drawex("pen", pen_x, pen_y, 0, 1, 1);
  }
}
