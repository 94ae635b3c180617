// The inventory strip: entries fly into their slots, rest, are carried by the mouse and fly home;
// seals gather into one counted entry; a carried item nobody wanted earns a "wrong" remark.
// See level.h.
#include <cmath>
#include <string>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/utils.h"
#include "engine/media/draw2d.h"
#include "engine/media/text.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/locfile.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"

namespace {

constexpr uint32_t white = 0xFFFFFF;
constexpr int seals_total = 14;

bool is_seal(const std::string& n) { return n.compare(0, 4, "seal") == 0; }

// The number of a seal entry ("seal7" -> 7); 1 for a bare or damaged name.
int seal_number(const std::string& n) {
  // Needs a name of at least four characters, as is_seal ensures; substr throws on a shorter one.
  const std::string digits = n.substr(4);
  // At most three digits keeps stoi well inside int range, and max turns "seal0" into 1. For
  // example, "seal12" gives 12, while "seal" and "sealx" give 1.
  if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) return 1;
  return std::max(1, std::stoi(digits));
}

// The windows that cover the strip: the inventory rests and takes no clicks under them.
bool covered() {
  return ui_shown("wnd_pause") || ui_shown("wnd_diary") || ui_shown("wnd_scroll") || ui_shown("wnd_help") ||
         ui_shown("wnd_popup") || ui_shown("wnd_opt");
}

// One golden spark of a flying entry.
void spark(titem& e) {
  e.eff_ps.add("p_spark", e.x - 10 + random(20), e.y - 10 + random(20), (random(10) - 5) / 10.0f,
               (random(10) - 5) / 10.0f, random(10) / 20.0f + 0.5f, 2.5f, 0, -0.01f, false,
               rgb2(0xDD, (uint8_t)(170 - random(50)), (uint8_t)(68 - random(50))), BLENDMODE_ADD);
}

}  // namespace

// The strip holds imax + 1 entries, at indices 0 to imax. A full strip still plays the sound, but
// it drops the entry and only logs it.
void tlevel::add_inv(const std::string& n, float x, float y, const std::string& state) {
  sfx.play("whoosh");
  if (icount > imax) {
    log_add("Inventory is full, " + n + " not added");
    return;
  }
  titem& e = inv[icount++];
  e.name = n;
  e.x = x;
  e.y = y;
  e.state = state;
  // A slot can be reused after del_inv, so every effect field starts at zero and the new entry
  // does not inherit the old one's spin, timer or sparks.
  e.eff1 = e.eff2 = e.eff_tm = e.eff_r = 0;
  e.eff_ps.count = 0;
}

void tlevel::del_inv(int i) {
  if (i < 0 || i >= icount) return;
  inv[i].eff_ps.count = 0;
  // Later entries move down one place. The vacated last slot then has its sparks cleared, because
  // after the copy they duplicate its neighbour's.
  for (int j = i; j < icount - 1; j++) inv[j] = inv[j + 1];
  icount--;
  inv[icount].eff_ps.count = 0;
  // Clamps the scroll so the window never runs past the end. With 9 entries and 7 slots, ipos is
  // at most 2; with 7 or fewer entries it is 0.
  ipos = icount > inv_slots ? std::min(ipos, icount - inv_slots) : 0;
}

void tlevel::del_inv2(const std::string& n) { del_inv(is_inv_item(n)); }

int tlevel::inv_sel() const {
  for (int i = 0; i < icount && i <= imax; i++)
    if (inv[i].state == state_select) return i;
  return -1;
}

void tlevel::inv_unsel() {
  const int i = inv_sel();
  if (i == -1) return;
  inv[i].x = (float)mouse_x();
  inv[i].y = (float)mouse_y();
  inv[i].state = state_release;
}

