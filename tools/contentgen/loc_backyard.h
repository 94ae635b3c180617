// loc_backyard: what the backyard's three picture files share: the palette and the light rig (the
// moon over the tool shed, the lantern by the stable door, the small lamp over the shed door) and
// the pieces that appear both in the scene and in its close-ups (the control box, the shears).
// The scene and its objects are painted by loc_backyard.cpp, the close-ups by
// loc_backyard_zoom.cpp, the hidden-object screen by loc_backyard_ho.cpp.
// Depends on: kit_manor.
#pragma once
#include "kit_manor.h"

namespace backyard {

inline const rgba lamp_warm{1.0, 0.66, 0.32, 1};
inline const rgba moon_cool{0.55, 0.60, 0.95, 1};
inline const rgba iron{0.10, 0.09, 0.10, 1};
inline const rgba wet_mud{0.30, 0.25, 0.20, 1}, wet_grass{0.26, 0.33, 0.19, 1};
inline const double stable_lamp_x = 617, stable_lamp_y = 150;  // lantern between the stable's doors
inline const double shed_lamp_x = 268, shed_lamp_y = 136;      // lamp over the shed door
inline const double gantry_lamp_x = 448, gantry_lamp_y = 256;  // lantern hung from the magnet machine's arm

// The light of the backyard.
km::rig light_rig();
// Weathered boards of the shed and the stable.
km::plank_style shed_boards(uint64_t seed);
// Pruning shears hanging by their handle loop from a nail at (x, y), scale s (1 = the scene).
void shears(cairo_t* cr, double x, double y, double s);

}  // namespace backyard
