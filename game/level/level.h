// level: the level record. The whole playable state of the current location lives in the one
// global `lev`: its scene objects (read from the player's copy of the location's level file), the
// inventory, the hidden objects of its hidden-object screen, and the fields of every screen that
// runs over a scene (messages, tasks, hint and skip charges, close-ups, puzzles, spell scrolls).
// Also the level and scene file format: a count line, then four lines per object (name, x, y,
// state); CR LF on writing, CR LF, LF or CR on reading; at most 129 objects are taken.
// Depends on: framework (particles, catalogues, batch, string tables, audio, GUI, helpers, the
// player's progress record, the tick's shared state, the shell's hooks). Main thread only.
// Every object carries a particle list of 4097 entries; lists are plain data, so the pages of an
// untouched list are never touched and `lev` costs memory only for what is used. `lev` is one
// record of about 100 MB of address space: it is never copied, only reset (level_reset).
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/media/draw2d.h"
#include "game/framework/locfile.h"
#include "game/framework/particles.h"

constexpr int imax = 128;  // highest index of each object array (129 objects)
// The inventory strip on the panel: inv_slots slots of inv_slot x inv_slot pixels from (inv_left,
// inv_top), with a scroll arrow of inv_arrow x inv_slot pixels on either side.
constexpr float inv_left = 160, inv_top = 535, inv_slot = 60, inv_arrow = 46;
constexpr int inv_slots = 8;
constexpr int hsize = 100;
constexpr int mes_delay = 5000;  // ms a message stays
constexpr int trans_speed = 4;   // cross-fade step after a change of location
constexpr int skip_speed = 1;

// Object states (titem::state). Scene objects: what they are and what a click does.
constexpr const char* state_static = "static";            // drawn; a click runs its quest action
constexpr const char* state_item = "item";                // drawn; a click picks it up
constexpr const char* state_zoomin = "zoomin";            // drawn, glinting; a click opens its close-up
constexpr const char* state_puzzle = "puzzle";            // drawn; a click opens its puzzle
constexpr const char* state_inactive = "inactive";        // drawn; used or finished, takes no clicks
constexpr const char* state_area = "area";                // not drawn; a walkway to the location it names
constexpr const char* state_hobject = "hobject";          // rising stars; opens the hidden-object screen
constexpr const char* state_ghost = "ghost";              // a waving apparition; runs its quest action
constexpr const char* state_ghost_catch = "ghost_catch";  // flies to the diary button, becomes a page
// Inventory entries: flying in, resting in the slot, carried, flying home.
constexpr const char* state_new = "new";
constexpr const char* state_normal = "normal";
constexpr const char* state_select = "select";
constexpr const char* state_release = "release";
// Hidden objects: still to find ("item" or "key"), just found ("click"), flying to their clue
// ("new"), gone ("inactive").
constexpr const char* state_key = "key";
constexpr const char* state_click = "click";

// One object of a scene, of the inventory or of a hidden-object screen.
struct titem {
  float x = 0, y = 0;   // centre of the picture on screen
  std::string name;     // picture name and identity
  std::string state;    // what the object is and does
  std::string eff_n2;   // second picture for effects
  zglTGrid2D eff_grid;  // wave deformation (ghosts)
  float eff1 = 0, eff2 = 0;
  int eff_ap = 0;  // effect opacity 0..128
  float eff_tm = 0;
  float eff_r = 0;
  float eff_x = 0, eff_y = 0;
  bool eff_glint = false;
  tparticlesystem eff_ps;  // the object's own particles (copied live ones only); last, so the fields above share a page
};

// One pen point of a spell-scroll trace.
struct tp2 {
  float x = 0, y = 0;
  bool link = false;
  float ang = 0;
};

// One object as stored in a level or scene file.
struct tlevelobj {
  std::string name;
  float x = 0, y = 0;
  std::string state;
};

// A level or scene file that cannot be read in its shape.
struct level_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct tlevel {
  // Objects.
  titem items[imax + 1];  // scene objects
  titem inv[imax + 1];    // inventory entries
  titem ho[imax + 1];     // hidden objects
  int count = 0, icount = 0, hcount = 0;

  bool debug = false;  // developer editor on; the scene takes no clicks
  std::string name;    // current location
  std::string prev;    // the location before it
  int ipos = 0;        // first visible inventory slot
  int talpha = 0;      // cross-fade after a change of location
  tlocfile tasks;      // task list: name = task key, res = "main" or "done"

  // Messages.
  bool mes_show = false;
  std::string mes_text, mes_loc;
  float mes_length = 0;
  int mes_alpha = 0;
  double mes_time1 = 0, mes_time2 = 0;

  // Task panel.
  float task_pos = 0;
  bool task_press = false, task_show = false;
  int task_dir = 0;

