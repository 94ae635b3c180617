// Media start-up. See media.h. Each media module adds its own registration call here.
#include "engine/media/media.h"

void media_init() {
}
