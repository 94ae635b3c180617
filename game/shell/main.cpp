// The program entry of the game. The game itself takes no arguments; two options answer on the
// terminal and end at once, without a window: --version and --help.
#include <cstdio>
#include <cstring>

#include "game/shell/game.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; i++) {
    if (!std::strcmp(argv[i], "--version")) {
      std::printf("Ghostlight Isle %s\nGhostlight engine 0.2\n", GHOSTLIGHT_VERSION);
      return 0;
    }
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::printf(
          "Usage: ghostlight [--version | --help]\n"
          "Ghostlight Isle, a point-and-click hidden-object adventure.\n"
          "Started without options, the game opens its window; options, player profiles and\n"
          "progress are kept in $XDG_DATA_HOME/Orvanta/Ghostlight Isle/ (by default\n"
          "~/.local/share/Orvanta/Ghostlight Isle/).\n"
          "  --version  print the version and end\n"
          "  --help     print this text and end\n");
      return 0;
    }
    std::fprintf(stderr, "ghostlight: unknown option '%s' (ghostlight --help lists the options)\n", argv[i]);
    return 2;
  }
  return game_main();
}
