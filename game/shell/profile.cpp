// Player profiles. See profile.h.
// Start-up only so far: the folders exist and the options keep their defaults.
#include "game/shell/profile.h"

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "game/shell/game.h"

// Module state.
std::string appdata;
std::string opt_player;
int opt_mvolume = 25, opt_svolume = 75, opt_evolume = 50, opt_inum = 1;
bool opt_fullscreen = true, opt_ccursor = true, opt_tut = false;
std::string lev_current = "intro";

void profile_init() {
  std::string home = zgl_gettext(ZGL_USRHOMEDIR);
  std::string base = home + "Orvanta";
  if (!file_isdir(home)) file_makedir(home);
  if (!file_makedir(base)) log_add("Cannot create " + base);
  // The title names the folder; a title with a separator would leave the game's folder.
  std::string folder = title;
  for (char& c : folder)
    if (c == '/' || c == '\\') c = '_';
  if (folder.empty() || folder == "." || folder == "..") folder = "game";
  appdata = base + "/" + folder + "/";
  if (!file_makedir(appdata)) log_add("Cannot create " + appdata);
}

void profile_read_header() {}

void profile_read() {}

void profile_save() {}

void profile_check() {}
