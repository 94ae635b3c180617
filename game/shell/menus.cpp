// Menus and dialogs. See menus.h.
#include "game/shell/menus.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/utils.h"
#include "engine/media/text.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/locfile.h"
#include "game/framework/oldfilm.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/shell/game.h"
#include "game/shell/profile.h"

// Module state.
float tm = 0, fx = 0;
int gta = 0;
zglTGrid2D gsilk, gtitle;
zglTCamera2D menu_cam;
int tutp = 1;

namespace {

constexpr uint32_t click_color = 0xD7AF34;

void show(const char* name, bool visible) { ui_show(name, visible); }
bool shown(const char* name) { return ui_shown(name); }

// Fields by element name; an unknown name is a noted miss that reads empty and writes nothing.
void set_disabled(const char* name, bool disabled) {
  if (ielement* e = ui_named(name)) e->disabled = disabled;
}
void set_caption(const char* name, const std::string& text) {
  if (ielement* e = ui_named(name)) e->caption = text;
}
std::string caption_of(const char* name) {
  const ielement* e = ui_named(name);
  return e ? e->caption : std::string();
}
void set_checked(const char* name, bool checked) {
  if (ielement* e = ui_named(name)) e->checked = checked;
}
bool checked(const char* name) {
  const ielement* e = ui_named(name);
  return e && e->checked;
}

// Width of a text in a catalogue font (0 for an unknown font).
float textwidth(const char* font, const std::string& text) { return text_getwidth(fonts.get(font), text); }

// Fills a cols x rows grid over a picture whose nodes wave by amp pixels with the given period.
void wave_grid(zglTGrid2D& g, const char* picture, int cols, int rows, float amp, float period) {
  const zglTTexture* tex = images.get(picture);
  const float cw = tex ? tex->width / float(cols - 1) : 0, ch = tex ? tex->height / float(rows - 1) : 0;
  g.cols = cols;
  g.rows = rows;
  g.grid.assign(cols, std::vector<zglTPoint2D>(rows));
  for (int i = 0; i < cols; i++)
    for (int j = 0; j < rows; j++)
      g.grid[i][j] = {i * cw + amp * std::cos((10 * j + tm) / period), j * ch + amp * std::sin((10 * i + tm) / period)};
}

// Bar position (0..width) <-> volume in per cent.
int bar_volume(const char* name) {
  const ielement* b = ui_named(name);
  return b && b->width > 0 ? (int)std::lround(b->pos / (b->width / 100)) : 0;
}
void bar_setvolume(const char* name, int volume) {
  if (ielement* b = ui_named(name)) b->pos = b->width / 100 * volume;
}

// Pushes the option volumes into the audio catalogues.
void push_volumes() {
  sfx.volume = opt_svolume;
  bgm.volume = opt_mvolume;
  env.volume = opt_evolume;
  sfx.updatevol();
  bgm.updatevol();
  env.updatevol();
}

// Clears the profile window's edit box and restarts typing.
void clear_edit() {
  set_caption("edit_1", "");
  key_beginreadtext("", -1);
}

bool desktop_is_800x600() { return scr_desktopw() == 800 && scr_desktoph() == 600; }

}  // namespace

// The greeting's line must stay between the sign's two nails: the scale that fits "Hello, " and the
// name there; a name too long even at the smallest scale is cut, ending in an ellipsis.
float greeting_fit(const std::string& hello, std::string& name) {
  const float room = greeting_room, smallest = 0.75f;
  const float width = textwidth("ui_font", hello) + textwidth("ui_font", name);
  if (width <= room) return 1;
  if (width * smallest <= room) return room / width;
  const std::string dots = "\u2026";
  while (!name.empty() && (textwidth("ui_font", hello) + textwidth("ui_font", name + dots)) * smallest > room)
    u_backspace(name);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  name += dots;
  return smallest;
}

void menus_reset() {
  tm = fx = 0;
  gta = 0;
  gsilk = gtitle = zglTGrid2D();
  menu_cam = zglTCamera2D();
  tutp = 1;
}

void show_msg(const std::string& key) {
  set_caption("memo_m", loc.get(key));
  show("wnd_msg", true);
}

// ---- Main menu ----

