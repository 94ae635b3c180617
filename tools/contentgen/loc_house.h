// loc_house: what the house's three picture files share: the palette, the light rig (a cool moon
// high on the left, the warm lantern beside the front door, the lit window upstairs, the storm
// lantern on the garden crate) and the carved lion head over the door. The scene and its objects
// are painted by loc_house.cpp, the close-ups by loc_house_zoom.cpp, the hidden-object screen by
// loc_house_ho.cpp.
// Depends on: kit_manor.
#pragma once
#include "kit_manor.h"

namespace house {

inline const rgba stone_base{0.58, 0.54, 0.50, 1}, stone_vary{0.46, 0.46, 0.50, 1}, stone_mortar{0.30, 0.28, 0.28, 1};
inline const rgba wet_mud{0.30, 0.25, 0.21, 1}, wet_grass{0.26, 0.34, 0.20, 1};
inline const rgba iron{0.10, 0.09, 0.10, 1};
inline const rgba moon_rim{0.70, 0.76, 1.0, 1};
inline const rgba lamp_warm{1.0, 0.66, 0.32, 1};
inline const double lantern_x = 600, lantern_y = 290;              // the door lantern's bracket on the wall
inline const double lamp_x = 622, lamp_y = 307;                    // its glass
inline const double clutter_lamp_x = 228, clutter_lamp_y = 408;    // storm lantern standing on the crate

// The light of the front yard.
km::rig light_rig();
// The carved lion head as a height field around (cx, cy) at scale k (1 = the head above the door,
// about 84 x 72); mouth_open carves the open jaw of the close-up.
double lion_height(double x, double y, double cx, double cy, double k, bool mouth_open);
// The weathered stone of the carving.
rgba lion_stone(double x, double y, double cx, double cy, double k, uint64_t seed);

// Whether a point lies inside the open jaw of the carving.
bool lion_in_jaw(double x, double y, double cx, double cy, double k);

}  // namespace house