  // Puzzle window.
  int puz_num = 0;
  std::string puz_name;
  float puz_x = 125, puz_y = 60, puz_w = 550, puz_h = 400;
  bool puz_rect = false, puz_started = false, com_press = false;
  tparticlesystem ps_puz;

  // Hidden-object screen.
  std::string ho_name;
  int ho_num = 0;
  bool ho_block = false;
  float ho_balpha = 0;
  int ho_lx = 0, ho_ly = 0;
  int ho_bcount = 0;
  float ho_btime = 0, ho_bdir = 0;
  tparticlesystem ps_ho;

  // Hint and skip charges.
  float hint_pos = 0;
  bool hint_press = false;
  float skip_pos = 120;
  bool skip_press = true;
  bool skip_custom = false;
  int qhint_item = -1;

  // Close-up window.
  bool zoomin_started = false;
  std::string zoomin_name;
  int zoomin_num = 0;
  float zoomin_x = 0, zoomin_y = 0, zoomin_w = 0, zoomin_h = 0;

  // Scene control.
  bool canproc = true;  // the scene accepts interaction this tick
  int canex = -1;       // one close-up spot that stays clickable while canproc is false
  bool wrong = false;   // a wrong-item reaction is pending
  zglTCamera2D lcam;
  tparticlesystem ps_post;
  int sinit = 0;  // editor selection
  std::string popup_item;
  float popup_length = 0;

  // Spell scroll.
  int scr_total = 0;
  std::string scr_name, scr_orig;
  tp2 scr_paint[513];
  uint8_t scr_org[21][21] = {};
  uint8_t scr_sym[21][21] = {};
  bool scr_skip = false;
  int scr_count = 0;
  tparticlesystem ps_scr;
  float scr_post = 0;
  int scr_obj = 0;

  tlevel();
  tlevel(const tlevel&) = delete;
  tlevel& operator=(const tlevel&) = delete;

  // Level files (this file's unit).
  // Loads location `name` from the player's copy (the master copy when ed); failures throw.
  void load(bool ed);
  // Writes the scene objects (master copy when ed), then saves the profile.
  void save(bool ed);
  // Loads the hidden-object screen of location `name` into ho.
  void load_ho(bool ed);
  // Writes the hidden objects (master copy when ed), then saves the profile.
  void save_ho(bool ed);
  // Appends an object to the player's copy of level l without loading it (refused when full). A
  // missing or unreadable copy is made again from the master copy first; failures are logged.
  void add_item_file(const std::string& l, const std::string& n, float x, float y, const std::string& state);
  // Removes the first object named n from the player's copy of level l (failures as above).
  void del_item_file(const std::string& l, const std::string& n);
  // Index of the first scene / hidden / inventory object named exactly n, -1 if none.
  int is_item(const std::string& n) const;
  int is_hitem(const std::string& n) const;
  int is_inv_item(const std::string& n) const;
  // Index of the first inventory entry whose name begins with p, -1 if none.
  int is_inv_item2(const std::string& p) const;
  // Appends a scene object with an empty particle list (refused when full).
  void add_item(const std::string& n, float x, float y, const std::string& state);
  // Removes scene object i, moving the later ones down; other indices change nothing.
  void del_item(int i);
  // Removes the first scene object whose picture rectangle, centred on it, holds the point.
  void del_item3(float x, float y);
  // The music area prefix of the location from the location list ("area1_" ...); "" for none.
  std::string makearea() const;
  // Opening what a scene object leads to, as a click on it does (the scene and the first-play
  // instructions): the close-up of object i (window "wnd_zoomin", sized by its "z_" picture), the
  // puzzle of object i ("wnd_puzzle"), the location's hidden-object screen through entrance i
  // (the level is saved, the screen loaded, "wnd_ho" replaces "wnd_game"; a scene file that cannot
  // serve the entrance keeps it shut with the message "ho_broken"). An index outside the objects
  // opens nothing.
  void open_zoomin(int i);
  void open_puzzle(int i);
  void open_ho(int i);
  // Hidden-object groups of 12: all entries p..p+11 inactive / make them so.
  bool fin(int p) const;
  void makefin(int p);
  // Adds task s as open unless listed; marks an open task done. Both open the task panel.
  void tasknew(const std::string& s);
  void taskdone(const std::string& s);

  // Scene (scene.cpp).
  // One tick of the adventure screen: camera, developer keys, background, objects and their
  // effects, animations, the cross-fade after walking, the object under the mouse and what a click
  // does (pick up, quest action, walk, open a close-up, puzzle or hidden-object screen), the panel.
  void proc();
  // Keeps the panel buttons' pictures, positions and availability in line with the game state.
  void ui_update();

