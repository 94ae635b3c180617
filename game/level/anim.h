// anim: what moves in a scene by itself and the four films. Every location has an ambient layer
// (rain, fog, birds, animals, flickering lights, fire and smoke, water and lava rippling through a
// grid) drawn by tlevel::postprocess after the scene's objects; some layers block the scene (a
// dark room, a swarm of bees). The films "intro", "flight", "outro" and "credits" and the ending of
// the final scene are timelines of the same method; each film starts afresh after play cleared its
// first-tick flag (level.h). The state below is the unit's own, kept across ticks and locations.
// Depends on: level, framework (batch, particles, audio, catalogues, player, hooks, tick state).
// Main thread only.
#pragma once
#include "engine/media/draw2d.h"
#include "game/framework/particles.h"

// Intro timeline: state (0..5), ticks since it began, its camera and the shots' offsets.
extern int in_state, in_time;
extern zglTCamera2D in_cam, fl_cam;
extern float in_road, in_forest, in_wheel, in_dash, in_stone, in_leg, in_lgo, in_ldir;
// Flight: state (0 climbing, 1 above the clouds, 2 and 3 landing) and the balloon's climb.
extern int bal_state;
extern float bal_y;
// Credits roll offset; fade of the final scene's ending; ripple phase (the final scene's clock).
extern float cra, h_al, s1;
// Light flicker counters and the fire's flicker phase.
extern int lt, lt2;
extern float l_a;
// Fog scroll, birds, horse, wolves and bees.
extern float fog_x, bird_x, bird_y, bird_m, bird_j, bird_s, horse_y, rad;
extern bool bird_can;
extern float bz_x1, bz_y1, bz_x2, bz_y2, bz_t;
// Deformation grids of the rippling water, lava and waterfall pictures.
extern zglTGrid2D gwater, glava, gwfall;
// Falling rocks of the ending.
extern tparticlesystem ps_rock;

// The tick at which the intro ends (a skip jumps here).
constexpr int intro_end = 3200;
// The outro's tick at which the diary opens over the dawn.
constexpr int outro_dawn = 250;

// Builds the rippling grid over a picture of w x h pixels: 20 columns by 100 rows whose points
// sway sideways and up and down with phase, more the lower the row (the top row stays put).
void ripple_grid(zglTGrid2D& g, float w, float h, float phase);

// Every animation and film back to its start value (the films' first-tick flags live in level.h).
void anim_reset();
