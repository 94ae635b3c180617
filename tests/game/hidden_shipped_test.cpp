// The shipped search screens as a player meets them: every block of every shipped scene file ends
// in its marker, its eleven objects have pictures inside the playfield and stay mostly clear of the
// foreground, and each clue fits its column of the list. Screenshots of every block, of a find on
// its way to the list, of the penalty fog and of the hint ring land in $GHOSTLIGHT_SHOTS when set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/media/text.h"
#include "engine/media/texture.h"
#include "game/framework/helpers.h"
#include "game/framework/locfile.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "harness.h"

namespace fs = std::filesystem;
using namespace harness;

namespace {

// The built data as shipped.
std::string shipped_root() {
  static std::string root = [] {
    const std::string r = tempdir("shipped");
    fs::create_directory_symlink(TEST_DATA_DIR, r + "data");
    return r;
  }();
  return root;
}

std::string shot(const std::string& name) {
  const char* dir = std::getenv("GHOSTLIGHT_SHOTS");
  return dir ? std::string(dir) + "/" + name : "";
}

// A picture's alpha, top row first (empty when it has none).
std::vector<uint8_t> alpha(const std::string& name, int& w, int& h) {
  zglTTexture* t = images.find(name);
  w = t ? t->width : 0;
  h = t ? t->height : 0;
  int bpp = 0;
  uint8_t* px = t ? tex_getdata(t, bpp) : nullptr;
  std::vector<uint8_t> a;
  if (px && bpp == 4) {
    const int stride = (int)std::lround(t->width / t->u);
    a.resize((size_t)w * h);
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) a[(size_t)y * w + x] = px[((size_t)(h - 1 - y) * stride + x) * 4 + 3];
  }
  delete[] px;
  return a;
}

std::vector<std::string> shipped_locations() {
  std::vector<std::string> locs;
  const std::string dir = std::string(TEST_DATA_DIR) + "/scenes";
  if (!fs::is_directory(dir)) return locs;
  for (const auto& e : fs::directory_iterator(dir)) locs.push_back(e.path().stem().string());
  std::sort(locs.begin(), locs.end());
  return locs;
}

}  // namespace

TEST(ShippedSearches, EveryObjectIsFindableAndEveryClueFits) {
  const std::vector<std::string> locs = shipped_locations();
  if (locs.empty()) GTEST_SKIP() << "no scene files are shipped yet";
  options o;
  o.dataroot = shipped_root();
  ASSERT_TRUE(run(
      [&] {
        zglTFont* hand = fonts.get("hand");
        ASSERT_NE(hand, nullptr);
        for (const std::string& l : locs) {
          SCOPED_TRACE(l);
          lev.name = l;
          ASSERT_NO_THROW(lev.load_ho(true));
          EXPECT_EQ(lev.hcount % 12, 0);
          int fw, fh;
          const std::vector<uint8_t> front = alpha("h_front", fw, fh);
          ASSERT_EQ(fw, 800);
          ASSERT_EQ(fh, 520);
          for (int i = 0; i < lev.hcount; i++) {
            const titem& it = lev.ho[i];
            SCOPED_TRACE(it.name);
            EXPECT_LE(text_getwidth(hand, loc.get(it.name)), 134) << "the clue overlaps its neighbour";
            if (it.name.compare(0, 2, "h_") == 0) {
              EXPECT_EQ(i % 12, 11) << "a marker closes its block";
              EXPECT_EQ(it.state, "inactive");
              continue;
            }
            EXPECT_NE(i % 12, 11) << "the block's last entry is its marker";
            EXPECT_EQ(it.state, "item");
            int w, h;
            const std::vector<uint8_t> a = alpha(it.name, w, h);
            ASSERT_FALSE(a.empty()) << "no picture";
            const int l0 = (int)std::lround(it.x - w / 2.0f), t0 = (int)std::lround(it.y - h / 2.0f);
            EXPECT_TRUE(l0 >= 0 && t0 >= 0 && l0 + w <= 800 && t0 + h <= 520) << "outside the playfield";
            int solid = 0, seen = 0;
            for (int y = 0; y < h; y++)
              for (int x = 0; x < w; x++) {
                if (a[(size_t)y * w + x] < 128) continue;
                solid++;
                const int sx = l0 + x, sy = t0 + y;
                if (sx >= 0 && sy >= 0 && sx < 800 && sy < 520 && front[(size_t)sy * 800 + sx] < 128) seen++;
              }
            EXPECT_GT(solid, 0);
            EXPECT_GE(seen * 4, solid * 3) << seen << " of " << solid << " pixels clear of the foreground";
          }
        }
      },
      o));
}