void tlevel::proc_inv(float x0, float y0) {
  const float strip_w = inv_slot * inv_slots;
  // Maps an inventory index to the centre of its slot on screen, relative to the scroll. With ipos
  // 2, index 3 sits in the second visible slot, at x0 + 1.5 * inv_slot.
  auto slot_x = [&](int i) { return x0 + inv_slot / 2 + inv_slot * (float)(i - ipos); };
  const float slot_y = y0 + inv_slot / 2;

  bat.draw("garr", x0 - inv_arrow, y0);
  bat.draw("garr", x0 + strip_w, y0, 255, white, BLENDMODE_ALPHA, FXF_FLIP_X);
  for (int k = 0; k < inv_slots; k++) bat.drawex("ginv", x0 + inv_slot / 2 + inv_slot * k, slot_y, 0, 1, 1);

  // A right click puts back the carried entry, which then flies home from the cursor.
  if (inv_sel() != -1 && mouse_click(M_BRIGHT)) {
    inv_unsel();
    sfx.play("cancel");
  }

  const bool under = covered();
  if (!under && icount > inv_slots) {
    if (inrect(true, x0 - inv_arrow, y0, inv_arrow, inv_slot)) {
      bat.draw("garr", x0 - inv_arrow, y0, 255, white, BLENDMODE_ADD);
      if (mouse_click(M_BLEFT)) {
        sfx.play("ui_click");
        ipos = std::max(ipos - 1, 0);
        mouse_clearstate();  // scrolling is not a drop of a carried item
      }
    }
    if (inrect(true, x0 + strip_w, y0, inv_arrow, inv_slot)) {
      bat.draw("garr", x0 + strip_w, y0, 255, white, BLENDMODE_ADD, FXF_FLIP_X);
      if (mouse_click(M_BLEFT)) {
        sfx.play("ui_click");
        ipos = std::min(ipos + 1, icount - inv_slots);
        mouse_clearstate();
      }
    }
  }

  // Any entry still arriving scrolls the strip to its end, so the slot it lands in is visible.
  if (icount > inv_slots)
    for (int i = 0; i < icount; i++)
      if (inv[i].state == state_new) {
        ipos = icount - inv_slots;  // the newest slots come into view
        break;
      }

  const bool in_strip = inrect(true, x0, y0, strip_w, inv_slot);
  const bool popup = ui_shown("wnd_popup");
  for (int i = 0; i < icount; i++) {
    titem& e = inv[i];
    // An entry of a damaged profile keeps its place: an unknown state rests in the slot, and only
    // one entry is carried.
    if (e.state != "new" && e.state != "normal" && e.state != "release" && !(e.state == "select" && inv_sel() == i)) {
      log_add("Inventory entry " + e.name + " in state \"" + e.state + "\" rests in its slot");
      e.state = "normal";
    }
    e.eff_ps.proc();
    // Flights pause while the popup shows, so a reward flies in only after it closes.
    if (!popup && (e.state == state_new || e.state == state_release)) {
      // Every seal flies to the slot of the first seal entry, not to its own slot.
      const int first_seal = is_seal(e.name) ? is_inv_item2("seal") : -1;
      const int home = first_seal >= 0 ? first_seal : i;
      const float tx = slot_x(home), ty = slot_y;
      // eff1 is the spin angle: it turns 10 degrees a tick, and the direction depends on which
      // side of the target the entry is on.
      e.eff1 += e.x > tx ? 10 : -10;
      const float d = dist(e.x, e.y, tx, ty);
      // A further seal waits over the collection's slot until the first one has landed.
      const bool wait = e.state == state_new && first_seal >= 0 && first_seal != i && inv[first_seal].state == state_new;
      if (d < 5 && !wait) {
        sfx.play("landing");
        spark(e);
        if (e.state == state_new && is_seal(e.name)) {
          if (first_seal == i) {
            // The first seal to land becomes "seal1", starting the count at one.
            e.name = "seal1";
          } else {
            // A further seal joins the collection: the first entry counts one more.
            titem& f = inv[first_seal];
            // The count stops at 999, within seal_number's three digits. The sparks move over so
            // the removed entry's glitter carries on.
            f.name = "seal" + u_inttostr(std::min(seal_number(f.name) + 1, 999));
            f.eff_ps = e.eff_ps;
            del_inv(i);
            // del_inv has shifted the entries, so this tick's indices no longer match. The rest of
            // the strip is handled next tick.
            break;
          }
        }
        e.state = state_normal;
        e.eff1 = 0;
      } else {
        if (d >= 5) {
          // Each tick moves the entry 5 pixels along the straight line to its slot. It lands once
          // it is closer than 5.
          e.x += (tx - e.x) / d * 5;
          e.y += (ty - e.y) / d * 5;
        }
        spark(e);
        bat.drawex(is_seal(e.name) ? "seals" : e.name, e.x, e.y, e.eff1, 1, 1);
      }
    }
    if (e.state == state_normal && !under && i >= ipos && i < ipos + inv_slots) {
      const float cx = slot_x(i);
      const std::string picture = is_seal(e.name) ? "seals" : e.name;
      // The shadow is drawn first, offset and half transparent, with the picture on top.
      bat.drawex(picture, cx + 2, slot_y + 5, 0, 1, 1, 128, 0);
      bat.drawex(picture, cx, slot_y, 0, 1, 1);
      if (is_seal(e.name))
        bat.textout("ui_font", cx, y0 + 50, u_inttostr(seal_number(e.name)) + " / " + u_inttostr(seals_total),
                    TEXTF_CENTER | TEXTF_VCENTER, -1, 0.8f, 255, white);
      if (in_strip && inrect(true, cx - inv_slot / 2, y0, inv_slot, inv_slot)) {
        // Hover time is capped at 50 ticks. The tooltip appears once the cap is reached and resets
        // when the mouse leaves the slot.
        e.eff_tm = std::min(e.eff_tm + 1, 50.0f);
        cstate = hand;
        if (e.eff_tm >= 50) {
          const std::string tip = loc.get("inv_" + e.name);
          bat.textout("ui_font", cx + 1, y0 + 1, tip, TEXTF_CENTER | TEXTF_VCENTER, -1, 0.8f, 255, 0);
          bat.textout("ui_font", cx, y0, tip, TEXTF_CENTER | TEXTF_VCENTER, -1, 0.8f, 255, white);
        }
        // Only one entry can be picked up at a time. Clearing the mouse state stops the same click
        // from being read as a drop further down.
        if (mouse_click(M_BLEFT) && inv_sel() == -1) {
          sfx.play("select");
          e.state = state_select;
          mouse_clearstate();
        }
      } else {
        e.eff_tm = 0;
      }
    }
  }

  const int s = inv_sel();
  if (s != -1) {
    titem& e = inv[s];
    cstate = hand;
    // Under a covering window, the carried entry goes straight back to rest in its slot, with no
    // flight.
    if (under) {
      e.state = state_normal;
    } else {
      // Unless something has cleared wrong since the last call, a left click outside the strip
      // puts the entry back with one of five remarks.
      if (wrong && !in_strip && mouse_click(M_BLEFT)) {
        sfx.play("wrong");
        mes("wrong" + u_inttostr(random(5) + 1));
        inv_unsel();
      } else if (in_strip && mouse_click(M_BLEFT)) {
        e.state = state_normal;
        sfx.play("cancel");
      }
      const std::string picture = is_seal(e.name) ? "seals" : e.name;
      // A faint ghost marks the slot the carried entry came from, when that slot is in view.
      if (s >= ipos && s < ipos + inv_slots) bat.drawex(picture, slot_x(s) + 2, slot_y + 5, 0, 1, 1, 64, 0);
      bat.drawex(picture, (float)mouse_x(), (float)mouse_y(), 0, 1, 1);
    }
  }
  // Re-armed at the end of every call.
  wrong = true;
}
