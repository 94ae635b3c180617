// editor: the developer's level editor over the adventure screen (tlevel::editor, level.h). With it
// the scene objects of the loaded location are placed with Shift+click under a state brush (keys
// 1-9), removed, shown with their names, states and positions, and the location's master copy
// under "data/levels/" is written and read through the shell's three dialogs (F5 save, F9 load,
// F12 add an inventory item). F7 fills the seal collection, F10 / F11 reset the player's progress.
// Depends on: level, framework (batch, catalogues, GUI, player, hooks), engine input and INI.
// Main thread only.
#pragma once
#include <string>

// Moves the picture cursor by dir (-1, 0, +1) through the picture catalogue to the next picture
// whose name begins with prefix + "_", wrapping at both ends, and returns its name ("" when the
// catalogue holds none). The first call after the editor is switched on aligns the cursor first.
std::string sel_next(const std::string& prefix, int dir);
// Puts the cursor and the brush back to their start values (first picture, "item").
void editor_reset();
