// The scene engine's operations that come with their own units (quest actions, hidden-object
// screens, scene animation, spell scrolls, editor). Until then each does nothing, so the shell
// runs without them.
#include "game/level/level.h"

void tlevel::postprocess() {}                 // ambient animation and cutscenes
void tlevel::proc_ho() {}                     // one tick of the hidden-object screen
void tlevel::ho_hint() {}                     // the hidden-object hint button
bool tlevel::canhint(int) const { return false; }  // a hint is possible in the group
void tlevel::ho_postprocess() {}              // ambient animation of the hidden-object screen
void tlevel::scroll_init(const std::string&, int) {}  // opens a spell scroll
void tlevel::editor() {}                      // one tick of the level editor