void inmenu() {
  // The exit confirmation may stand in for it: a first player may leave without making a profile.
  if (!shown("wnd_prof") && !shown("wnd_econf") && opt_plist.count == 0) iprof();
  tm += 0.2f;
  bat.draw("menu_bg", 0, 0);

  wave_grid(gsilk, "silk", 20, 5, 2, 10);
  bat.drawgrid("silk", 169, 440, gsilk, 255, 0xFFFFFF, 0);
  bat.draw("dbottom", 119, 421);
  bat.draw("shadow", 0, 114);

  fx += 0.5f;
  if (fx >= 800) fx = 0;
  bat.draw("fog", fx - 800, 0, 255, 0xFFFFFF, BLENDMODE_ADD);
  bat.draw("fog", fx, 0, 255, 0xFFFFFF, BLENDMODE_ADD);

  gta = std::min(gta + 2, 255);
  wave_grid(gtitle, "title", 40, 10, 1, 20);
  bat.drawgrid("title", 250, 40, gtitle, (uint8_t)gta, 0xFFFFFF, BLENDMODE_ADD);

  // The greeting, tilted by a camera.
  menu_cam.x = 20;
  menu_cam.y = -30;
  menu_cam.angle = 5;
  menu_cam.zoom = {1, 1};
  bat.camset(&menu_cam);
  std::string name = opt_player.empty() ? loc.get("stranger") : opt_player;
  const std::string hello = loc.get("hello") + " ";
  const float s = greeting_fit(hello, name);
  const float hw = textwidth("ui_font", hello) * s, nw = textwidth("ui_font", name) * s;
  const zglTFont* font = fonts.get("ui_font");
  const float y = 20 + (font ? font->maxheight : 0) * (1 - s) / 2;  // a smaller line keeps its middle
  bat.textout("ui_font", 110 - nw / 2, y, hello, 0x12, -1, s, 255, 0xDCE7CF);
  bat.textout("ui_font", 110 + hw / 2, y, name, 0x12, -1, s, 255, 0xFFFFFF);
  bat.textout("hand", 110, 40, loc.get("isyou"), 0x12, -1, 0.8f, 255, 0);
  bat.camset(nullptr);

  if (ui_popup == -1 && inrect(true, 0, 0, 240, 80)) {
    cstate = hand;
    if (mouse_click(M_BLEFT)) iprof();
  }
}

// True when the location's level file ships with the game; otherwise the player is told and play
// does not start (a missing location would end the game through the tick's failure path).
static bool level_available(const std::string& name) {
  if (file_exists("data/levels/" + name + ".cfg")) return true;
  log_add("No level file for \"" + name + "\"");
  show_msg("no_level");
  return false;
}

void iplay() {
  if (!level_available(lev_current == "credits" ? "outro" : lev_current)) return;
  show("btn_yes", true);
  show("btn_no", true);
  if (ielement* instr = ui_named("wnd_instr")) {
    instr->visible = false;
    instr->popup = true;
    instr->dark = 128;
  }
  in_started = cr_started = out_started = heart_started = false;
  show("wnd_game", true);
  show("wnd_menu", false);
  salpha = 255;
  if (lev_current == "credits") lev_current = "outro";
  lev.name = lev_current;
  lev.load(false);
}

void icredits() {
  if (!level_available("credits")) return;
  cr_started = false;
  show("wnd_game", true);
  show("wnd_menu", false);
  salpha = 255;
  lev.prev = lev_current;
  lev.name = "credits";
  lev.load(false);
}

void igomenu() {
  env.stopall();
  save_all();
  for (const char* w : {"wnd_instr", "wnd_pause", "wnd_game", "wnd_ho"}) show(w, false);
  show("wnd_menu", true);
  for (const char* w : {"wnd_zoomin", "wnd_puzzle", "wnd_scroll", "wnd_popup", "wnd_qhint", "wnd_diary", "wnd_msg", "wnd_help"})
    show(w, false);
  salpha = 255;
}

// ---- Help pages ----

void itutorial() {
  tutp = 1;
  show("wnd_tutorial", true);
}

void itutorial_left() {
  if (tutp > 1) tutp--;
}

void itutorial_right() {
  if (tutp < 5) tutp++;
}

void itutorial_off() { show("wnd_tutorial", false); }

