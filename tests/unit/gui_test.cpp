// The GUI toolkit without a device: elements record into the batch (inspected as commands), input
// comes through the engine's event handlers and the pointer seam, pictures are small PNG files and
// the font is the hand-made fixture font registered under "ui_font".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/media/png.h"
#include "engine/platform/platform.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/oldfilm.h"
#include "game/framework/resources.h"
#include "support/pngwrite.h"
#include "unit/font_fixture.h"

namespace {

// Handler calls by element name (handlers are plain procedures, so they report here).
std::map<std::string, int> calls;
std::vector<std::string> trail;
template <int N>
void count_click() {
  static const char* names[] = {"a", "b", "c", "open", "inside", "bar", "check"};
  calls[names[N]]++;
}

// Pictures (width x height): the knob is 16 wide, so half a knob is 8.
struct Pic {
  const char* name;
  int w, h;
} const pics[] = {{"gbutton", 32, 16}, {"gbar", 8, 8}, {"gpos", 16, 32}, {"gbox", 12, 10}, {"gcheck", 12, 10}, {"streak", 8, 4}};

class Gui : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = (png_register(), true);
    (void)registered;
    log_quiet(true);
    app_work = true;
    zgl_enable(FLAG_UTF8);
    wnd_width = 800;
    wnd_height = 600;
    scr_correctresolution(800, 600);
    mouse_reset();
    key_reset();
    ctrl_block = false;
    calls.clear();
    trail.clear();
    ui_clear();
    bat.clear();

    std::string dir = testing::TempDir() + "gui_pictures/";
    std::filesystem::create_directories(dir);
    for (const Pic& p : pics) pngwrite::write(dir + p.name + ".png", p.w, p.h, std::vector<uint32_t>((size_t)p.w * p.h, 0xFF808080));
    images.clear();
    images.init(dir);
    ASSERT_EQ(images.get("gpos")->width, 16);

    std::string bytes = fixture::bytes();  // letters advance 5 pixels, maximal height 10
    zglTFont* f = font_loadfrommemory((const uint8_t*)bytes.data(), bytes.size(), "fixture");
    ASSERT_NE(f, nullptr);
    fonts.clear();
    fonts.items[0] = {"ui_font", f};
    fonts.count = 1;
  }
  void TearDown() override {
    ui_clear();
    bat.clear();
    fonts.clear();
    images.clear();
    key_endreadtext();
    plat_pointer_inject(false);
    mouse_reset();
    app_work = false;
    log_quiet(false);
  }

  // One logic tick with the pointer at (x, y): optionally a left press before the pass and the
  // button held (for mouse_down); the one-shot flags are cleared afterwards, as the game does.
  void tick(int x, int y, bool click = false, bool held = false) {
    plat_pointer_inject(true, x, y, held || click ? 1u : 0u);
    mouse_clearstate();
    if (click) app_on_button(M_BLEFT, true, false);
    bat.clear();
    ui_proc();
    mouse_clearstate();
    key_clearstate();
  }
  void release(int x, int y) {
    plat_pointer_inject(true, x, y, 0);
    mouse_clearstate();
    app_on_button(M_BLEFT, false, false);
    bat.clear();
    ui_proc();
    mouse_clearstate();
  }

  template <class T>
  T* add(const std::string& name, float x, float y, float w, float h, const std::string& caption = "", bool visible = true) {
    return ui_add(std::make_unique<T>(name, x, y, w, h, caption, visible));
  }
  iwindow* window(const std::string& name, float x, float y, float w, float h, bool popup, bool visible = true) {
    iwindow* wnd = add<iwindow>(name, x, y, w, h, "", visible);
    wnd->popup = popup;
    ui_setparent();
    return wnd;
  }

  // The recorded commands of one kind.
  static std::vector<const tfunction*> commands(tfname kind) {
    std::vector<const tfunction*> out;
    for (int i = 0; i < bat.count; i++)
      if (bat.items[i].fname == kind) out.push_back(&bat.items[i]);
    return out;
  }
  static const tfunction* text(const std::string& s) {
    for (const tfunction* f : commands(ftextout))
      if (f->f_text == s) return f;
    return nullptr;
  }
};

