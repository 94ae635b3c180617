// GUI toolkit: element kinds, the pass over the element list and name lookup. See gui.h.
#include "game/framework/gui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/utils.h"
#include "engine/media/draw2d.h"
#include "engine/media/text.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/miss.h"
#include "game/framework/resources.h"

// Module state.
std::vector<std::unique_ptr<ielement>> ui;
int ui_parent = 0;
int ui_popup = -1;
bool ui_mover = false;
std::string ui_except;
float ui_caret = 0;
static const ielement* edit_focus = nullptr;  // the edit box that took input in the last pass

static constexpr uint32_t white = 0xFFFFFF;
static constexpr uint32_t flags_centre = TEXTF_CENTER | TEXTF_VCENTER;  // 0x22
static constexpr uint32_t flags_left = TEXTF_LEFT | TEXTF_VCENTER;      // 0x21

// Round to nearest, halves to even (the rounding of the whole game).
static float rnd(float v) { return std::nearbyint(v); }

// The owning window of a control, or null when the index is stale.
static const ielement* window_of(const ielement& e) {
  if (e.parent < 0 || (size_t)e.parent >= ui.size()) return nullptr;
  return ui[e.parent].get();
}

// (px, py): the left/top of the control's window.
static void origin(const ielement& e, float& px, float& py) {
  const ielement* w = window_of(e);
  px = w ? w->left : 0;
  py = w ? w->top : 0;
}

// The tallest glyph of a font by name; 0 for an unknown font.
static float font_height(const std::string& name) {
  zglTFont* f = fonts.get(name);
  return f ? (float)f->maxheight : 0;
}

static float text_width(const std::string& font, const std::string& text) {
  return text_getwidth(fonts.get(font), text);
}

ielement::ielement(const std::string& name, float x1, float y1, float w1, float h1, const std::string& c1, bool v1)
    : iname(name), parent(ui_parent), visible(v1), left(x1), top(y1), width(w1), height(h1), caption(c1) {}

iwindow::iwindow(const std::string& name, float x1, float y1, float w1, float h1, const std::string& c1, bool v1)
    : ielement(name, x1, y1, w1, h1, c1, v1) {
  ihasparent = false;
}

iedit::iedit(const std::string& name, float x1, float y1, float w1, float h1, const std::string& c1, bool v1)
    : ielement(name, x1, y1, w1, h1, c1, v1) {
  key_beginreadtext(caption, -1);
}

bool ui_takesinput(const ielement& e) {
  return !e.disabled && (ui_popup == -1 || e.parent == ui_popup);
}

void iwindow::cycle() {
  if (!visible) {
    active = true;  // the next showing is announced
    return;
  }
  if (dark > 0) bat.fillrect(0, 0, (float)scr_resw, (float)scr_resh, (uint8_t)std::min(dark, 255), 0, BLENDMODE_ALPHA);
  if (onproc) onproc();  // the screen handler draws over the veil, under the window picture
  if (active) {
    mouse_clearstate();  // the click that opened the window is not seen by it
    active = false;
    sfx.play(sndwnd);
  }
  if (!image.empty()) bat.drawstretch(image, left, top, left + width, top + height, 255, white, BLENDMODE_ALPHA, 0);
  if (!caption.empty())
    bat.textout(font, left + width / 2, top + font_height(font) + 8, caption, flags_centre, -1, scale, 255, color);
}

void ibutton::cycle() {
  if (!visible) return;
  if (onproc) onproc();
  float px, py;
  origin(*this, px, py);
  const float x = px + left, y = py + top;
  // A button that acts but is unavailable for now is drawn faded, so the player sees why a click
  // does nothing; inert display buttons (no handler) keep their full look.
  const uint8_t alpha = disabled && onclick ? 110 : 255;
  if (!image.empty()) bat.drawstretch(image, x, y, x + width, y + height, alpha, white, BLENDMODE_ALPHA, 0);
  bat.textout(font, x + width / 2, y + height / 2, caption, flags_centre, -1, scale, alpha, color);
  const bool excepted = !disabled && !ui_except.empty() && iname == ui_except;
  if (!ui_takesinput(*this) && !excepted) return;
  if (inrect(true, x, y, width, height)) {
    ui_mover = true;
    if (!active) sfx.play(sndover);
    active = true;
    // The hover highlight lies over the caption.
    if (!image.empty()) bat.drawstretch(image, x, y, x + width, y + height, 128, white, BLENDMODE_ADD, 0);
    if (mouse_click(M_BLEFT)) {
      sfx.play(sndclick);
      if (onclick) onclick();
    }
  } else {
    active = false;
  }
}