void itutorial_proc() {
  const ielement* w = ui_named("wnd_tutorial");
  if (!w) return;
  const float l = w->left, t = w->top;
  const std::string n = std::to_string(tutp);
  bat.draw("gwnd_opt", l, t);
  bat.draw("tut" + n, 275, t + 55 - 8);
  bat.draw("tutb", l + 60, t + 49 - 8);
  bat.textrect("hand", l + 50 - 5, t + 160 - 8, w->width - 100 + 10, w->height, loc.get("tut" + n), 0x12, -1, 0.8f, 255, 0);
  // Which page of how many, above the arrows.
  bat.textout("hand", l + 292, t + 280, n + " / 5", 0x22, -1, 0.8f, 255, 0);
  set_disabled("btn_11", tutp <= 1);
  set_disabled("btn_12", tutp >= 5);
}

// ---- Exit ----

void iexit_conf() { show("wnd_econf", true); }
void iexit_close() { show("wnd_econf", false); }
void iexit() { zgl_exit(); }

// ---- Profiles ----

void iprof() {
  if (ielement* list = ui_named("list_1")) {
    list->list = opt_plist;
    list->selected = opt_player.empty() ? -1 : fl_exists(list->list, opt_player);
  }
  clear_edit();
  show("wnd_prof", true);
}

void iprof_proc() {
  const ielement* list = ui_named("list_1");
  const bool empty = !list || list->list.count == 0;
  set_disabled("btn_8", empty && caption_of("edit_1").empty());
  set_disabled("btn_9", empty);
  set_caption("memo_wc", empty ? loc.get("welcome") : std::string());
}

bool iadd_prof() {
  ielement* list = ui_named("list_1");
  if (!list) return false;
  std::string name = caption_of("edit_1");
  while (!name.empty() && name.back() == ' ') name.pop_back();  // a space typed last ends nothing
  switch (profile_create(name)) {
    case profile_exists:
      list->selected = fl_exists(list->list, name);
      clear_edit();
      show_msg("player_exists");
      return false;
    case profile_full:
      clear_edit();
      show_msg("max_prof");
      return false;
    case profile_badname:
      clear_edit();
      show_msg("bad_name");
      return false;
    case profile_created:
      break;
  }
  list->list = opt_plist;
  list->selected = fl_exists(list->list, name);
  clear_edit();
  return true;
}

void iprof_off() {
  if (!caption_of("edit_1").empty() && !iadd_prof()) return;
  const ielement* list = ui_named("list_1");
  if (!list) return;
  if (list->selected < 0 || list->selected >= list->list.count) return;  // nothing chosen: ignore the click
  opt_player = list->list.items[list->selected];
  profile_read();
  profile_save();
  opt_update();
  push_volumes();
  imenu();
}

void idelete_conf() {
  // The text names the player where it says "%s".
  const ielement* list = ui_named("list_1");
  std::string text = loc.get("delete_conf");
  const size_t at = text.find("%s");
  if (list && at != std::string::npos && list->selected >= 0 && list->selected < list->list.count)
    text.replace(at, 2, list->list.items[list->selected]);
  set_caption("memo_dc", text);
  show("wnd_dconf", true);
}

void idelete_close() { show("wnd_dconf", false); }

void idelete_prof() {
  ielement* list = ui_named("list_1");
  if (list && list->selected >= 0 && list->selected < list->list.count) {
    profile_delete(list->list.items[list->selected]);
    list->list = opt_plist;
    list->selected = 0;
  }
  show("wnd_dconf", false);
}

// ---- Options ----

void iopt() {
  bar_setvolume("bar_1", opt_mvolume);
  bar_setvolume("bar_2", opt_svolume);
  bar_setvolume("bar_3", opt_evolume);
  set_checked("check_1", opt_fullscreen);
  set_checked("check_2", opt_ccursor);
  show("wnd_opt", true);
  show("wnd_pause", false);
}

void iopt_proc() {
  bgm.volume = bar_volume("bar_1");
  sfx.volume = bar_volume("bar_2");
  env.volume = bar_volume("bar_3");
  bgm.updatevol();
  sfx.updatevol();
  env.updatevol();
}

void ionbar2() { sfx.play("accept"); }
void ionbar3() { env.play("accept", false); }

void icheckres() {
  if (!desktop_is_800x600()) return;
  set_checked("check_1", true);
  show_msg("resolution");
}

void ifullscreen() {
  if (opt_fullscreen && desktop_is_800x600()) {
    show_msg("resolution");
    return;
  }
  opt_fullscreen = !opt_fullscreen;
  set_checked("check_1", opt_fullscreen);
  if (!opt_player.empty()) profile_save();
  opt_update();
}

void iopt_off() {
  opt_mvolume = bar_volume("bar_1");
  opt_svolume = bar_volume("bar_2");
  opt_evolume = bar_volume("bar_3");
  opt_fullscreen = checked("check_1");
  opt_ccursor = checked("check_2");
  profile_save();
  opt_update();
  imenu();
}

