// Picture styles: book.
#include "style.h"

const std::vector<style_entry> styles_book = {};
