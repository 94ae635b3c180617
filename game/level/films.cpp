// The films and the final scene: the intro's drive in the rain, the balloon flight, the heart's
// rockfall ending, the outro over the open diary and the credits roll. Each is a block of
// tlevel::postprocess that runs once per tick while its location is loaded. See anim.h.
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/file.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/media/text.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/hooks.h"
#include "game/framework/locfile.h"
#include "game/framework/oldfilm.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/anim.h"
#include "game/level/anim_parts.h"
#include "game/level/level.h"

namespace anim {

// Ticks of the outro so far.
static int out_time = 0;

void films_reset() { out_time = 0; }

namespace {

constexpr uint32_t white = 0xFFFFFF;

// Where the intro's car drives (the middle of its body) and where its wheels turn.
constexpr float car_x = 400, car_y = 340;
constexpr float wheel_back = -82, wheel_front = 84, wheel_y = 376;
// The inside of the car is painted around the middle of the view the camera shows in that shot.
constexpr float cab_x = 400, cab_y = 160;
// The wipers' pivots at the foot of the windscreen and their reach.
constexpr float wiper_l = 236, wiper_r = 494, wiper_y = 312, wiper_len = 250;

tparticlesystem& post() { return lev.ps_post; }

// The worn-film streaks and the letterbox over the whole screen.
void film_look() {
  oldfilm("lev_oldp", 400, 300, 64);
  bat.draw("lev_bars", 0, 0);
}

// The text of key followed by ">>" at the bottom right; true when it was clicked this tick.
bool film_button(const std::string& key) {
  const std::string text = loc.get(key) + " >>";
  bat.textout("ui_font", 770, 560, text, TEXTF_RIGHT | TEXTF_VCENTER, -1, 1, 255, white);
  // The hit area follows the text as drawn, so every letter of it takes the click.
  zglTFont* f = fonts.get("ui_font");
  const float w = f ? text_getwidth(f, text) : 100;
  if (!inrect(true, 770 - w - 15, 535, w + 30, 50)) return false;
  cstate = hand;
  if (!mouse_click(M_BLEFT)) return false;
  sfx.play("ui_click");
  mouse_clearstate();
  return true;
}

// Fog puffs drifting through the film (outro, credits).
void fog_puffs() {
  if (random(5) != 0) return;
  add_turned(post(), "p_fog", (float)random(800), (float)(100 + random(400)), (random(10) - 5) / 30.0f, 0, 1.2f, 0.6f,
             (float)random(360), 0.05f * rndsign(), 0.002f, true, rgb2(64, 64, (uint8_t)(128 - random(64))),
             BLENDMODE_ADD);
}

// Loads the player's copy of `where`; a missing or damaged copy is replaced by the master copy
// first. False (with log lines) when neither can be read.
bool load_next(const std::string& where) {
  lev.name = where;
  try {
    lev.load(false);
    return true;
  } catch (const std::exception& e) {
    log_add(e.what());
  }
  try {
    const std::string dir = appdata + opt_player + "/levels";
    if (!file_isdir(dir)) file_makedir(dir);
    filecopy(level_path(where, true), level_path(where, false));
    lev.load(false);
    log_add("Level " + where + " restored from its master copy");
    return true;
  } catch (const std::exception& e) {
    log_add(std::string("Level ") + where + " cannot be restored: " + e.what());
  }
  return false;
}

// Leaving a film or the final scene for the next location: the film is saved first (save_film),
// then the next location loaded (arrive). When it cannot be loaded, the film's own scene comes
// back, the player is taken to the main menu and told that this part is not there (Play resumes
// at the film).
void save_film() {
  salpha = 255;
  try {
    lev.save(false);
  } catch (const std::exception& e) {
    log_add(e.what());
  }
}

bool arrive(const std::string& where) {
  const std::string from = lev.name;
  mouse_clearstate();
  if (load_next(where)) return true;
  if (!load_next(from)) lev.name = from;
  if (ielement* b = ui_named("btn_gomenu"))
    if (b->onclick) b->onclick();
  if (ielement* m = ui_named("memo_m")) m->caption = loc.get("no_level");
  ui_show("wnd_msg", true);
  return false;
}

bool go_to(const std::string& where) {
  save_film();
  return arrive(where);
}

// ---------------------------------------------------------------------------------------------
// The intro.

void intro_begin() {
  in_started = true;
  in_state = 0;
  in_time = 0;
  in_cam = zglTCamera2D();
  in_cam.zoom = {1.5f, 1.5f};
  in_cam.angle = 5;
  in_road = in_forest = in_wheel = in_dash = in_stone = in_lgo = 0;
  in_leg = 45;
  in_ldir = 1;
  post().count = 0;
}

// Cuts to the next shot when its moment has come.
void intro_cut() {
  struct shot {
    int at;
    float zoom, y, angle;
  };
  static const shot shots[] = {{100, 1.5f, 0, 5}, {800, 1, -100, -5}, {1300, 1, -100, 0}, {2100, 1, 0, 0}, {2600, 1, 0, 0}};
  for (int k = 0; k < 5; k++)
    if (in_time == shots[k].at) {
      in_state = k + 1;
      in_cam = zglTCamera2D();
      in_cam.zoom = {shots[k].zoom, shots[k].zoom};
      in_cam.y = shots[k].y;
      in_cam.angle = shots[k].angle;
      sfx.play("vo" + std::to_string(k + 1));
      if (k > 0) salpha = 255;  // each shot fades in from black
      post().count = 0;
      if (in_state == 4) sfx.play("rock");
    }
}

void intro_weather(bool fog) {
  rain(post(), -200, -200, 1200, 700, 10, 0x8088A0);
  // Low fog drifting past, faint: the puffs add up where they cross.
  if (fog && random(20) == 0)
    add_turned(post(), "p_fog", (float)(900 + random(200)), (float)(300 + random(200)), -(2 + random(3)) * 1.0f, 0,
               1.2f, 1, (float)random(360), 0.05f, 0.002f, true, rgb2(26, 26, (uint8_t)(48 - random(16))),
               BLENDMODE_ADD);
}

// Shots 1 and 3: the car on the coast road at night.
void intro_drive() {
  in_road -= 15;
  if (in_road <= -800) in_road += 800;
  in_forest -= 10;
  if (in_forest <= -1600) in_forest += 1600;
  in_wheel += 10;
  if (in_state == 1) {
    uptoi(in_cam.zoom.x, 1, 0.0015f);
    in_cam.zoom.y = in_cam.zoom.x;
    uptoi(in_cam.angle, 0, 0.015f);
  } else {
    uptoi(in_cam.y, 0, 0.25f);
  }
  bat.draw("lev_forest", in_forest, -240);
  bat.draw("lev_forest", in_forest + 1600, -240);
  bat.draw("lev_road", in_road, 300);
  bat.draw("lev_road", in_road + 800, 300);
  if (in_state == 3) {
    // The stone on the road comes up to the front wheel at the moment of the crash.
    in_stone = car_x + wheel_front + 30 + (2100 - in_time) * 15.0f;
    if (in_stone < 1000) bat.drawex("lev_stone", in_stone, 392, 0, 1, 1);
  }
  // The car rocks a little on the road.
  const float bump = std::sin(in_time / 3.0f) * 0.8f + (random(8) == 0 ? 1 : 0);
  bat.drawex("lev_shadow", car_x, 402, 0, 1, 1);
  bat.drawex("lev_car", car_x, car_y + bump, 0, 1, 1);
  bat.drawex("lev_wheel", car_x + wheel_back, wheel_y, in_wheel, 1, 1);
  bat.drawex("lev_wheel", car_x + wheel_front, wheel_y, in_wheel, 1, 1);
  bat.draw("lev_light", car_x + 118, car_y - 70 + bump, (uint8_t)(200 + random(40)), white, BLENDMODE_ADD);
  intro_weather(true);
  post().proc();
}

// A wiper's angle: both sweep together across the glass and back.
float wiper_angle() { return -80 + 75 * (0.5f - 0.5f * std::cos(in_dash)); }

// Where a wiper's blade lies: drops under it are wiped away.
void wipe(float px, float py, float angle) {
  const float a = (angle - 90) * 3.14159265f / 180;  // picture points up at angle 0
  const float ux = std::cos(a), uy = std::sin(a);
  for (int i = 0; i < post().count; i++) {
    tparticle& p = post().items[i];
    if (particle_name(p) != "p_drop2") continue;
    const float dx = p.x - px, dy = p.y - py;
    const float along = dx * ux + dy * uy, across = std::fabs(dx * uy - dy * ux);
    if (along > 20 && along < wiper_len && across < 14) p.die = true;
  }
}

// Shot 2: inside the car, the road ahead through the wet windscreen.
void intro_cab() {
  in_dash += 0.055f;
  const float sway = std::sin(in_time / 7.0f) * 1.5f;
  bat.drawex("lev_road2", cab_x, cab_y, 0, 1, 1);
  bat.drawex("lev_light2", cab_x, cab_y + 40, 0, 1, 1, (uint8_t)(170 + random(40)), white, BLENDMODE_ADD);
  // Drops land on the glass and slide down a little.
  for (int k = random(4) == 0 ? 1 : 0; k > 0; k--)
    post().add("p_drop2", 120 + random(560), 20 + random(300), 0, 0.05f + random(10) / 100.0f, 0.12f + random(10) / 80.0f,
               0.5f, 0, 0, true, 0xB8C0D0, BLENDMODE_ALPHA);
  const float a = wiper_angle();
  wipe(wiper_l, wiper_y, a);
  wipe(wiper_r, wiper_y, a);
  post().proc();
  // The wiper picture stands upright with its pivot at the bottom centre: it turns about that point.
  for (float px : {wiper_l, wiper_r}) {
    const float r = a * 3.14159265f / 180, half = wiper_len / 2;
    bat.drawex("lev_wiper", px + std::sin(r) * half, wiper_y - std::cos(r) * half, a, 1, 1);
  }
  bat.drawex("lev_dash", cab_x, cab_y + sway, 0, 1, 1);
}

// Shot 4: the wreck in the ditch; the traveller's leg swings out of the open door and stills.
void intro_wreck() {
  bat.draw("lev_broken", 0, 0);
  const float before = in_lgo;
  in_lgo += -in_leg * 0.0018f;
  in_lgo *= 0.994f;
  in_leg += in_lgo;
  if ((before < 0) != (in_lgo < 0)) in_ldir = -in_ldir;
  // The leg hangs from the knee at the door sill.
  constexpr float kx = 430, ky = 356, len = 72;
  const float r = in_leg * 3.14159265f / 180;
  bat.drawex("lev_leg", kx - std::sin(r) * len / 2, ky + std::cos(r) * len / 2, in_leg, 1, 1);
  // Steam from the broken bonnet.
  smoke(post(), 628, 320, 3, 0x8C90A0);
  intro_weather(true);
  post().proc();
}

// Shot 5: the valley below, the manor with one lit window.
void intro_valley() {
  const zglTTexture* t = images.get("lev_valley");
  const float w = t ? (float)t->width : 800;
  const float x = -(w - 800) * std::min(1.0f, (in_time - 2600) / 600.0f);
  bat.draw("lev_valley", x, 0);
  rain(post(), -100, -100, 1000, 700, 6, 0x606880);
  post().proc();
}

}  // namespace

void film_intro() {
  if (!in_started) intro_begin();
  in_time++;
  if (in_time > intro_end) {
    for (int k = 1; k <= 5; k++) sfx.stop("vo" + std::to_string(k));
    in_cam = zglTCamera2D();
    bat.clear();
    if (go_to("house")) sfx.play("footsteps");
    return;
  }
  intro_cut();
  if (in_state == 0) salpha = 255;
  bat.camset(&in_cam);
  switch (in_state) {
    case 1:
    case 3: intro_drive(); break;
    case 2: intro_cab(); break;
    case 4: intro_wreck(); break;
    case 5: intro_valley(); break;
    default: break;
  }
  bat.camset(nullptr);
  film_look();
  bat.textout("hand", 400, 70, loc.get("intro" + std::to_string(in_state)), TEXTF_CENTER | TEXTF_VCENTER, -1, 1, 255,
              white);
  if (film_button("skip_intro")) in_time = intro_end;
}

// ---------------------------------------------------------------------------------------------
// The balloon flight.

namespace {

// Where the balloon's burner hangs in the climbing shot, relative to the balloon's middle.
constexpr float burner_dy = 40;

void flight_climb() {
  bal_y -= 0.4f;
  fl_cam.zoom.x = fl_cam.zoom.y = 1 - bal_y / 2500;
  // The ground drops away below: the forest slides down the screen as the balloon rises.
  bat.draw("lev_forest", 0, -400 - bal_y * 0.8f);
  const float bx = 400 + std::sin(bal_y / 40) * 6, by = 300 + bal_y * 0.12f;
  rain(post(), -100, -100, 1000, 700, 10, 0x8088A0);
  post().add("p_fire2", bx + random(6) - 3, by + burner_dy, (random(10) - 5) / 80.0f, -(0.8f + random(10) / 20.0f), 0.35f,
             14, 0, -0.004f, true, 0xFFB060, BLENDMODE_ADD);
  post().proc();
  bat.drawex("lev_balloon", bx, by, std::sin(bal_y / 55) * 2, 1, 1);
  if (bal_y < -400) {
    bal_state = 1;
    bal_y = 0;
    post().count = 0;
    salpha = 255;
  }
}

void flight_clouds() {
  bal_y += 0.4f;
  fl_cam.zoom.x = fl_cam.zoom.y = 1 + bal_y / 1000;
  bat.draw("lev_sky", 0, 100);
  bat.draw("lev_balloon2", bal_y + 100, bal_y / 10 + 50);
  if (bal_y >= 173) bat.fillrect(-400, -400, 1600, 1400, (uint8_t)std::min(255.0f, 2 * (bal_y - 173)), 0, BLENDMODE_ALPHA);
  if (bal_y >= 300) {
    bal_state = 2;
    bal_y = 0;
    post().count = 0;
    salpha = 255;
  }
}

}  // namespace

void film_flight() {
  if (bal_state == 3) {
    bal_state = 0;
    bal_y = 0;
    fl_cam = zglTCamera2D();
    bat.clear();
    if (go_to("beach")) {
      sfx.play("footsteps");
      lev.mes("beach_q_start");
    }
    return;
  }
  bat.camset(&fl_cam);
  if (bal_state == 0) flight_climb();
  else if (bal_state == 1) flight_clouds();
  else bal_state = 3;
  bat.camset(nullptr);
  film_look();
  if (bal_state < 2 && film_button("skip_movie")) bal_state = 3;
}

// ---------------------------------------------------------------------------------------------
// The final scene and its rockfall, the outro, the credits.

namespace {

// The final page of the diary, added as the cave falls in (once).
void add_final_page() {
  if (is_page("final") >= 0 || diary_max >= diary_pagesmax) return;
  diary_max++;
  diary_pages[diary_max] = "final";
  diary_page = diary_max;
  diary_length = 0;
  diary_hl = true;
}

void rockfall() {
  if (h_al == 0) {
    lev.mes("heart_q_rockfall");
    lev.taskdone("task_free");
    sfx.play("whoosh");
    sfx.play("ghost");
    sfx.play("rockfall");
    sfx.stop("energy");
  }
  lev.canproc = false;
  uptoi(h_al, 255, 0.6f);
  for (int k = random(3); k > 0; k--)
    add_turned(ps_rock, "lev_s", (float)random(800), -30, rndsign() * random(10) / 10.0f, 3 + random(40) / 10.0f,
               0.4f + random(10) / 12.0f, 0.8f, (float)random(360), rndsign() * 2.0f, 0, false, 0xFFFFFF, BLENDMODE_ALPHA);
  if (random(3) == 0) post().add("p_dust", (float)random(800), (float)(random(200)), 0, 0.6f, 1, 1.5f, 0, 0.01f, true, 0x807060, BLENDMODE_ALPHA);
  post().proc();
  ps_rock.proc();
  bat.fillrect(0, 0, 800, 520, (uint8_t)h_al, 0, BLENDMODE_ALPHA);
  if (h_al >= 255) {
    sfx.stop("rockfall");
    ps_rock.count = 0;
    if (go_to("outro")) add_final_page();
  }
}

}  // namespace

void heart() {
  if (!heart_started) {
    heart_started = true;
    h_al = 0;
    s1 = 0;
    ps_rock.count = 0;
  }
  s1 += 1;
  if (has("q_dark")) {
    lev.canproc = false;
    return;
  }
  // The freed light: motes rising, the diary glowing, the altar's energy.
  if (random(4) == 0)
    post().add("p_plight", (float)(random(800)), (float)(300 + random(220)), (random(10) - 5) / 40.0f,
               -(0.3f + random(10) / 20.0f), 0.3f + random(10) / 20.0f, 1.2f, 0, 0, true, pale_colour(), BLENDMODE_ADD);
  const int d = lev.is_item("q_diary2");
  if (d >= 0) bat.drawex("q_diary2", lev.items[d].x, lev.items[d].y, 0, 1, 1, (uint8_t)(90 + 60 * std::sin(s1 / 25)), white, BLENDMODE_ADD);
  const int f = lev.is_item("q_final2");
  if (f >= 0) {
    if (!sfx.isplaying("energy") && h_al == 0) sfx.play("energy", true);
    // The ring of sparks turns about the seal wheel's centre, a little above the glow's middle.
    bat.drawex("lev_eff1", lev.items[f].x, lev.items[f].y - 6, s1 / 3, 1, 1, (uint8_t)(120 + 80 * std::sin(s1 / 30)),
               white, BLENDMODE_ADD);
    stars(post(), lev.items[f].x - 100, lev.items[f].y - 60, 200, 120, 3);
  }
  if (has("q_0")) {
    rockfall();
    return;
  }
  post().proc();
}

void film_outro() {
  if (!out_started) {
    out_started = true;
    out_time = 0;
  }
  // The sun comes up over the manor for a moment before the diary opens on its last page.
  if (++out_time == outro_dawn) {
    sfx.play("get_diary");
    game_hooks.diary_open();
    if (ielement* w = ui_named("wnd_diary")) w->dark = 0;
  }
  bat.draw("lev_bg", 0, 0);
  fog_puffs();
  post().proc();
  film_look();
  if (!film_button("click_cont")) return;
  ui_show("wnd_diary", false);
  if (ielement* w = ui_named("wnd_diary")) w->dark = 128;
  save_film();
  game_hooks.profile_default_data();
  try {
    game_hooks.profile_init_data();
  } catch (const std::exception& e) {
    log_add(e.what());
  }
  lev.prev = lev_current;
  arrive("credits");
}

void film_credits() {
  if (!cr_started) {
    cr_started = true;
    mouse_clearstate();
    cra = 0;
  }
  bat.draw("lev_bg", 0, 0);
  fog_puffs();
  post().proc();
  // The roll: the string table from its "cr" entry to the end, one entry a line.
  const int first = loc.getn("cr");
  float last_y = 0;
  if (first >= 0) {
    for (int k = 0; first + k < loc.count; k++) {
      const float y = 600 - cra + 30.0f * k;
      last_y = y;
      if (y < 0 || y > 600) continue;
      const tloc& e = loc.loc[first + k];
      const uint32_t c = (e.name == "cr" || e.name == "hl") ? 0xFFAAFF : white;
      bat.textout("ui_font", 400, y, e.res, TEXTF_CENTER | TEXTF_VCENTER, -1, 1, 255, c);
    }
  }
  if (last_y > 300) cra += 0.25f;
  film_look();
  if (cra > 100 && mouse_click(M_BLEFT)) {
    sfx.play("ui_click");
    lev_current = lev.prev;
    mouse_clearstate();
    if (ielement* b = ui_named("btn_gomenu"))
      if (b->onclick) b->onclick();
  }
}

}  // namespace anim
