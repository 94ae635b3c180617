// anim_parts: the pieces the ambient layers (anim.cpp) and the films (films.cpp) share: the
// patterns every scene is made of and the films' own blocks. Internal to the animation unit.
// Depends on: anim, particles. Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/media/draw2d.h"
#include "game/framework/particles.h"

namespace anim {

// Whether the current location holds an object of this name.
bool has(const char* object);
// A random light colour (each channel 255 - random(128)).
uint32_t pale_colour();
// Adds a particle that starts turned by angle degrees.
void add_turned(tparticlesystem& ps, const std::string& name, float x, float y, float dx, float dy, float size, float life,
                float angle, float an, float sz, bool tran, uint32_t c, uint32_t blend);
// A picture rippling through grid g with its top-left at (x, y).
void ripple(const char* picture, float x, float y, zglTGrid2D& g, uint8_t a);
// A light with the flicker pattern: always at alpha a, now and then a brighter second copy.
void flicker(const char* picture, float x, float y, uint8_t a);
// Up to `most` raindrops this tick somewhere in the rectangle, falling down to the left.
void rain(tparticlesystem& ps, float x0, float y0, float w, float h, int most, uint32_t c);
// A seamless fog picture drawn twice side by side, drifting right.
void fog(const char* picture, float speed);
// One chance in `chance` of a sparkle, a rising star, a puff of smoke.
void sparkles(tparticlesystem& ps, float x, float y, float w, float h, int chance);
void stars(tparticlesystem& ps, float x, float y, float w, float h, int chance);
void smoke(tparticlesystem& ps, float x, float y, int chance, uint32_t c);
// n flames rising from the strip x .. x + w at y.
void flames(tparticlesystem& ps, float x, float y, float w, int n, float size, uint32_t c);

// The films and the final scene (films.cpp).
void film_intro();
void film_flight();
void film_outro();
void film_credits();
void heart();
// The films' own counters back to their start.
void films_reset();

}  // namespace anim
