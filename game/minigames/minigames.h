// minigames: the screen handlers of the full-screen windows that run over a scene: close-ups
// ("wnd_zoomin"), puzzles ("wnd_puzzle") and spell scrolls ("wnd_scroll").
// Depends on: level, framework. Main thread only.
#pragma once

// Every close-up's and puzzle's program-lifetime variables back to their start values.
void minigames_reset();
// onproc of "wnd_zoomin": one tick of the open close-up.
void inzoomin();
// onproc of "wnd_puzzle": one tick of the open puzzle.
void inpuzzle();
// onproc of "wnd_scroll": one tick of the open spell scroll.
void inscroll();