void itext::cycle() {
  if (!visible) return;
  if (onproc) onproc();
  float px, py;
  origin(*this, px, py);
  bat.textout(font, px + left, rnd(py + top + height / 2), caption, flags_centre, -1, scale, 255, color);
}

void imemo::cycle() {
  if (!visible) return;
  if (onproc) onproc();
  float px, py;
  origin(*this, px, py);
  bat.textrect(font, px + left, py + top, width, height, caption, flags_centre, -1, scale, 255, color);
}

void ibar::cycle() {
  if (!visible) return;
  if (onproc) onproc();
  float px, py;
  origin(*this, px, py);
  const float x = px + left, y = py + top;
  zglTTexture* knob = images.get(image_pos);
  const float k = knob ? knob->width / 2.0f : 0;
  if (ui_takesinput(*this)) {
    if (inrect(true, x, y, width, height)) {
      if (mouse_click(M_BLEFT)) active = true;
      if (onclick && mouse_up(M_BLEFT) && active) onclick();
      if (mouse_down(M_BLEFT) && active) {
        // Within half a knob of an end the knob snaps onto it.
        pos = (float)mouse_x() - left - px;
        if (pos > width - k) pos = width;
        if (pos < k) pos = 0;
      }
    } else {
      active = false;
    }
  }
  const float p = std::max(k, std::min(pos, width - k));
  if (!image.empty()) {
    bat.drawstretch(image, x, y, x + width, y + height, 255, white, BLENDMODE_ALPHA, 0);
    bat.drawstretch(image, x, y, x + width, y + height, 255, white, BLENDMODE_ALPHA, 0);
    bat.draw(image_pos, rnd(x + p - k), y, 255, white, BLENDMODE_ALPHA, 0);
  }
}

void icheck::cycle() {
  if (!visible) return;
  if (onproc) onproc();
  float px, py;
  origin(*this, px, py);
  zglTTexture* tick = images.get(image_check);
  const float wc = tick ? tick->width : 0, hc = tick ? tick->height : 0;
  width = wc + text_width(font, caption);
  height = hc;
  const float x0 = px + left - width / 2;  // (left, top) is the top centre of box and caption
  const float y = py + top;
  if (ui_takesinput(*this) && inrect(true, x0, y, width, height) && mouse_click(M_BLEFT)) {
    sfx.play(sndclick);
    checked = !checked;
    if (onclick) onclick();
  }
  bat.draw(image, rnd(x0), y, 255, white, BLENDMODE_ALPHA, 0);
  if (checked) bat.draw(image_check, rnd(x0), y, 255, white, BLENDMODE_ALPHA, 0);
  bat.textout(font, rnd(x0 + wc), rnd(y + height / 2), caption, flags_left, -1, scale, 255, color);
}

void ilist::cycle() {
  if (!visible) return;
  if (onproc) onproc();
  float px, py;
  origin(*this, px, py);
  const float x = px + left, y = py + top;
  const float hline = font_height(font);
  bat.fillrect(x, y, width, height, 32, 0, BLENDMODE_ALPHA);
  if (selected > list.count - 1) selected = list.count - 1;
  const bool input = ui_takesinput(*this);
  for (int i = 0; i < list.count; i++) {
    const float row = y + hline * i;
    if (i == selected) bat.fillrect(x, row, width, hline, 64, white, BLENDMODE_ADD);
    if (input && inrect(true, x, row, width, hline)) {
      bat.fillrect(x, row, width, hline, 32, white, BLENDMODE_ADD);
      if (mouse_click(M_BLEFT)) {
        selected = i;
        sfx.play(sndclick);
      }
    }
    bat.textout(font, rnd(x + width / 2), rnd(row), list.items[i], TEXTF_CENTER, -1, scale, 255, color);
  }
}

