// minigames: the screens that run over a scene: close-ups ("wnd_zoomin"), puzzles ("wnd_puzzle")
// and spell scrolls ("wnd_scroll").
//
// A close-up or a puzzle is a script in a file of its own (zoomin_<name>.cpp, puzzle_<name>.cpp)
// that exports one record, its row of the close-up or puzzle table: the name of the scene object
// that opens it, the function run once per tick with a small context, a reset for its
// program-lifetime variables, and its saved variables declared once through the binder. The frame
// around the script opens and closes the window, draws the picture and its border, and keeps the
// saved variables in the player's "_data" section under "zoomin_<name>_<variable>" or
// "puzzle_<name>_<variable>": read before every tick, written after it, deleted when the script
// reports itself complete, so a game quit in the middle of a close-up loses nothing and no script
// writes INI code of its own. A name with no row shows its picture and frame only.
// Depends on: level, framework (binder, tick state, GUI, catalogues). Main thread only.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/framework/binder.h"
#include "game/framework/tickstate.h"

struct titem;

// What a close-up's or puzzle's script sees in one tick.
struct tminigame_ctx {
  float x = 0, y = 0, w = 0, h = 0;  // the close-up's picture, or the puzzle's area, on screen
  int num = -1;                       // the scene object that opened it (index into lev.items)
  bool started = false;               // the first tick of this opening (per-opening set-up)
  bool complete = false;              // set by the script: finished for good

  // The mouse is over the hotspot (dx, dy, hw, hh), relative to (x, y); the cursor becomes c.
  // A carried inventory item counts when its box touches the hotspot, as in the scene.
  bool over(float dx, float dy, float hw, float hh, tcstate c = hand) const;
  // The left button was clicked (released) on the hotspot in this tick.
  bool clicked(float dx, float dy, float hw, float hh, tcstate c = hand) const;
  bool released(float dx, float dy, float hw, float hh, tcstate c = hand) const;
  // The mouse is within r of the point (dx, dy), relative to (x, y), its centre included; the
  // cursor becomes c.
  bool near(float dx, float dy, float r, tcstate c = hand) const;
  // The name of the carried inventory entry; "" for the bare hand.
  std::string held() const;
  // Gives an inventory item, flying in from the scene object that opened the script.
  void give(const std::string& item) const;
  // Draws a picture with its top-left corner at (dx, dy) relative to (x, y).
  void draw(const std::string& picture, float dx, float dy, uint8_t alpha = 255) const;
};

struct tzoomin_ctx : tminigame_ctx {
  bool shut = false;  // set by the script: close the window, keep the saved variables

  // The scene object that opened the close-up (null if the index no longer names one).
  titem* item() const;
  // The carried item was used up here: it leaves the inventory.
  void take() const;
  // The scene object that opened the close-up leaves the scene.
  void remove() const;
  // Another scene object, the first named n, leaves the scene (the opener's index follows it).
  void remove(const std::string& n);
  // Adds an object to location l: to the scene when l is the current location, else to the
  // player's copy of its level file. An unreadable copy is first replaced by the master copy, so
  // the story can go on there; if even that fails, a log line says what was lost.
  void plant(const std::string& l, const std::string& n, float x, float y, const std::string& state) const;
  // Removes the first object named n from location l, in the same way.
  void unplant(const std::string& l, const std::string& n);
};

struct tpuzzle_ctx : tminigame_ctx {
  bool first = false;   // the first opening ever: the puzzle's "started" key did not exist
  bool inside = false;  // the mouse is inside the puzzle area in this tick
  int t_post = 0;       // ticks since the puzzle was solved (saved as its "t_post" key)

  // One tick of the celebration once the puzzle is solved: the fanfare on the first tick, a spark
  // a tick for 500 ticks, then complete.
  void celebrate();
};

// A row of the close-up table.
struct tzoomin_script {
  const char* name;                 // the scene object that opens it ("q_skeleton")
  void (*run)(tzoomin_ctx& z);      // one tick, drawn over the picture
  void (*reset)();                  // program-lifetime variables to their start values (or null)
  std::span<const tbinding> saved;  // keys "zoomin_<name>_<variable>"
};

// A row of the puzzle table. Beside its own saved variables every puzzle keeps "started" (not the
// attic door), "skip" (the skip charge x 100) and "t_post" (not the sound wave).
struct tpuzzle_script {
  const char* name;                 // the scene object that opens it ("q_cool")
  void (*run)(tpuzzle_ctx& p);      // one tick, drawn over the background "p_<name>"
  void (*reset)();                  // program-lifetime variables to their start values (or null)
  std::span<const tbinding> saved;  // keys "puzzle_<name>_<variable>"
  void (*effects)();                // what solving it changes in the world (null: its row in
                                    // the success-effects table below)
  bool no_started = false;          // keeps no "started" key
  bool no_t_post = false;           // keeps no "t_post" key
};

