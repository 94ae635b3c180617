// Picture styles: scene.
#include "style.h"

const std::vector<style_entry> styles_scene = {};
