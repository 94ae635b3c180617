// The scene engine's operations that come with their own units (scene interaction, inventory,
// quest actions, hidden-object screens, tasks and messages, scene animation, close-ups, puzzles,
// spell scrolls, editor). Until then each does nothing, so the shell runs without them.
#include "game/level/level.h"

void tlevel::proc() {}                        // one tick of the scene
void tlevel::ui_update() {}                   // restyles the panel buttons
void tlevel::postprocess() {}                 // ambient animation and cutscenes
void tlevel::proc_inv(float, float) {}        // one tick of the inventory panel
void tlevel::add_inv(const std::string&, float, float, const std::string&) {}  // new inventory entry
void tlevel::del_inv(int) {}                  // removes inventory entry i
void tlevel::del_inv2(const std::string&) {}  // removes the first inventory entry named n
int tlevel::inv_sel() const { return -1; }    // the carried inventory entry
void tlevel::inv_unsel() {}                   // puts the carried entry back
void tlevel::proc_ho() {}                     // one tick of the hidden-object screen
void tlevel::ho_hint() {}                     // the hidden-object hint button
bool tlevel::canhint(int) const { return false; }  // a hint is possible in the group
void tlevel::ho_postprocess() {}              // ambient animation of the hidden-object screen
void tlevel::proc_tasks() {}                  // one tick of the task panel
void tlevel::mes(const std::string&) {}       // shows a message
void tlevel::proc_mes() {}                    // one tick of the message bar
void tlevel::proc_zoomin() {}                 // the open close-up's script
void tlevel::proc_puzzle() {}                 // the open puzzle
void tlevel::scroll_init(const std::string&, int) {}  // opens a spell scroll
void tlevel::editor() {}                      // one tick of the level editor
