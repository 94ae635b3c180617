// Mouse and keyboard state. See input.h.
#include "engine/core/input.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/screen.h"
#include "engine/core/utils.h"
#include "engine/platform/platform.h"

// Module state.
bool mousedown[3], mouseup[3], mouseclick[3], mousecanclick[3] = {true, true, true}, mousedblclick[3], mousewheel[2];
// keyscanpress gates keyspress: a held key reports one press, then stays silent until
// key_clearstate re-arms it, even when the system repeats the down event.
bool keysdown[256], keysup[256], keyspress[256], keyscanpress[256];
uint8_t keyslast[2];
std::string keystext;
int keysmax = -1;
bool keyscantext = false;
int keyscaret = 0;
bool keysrefused = false;
bool (*keys_accept)(const std::string& text) = nullptr;
static bool getcurpos = true;
static int cursor_x = 0, cursor_y = 0;
static bool keys_armed = false;

// The bool arrays start all false, so keyscanpress must be armed once before the first key event,
// or no press would register until the first key_clearstate.
static void arm_keys() {
  if (keys_armed) return;
  for (bool& k : keyscanpress) k = true;
  keys_armed = true;
}

// Maps a window position to logical pixels by removing the bar offset and dividing by the scale,
// rounded to nearest: x 500, scr_addcx 100, scr_rescx 1.6 give 250. The result is cached until
// mouse_clearstate asks again.
static void sample_pointer() {
  if (!getcurpos) return;
  int x, y;
  plat_pointer(x, y);
  cursor_x = (int)std::nearbyint((x - scr_addcx) / scr_rescx);
  cursor_y = (int)std::nearbyint((y - scr_addcy) / scr_rescy);
  getcurpos = false;
}

int mouse_x() {
  sample_pointer();
  return cursor_x;
}

int mouse_y() {
  sample_pointer();
  return cursor_y;
}

bool mouse_inwindow() { return plat_pointer_inside(); }

// Reads the platform's button bit mask, so it does not depend on the mousedown flags set by
// events.
bool mouse_down(int button) {
  if (button < 0 || button > 2) return false;
  return (plat_buttons() >> button) & 1;
}

bool mouse_up(int button) { return button >= 0 && button < 3 && mouseup[button]; }
bool mouse_click(int button) { return button >= 0 && button < 3 && mouseclick[button]; }
bool mouse_dblclick(int button) { return button >= 0 && button < 3 && mousedblclick[button]; }
bool mouse_wheel(int axis) { return axis >= 0 && axis < 2 && mousewheel[axis]; }

// mousedown is left as it is, since a button held across the tick stays held.
void mouse_clearstate() {
  for (int i = 0; i < 3; i++) {
    mouseup[i] = false;
    mouseclick[i] = false;
    mousedblclick[i] = false;
    mousecanclick[i] = true;
  }
  mousewheel[0] = mousewheel[1] = false;
  getcurpos = true;
}

void mouse_reset() {
  for (bool& b : mousedown) b = false;
  mouse_clearstate();
}

bool key_down(uint8_t code) { return keysdown[code]; }
bool key_up(uint8_t code) { return keysup[code]; }
bool key_press(uint8_t code) { return keyspress[code]; }
// 0 selects the last key pressed, 1 the last released; any other value reads as 0.
uint8_t key_last(int which) { return which == 1 ? keyslast[1] : keyslast[0]; }

void key_clearstate() {
  memset(keysup, 0, sizeof(keysup));
  memset(keyspress, 0, sizeof(keyspress));
  for (bool& k : keyscanpress) k = true;
  keys_armed = true;
  keyslast[0] = keyslast[1] = 0;
  keysrefused = false;
}

void key_reset() {
  memset(keysdown, 0, sizeof(keysdown));
  key_clearstate();
}

void key_beginreadtext(const std::string& text, int maxsymbols) {
  keystext = text;
  keysmax = maxsymbols;
  keyscantext = true;
  keyscaret = u_length(text);
}