TEST_F(Gui, LaterModalWindowAloneTakesInputExceptTheNamedButton) {
  window("wnd_a", 0, 0, 800, 600, false);
  add<ibutton>("btn_a", 100, 100, 50, 30, "a")->onclick = count_click<0>;
  iwindow* b = window("wnd_b", 0, 0, 800, 600, true);
  add<ibutton>("btn_b", 100, 100, 50, 30, "b")->onclick = count_click<1>;
  iwindow* c = window("wnd_c", 0, 0, 800, 600, true);
  ibutton* btn_c = add<ibutton>("btn_c", 100, 100, 50, 30, "c");
  btn_c->onclick = count_click<2>;

  struct Case {
    const char* what;
    bool b_visible, c_visible, c_disabled;
    const char* except;
    int a, b, c;
  } cases[] = {
      {"two modal windows: the later one", true, true, false, "", 0, 0, 1},
      {"the named button is let through in that pass", true, true, false, "btn_a", 1, 0, 1},
      {"a disabled button stays inert", true, true, true, "", 0, 0, 0},
      {"the earlier modal window once the later is gone", true, false, false, "", 0, 1, 0},
      {"no modal window: the plain window's button", false, false, false, "", 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    b->visible = k.b_visible;
    c->visible = k.c_visible;
    btn_c->disabled = k.c_disabled;
    calls.clear();
    tick(400, 400);  // announce newly shown windows before clicking
    ui_except = k.except;
    tick(120, 110, true);
    EXPECT_EQ(calls["a"], k.a);
    EXPECT_EQ(calls["b"], k.b);
    EXPECT_EQ(calls["c"], k.c);
    EXPECT_EQ(ui_popup, k.c_visible ? ui_find("wnd_c") : k.b_visible ? ui_find("wnd_b") : -1);
    EXPECT_EQ(ui_except, "");  // cleared after every pass
    // Inert controls are still drawn.
    EXPECT_NE(text("a"), nullptr);
    EXPECT_EQ(text("c") != nullptr, k.c_visible);
  }
  // The exception lasts one pass only.
  calls.clear();
  b->visible = c->visible = true;
  ui_except = "btn_a";
  tick(400, 400);
  tick(120, 110, true);
  EXPECT_EQ(calls["a"], 0);
}

TEST_F(Gui, WindowShownByAClickDoesNotReceiveThatClick) {
  window("wnd_menu", 0, 0, 800, 600, false);
  add<ibutton>("btn_open", 100, 100, 50, 30, "open")->onclick = [] {
    count_click<3>();
    ui_el("wnd_dlg")->visible = true;
  };
  iwindow* dlg = window("wnd_dlg", 0, 0, 800, 600, true, false);
  add<ibutton>("btn_inside", 100, 100, 50, 30, "inside")->onclick = count_click<4>;

  tick(120, 110);
  EXPECT_TRUE(dlg->active);  // hidden: the next showing will be announced
  tick(120, 110, true);
  EXPECT_EQ(calls["open"], 1);
  EXPECT_EQ(calls["inside"], 0);
  EXPECT_FALSE(dlg->active);
  tick(120, 110, true);  // the next click is the dialog's (it is modal)
  EXPECT_EQ(calls["open"], 1);
  EXPECT_EQ(calls["inside"], 1);

  // Hidden and shown again: announced again, so the opening click is swallowed once more.
  dlg->visible = false;
  tick(120, 110);
  tick(120, 110, true);
  EXPECT_EQ(calls["open"], 2);
  EXPECT_EQ(calls["inside"], 1);
}

TEST_F(Gui, HoverIsTrackedPerEntryAndHighlightsOverTheCaption) {
  window("wnd", 200, 100, 400, 300, false);
  ibutton* btn = add<ibutton>("btn", 10, 20, 100, 40, "ok");
  btn->image = "gbutton";
  struct Step {
    int x, y;
    bool active, mover;
  } steps[] = {{50, 50, false, false}, {220, 130, true, true}, {300, 150, true, true}, {209, 130, false, false},
               {250, 140, true, true}, {310, 130, false, false}, {310, 161, false, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
    tick(s.x, s.y);
    EXPECT_EQ(btn->active, s.active);
    EXPECT_EQ(ui_mover, s.mover);
    auto pictures = commands(fdrawstretch);
    ASSERT_EQ(pictures.size(), s.active ? 2u : 1u);
    EXPECT_EQ(pictures[0]->x, 210);
    EXPECT_EQ(pictures[0]->y, 120);
    EXPECT_EQ(pictures[0]->w, 310);  // corners, not sizes
    EXPECT_EQ(pictures[0]->h, 160);
    if (s.active) {
      // The additive copy at alpha 128 comes after the caption.
      EXPECT_EQ(pictures[1]->a, 128);
      EXPECT_EQ(pictures[1]->de, BLENDMODE_ADD);
      EXPECT_GT(pictures[1], text("ok"));
    }
  }
  // A hit test blocked by another element this tick counts as leaving.
  tick(250, 140);
  ctrl_block = true;
  tick(250, 140);
  EXPECT_FALSE(btn->active);
}

TEST_F(Gui, BarKnobSnapsToTheEndsWithinHalfAKnob) {
  window("wnd_opt", 208, 108, 384, 384, false);
  ibar* bar = add<ibar>("bar_1", 64, 65, 256, 32);
  bar->image = "gbar";
  bar->image_pos = "gpos";
  bar->onclick = count_click<5>;
  const int x0 = 208 + 64, y = 108 + 80;  // the bar's left edge on screen, a row inside it
  struct Case {
    int rel;
    float pos;
  } cases[] = {{1, 0}, {7, 0}, {8, 8}, {100, 100}, {248, 248}, {249, 256}, {255, 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rel);
    tick(x0 + 128, y, true, true);  // grab the knob
    tick(x0 + c.rel, y, false, true);
    EXPECT_EQ(bar->pos, c.pos);
    // The knob is drawn inside the track: its left edge between x0 and x0 + 256 - 16.
    auto knobs = commands(fdraw);
    ASSERT_EQ(knobs.size(), 1u);
    EXPECT_EQ(knobs[0]->x, x0 + std::max(0.0f, std::min(c.pos - 8, 240.0f)));
    EXPECT_EQ(commands(fdrawstretch).size(), 2u);  // the track twice
    release(x0 + c.rel, y);
  }
  EXPECT_EQ(calls["bar"], (int)std::size(cases));  // released on the bar while dragging

  // Leaving the bar ends the drag; holding the button without a click on the bar moves nothing.
  tick(x0 + 100, y, true, true);
  tick(x0 + 100, y + 40, false, true);
  EXPECT_FALSE(bar->active);
  tick(x0 + 50, y, false, true);
  EXPECT_EQ(bar->pos, 100);
  release(x0 + 50, y);
  EXPECT_EQ(calls["bar"], (int)std::size(cases));
}

TEST_F(Gui, CheckBoxAreaGrowsWithItsCaptionAroundTheTopCentre) {
  window("wnd_opt", 200, 100, 384, 384, false);
  icheck* check = add<icheck>("check_1", 192, 215, 0, 0, "ab");
  check->image = "gbox";
  check->image_check = "gcheck";
  check->onclick = count_click<6>;
  const int cx = 392, top = 315;  // the top centre on screen
  struct Case {
    const char* caption;
    int x, y;
    bool toggles;
  } cases[] = {
      // "ab": 12 + 10 = 22 wide, 10 high, so x runs from 381 to 403 (strictly inside).
      {"ab", 382, 320, true}, {"ab", 381, 320, false}, {"ab", 402, 320, true}, {"ab", 403, 320, false},
      {"ab", 390, 315, false}, {"ab", 390, 324, true}, {"ab", 390, 325, false},
      // "abcdef": 12 + 30 = 42 wide, from 371 to 413.
      {"abcdef", 372, 320, true}, {"abcdef", 412, 320, true}, {"abcdef", 413, 320, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.caption << " " << c.x << "," << c.y);
    check->caption = c.caption;
    bool was = check->checked;
    int before = calls["check"];
    tick(c.x, c.y, true);
    EXPECT_EQ(check->checked != was, c.toggles);
    EXPECT_EQ(calls["check"] - before, c.toggles ? 1 : 0);
    const float w = 12 + 5.0f * (float)std::string(c.caption).size();
    EXPECT_EQ(check->width, w);
    EXPECT_EQ(check->height, 10);
    auto pictures = commands(fdraw);
    ASSERT_EQ(pictures.size(), check->checked ? 2u : 1u);
    EXPECT_EQ(pictures[0]->x, std::nearbyint(cx - w / 2));
    EXPECT_EQ(pictures[0]->y, top);
    const tfunction* label = text(c.caption);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, std::nearbyint(cx - w / 2 + 12));
    EXPECT_EQ(label->y, top + 5);
    EXPECT_EQ(label->f_flags, 0x21u);
  }
  EXPECT_FALSE(ui_mover);  // check boxes are not buttons
}

TEST_F(Gui, ListCorrectsItsSelectionAndSelectsClickedRows) {
  window("wnd_prof", 208, 108, 384, 384, false);
  ilist* list = add<ilist>("list_1", 72, 115, 240, 150);
  struct Case {
    int entries, selected, expected;
  } cases[] = {{3, 7, 2}, {3, 2, 2}, {3, -1, -1}, {0, 0, -1}, {0, 5, -1}};
  for (const Case& c : cases) {
    fl_clear(list->list);
    for (int i = 0; i < c.entries; i++) fl_add(list->list, std::string(1, (char)('a' + i)));
    list->selected = c.selected;
    tick(0, 0);
    EXPECT_EQ(list->selected, c.expected) << c.entries << " entries, selected " << c.selected;
  }
  // Rows are one font height (10) apart from the box's top: a click on the second row selects it.
  for (const char* s : {"a", "b", "c"}) fl_add(list->list, s);
  tick(400, 223 + 15, true);
  EXPECT_EQ(list->selected, 1);
  const tfunction* row = text("b");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->x, 280 + 120);
  EXPECT_EQ(row->y, 223 + 10);
  EXPECT_EQ(row->f_flags, 2u);
}

