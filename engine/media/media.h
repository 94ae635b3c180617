// media: start-up of the media modules: registers the picture and sound formats with the engine
// and the services the engine core calls (camera reset, counts and clean-up at shut-down).
// Depends on: every media module.
#pragma once

// Registers every media format and engine hook; call once before zgl_init.
void media_init();
