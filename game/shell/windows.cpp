// The window tree. See windows.h.
#include "game/shell/windows.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/text.h"

#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/framework/resources.h"
#include "game/minigames/minigames.h"
#include "game/shell/diary.h"
#include "game/shell/game.h"
#include "game/shell/menus.h"

namespace {

// Given by wnd only to windows built with colored set; the other windows keep whatever colour
// iwindow starts with.
constexpr uint32_t caption_color = 0xDCE7CF;

// A window: hidden unless it is the splash, its caption a string-table key ("" for none).
iwindow* wnd(const char* name, float l, float t, float w, float h, const char* key, const char* image, int dark,
             bool popup, ihandler onproc, bool colored, bool visible = false) {
  // The caption is looked up with loc.get only when key is not empty, so an empty key gives an
  // empty caption and no lookup. Dereferencing key means it must never be null. The window starts
  // hidden unless visible is passed.
  iwindow* e = ui_add(std::make_unique<iwindow>(name, l, t, w, h, *key ? loc.get(key) : std::string(), visible));
  e->image = image;
  e->dark = dark;
  e->popup = popup;
  e->onproc = onproc;
  // Without colored, color is left untouched rather than reset.
  if (colored) e->color = caption_color;
  return e;
}

// A control of the current window, visible, with a caption already resolved.
template <typename T>
T* ctl(const char* name, float l, float t, float w, float h, const std::string& caption, ihandler onclick = nullptr) {
  // Every control is created visible. It is added right after its window's ui_setparent call, as
  // each call in build_windows does, so it lands in that window.
  T* e = ui_add(std::make_unique<T>(name, l, t, w, h, caption, true));
  // An onclick of nullptr leaves the control with no click handler, as with bar_1 and btn_center.
  e->onclick = onclick;
  return e;
}

// A button with a background picture and a string-table caption ("" for none).
ibutton* btn(const char* name, float l, float t, float w, float h, const char* key, const char* image, ihandler onclick,
             float scale = 1) {
  // Most buttons keep scale 1. The small skip, help and tasks buttons pass 0.8f.
  ibutton* e = ctl<ibutton>(name, l, t, w, h, *key ? loc.get(key) : std::string(), onclick);
  e->image = image;
  e->scale = scale;
  return e;
}

// A text control (memo, text) in black "hand" writing.
template <typename T>
T* dark_text(const char* name, float l, float t, float w, float h, const char* key) {
  T* e = ctl<T>(name, l, t, w, h, *key ? loc.get(key) : std::string());
  // This overrides the colour given by ctl's constructor, so the text does not take the default
  // control colour.
  e->color = 0;
  e->font = "hand";
  return e;
}

// A check box's (left, top) is the top centre of its box and caption, so boxes with captions of
// different widths would not line up: this moves them into one column whose middle is x.
void align_checks(icheck** checks, int n, float x) {
  // Only the first check's box picture is measured, so every check in the group is taken to share
  // image_check. n must be at least 1. If images.get finds nothing, the box counts as 0 wide and
  // only the captions are compared.
  const zglTTexture* box = images.get(checks[0]->image_check);
  float widest = 0;
  std::vector<float> w(n);
  for (int i = 0; i < n; i++) {
    // Each width is the box plus the caption measured in that check's own font.
    w[i] = (box ? box->width : 0) + text_getwidth(fonts.get(checks[i]->font), checks[i]->caption);
    widest = std::max(widest, w[i]);
  }
  // Example: widths 100 and 60 with x = 192 give widest 100. The lefts become 192 and 172, so both
  // left edges (left - w/2) fall on 142.
  for (int i = 0; i < n; i++) checks[i]->left = x - widest / 2 + w[i] / 2;
}

}  // namespace

