// The player's progress record. See player.h.
#include "game/framework/player.h"

// Module state.
std::string appdata;
std::string opt_player;
TF_list opt_plist;
int opt_mvolume = 25, opt_svolume = 75, opt_evolume = 50, opt_inum = 1;
bool opt_fullscreen = true, opt_ccursor = true, opt_tut = false;
int opt_winw = 0, opt_winh = 0;
std::string lev_current = "intro";

bool diary_enabled = false, diary_hl = false;
int diary_max = 1, diary_page = 1;
float diary_length = 5000;
std::string diary_pages[diary_pagesmax + 1];

const char* const cheat_default = "_brightwater";
const char* const solver_default = "copperlance";
std::string cheat = cheat_default;
std::string solver = solver_default;

// Restores the same values as the initialisers above. A changed default must be changed in both
// places.
void player_reset() {
  appdata.clear();
  opt_player.clear();
  fl_clear(opt_plist);
  opt_mvolume = 25;
  opt_svolume = 75;
  opt_evolume = 50;
  opt_inum = 1;
  opt_fullscreen = true;
  opt_ccursor = true;
  opt_tut = false;
  opt_winw = opt_winh = 0;
  lev_current = "intro";
  diary_enabled = diary_hl = false;
  diary_max = diary_page = 1;
  diary_length = 5000;
  for (std::string& p : diary_pages) p.clear();
  cheat = cheat_default;
  solver = solver_default;
}

// With no profile, opt_player is empty and the section is just "_data".
std::string player_datasection() { return opt_player + "_data"; }

void ini_delpart(const std::string& k) { ini_delpart_in(player_datasection(), k); }

int is_page(const std::string& p) {
  // Clamps diary_max into 0..diary_pagesmax so the scan never reads past diary_pages. A diary_max
  // of 40 scans pages 0..32; a negative diary_max scans page 0 only.
  int n = diary_max < 0 ? 0 : (diary_max > diary_pagesmax ? diary_pagesmax : diary_max);
  for (int i = 0; i <= n; i++)
    if (diary_pages[i] == p) return i;
  return -1;
}
