// windows: the game's one fixed tree of GUI windows and controls, built once at load and never
// rebuilt. Every window with its geometry, caption, picture, modality and screen handler, every
// control with its geometry, caption, look and click handler. The element names are the interface
// to every handler, which looks them up with ui_find at each use. Captions given as string-table
// keys are taken at build time. Depends on: gui, locfile and the handlers of the shell, the level
// engine and the mini-games. Main thread only.
#pragma once

// Appends the whole window tree to ui in its fixed order; only "wnd_splash" starts visible.
void build_windows();