TEST_F(Gui, NameBoxTakesNameCharactersAndStopsAtItsEdge) {
  window("wnd_prof", 208, 108, 384, 384, false);
  iedit* edit = add<iedit>("edit_1", 102, 50, 60, 20, "");  // text may be 40 pixels wide
  edit->filter = true;
  tick(0, 0);  // the box has the input
  for (uint32_t ch : {0x61u, 0x62u, 0x20u, 0x63u, 0x2Du, 0x64u, 0xE9u, 0x21u}) app_on_char(ch);  // "ab c-d\u00e9!"
  EXPECT_TRUE(keysrefused);
  tick(0, 0);
  EXPECT_EQ(edit->caption, "ab cd\xC3\xA9");  // 30 pixels
  EXPECT_EQ(key_gettext(), "ab cd\xC3\xA9");

  // Typing stops at the edge: after the first letter that does not fit, none goes in, however narrow.
  for (char ch : std::string("efwij")) app_on_char((uint32_t)ch);
  tick(0, 0);
  EXPECT_EQ(edit->caption, "ab cd\xC3\xA9" "ef");  // 40 pixels; "w" would pass the edge, "i" would fit
  app_on_char(8);
  app_on_char('i');
  tick(0, 0);
  EXPECT_EQ(edit->caption, "ab cd\xC3\xA9" "ei");
  // Drawn at half the height in from the left, vertically centred, with the blinking caret.
  const tfunction* drawn = commands(ftextout).at(0);
  EXPECT_EQ(drawn->x, 208 + 102 + 10);
  EXPECT_EQ(drawn->y, 108 + 50 + 10);
  EXPECT_EQ(drawn->f_flags, 0x21u);
  int shown = 0, ticks = 0, changes = 0;
  bool last = true;
  for (; ticks < 80; ticks++) {
    tick(0, 0);
    const std::vector<const tfunction*> texts = commands(ftextout);
    bool caret = texts.size() == 2 && texts[1]->f_text == "|";
    shown += caret;
    changes += caret != last;
    last = caret;
  }
  EXPECT_NEAR(shown, 40, 2);  // every 20 ticks on or off
  EXPECT_GE(changes, 3);

  // Unfiltered boxes keep every character; disabled ones do not take the typed text.
  edit->filter = false;
  key_beginreadtext("", -1);
  for (char ch : std::string("x-y")) app_on_char((uint32_t)ch);
  tick(0, 0);
  EXPECT_EQ(edit->caption, "x-y");
  edit->disabled = true;
  app_on_char('z');
  tick(0, 0);
  EXPECT_EQ(edit->caption, "x-y");
}