void key_endreadtext() { keyscantext = false; }

const std::string& key_gettext() { return keystext; }

// The caret within 0..length of the text (the text may have been replaced behind its back).
static size_t caret_byte() {
  keyscaret = std::max(0, std::min(keyscaret, u_length(keystext)));
  return u_charpos(keystext, keyscaret);
}

void key_inputtext(const std::string& text) {
  // The limit is checked on the text before insertion, counted in characters; a full text refuses
  // and the caret stays.
  if (keysmax != -1 && u_length(keystext) >= keysmax) {
    keysrefused = true;
    return;
  }
  // keys_accept judges the text as it would become; only an accepted result is stored and moves
  // the caret by the inserted characters.
  std::string after = keystext;
  after.insert(caret_byte(), text);
  if (keys_accept && !keys_accept(after)) {
    keysrefused = true;  // the caret stays put
    return;
  }
  keystext = after;
  keyscaret += u_length(text);
}

void key_backspace() {
  size_t at = caret_byte();
  if (keyscaret == 0) return;
  // Erasing from the start of the previous character removes a multibyte character whole.
  size_t from = u_charpos(keystext, keyscaret - 1);
  keystext.erase(from, at - from);
  keyscaret--;
}

// Caret keys of the text being typed.
static void caret_key(uint8_t code) {
  // The byte offset is taken before the caret moves; Delete uses it to erase the character after
  // the caret, leaving the caret where it is.
  size_t at = caret_byte();
  const int length = u_length(keystext);
  switch (code) {
    case K_LEFT: keyscaret = std::max(0, keyscaret - 1); break;
    case K_RIGHT: keyscaret = std::min(length, keyscaret + 1); break;
    case K_HOME: keyscaret = 0; break;
    case K_END: keyscaret = length; break;
    case K_DELETE:
      if (keyscaret < length) keystext.erase(at, u_charpos(keystext, keyscaret + 1) - at);
      break;
  }
}

// The side-independent alias of Shift, Ctrl and Alt, or 0.
static uint8_t alias_of(uint8_t code) {
  switch (code) {
    case K_SHIFT_L: case K_SHIFT_R: return K_SHIFT;
    case K_CTRL_L: case K_CTRL_R: return K_CTRL;
    case K_ALT_L: case K_ALT_R: return K_ALT;
  }
  return 0;
}

static void set_key(uint8_t code, bool down) {
  arm_keys();
  if (down) {
    keysdown[code] = true;
    keysup[code] = false;
    keyslast[0] = code;
    if (keyscanpress[code]) {
      keyspress[code] = true;
      keyscanpress[code] = false;
    }
  } else {
    keysdown[code] = false;
    keysup[code] = true;
    keyslast[1] = code;
  }
}

// Caret keys edit only while text input is on; the alias is set after the raw code, so both report
// the same down, up and press.
void input_keyevent(uint8_t code, bool down) {
  set_key(code, down);
  if (down && keyscantext) caret_key(code);
  if (uint8_t a = alias_of(code)) set_key(a, down);
}

void input_buttonevent(int button, bool down, bool dblclick) {
  if (button < 0 || button > 2) return;
  if (down) {
    mousedown[button] = true;
    // A click is reported once per press: mousecanclick stays false until release or
    // mouse_clearstate.
    if (mousecanclick[button]) {
      mouseclick[button] = true;
      mousecanclick[button] = false;
    }
    if (dblclick) mousedblclick[button] = true;
  } else {
    mousedown[button] = false;
    mouseup[button] = true;
    mousecanclick[button] = true;
  }
}

void input_wheelevent(int rotation) {
  // Positive rotation flags up; any other value flags down, and each event clears the other
  // direction.
  mousewheel[M_WUP] = rotation > 0;
  mousewheel[M_WDOWN] = rotation <= 0;
}
