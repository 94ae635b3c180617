// oldfilm: the old-film streak overlay. One row of a picture, stretched down over the picture's
// whole height, so the row becomes a field of vertical streaks; the row moves up by half a pixel
// per call, giving the flicker of worn film. Drawn additively into the batch.
// Depends on: batch, resources. Main thread only.
#pragma once
#include <cstdint>
#include <string>

// Phase of the overlay in rows: falls by 0.5 per call, wraps to the picture height.
extern float wf;  // start value 0

// Records the streaks of picture t centred on (x, y) with the given alpha (unknown picture: nothing).
void oldfilm(const std::string& t, float x, float y, uint8_t alpha);
