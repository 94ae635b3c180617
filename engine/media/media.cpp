// Media start-up. See media.h. Each media module adds its own registration call here.
#include "engine/media/media.h"

#include "engine/media/draw2d.h"
#include "engine/media/font.h"
#include "engine/media/jpeg.h"
#include "engine/media/png.h"
#include "engine/media/sound.h"

void media_init() {
  // The registrations chain engine hooks; doing them twice would link a hook to itself.
  static bool done = false;
  if (done) return;
  done = true;
  draw2d_init();
  png_register();
  jpeg_register();
  font_init();
  snd_register();
}
