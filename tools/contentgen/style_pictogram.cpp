// Picture styles: pictogram.
#include "style.h"

const std::vector<style_entry> styles_pictogram = {};
