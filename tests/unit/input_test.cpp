// Polled input: one click per held button, double clicks, key aliases, text limits, pointer mapping.
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"

namespace {

class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    app_work = true;  // the event table ignores input before the loop runs
    zgl_enable(FLAG_UTF8);
    mouse_reset();
    key_reset();
  }
  void TearDown() override {
    app_work = false;
    key_endreadtext();
    plat_pointer_inject(false);
  }
};

TEST_F(Input, HoldingAButtonAcrossTicksGivesOneClick) {
  app_on_button(M_BLEFT, true, false);
  int clicks = 0;
  for (int tick = 0; tick < 5; tick++) {
    clicks += mouse_click(M_BLEFT);
    EXPECT_TRUE(mousedown[M_BLEFT]);
    mouse_clearstate();
  }
  EXPECT_EQ(clicks, 1);
  app_on_button(M_BLEFT, false, false);
  EXPECT_TRUE(mouse_up(M_BLEFT));
  EXPECT_FALSE(mousedown[M_BLEFT]);
  mouse_clearstate();
  EXPECT_FALSE(mouse_up(M_BLEFT));
}

TEST_F(Input, DoubleClickSetsBothFlags) {
  app_on_button(M_BLEFT, true, false);
  app_on_button(M_BLEFT, false, false);
  mouse_clearstate();
  app_on_button(M_BLEFT, true, true);
  EXPECT_TRUE(mouse_dblclick(M_BLEFT));
  EXPECT_TRUE(mouse_click(M_BLEFT));
}

TEST_F(Input, WheelSetsOneDirection) {
  app_on_wheel(1);
  EXPECT_TRUE(mouse_wheel(M_WUP));
  EXPECT_FALSE(mouse_wheel(M_WDOWN));
  app_on_wheel(-1);
  EXPECT_FALSE(mouse_wheel(M_WUP));
  EXPECT_TRUE(mouse_wheel(M_WDOWN));
}

TEST_F(Input, ModifiersAreMirroredOnSideIndependentCodes) {
  struct Case {
    uint8_t code, alias;
  } cases[] = {{K_SHIFT_L, K_SHIFT}, {K_SHIFT_R, K_SHIFT}, {K_CTRL_L, K_CTRL}, {K_CTRL_R, K_CTRL},
               {K_ALT_L, K_ALT}, {K_ALT_R, K_ALT}};
  for (const Case& c : cases) {
    app_on_key(c.code, true, false);
    EXPECT_TRUE(key_down(c.code));
    EXPECT_TRUE(key_down(c.alias));
    EXPECT_TRUE(key_press(c.alias));
    app_on_key(c.code, false, false);
    EXPECT_FALSE(key_down(c.alias));
    EXPECT_TRUE(key_up(c.alias));
    key_clearstate();
  }
}

TEST_F(Input, HeldKeyIsPressedOnce) {
  app_on_key(K_S, true, false);
  EXPECT_TRUE(key_press(K_S));
  key_clearstate();
  EXPECT_FALSE(key_press(K_S));
  EXPECT_TRUE(key_down(K_S));
}

TEST_F(Input, AltF4EndsTheLoop) {
  app_on_key(K_F4, true, true);
  EXPECT_FALSE(app_work);
}

TEST_F(Input, TextInputLimitBackspaceAndTab) {
  key_beginreadtext("", 5);
  for (const char* ch : {"a", "b"}) app_on_char((unsigned char)ch[0]);
  app_on_char(0x0416);  // Cyrillic capital Zhe: two UTF-8 bytes, one character
  app_on_char(9);       // tab: two spaces
  EXPECT_EQ(key_gettext(), "ab\xD0\x96  ");
  app_on_char('z');  // over the limit of five characters
  EXPECT_EQ(key_gettext(), "ab\xD0\x96  ");
  app_on_char(8);
  app_on_char(8);
  app_on_char(8);
  EXPECT_EQ(key_gettext(), "ab");
  app_on_char('c');
  EXPECT_EQ(key_gettext(), "abc");
  key_endreadtext();
  app_on_char('d');
  EXPECT_EQ(key_gettext(), "abc");
}

// Left, Right, Home, End, Delete and Backspace edit at the caret, which counts characters.
TEST_F(Input, CaretKeysEditInsideTheText) {
  key_beginreadtext("Zo\xC3\xA9", -1);  // "Zoé": the caret starts at the end
  EXPECT_EQ(keyscaret, 3);
  app_on_key(K_LEFT, true, false);
  app_on_char('x');  // before the é
  EXPECT_EQ(key_gettext(), "Zox\xC3\xA9");
  app_on_key(K_DELETE, true, false);  // the é, both bytes
  EXPECT_EQ(key_gettext(), "Zox");
  app_on_key(K_HOME, true, false);
  app_on_char(8);  // nothing before the caret
  app_on_key(K_DELETE, true, false);
  EXPECT_EQ(key_gettext(), "ox");
  app_on_key(K_RIGHT, true, false);
  app_on_key(K_RIGHT, true, false);
  app_on_key(K_RIGHT, true, false);  // stays at the end
  EXPECT_EQ(keyscaret, 2);
  app_on_key(K_LEFT, true, false);
  app_on_char(8);
  EXPECT_EQ(key_gettext(), "x");
  EXPECT_EQ(keyscaret, 0);
  app_on_key(K_END, true, false);
  app_on_char(0x0416);
  EXPECT_EQ(key_gettext(), "x\xD0\x96");
  EXPECT_EQ(keyscaret, 2);
}

// Text the acceptance check refuses does not go in, the caret stays, and the refusal is flagged
// until the tick's end.
TEST_F(Input, RefusedTextLeavesTextAndCaretAndIsFlagged) {
  key_beginreadtext("ab", -1);
  keys_accept = [](const std::string& t) { return t.find('!') == std::string::npos; };
  app_on_key(K_LEFT, true, false);
  app_on_char('!');
  EXPECT_EQ(key_gettext(), "ab");
  EXPECT_EQ(keyscaret, 1);
  EXPECT_TRUE(keysrefused);
  key_clearstate();
  EXPECT_FALSE(keysrefused);
  app_on_char('c');
  EXPECT_EQ(key_gettext(), "acb");
  EXPECT_FALSE(keysrefused);
  keys_accept = nullptr;
}

TEST_F(Input, PointerMapsIntoLogicalPixelsAcrossTheBars) {
  zgl_enable(FLAG_LETTERBOX);
  wnd_width = 1280;
  wnd_height = 1024;
  scr_correctresolution(800, 600);
  struct Case {
    int wx, wy, lx, ly;
  } cases[] = {{0, 32, 0, 0}, {0, 0, 0, -20}, {1279, 991, 799, 599}, {640, 512, 400, 300}};
  for (const Case& c : cases) {
    plat_pointer_inject(true, c.wx, c.wy);
    mouse_clearstate();
    EXPECT_EQ(mouse_x(), c.lx);
    EXPECT_EQ(mouse_y(), c.ly);
  }
  wnd_width = 800;
  wnd_height = 600;
  scr_correctresolution(800, 600);
}

}  // namespace
