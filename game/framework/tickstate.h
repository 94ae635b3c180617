// tickstate: the state one logic tick shares between the shell, the level engine and the
// mini-games: the cursor shape asked for, the click of this tick, the one-hit blocker, the black
// fade over everything, the particles above the interface and the picture of the previous location.
// The shell owns the tick that clears and draws them; everyone below sets them.
// Depends on: particles, draw2d (render target). Main thread only.
#pragma once
#include "game/framework/particles.h"

struct zglTRenderTarget;

// Cursor shapes, drawn at the end of each tick and reset to normal.
enum tcstate { normal = 0, hand = 1, action = 2, walk_left = 3, walk_right = 4, walk_up = 5, walk_down = 6 };

extern tcstate cstate;          // cursor shape asked for in this tick
extern bool catch_click;        // the left click of this tick
extern bool ctrl_block;         // set: every hit test misses for the rest of this tick
extern int salpha;              // black fade over everything, 255 .. 0, falls by 5 a tick
extern tparticlesystem ps_top;  // particles above the interface
extern zglTRenderTarget* tar;   // 800x520 picture of the previous location (made at load)

// Puts every field back to its start value (the render target is forgotten, not freed).
void tick_reset();