  // Inventory (inventory.cpp).
  // One tick of the strip at (x0, y0): flights home, scrolling, carrying, the "wrong" remark.
  void proc_inv(float x0, float y0);
  // Appends an entry (callers pass "new" and where it was taken); refused when full.
  void add_inv(const std::string& n, float x, float y, const std::string& state);
  // Removes entry i (nothing for an index outside the entries) / the first entry named n.
  void del_inv(int i);
  void del_inv2(const std::string& n);
  // The carried entry, -1 if none.
  int inv_sel() const;
  // Sends the carried entry home from the mouse position.
  void inv_unsel();

  // Tasks and messages (tasks.cpp).
  // One tick of the task panel (opens by itself when a task changed).
  void proc_tasks();
  // Shows the text of key s in the message bar for five seconds.
  void mes(const std::string& s);
  // One tick of the message bar: typing, fading in and out.
  void proc_mes();

  // Hidden-object screen (hidden.cpp).
  // One tick of the screen: picture, penalty fog, panel and clues, found objects growing and
  // flying to their clues, completion, the player's clicks (find, misclick, leave by the panel).
  void proc_ho();
  // The hint button: starts the recharge and rings one object of the block still to find.
  void ho_hint();
  // At least one entry of the block p..p+11 is still to find.
  bool canhint(int p) const;
  // The screen's ambient layer: rain and the spider (house), rain (backyard), the pulsing light
  // (guestroom), the swaying surface (underwater).
  void ho_postprocess();
  // First index of the block the entrance ho_name plays (the block holding its marker), -1 if none.
  int ho_group() const;
  // Whether the scene file of this location can serve the entrance named e; a damaged or missing
  // player's copy is replaced by the master copy first. False (with log lines) when neither can.
  bool ho_ready(const std::string& e);
  // After load_ho: the block's marker counts as found, and so does an object without a picture.
  void ho_prepare();
  // The block is found: the master scene file restored, back to the scene, the entrance gone, its
  // reward flying into the inventory, the pop-up shown.
  void ho_complete();

  // Scene animation and films (anim.cpp, films.cpp).
  // One tick of the location's ambient layer or film, drawn over the scene's objects; may block
  // the scene (canproc := false, canex := the one spot that stays clickable) or change location.
  void postprocess();

  // Later units (these do nothing yet).
  bool proc_action(int i);
  // The open close-up's and puzzle's tick: the frames of game/minigames (zoomin.cpp, puzzle.cpp).
  void proc_zoomin();
  void proc_puzzle();
  // Opens the spell scroll `name` (an inventory item) cast at scene object obj: the parchment
  // window, the rune's grid sampled from its picture "scr_<name>", an empty trace (scroll.cpp).
  void scroll_init(const std::string& name, int obj);
  void editor();
};

extern tlevel lev;

// First-tick flags of the films (intro, outro, credits) and of the final scene: each film starts
// from its beginning the first time it runs after play or the credits cleared them.
extern bool cr_started, in_started, out_started, heart_started;

// Puts the level and everything beside it back to its start value: an empty record, no location
// loaded, the films' flags cleared.
void level_reset();
// The scene's own module state (the diary buttons' bobbing) back to its start value.
void scene_reset();

// True while the scene objects (hidden objects) in memory are those of location `lev.name`: its
// last load succeeded. A failed load leaves another location's objects behind, which must not be
// written over this location's file.
bool level_intact();
bool scene_intact();

// The hidden-object screen's module state (ambient phases) back to its start value.
void hidden_reset();
// The marker entry of an entrance: "h_" + its name without the "q_" prefix.
std::string ho_marker_name(const std::string& entrance);
// Why scene-file text cannot serve an entrance ("" when it can): it is not a scene file, names
// more than 129 entries, has no marker for the entrance, or the marker's block of 12 is cut short.
// `what` names the file in the reason.
std::string ho_problem(const std::string& text, const std::string& entrance, const std::string& what);

// True for the film locations of the location list ("intro", "flight", "outro", "credits").
bool is_cutscene(const std::string& name);
// True while the current location is a film.
bool cutscene();

// Level and scene files.
// Reads level-file text: at most 129 objects are taken (a log line names the rest); throws
// level_error when the text is not in the file's shape. `what` names the file in messages.
std::vector<tlevelobj> level_parse(const std::string& text, const std::string& what);
// Reads a level or scene file; throws level_error when it is missing or malformed.
std::vector<tlevelobj> level_readfile(const std::string& path);
// The file text of the objects (CR LF, positions rounded half to even).
std::string level_format(const std::vector<tlevelobj>& objs);
// Replaces a file atomically with the objects; throws level_error when it cannot be written.
void level_writefile(const std::string& path, const std::vector<tlevelobj>& objs);
// Paths of a location's files: the master copy and the current player's copy.
std::string level_path(const std::string& location, bool ed);
std::string scene_path(const std::string& location, bool ed);