// Whether typed text may go into the edit box that has the input: it must fit the box (typing stops
// at its edge) and, in a name box (filter), be a name as it is being typed. With no edit box shown,
// typed text has nowhere to go.
static bool edit_accepts(const std::string& text) {
  static std::string full;  // the text at which the box was last found full
  const ielement* e = edit_focus;
  if (!e) return false;
  if (e->filter && !name_player(text, true)) return false;
  // Once full, the box takes nothing more until something is deleted: a narrow letter typed after
  // a refused wide one would otherwise slip in and the name would lose letters from its middle.
  if (!full.empty() && keystext == full) return false;
  if (text_width(e->font, text) * e->scale <= e->width - e->height) return true;
  full = keystext;
  return false;
}

void iedit::cycle() {
  if (!visible) return;
  if (onproc) onproc();
  float px, py;
  origin(*this, px, py);
  const float x = px + left, y = py + top;
  int caret_at = u_length(caption);
  if (ui_takesinput(*this)) {
    edit_focus = this;
    if (keysrefused) sfx.play("ui_refuse");  // the refused character is heard, and the caret stays
    keysrefused = false;
    caption = key_gettext();
    caret_at = std::max(0, std::min(keyscaret, u_length(caption)));
    ui_caret += 0.05f;
  }
  if (!image.empty()) bat.drawstretch(image, x, y, x + width, y + height, 255, white, BLENDMODE_ALPHA, 0);
  const float tx = x + height / 2, ty = y + height / 2;
  bat.textout(font, tx, ty, caption, flags_left, -1, scale, 255, color);
  if (((long)rnd(ui_caret)) % 2 == 0) {
    const float at = tx + text_width(font, caption.substr(0, u_charpos(caption, caret_at))) * scale;
    bat.textout(font, rnd(at - text_width(font, "|") * scale / 2), ty, "|", flags_left, -1, scale, 255, color);
  }
}

void ui_setparent() { ui_parent = (int)ui.size() - 1; }

// Index of the element with this name, -1 when none.
static int ui_index(const std::string& name) {
  for (int i = (int)ui.size() - 1; i >= 0; i--)
    if (ui[i]->iname == name) return i;
  return -1;
}

int ui_find(const std::string& name) {
  int i = ui_index(name);
  if (i >= 0) return i;
  miss_note("GUI element", name);
  return 0;
}

ielement* ui_el(const std::string& name) {
  if (ui.empty()) return nullptr;
  return ui[ui_find(name)].get();
}

ielement* ui_named(const std::string& name) {
  int i = ui_index(name);
  if (i >= 0) return ui[i].get();
  miss_note("GUI element", name);  // logged: a write through element 0 would go unseen
  return nullptr;
}

bool ui_exists(const std::string& name) { return ui_index(name) >= 0; }

void ui_show(const std::string& name, bool visible) {
  if (ielement* e = ui_named(name)) e->visible = visible;
}

bool ui_shown(const std::string& name) {
  const ielement* e = ui_named(name);
  return e && e->visible;
}

int ui_topmost() {
  for (int i = (int)ui.size() - 1; i >= 0; i--)
    if (ui[i]->popup && ui[i]->visible) return i;
  return -1;
}

void ui_proc() {
  ui_mover = false;
  edit_focus = nullptr;
  keys_accept = edit_accepts;
  ui_popup = ui_topmost();
  // By index: a handler may show or hide windows, never add or remove elements.
  for (size_t i = 0; i < ui.size(); i++) {
    ielement& e = *ui[i];
    if (e.ihasparent) {
      const ielement* w = window_of(e);
      if (!w || !w->visible) continue;
    }
    e.cycle();
  }
  ui_except.clear();
}

void ui_clear() {
  ui.clear();
  ui_parent = 0;
  ui_popup = -1;
  ui_mover = false;
  ui_except.clear();
  ui_caret = 0;
  edit_focus = nullptr;
  keys_accept = nullptr;
}
