// Picture styles: particles.
#include "style.h"

const std::vector<style_entry> styles_particles = {};