// Order matters throughout: each window is followed by ui_setparent and then its controls.
// Visibility is changed later by the handlers.
void build_windows() {
  // 1-2: splash and main menu.
  wnd("wnd_splash", 0, 0, 800, 600, "", "", 0, false, insplash, false, true);
  wnd("wnd_menu", 220, 120, 800, 600, "", "", 0, false, inmenu, false);
  ui_setparent();
  // btn returns the button, so the font can be set in the same statement. Rows are 55 apart: 48 of
  // button and 7 of gap.
  btn("btn_1", 314, 163, 192, 48, "play", "gbutton_tp", iplay)->font = "gothic";
  btn("btn_3", 314, 218, 192, 48, "options", "gbutton_tp", iopt)->font = "gothic";
  btn("btn_4", 314, 273, 192, 48, "help", "gbutton_tp", itutorial)->font = "gothic";
  btn("btn_4a", 314, 328, 192, 48, "credits", "gbutton_tp", icredits)->font = "gothic";
  btn("btn_5", 314, 383, 192, 48, "exit", "gbutton_tp", iexit_conf)->font = "gothic";

  // 3: exit confirmation (its buttons inside the wooden strip of its picture, as in 6 and 22).
  wnd("wnd_econf", 208, 172, 384, 256, "exit", "gwnd_ask", 128, true, nullptr, true);
  ui_setparent();
  dark_text<imemo>("memo_ec", 50, 50, 284, 110, "exit_conf");
  // OK spans 52 to 192 and Cancel 192 to 332. The pair abut and leave 52 px on each side of the
  // 384-wide window.
  btn("btn_eok", 52, 179, 140, 48, "ok", "gbutton", iexit);
  btn("btn_ecancel", 192, 179, 140, 48, "cancel", "gbutton", iexit_close);

  // 4: help pages.
  wnd("wnd_tutorial", 208, 108, 384, 384, "help", "", 128, true, itutorial_proc, true);
  ui_setparent();
  btn("btn_10", 50, 292, 192, 48, "ok", "gbutton", itutorial_off);
  // ctl is called directly here, so "<" and ">" are literal captions, not string-table keys.
  ctl<ibutton>("btn_11", 250, 295, 42, 42, "<", itutorial_left)->image = "gbutton_cir";
  ctl<ibutton>("btn_12", 292, 295, 42, 42, ">", itutorial_right)->image = "gbutton_cir";

  // 5: profiles.
  wnd("wnd_prof", 208, 108, 384, 384, "players", "gwnd_opt", 128, true, iprof_proc, true);
  ui_setparent();
  btn("btn_8", 37, 285, 180, 48, "ok", "gbutton", iprof_off);
  btn("btn_9", 220, 285, 120, 48, "delete", "gbutton_small", idelete_conf);
  iedit* edit = ctl<iedit>("edit_1", 102, 50, 180, 48, "");
  edit->image = "gedit";
  edit->font = "hand";
  // filter is set only on the profile name box; the editor dialogs' boxes leave it unset.
  edit->filter = true;
  ilist* list = ctl<ilist>("list_1", 72, 115, 240, 150, "");
  list->font = "hand";
  list->color = 0;
  // memo_wc has exactly the rectangle of list_1, so the two overlap.
  dark_text<imemo>("memo_wc", 72, 115, 240, 150, "");

  // 6: delete confirmation.
  wnd("wnd_dconf", 208, 172, 384, 256, "delete_profile", "gwnd_ask", 128, true, nullptr, true);
  ui_setparent();
  dark_text<imemo>("memo_dc", 50, 50, 284, 110, "");
  btn("btn_dok", 52, 179, 140, 48, "ok", "gbutton", idelete_prof);
  btn("btn_dcancel", 192, 179, 140, 48, "cancel", "gbutton", idelete_close);

  // 7: the scene.
  wnd("wnd_game", 0, 0, 800, 600, "", "", 0, false, ingame, false);
  ui_setparent();
  btn("btn_pause", 8, 536, 96, 0, "menu", "", ipause_on);
  btn("btn_diary", 10, 562, 96, 44, "", "gbutton_diary", idiary_on);
  btn("btn_qhint", 714, 537, 70, 30, "hint", "gbutton_hint", iq_hint);
  btn("btn_tasks", 700, 574, 96, 24, "tasks", "gbutton_p2", itask, 0.8f);

  // 8: spell scroll.
  wnd("wnd_scroll", 0, 0, 800, 600, "", "", 128, true, inscroll, false);
  ui_setparent();
  btn("btn_reset", 416, 435, 128, 32, "reset", "gbutton_skip", ireset, 0.8f);
  btn("btn_ssk", 261, 435, 128, 32, "skip", "gbutton_skip", iskip, 0.8f);

  // 9-13: item pop-up, hint, close-up, puzzle, puzzle help.
  wnd("wnd_popup", 208, 172, 384, 256, "", "", 128, true, inpopup, true);
  wnd("wnd_qhint", 170, 140, 460, 320, "", "", 128, true, inqhint, true);
  wnd("wnd_zoomin", 0, 0, 800, 600, "", "", 128, true, inzoomin, false);
  wnd("wnd_puzzle", 0, 0, 800, 600, "", "", 128, true, inpuzzle, false);
  // wnd_popup, wnd_qhint and wnd_zoomin get no ui_setparent and no controls. The two buttons below
  // follow wnd_puzzle's ui_setparent.
  ui_setparent();
  btn("btn_skip", 540, 445, 128, 32, "skip_puzzle", "gbutton_skip", ipuz_skip, 0.8f);
  btn("btn_help", 336, 43, 128, 32, "help", "gbutton_help", ipuz_help, 0.8f);
  // wnd_help comes after the puzzle's buttons and has no controls of its own.
  wnd("wnd_help", 208, 172, 384, 256, "help", "", 128, true, inhelp, true);

  // 14: hidden-object screen.
  wnd("wnd_ho", 0, 0, 800, 600, "", "", 0, false, inho, false);
  ui_setparent();
  // These have the scene's geometry, and share ipause_on, idiary_on and itask with it. Only the
  // hint handler differs (iho_hint instead of iq_hint).
  btn("btn_pause2", 8, 536, 96, 0, "menu", "", ipause_on);
  btn("btn_diary2", 10, 562, 96, 44, "", "gbutton_diary", idiary_on);
  btn("btn_hint", 714, 537, 70, 30, "hint", "gbutton_hint", iho_hint);
  btn("btn_tasks2", 700, 574, 96, 24, "tasks", "gbutton_p2", itask, 0.8f);

  // 15: first-play instructions.
  wnd("wnd_instr", 0, 0, 800, 600, "", "", 128, true, ininstr, false);
  ui_setparent();
  btn("btn_yes", 270, 360, 120, 48, "yes", "gbutton_small", instr_yes);
  btn("btn_no", 410, 360, 120, 48, "no", "gbutton_small", instr_no);

  // 16: diary.
  wnd("wnd_diary", 0, 0, 800, 600, "", "", 128, true, indiary, false);
  ui_setparent();
  btn("btn_pleft", 340, 405, 46, 42, "", "diary_left", idiary_left);
  btn("btn_pright", 414, 405, 46, 42, "", "diary_right", idiary_right);
  // It has no handler and is disabled, so it only shows something, drawn in the "ink" font.
  ibutton* center = btn("btn_center", 379, 405, 42, 42, "", "diary_cir", nullptr);
  center->font = "ink";
  center->disabled = true;

  // 17: options.
  wnd("wnd_opt", 208, 108, 384, 384, "options", "gwnd_opt", 128, true, iopt_proc, true);
  ui_setparent();
  // Spread over the parchment between the title band and the frame, as much room above as below.
  btn("btn_6", 96, 300, 192, 48, "ok", "gbutton", iopt_off);
  dark_text<itext>("text_1", 192, 74, 0, 0, "music_volume");
  dark_text<itext>("text_2", 192, 128, 0, 0, "effects_volume");
  dark_text<itext>("text_3", 192, 182, 0, 0, "env_volume");
  // Each bar sits 5 px below its label (74→79, 128→133, 182→187), with the rows 54 apart. bar_1
  // has no click handler.
  const struct { const char* name; float top; ihandler onclick; } bars[] = {
      {"bar_1", 79, nullptr}, {"bar_2", 133, ionbar2}, {"bar_3", 187, ionbar3}};
  for (const auto& b : bars) {
    ibar* bar = ctl<ibar>(b.name, 64, b.top, 256, 32, "", b.onclick);
    bar->image = "gbar";
    bar->image_pos = "gpos";
  }
  const struct { const char* name; float top; const char* key; ihandler onclick; } checks[] = {
      {"check_1", 228, "full_screen", icheckres}, {"check_2", 262, "custom_cursor", nullptr}};
  icheck* column[2];
  // column gathers the checks for align_checks. The bound 2 must match the size of checks[].
  for (int i = 0; i < 2; i++) {
    icheck* check = column[i] = dark_text<icheck>(checks[i].name, 192, checks[i].top, 0, 0, checks[i].key);
    check->image = "gbox";
    check->image_check = "gcheck";
    // This is set after dark_text because dark_text passes no click handler.
    check->onclick = checks[i].onclick;
  }
  // 192 is the middle of the 384-wide options window, the same x as the labels above.
  align_checks(column, 2, 192);

  // 18: pause.
  wnd("wnd_pause", 272, 172, 256, 256, "pause", "gwnd_conf", 128, true, nullptr, true);
  ui_setparent();
  btn("btn_resume", 32, 48, 192, 48, "resume", "gbutton_big", ipause_off);
  btn("btn_opt2", 32, 100, 192, 48, "options", "gbutton", iopt);
  btn("btn_gomenu", 32, 176, 192, 48, "go_to_menu", "gbutton", igomenu);

  // 19-21: editor dialogs.
  const struct { const char* wname; const char* key; const char* edit; const char* bname; ihandler onclick; } editors[] = {
      {"wnd_esave", "save", "edit_2", "btn_esave", iedit_save},
      {"wnd_eload", "load", "edit_3", "btn_eload", iedit_load},
      {"wnd_eadd", "add_item", "edit_4", "btn_eadd", iedit_add}};
  // The three dialogs share one layout and differ only in names, caption key and OK handler. Each
  // gets its own ui_setparent before its edit box and button.
  for (const auto& d : editors) {
    wnd(d.wname, 208, 172, 384, 256, d.key, "gwnd_conf", 128, true, nullptr, true);
    ui_setparent();
    iedit* e = ctl<iedit>(d.edit, 96, 64, 192, 48, "");
    e->image = "gedit";
    e->font = "hand";
    btn(d.bname, 96, 150, 192, 48, "ok", "gbutton", d.onclick);
  }

  // 22: message box: the text on clean parchment, its button inside the wooden strip below.
  wnd("wnd_msg", 208, 172, 384, 256, "", "gwnd_msg", 128, true, nullptr, true);
  ui_setparent();
  dark_text<imemo>("memo_m", 50, 50, 284, 110, "");
  // The 192-wide button starts at 96, leaving 96 px on each side of the 384-wide window.
  btn("btn_mok", 96, 179, 192, 48, "ok", "gbutton", imsgok);
}
