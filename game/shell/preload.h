// preload: decodes the sound effects on worker threads while the main thread loads the pictures
// and fonts, so that loading takes about the longer of the two instead of their sum. The effect
// catalogue still loads through the engine as usual: a sound loader registered in front of the
// engine's own hands over the samples a worker decoded (and waits for one still being decoded);
// a file it does not hold, or could not decode, goes to the engine's own loader, which logs why.
// Depends on: app (sound format registry), file lists. The workers only decode; the main thread
// does everything else.
#pragma once
#include <string>

// Starts decoding every "*.ogg" effect of the folder (ending in "/") on two worker threads.
void preload_effects(const std::string& folder);
// Waits for the workers and frees whatever was decoded but not taken.
void preload_finish();
