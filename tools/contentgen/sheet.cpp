// The "sheet" command: a contact sheet of generated pictures for reviewing the art at a glance.
// Every PNG of the chosen folders (all folders of the images directory when none is named) is shown
// scaled into a cell over a checkerboard (so that alpha shows), with its name and size below.
// Particle folders get a dark cell as well, since those sprites are drawn additively on dark scenes.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cg_common.h"
#include "paint.h"
#include "png_write.h"

namespace fs = std::filesystem;

int run_sheet(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: contentgen sheet <images dir> <out png> [folder]...\n");
    return 2;
  }
  std::string dir = argv[1], out = argv[2];
  std::vector<std::string> folders;
  for (int i = 3; i < argc; i++) folders.push_back(argv[i]);
  if (folders.empty()) {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec))
      if (e.is_directory()) folders.push_back(e.path().filename().string());
    std::sort(folders.begin(), folders.end());
  }
  struct item {
    std::string folder, name, path;
  };
  std::vector<item> items;
  for (auto& f : folders) {
    std::vector<item> here;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir + "/" + f, ec))
      if (e.is_regular_file() && e.path().extension() == ".png")
        here.push_back({f, e.path().stem().string(), e.path().string()});
    std::sort(here.begin(), here.end(), [](const item& a, const item& b) { return a.name < b.name; });
    items.insert(items.end(), here.begin(), here.end());
  }
  const int cw = 220, ch = 190, cols = 6, label = 30;
  int rows = int((items.size() + cols - 1) / cols);
  int W = cols * cw, H = std::max(1, rows) * ch;
  cairo_surface_t* s = surf_new(W, H);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
  cairo_paint(cr);
  for (size_t i = 0; i < items.size(); i++) {
    double x = double(i % cols) * cw, y = double(i / cols) * ch;
    double bw = cw - 12, bh = ch - label - 10, bx = x + 6, by = y + 6;
    bool dark = items[i].folder == "particles";
    // Checkerboard (or a night backdrop for particles) behind the picture.
    for (int cy = 0; cy * 10 < bh; cy++)
      for (int cx = 0; cx * 10 < bw; cx++) {
        double v = dark ? ((cx + cy) % 2 ? 0.05 : 0.08) : ((cx + cy) % 2 ? 0.62 : 0.8);
        cairo_set_source_rgb(cr, v, v, dark ? v + 0.04 : v);
        cairo_rectangle(cr, bx + cx * 10, by + cy * 10, std::min(10.0, bw - cx * 10), std::min(10.0, bh - cy * 10));
        cairo_fill(cr);
      }
    cairo_surface_t* p = cairo_image_surface_create_from_png(items[i].path.c_str());
    int pw = cairo_image_surface_get_width(p), ph = cairo_image_surface_get_height(p);
    if (cairo_surface_status(p) == CAIRO_STATUS_SUCCESS && pw > 0 && ph > 0) {
      double k = std::min({bw / pw, bh / ph, 2.0});
      cairo_save(cr);
      cairo_translate(cr, bx + (bw - pw * k) / 2, by + (bh - ph * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, p, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), k < 1 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(p);
    use_font(cr, "DejaVuSans.ttf", 13);
    cairo_set_source_rgb(cr, 0.95, 0.93, 0.88);
    std::string text = items[i].name + "  " + std::to_string(pw) + "x" + std::to_string(ph);
    cairo_move_to(cr, x + 8, y + ch - label + 10);
    cairo_show_text(cr, text.c_str());
    use_font(cr, "DejaVuSans.ttf", 10);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.65);
    cairo_move_to(cr, x + 8, y + ch - label + 24);
    cairo_show_text(cr, items[i].folder.c_str());
  }
  cairo_destroy(cr);
  std::vector<uint8_t> px = surf_rgba(s, 0);
  cairo_surface_destroy(s);
  int r = cg_writeifchanged(out, png_encode(px.data(), W, H));
  printf("sheet: %zu pictures -> %s\n", items.size(), out.c_str());
  return r < 0 ? 1 : 0;
}
