// The task panel that slides up over the scene and the message bar typed out at the top of the
// screen. See level.h.
#include <cmath>
#include <string>

#include "engine/core/timer.h"
#include "engine/core/utils.h"
#include "engine/media/draw2d.h"
#include "engine/media/text.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"

namespace {

// The panel spans x 400 to 780, inside the 800-pixel-wide bar that proc_mes fills.
constexpr float panel_left = 400, panel_w = 380;
constexpr uint32_t frame_color = 0x67878B;
constexpr uint32_t grey = 0x888888;

// Returns 0 when the font is not loaded, so the strike-through line under a done task is then only
// 5 pixels long.
float text_w(const std::string& font, const std::string& text, float scale) {
  zglTFont* f = fonts.get(font);
  return f ? text_getwidth(f, text) * scale : 0;
}

}  // namespace

void tlevel::proc_tasks() {
  // The panel's full height grows by one 20-pixel row per task; with 3 tasks it is 190.
  const float h = 130 + 20.0f * tasks.count;
  // A press is consumed even mid-slide but turns the panel only when it rests fully closed (opens)
  // or fully open (closes).
  if (task_press) {
    task_press = false;
    if (task_pos == 0) task_dir = 1;
    else if (task_pos == h) task_dir = -1;
  }
  if (catch_click && task_pos == h) task_dir = -1;
  // task_show stays set until no popup is open, so the panel opens after the popup goes.
  if (task_show && ui_popup == -1) {
    task_dir = 1;
    task_show = false;
  }
  if (task_dir == 1) {
    // Opens 5 pixels per tick and snaps to h within 5 pixels; it also slides down to a smaller h
    // after tasks were removed. With h = 190, a position of 187 becomes 190.
    task_pos = std::fabs(h - task_pos) <= 5 ? h : task_pos + (task_pos < h ? 5 : -5);
    if (task_pos == h) task_dir = 0;
  } else if (task_dir == -1) {
    // Closing runs at 10 pixels per tick, twice the opening speed.
    task_pos = task_pos <= 10 ? 0 : task_pos - 10;
    if (task_pos == 0) task_dir = 0;
  }
  if (task_pos <= 0) return;

  // The panel rises from a 600-pixel screen bottom; when fully open, its top is 600 - h and its
  // bottom sits on the edge.
  const float top = 600 - task_pos;
  bat.fillrect(panel_left, top, panel_w, h, 200, 0, BLENDMODE_ALPHA);
  bat.rect(panel_left, top, panel_w, h, 255, frame_color, BLENDMODE_ALPHA);
  bat.rect(panel_left + 3, top + 3, panel_w - 6, h - 6, 255, frame_color, BLENDMODE_ALPHA);
  // The corner ornaments at a size that leaves the first row free; their jewel sits on the corner.
  const float cs = 0.55f, half = 50 * cs, jewel = 14 * cs;
  bat.drawex("corner", panel_left - jewel + half, top - jewel + half, 0, cs, cs);
  bat.drawex("corner", panel_left + panel_w + jewel - half, top - jewel + half, 0, cs, cs, 255, 0xFFFFFF, BLENDMODE_ALPHA, FXF_FLIP_X);
  const zglTTexture* ok = images.get("task_ok");
  for (int k = 0; k < tasks.count; k++) {
    // The first row is 30 pixels below the top, then rows follow 20 pixels apart.
    const float y = top + 30 + 20.0f * k;
    const std::string text = loc.get(tasks.loc[k].name);
    if (tasks.loc[k].res == "done") {
      bat.textout("ui_font", 425, y, text, TEXTF_LEFT | TEXTF_VCENTER, -1, 1, 255, grey);
      // The strike-through y is rounded so the one-pixel line lands on a whole pixel row.
      bat.line(425, std::round(y), 425 + text_w("ui_font", text, 1) + 5, std::round(y), 255, grey, BLENDMODE_ALPHA);
      if (ok) bat.draw("task_ok", 735, y - ok->height / 2.0f);
    } else {
      bat.textout("ui_font", 420, y, text, TEXTF_LEFT | TEXTF_VCENTER, -1, 1, 255, 0xFFFFFF);
    }
  }
}

void tlevel::mes(const std::string& s) {
  sfx.play("popup");
  mes_show = true;
  mes_loc = s;
  mes_text = loc.get(s);
  mes_alpha = 0;
  mes_length = 0;
  mes_time1 = mes_time2 = timer_getticks();
}

void tlevel::proc_mes() {
  mes_time2 = timer_getticks();
  // The bar fades in by 5 per tick up to 200 while shown, and out to 0 after, taking 40 ticks each
  // way.
  mes_alpha = mes_show ? std::min(mes_alpha + 5, 200) : std::max(mes_alpha - 5, 0);
  if (mes_time2 - mes_time1 > mes_delay) mes_show = false;
  // The text types out at half a character per tick; a shorter text clamps the count at once.
  const float len = (float)u_length(mes_text);
  if (mes_length < len) mes_length = std::min(mes_length + 0.5f, len);
  else if (mes_length > len) mes_length = len;
  if (mes_alpha <= 0) return;
  bat.fillrect(0, 0, 800, 40, (uint8_t)mes_alpha, 0, BLENDMODE_ALPHA);
  // Text alpha is the bar's 0–200 scaled to 0–255; a bar alpha of 100 gives 127.
  bat.textout("hand", 400, 20, mes_text, TEXTF_CENTER | TEXTF_VCENTER, (int)std::lround(mes_length), 1,
              (uint8_t)(mes_alpha * 255 / 200), 0xFFFF99);
}