TEST_F(Gui, PassOrderLookupAndDrawing) {
  iwindow* shown = add<iwindow>("wnd_opt", 208, 108, 384, 384, "title", true);
  shown->dark = 128;
  shown->image = "gbutton";
  shown->onproc = [] { trail.push_back("wnd_opt"); };
  ui_setparent();
  add<itext>("text_1", 192, 60, 0, 0, "music")->onproc = [] { trail.push_back("text_1"); };
  add<imemo>("memo", 50, 50, 284, 110, "long words");
  add<iwindow>("wnd_hidden", 0, 0, 800, 600, "", false)->onproc = [] { trail.push_back("wnd_hidden"); };
  ui_setparent();
  add<ibutton>("btn", 0, 0, 10, 10, "x")->onproc = [] { trail.push_back("btn"); };
  add<ibutton>("btn", 0, 0, 10, 10, "y");  // a second element of the same name

  EXPECT_EQ(ui_find("wnd_opt"), 0);
  EXPECT_EQ(ui_find("btn"), 5);  // the last of the name
  EXPECT_EQ(ui_find("nowhere"), 0);
  EXPECT_EQ(ui_el("nowhere"), shown);
  EXPECT_EQ(ui[1]->parent, 0);
  EXPECT_EQ(ui[4]->parent, 3);
  EXPECT_FALSE(ui[0]->ihasparent);
  EXPECT_TRUE(ui[1]->ihasparent);

  tick(0, 0);
  EXPECT_EQ(trail, (std::vector<std::string>{"wnd_opt", "text_1"}));
  ASSERT_GE(bat.count, 5);
  // The veil, the window picture, its caption (font height 10 + 8 below the top), then its controls.
  const tfunction& veil = bat.items[0];
  EXPECT_EQ(veil.fname, ffillrect);
  EXPECT_EQ(veil.w, 800);
  EXPECT_EQ(veil.h, 600);
  EXPECT_EQ(veil.a, 128);
  EXPECT_EQ(veil.c, 0u);
  EXPECT_EQ(bat.items[1].fname, fdrawstretch);
  EXPECT_EQ(bat.items[1].w, 592);
  EXPECT_EQ(bat.items[1].h, 492);
  EXPECT_EQ(bat.items[2].f_text, "title");
  EXPECT_EQ(bat.items[2].x, 400);
  EXPECT_EQ(bat.items[2].y, 126);
  EXPECT_EQ(bat.items[2].f_flags, 0x22u);
  EXPECT_EQ(bat.items[3].f_text, "music");  // a 0 x 0 text is centred on its point
  EXPECT_EQ(bat.items[3].x, 400);
  EXPECT_EQ(bat.items[3].y, 168);
  EXPECT_EQ(bat.items[4].fname, ftextrect);
  EXPECT_EQ(bat.items[4].x, 258);
  EXPECT_EQ(bat.items[4].w, 284);
  EXPECT_EQ(bat.count, 5);  // nothing from the hidden window or its controls
}

