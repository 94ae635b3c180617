// State shared by one logic tick. See tickstate.h.
#include "game/framework/tickstate.h"

// Module state.
tcstate cstate = normal;
bool catch_click = false;
bool ctrl_block = false;
int salpha = 0;
tparticlesystem ps_top;
zglTRenderTarget* tar = nullptr;

void tick_reset() {
  cstate = normal;
  catch_click = false;
  ctrl_block = false;
  salpha = 0;
  ps_top.count = 0;
  tar = nullptr;
}
