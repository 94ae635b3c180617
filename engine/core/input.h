// input: polled mouse and keyboard state. The event table of the app module sets the flags; the
// game clears the one-shot flags once per logic tick (mouse_clearstate, key_clearstate).
// Scan codes are PC set 1 (navigation keys 0xC7-0xD3); Shift, Alt and Ctrl are mirrored on the
// side-independent codes 0xFC, 0xFD, 0xFE. Depends on: platform, screen, utils.
#pragma once
#include <cstdint>
#include <string>

enum : uint8_t {
  K_ESCAPE = 0x01, K_1 = 0x02, K_2 = 0x03, K_3 = 0x04, K_4 = 0x05, K_5 = 0x06, K_6 = 0x07,
  K_7 = 0x08, K_8 = 0x09, K_9 = 0x0A, K_0 = 0x0B, K_MINUS = 0x0C, K_EQUALS = 0x0D,
  K_BACKSPACE = 0x0E, K_TAB = 0x0F, K_Q = 0x10, K_W = 0x11, K_E = 0x12, K_R = 0x13, K_T = 0x14,
  K_Y = 0x15, K_U = 0x16, K_I = 0x17, K_O = 0x18, K_P = 0x19, K_BRACKET_L = 0x1A,
  K_BRACKET_R = 0x1B, K_ENTER = 0x1C, K_CTRL_L = 0x1D, K_A = 0x1E, K_S = 0x1F, K_D = 0x20,
  K_F = 0x21, K_G = 0x22, K_H = 0x23, K_J = 0x24, K_K = 0x25, K_L = 0x26, K_SEMICOLON = 0x27,
  K_APOSTROPHE = 0x28, K_TILDE = 0x29, K_SHIFT_L = 0x2A, K_BACKSLASH = 0x2B, K_Z = 0x2C,
  K_X = 0x2D, K_C = 0x2E, K_V = 0x2F, K_B = 0x30, K_N = 0x31, K_M = 0x32, K_COMMA = 0x33,
  K_DECIMAL = 0x34, K_SLASH = 0x35, K_SHIFT_R = 0x36, K_KP_MUL = 0x37, K_ALT_L = 0x38,
  K_SPACE = 0x39, K_CAPSLOCK = 0x3A, K_F1 = 0x3B, K_F2 = 0x3C, K_F3 = 0x3D, K_F4 = 0x3E,
  K_F5 = 0x3F, K_F6 = 0x40, K_F7 = 0x41, K_F8 = 0x42, K_F9 = 0x43, K_F10 = 0x44,
  K_NUMLOCK = 0x45, K_SCROLL = 0x46, K_KP_7 = 0x47, K_KP_8 = 0x48, K_KP_9 = 0x49,
  K_KP_SUB = 0x4A, K_KP_4 = 0x4B, K_KP_5 = 0x4C, K_KP_6 = 0x4D, K_KP_ADD = 0x4E, K_KP_1 = 0x4F,
  K_KP_2 = 0x50, K_KP_3 = 0x51, K_KP_0 = 0x52, K_KP_DECIMAL = 0x53, K_F11 = 0x57, K_F12 = 0x58,
  K_KP_ENTER = 0x9C, K_CTRL_R = 0x9D, K_KP_DIV = 0xB5, K_SYSRQ = 0xB7, K_ALT_R = 0xB8,
  K_PAUSE = 0xC5, K_HOME = 0xC7, K_UP = 0xC8, K_PAGEUP = 0xC9, K_LEFT = 0xCB, K_RIGHT = 0xCD,
  K_END = 0xCF, K_DOWN = 0xD0, K_PAGEDOWN = 0xD1, K_INSERT = 0xD2, K_DELETE = 0xD3,
  K_SUPER_L = 0xDB, K_SUPER_R = 0xDC, K_APP_MENU = 0xDD,
  K_SHIFT = 0xFC, K_ALT = 0xFD, K_CTRL = 0xFE,
};

enum { M_BLEFT = 0, M_BMIDDLE = 1, M_BRIGHT = 2, M_WUP = 0, M_WDOWN = 1 };

extern bool mousedown[3], mouseup[3], mouseclick[3], mousecanclick[3], mousedblclick[3], mousewheel[2];
extern bool keysdown[256], keysup[256], keyspress[256], keyscanpress[256];
extern uint8_t keyslast[2];
extern std::string keystext;
extern int keysmax;
extern bool keyscantext;
extern int keyscaret;     // the caret: characters of keystext before it
extern bool keysrefused;  // typed text was refused since the last key_clearstate
// Asked before typed text goes in, with the text as it would become; false refuses it (null: all go in).
extern bool (*keys_accept)(const std::string& text);

// Pointer position in logical pixels (negative or beyond 800x600 over the bars).
int mouse_x();
int mouse_y();
// Whether the pointer is over the window's client area (asked of the system at call time).
bool mouse_inwindow();
// Whether the button is held now (asked of the system at call time).
bool mouse_down(int button);
// One-shot flags: released, clicked, double-clicked, wheel turned (0 up, 1 down).
bool mouse_up(int button);
bool mouse_click(int button);
bool mouse_dblclick(int button);
bool mouse_wheel(int axis);
// Clears the one-shot mouse flags, re-arms clicks and asks for a new pointer sample.
void mouse_clearstate();
// Clears every mouse flag (focus regained).
void mouse_reset();

// Key flags by scan code.
bool key_down(uint8_t code);
bool key_up(uint8_t code);
bool key_press(uint8_t code);
// The scan code of the last key pressed.
uint8_t key_last(int which);
// Clears the one-shot key flags and re-arms presses.
void key_clearstate();
// Clears every key flag (focus regained).
void key_reset();
// Starts text input with an initial text and a character limit (-1: none).
void key_beginreadtext(const std::string& text, int maxsymbols = -1);
// Stops text input.
void key_endreadtext();
// The typed text.
const std::string& key_gettext();
// Inserts typed text at the caret within the limit, if keys_accept takes the result (Backspace and
// Tab come through app_on_char; Left, Right, Home, End and Delete edit at the caret while text input is on).
void key_inputtext(const std::string& text);
// Removes the character before the caret.
void key_backspace();

// Event side (called by the app's event table).
void input_keyevent(uint8_t code, bool down);
void input_buttonevent(int button, bool down, bool dblclick);
void input_wheelevent(int rotation);