TEST_F(Gui, OldFilmStreaksRepeatOneRowThatMovesEachCall) {
  wf = 0;
  struct Step {
    float wf;
    float row;
  } steps[] = {{4, 0}, {3.5f, 0}, {3, 3}, {2.5f, 2}, {2, 2}, {1.5f, 2}, {1, 1}, {0.5f, 0}, {4, 0}};
  for (const Step& s : steps) {
    bat.clear();
    oldfilm("streak", 400, 300, 64);
    EXPECT_EQ(wf, s.wf);
    auto rows = commands(fdrawpart);
    ASSERT_EQ(rows.size(), 4u);  // one per row of the 8 x 4 picture
    for (size_t i = 0; i < rows.size(); i++) {
      EXPECT_EQ(rows[i]->d_rect.y, s.row);
      EXPECT_EQ(rows[i]->d_rect.h, 1);
      EXPECT_EQ(rows[i]->x, 396);
      EXPECT_EQ(rows[i]->y, 300 + (float)(i + 1) - 2);
      EXPECT_EQ(rows[i]->h, 1);
      EXPECT_EQ(rows[i]->a, 64);
      EXPECT_EQ(rows[i]->de, BLENDMODE_ADD);
    }
  }
  bat.clear();
  oldfilm("missing", 400, 300, 64);
  EXPECT_EQ(bat.count, 0);
  EXPECT_EQ(wf, 4);
}

}  // namespace
