// loc_lobby: what the lobby's two picture files share: the palette of the entrance hall (dark oak
// panelling, faded green damask, the red stair runner), its light once the lamps are on (the
// chandelier, the sconce by the portrait, moonlight from the tall window) and the hall's wall.
// The scene and its objects are painted by loc_lobby.cpp, the close-ups by loc_lobby_zoom.cpp.
// Depends on: kit_manor.
#pragma once
#include "kit_manor.h"

namespace lobby {

inline const rgba lamp_warm{1.0, 0.70, 0.38, 1};
inline const rgba moon_cool{0.55, 0.60, 0.95, 1};
inline const rgba oak_dark{0.16, 0.10, 0.07, 1}, oak_light{0.46, 0.30, 0.18, 1};
inline const rgba paper_ground{0.30, 0.40, 0.34, 1}, paper_figure{0.44, 0.54, 0.42, 1};
inline const double chandelier_x = 230, chandelier_y = 70;  // where the lamp "lev_lamp" glows
inline const double sconce_x = 646, sconce_y = 124;         // the sconce beside the portrait

// The light of the lamplit hall.
km::rig light_rig();
// Damask wallpaper at a point (location coordinates).
rgba wallpaper(double x, double y);
// Oak wainscot panelling: boards, a rail at its top and raised panels.
void wainscot(cairo_t* cr, double x0, double x1, double top, double bottom, uint64_t seed);

}  // namespace lobby