// Each block of every shipped search as the player sees it (entered through its entrance), for
// looking at by eye; a find on its way to the list, the penalty fog and the hint ring as well.
TEST(ShippedSearches, Screenshots) {
  const std::vector<std::string> locs = shipped_locations();
  if (locs.empty() || !std::getenv("GHOSTLIGHT_SHOTS")) GTEST_SKIP() << "set GHOSTLIGHT_SHOTS to take them";
  options o;
  o.dataroot = shipped_root();
  ASSERT_TRUE(run(
      [&] {
        ASSERT_TRUE(start_location(locs[0]));
        for (const std::string& l : locs) {
          lev.save(false);
          lev.name = l;
          lev.load(false);
          tick();
          if (shown("wnd_instr")) {
            ASSERT_TRUE(click_el("btn_no"));  // the first visit of the house
          }
          for (int p = 0; p + 11 < 36; p += 12) {
            // The entrance of block p stands alone in the scene, whatever the story has done so far.
            const std::vector<tlevelobj> scene = level_readfile(scene_path(l, true));
            if (p + 11 >= (int)scene.size()) break;
            const std::string entrance = "q_" + scene[p + 11].name.substr(2);
            for (int i = lev.count - 1; i >= 0; i--)
              if (lev.items[i].state == "hobject" && lev.items[i].name != entrance) lev.del_item(i);
            if (lev.is_item(entrance) < 0) lev.add_item(entrance, 400, 300, "hobject");
            lev.items[lev.is_item(entrance)].state = "hobject";  // not the close-up of the same name
            lev.del_item(lev.is_item("q_dark"));  // the cellar is lit
            ASSERT_TRUE(tick_until([] { return salpha == 0 && lev.talpha == 0; }, 300));
            ASSERT_TRUE(click_object(entrance));
            tick();
            ASSERT_TRUE(shown("wnd_ho")) << l << " " << entrance << " mes=" << lev.mes_loc << " inv_sel=" << lev.inv_sel();
            ASSERT_TRUE(tick_until([] { return salpha == 0; }, 300));
            tick(40);
            frame(shot("ho_" + l + "_" + std::to_string(p / 12) + ".png"));
            if (p == 0) {
              const titem& first = lev.ho[0];
              click_at(first.x, first.y);
              tick(60);
              frame(shot("ho_" + l + "_found.png"));
              tick(50);
              frame(shot("ho_" + l + "_flight.png"));
              lev.hint_press = false;  // the last screen's hint has recharged
              lev.hint_pos = 0;
              tick();
              click_el("btn_hint");
              tick(20);
              frame(shot("ho_" + l + "_hint.png"));
              for (int k = 0; k < 4; k++) {
                click_at(5 + 3 * k, 515);
                tick();
              }
              tick(120);
              frame(shot("ho_" + l + "_fog.png"));
              tick(420);
            }
            if (l == locs.back() && p == 0) {
              // The whole block found, one opaque pixel of each object clicked: the reward's pop-up.
              for (int i = 0; i < 11; i++) {
                const titem& it = lev.ho[i];
                int w, h;
                const std::vector<uint8_t> a = alpha(it.name, w, h);
                int best = -1;
                for (int k = 0; k < w * h; k++)
                  if (a[k] > 128 && (best < 0 || std::hypot(k % w - w / 2, k / w - h / 2) <
                                                     std::hypot(best % w - w / 2, best / w - h / 2)))
                    best = k;
                if (best < 0 || it.state != "item") continue;
                click_at(std::round(it.x - w / 2.0f) + best % w, std::round(it.y - h / 2.0f) + best / w);
                tick();
              }
              ASSERT_TRUE(tick_until([] { return shown("wnd_popup"); }, 1000));
              tick(60);
              frame(shot("ho_" + l + "_popup.png"));
              break;
            }
            click_at(400, 596);
            tick();
            ASSERT_TRUE(shown("wnd_game"));
          }
        }
      },
      o));
}
