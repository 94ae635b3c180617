// ghosts: the figures of the Merrow family (victor, anna, albert, sophie, orhan) drawn in grey
// values, bright where they glow and dark where they are thin, inside a 120 x 150 box. The ghost
// pictures (style_ghost.cpp) turn them into apparitions; the diary's photographs (style_page.cpp)
// print them in sepia.
// Depends on: Cairo.
#pragma once
#include <cairo.h>

#include <string>

// Draws the figure of that name; false for an unknown name (nothing drawn).
bool ghost_figure(cairo_t* cr, const std::string& who);