void imenu() {
  show("wnd_prof", false);
  show("wnd_opt", false);
}

// ---- Pause and messages ----

void ipause_on() { show("wnd_pause", true); }

void ipause_off() {
  show("wnd_pause", false);
  mouse_clearstate();
}

void imsgok() { show("wnd_msg", false); }

// ---- Scene panel and small in-game dialogs ----

void itask() {
  mouse_clearstate();
  lev.task_press = true;
}

void iq_hint() {
  if (lev.hint_press) {
    lev.mes("wait");
    show("wnd_qhint", false);
    lev.inv_unsel();
    mouse_clearstate();
    return;
  }
  show("wnd_qhint", true);
  lev.qhint_item = lev.inv_sel();
  lev.inv_unsel();
  mouse_clearstate();
  if (lev.qhint_item != -1) {
    sfx.play("hint");
    lev.hint_press = true;
    lev.hint_pos = 86;
  }
}

void inqhint() {
  const ielement* w = ui_named("wnd_qhint");
  if (!w) return;
  const float l = w->left, t = w->top;
  bat.draw("gwnd_qhint", l, t);
  bat.textout("ui_font", l + 230, t + 250, loc.get("click_cont"), 0x22, -1, 1, 255, click_color);
  const int i = lev.qhint_item;
  if (i < 0 || i >= lev.icount) {
    bat.textout("ui_font", l + 230, t + 70, loc.get("hint"), 0x22, -1, 1, 255, 0xFFFFFF);
    bat.textrect("hand", l + 60, t + 20, 340, 260, loc.get("hintq"), 0x22, -1, 1, 255, 0);
  } else {
    const std::string& item = lev.inv[i].name;
    bat.textout("ui_font", l + 230, t + 70, loc.get("inv_" + item), 0x22, -1, 1, 255, 0xFFFFFF);
    bat.drawex("hint_" + item, 400, 300, 0, 1, 1);
    oldfilm("soldp", 400, 300, 64);
    bat.drawex("hintb", 400, 300, 0, 1, 1);
  }
  if (mouse_click(M_BLEFT)) {
    show("wnd_qhint", false);
    sfx.play("ui_window_close");
  }
}

void iho_hint() { lev.ho_hint(); }

void inpopup() {
  lev.popup_length += 0.5f;
  const ielement* w = ui_named("wnd_popup");
  if (!w) return;
  const float l = w->left, t = w->top;
  const zglTFont* font = fonts.get("ui_font");
  const float fh = font ? (float)font->maxheight : 0;
  const std::string& item = lev.popup_item;
  bat.draw("gwnd_item", l, t);
  bat.textout("hand", l + 192, t + 65, loc.get("ho_end"), 0x12, -1, 0.8f, 255, 0);
  bat.textout("ui_font", l + 192, t + 65 + fh, loc.get("inv_" + item), 0x12, -1, 1, 255, 0xFFFFFF);
  bat.textout("ui_font", l + 192, t + 200, loc.get("click_cont"), 0x22, -1, 1, 255, click_color);
  bat.drawex(item, l + 194, t + 160, 0, 1, 1, 128, 0x000000);
  bat.drawex(item, l + 192, t + 155, 0, 1, 1);
  if (mouse_click(M_BLEFT)) popup_close();
}

void popup_close() {
  mouse_clearstate();
  show("wnd_popup", false);
  sfx.play("ui_window_close");
  if (lev.popup_item == "pliers") {
    const int i = lev.is_item("q_pbox");
    if (i >= 0) {
      lev.items[i].eff_tm = 5000;
      lev.items[i].eff_ap = 0;
    }
  }
}

void ipuz_help() {
  show("wnd_help", true);
  mouse_clearstate();
}

void inhelp() {
  if (!shown("wnd_puzzle")) {
    show("wnd_help", false);
    return;
  }
  const ielement* w = ui_named("wnd_help");
  if (!w) return;
  const float l = w->left, t = w->top;
  bat.draw("gwnd_conf", l, t);
  bat.textrect("hand", l + 50, t, 284, 240, loc.get("puz_" + lev.puz_name), 0x22, -1, 1, 255, 0);
  bat.textout("ui_font", l + 192, t + 210, loc.get("click_cont"), 0x22, -1, 1, 255, 0xFFFFFF);
  if (mouse_click(M_BLEFT) || mouse_click(M_BRIGHT)) {
    show("wnd_help", false);
    mouse_clearstate();
  }
}

