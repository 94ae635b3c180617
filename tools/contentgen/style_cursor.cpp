// Picture styles: cursor.
#include "style.h"

const std::vector<style_entry> styles_cursor = {};
