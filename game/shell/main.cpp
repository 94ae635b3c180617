// The program entry of the game.
#include "game/shell/game.h"

int main() { return game_main(); }