void ipuz_skip() {
  lev.skip_press = true;
  lev.skip_pos = 0;
  sfx.play("hint");
  if (lev.puz_name == "q_dome")
    lev.skip_custom = true;
  else
    lev.com_press = true;
}

void iskip() { lev.scr_skip = true; }

void ireset() {
  if (lev.scr_post != 0) return;
  lev.scr_count = 0;
  for (auto& row : lev.scr_sym)
    for (auto& cell : row) cell = 0;
}

// ---- First-play instructions ----

namespace {

// A step's frame picture (centred) and its text in white, wrapped and centred.
void instr_frame(const char* picture, float x, float y, const char* key, float l, float t, float w, float h) {
  bat.drawex(picture, x, y, 0, 1, 1);
  bat.textrect("ui_font", l, t, w, h, loc.get(key), 0x22, -1, 1, 255, 0xFFFFFF);
}

void instr_continue(float x, float y) { bat.textout("ui_font", x, y, loc.get("click_cont"), 0x22, -1, 1, 255, 0x888888); }

// Step 2: the post box opens its close-up.
void instr_pbox() {
  const int i = lev.is_item("q_pbox");
  if (i < 0) return;
  const titem& it = lev.items[i];
  const zglTTexture* tex = images.get(it.name);
  const float w = tex ? tex->width : 0, h = tex ? tex->height : 0;
  if (!inrect(false, it.x - w / 2, it.y - h / 2, w, h)) return;
  cstate = action;
  if (!mouse_click(M_BLEFT)) return;
  opt_inum = 3;
  lev.open_zoomin(i);
}

// Step 4: the pliers' spot opens the hidden-object screen.
void instr_pliers() {
  const int i = lev.is_item("q_pliers");
  if (i < 0) return;
  const titem& it = lev.items[i];
  if (!inrect(false, it.x - 50, it.y - 50, 100, 100)) return;
  cstate = action;
  if (!mouse_click(M_BLEFT)) return;
  lev.open_ho(i);
  opt_inum = 5;
}

}  // namespace

void ininstr() {
  switch (opt_inum) {
    case 1:
      instr_frame("gwnd_instr1", 400, 300, "instr1", 250, 170, 300, 200);
      break;
    case 2:
      instr_frame("gwnd_instr2", 430, 280, "instr2", 250, 145, 280, 225);
      instr_pbox();
      break;
    case 3:
      instr_frame("gwnd_instr3", 570, 420, "instr3", 460, 320, 280, 225);
      if (!shown("wnd_zoomin")) opt_inum = 4;
      break;
    case 4:
      instr_frame("gwnd_instr4", 440, 340, "instr4", 330, 200, 280, 225);
      instr_pliers();
      break;
    case 5:
      instr_frame("gwnd_instr1", 400, 300, "instr5", 250, 170, 300, 220);
      instr_continue(400, 400);
      if (mouse_click(M_BLEFT)) {
        sfx.play("ui_window_close");
        opt_inum = 6;
        if (ielement* w = ui_named("wnd_instr")) w->popup = false;
        mouse_clearstate();
      }
      break;
    case 6:
      if (shown("wnd_popup") || lev.is_inv_item("pliers") < 0) break;
      instr_frame("gwnd_instr4", 400, 430, "instr6", 290, 290, 280, 210);
      instr_continue(430, 470);
      if (mouse_click(M_BLEFT)) {
        sfx.play("ui_window_close");
        show("wnd_instr", false);
      }
      break;
    default:
      break;
  }
}

void instr_yes() {
  show("btn_yes", false);
  show("btn_no", false);
  if (ielement* w = ui_named("wnd_instr")) w->dark = 0;
  opt_inum = 2;
}

void instr_no() {
  show("wnd_instr", false);
  if (ielement* w = ui_named("wnd_instr")) w->dark = 0;
  lev.task_show = true;
}

// ---- Keys ----