// A row of the success-effects table: what solving a puzzle changes in the world, for a puzzle
// whose script row carries no effects of its own, or whose script is not built yet (such a puzzle
// shows its background and can only be skipped). Applied whether it was played or skipped. A script
// that brings its effects in its own row takes its row out of this table.
struct tpuzzle_effects {
  const char* name;  // the puzzle ("q_cool")
  void (*apply)();   // run once on completion; lev.puz_num is the puzzle's scene object
};

// The tables, looked up by the name of the opening scene object. Tests may append fixture rows.
extern std::vector<const tzoomin_script*> zoomin_scripts;
extern std::vector<const tpuzzle_script*> puzzle_scripts;
extern std::vector<tpuzzle_effects> puzzle_effects;

// The rows of the game's scripts, one per zoomin_<object>.cpp / puzzle_<object>.cpp (declared here
// so that each file's `const` row is seen by the table): extern const tzoomin_script zoomin_q_x;
extern const tzoomin_script zoomin_q_skeleton, zoomin_q_lever, zoomin_q_snake,
    zoomin_q_fire_amulet, zoomin_q_portal, zoomin_q_tomb, zoomin_q_spider, zoomin_q_crab,
    zoomin_q_oven, zoomin_q_well, zoomin_q_altar, zoomin_q_machete, zoomin_q_basket,
    zoomin_q_hedgehog, zoomin_q_cabinet, zoomin_q_pbox, zoomin_q_tap, zoomin_q_frog,
    zoomin_q_switch, zoomin_q_scissors, zoomin_q_chand, zoomin_q_salt, zoomin_q_eye1,
    zoomin_q_knob, zoomin_q_frame, zoomin_q_brothers, zoomin_q_head, zoomin_q_door;
extern const tpuzzle_script puzzle_q_circles;  // stone rings, backyard
extern const tpuzzle_script puzzle_q_adoor;    // attic door lock, lobby
extern const tpuzzle_script puzzle_q_cool;     // gears, waterfall
extern const tpuzzle_script puzzle_q_scales;   // scales, rock
extern const tpuzzle_script puzzle_q_sound;    // sound wave, beach
extern const tpuzzle_script puzzle_q_statue;   // statue, jungle
extern const tpuzzle_script puzzle_q_potion;   // potion kitchen, otherside
extern const tpuzzle_script puzzle_q_fish;     // fishing line, bay
extern const tpuzzle_script puzzle_q_final;    // seal sequence, heart
extern const tpuzzle_script puzzle_q_dome;     // clock dial, secret room
extern const tpuzzle_script puzzle_q_plan;     // torn plan, attic
extern const tpuzzle_script puzzle_q_solar;    // solar chart, guest room

// Applies the success-effects table's row of that name (nothing for a name without a row).
void puzzle_success(const std::string& name);
// Every close-up's and puzzle's program-lifetime variables back to their start values.
void minigames_reset();
// onproc of "wnd_zoomin": outside clicks close it; the picture, its frame, then the script.
void inzoomin();
// onproc of "wnd_puzzle": outside clicks close it; the background, the puzzle, the frame and the
// skip button's charge bar.
void inpuzzle();
// onproc of "wnd_scroll": one tick of the open spell scroll: the parchment, the rune, the ink,
// the pen; tracing, casting, and the spell's effect when the sparks are over.
void inscroll();
// The spell scroll's own program-lifetime variables back to their start values.
void scroll_reset();

// The scales puzzle's win test on its three beam angles (radians: main beam, left and right
// beam): each hangs level, the main beam within 0.005, the others within 0.01.
bool scales_level(float main_beam, float left_beam, float right_beam);
// What the scales puzzle's simulation shows now (for tests): the beam angles, the cups' and the
// cubes' centres on screen, the cube in the hand (-1 for none); built is false before the puzzle
// was first opened.
struct tscales_view {
  bool built = false;
  float beam[3] = {};
  float cup_x[4] = {}, cup_y[4] = {};
  float cube_x[9] = {}, cube_y[9] = {};
  int held = -1;
};
tscales_view scales_view();

// The frame shared by close-ups and puzzles: twelve one-pixel lines and the four "corner"
// pictures around the rectangle.
void minigame_frame(float x, float y, float w, float h);