namespace {

void prof_escape() {
  if (opt_plist.count > 0) {
    show("wnd_prof", false);
    return;
  }
  // No player yet: leaving the game is the way out (the menu brings the window back on Cancel).
  show("wnd_prof", false);
  iexit_conf();
}

void prof_return() {
  const ielement* ok = ui_named("btn_8");
  if (ok && !ok->disabled) iprof_off();
}

void qhint_close() {
  show("wnd_qhint", false);
  sfx.play("ui_window_close");
}

void help_close() { show("wnd_help", false); }
void esave_close() { show("wnd_esave", false); }
void eload_close() { show("wnd_eload", false); }
void eadd_close() { show("wnd_eadd", false); }

// What Escape and Return do in each dialog: Escape as its Cancel or close button, Return as its OK.
struct dialog_keys {
  const char* window;
  ihandler escape, enter;
};
const dialog_keys dialogs[] = {
    {"wnd_msg", imsgok, imsgok},
    {"wnd_econf", iexit_close, iexit},
    {"wnd_dconf", idelete_close, idelete_prof},
    {"wnd_tutorial", itutorial_off, itutorial_off},
    {"wnd_prof", prof_escape, prof_return},
    {"wnd_opt", iopt_off, iopt_off},
    {"wnd_pause", ipause_off, nullptr},
    {"wnd_qhint", qhint_close, qhint_close},
    {"wnd_popup", popup_close, popup_close},
    {"wnd_help", help_close, help_close},
    {"wnd_esave", esave_close, iedit_save},
    {"wnd_eload", eload_close, iedit_load},
    {"wnd_eadd", eadd_close, iedit_add},
};

}  // namespace

void menus_keys() {
  // Alt+Enter and F11 switch the display mode from anywhere; that Enter confirms nothing. Alt may
  // have been let go again before this tick.
  const bool enter = key_press(K_ENTER) || key_press(K_KP_ENTER);
  // While the level editor is on, F11 is its progress reset, not the display mode.
  const bool editor_f11 = opt_player == cheat && lev.debug;
  if ((key_press(K_F11) && !editor_f11) || (enter && (key_down(K_ALT) || key_press(K_ALT)))) {
    ifullscreen();
    return;
  }
  const bool escape = key_press(K_ESCAPE);
  if (!escape && !enter) return;
  const int top = ui_topmost();
  if (top >= 0) {
    for (const dialog_keys& d : dialogs)
      if (ui[top]->iname == d.window) {
        const ihandler h = escape ? d.escape : d.enter;
        if (h) h();
        return;
      }
    return;  // close-ups, puzzles, the diary and the rest keep to their own rules
  }
  if (!escape) return;
  if (shown("wnd_menu")) {
    iexit_conf();
  } else if (shown("wnd_game") && lev.name == "credits") {
    lev_current = lev.prev;  // as a click at the end of the roll does
    igomenu();
  } else if ((shown("wnd_game") && !cutscene()) || shown("wnd_ho")) {
    ipause_on();
  }
}

// ---- Editor dialogs ----

namespace {

// Hides the dialog and returns its typed text; empty when nothing usable was typed. Level names
// become file names under "data/levels/", so for them only plain names (letters, digits,
// underscore) are taken.
std::string editor_name(const char* window, const char* edit, bool plain) {
  show(window, false);
  const std::string name = caption_of(edit);
  return !plain || name_plain(name) ? name : std::string();
}

}  // namespace

void iedit_save() {
  const std::string name = editor_name("wnd_esave", "edit_2", true);
  if (name.empty()) return;
  const std::string from = lev.name;
  lev.name = name;
  try {
    lev.save(true);
  } catch (const std::exception& e) {
    log_add(std::string("Editor: ") + e.what());
    lev.name = from;  // nothing was written; the location stays as it was
    return;
  }
  try {
    lev.load(true);
  } catch (const std::exception& e) {
    log_add(std::string("Editor: ") + e.what());
  }
}

void iedit_load() {
  const std::string name = editor_name("wnd_eload", "edit_3", true);
  if (name.empty()) return;
  // A location without a readable master copy is refused before anything changes.
  try {
    level_readfile(level_path(name, true));
  } catch (const std::exception& e) {
    log_add(std::string("Editor: ") + e.what());
    return;
  }
  bat.clear();
  const std::string from = lev.name;
  lev.name = name;
  try {
    lev.load(true);
  } catch (const std::exception& e) {
    log_add(std::string("Editor: ") + e.what());
    lev.name = from;
    try {
      lev.load(true);
    } catch (const std::exception& e2) {
      log_add(std::string("Editor: ") + e2.what());
    }
  }
}

void iedit_add() {
  const std::string name = editor_name("wnd_eadd", "edit_4", false);
  if (name.empty()) return;
  lev.add_inv(name, 400, 300, state_new);
}
