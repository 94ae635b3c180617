// gui: a small retained-mode GUI. One flat, ordered list `ui` of elements (windows and their
// controls), processed once per logic tick: each element handles its input and records its drawing
// into the batch in the same call, so list order is input order and painting order. A control
// belongs to the window that was current (ui_setparent) when it was created; a modal (popup) window
// takes all input while it is the topmost visible one. Handlers are plain procedures that find
// other elements by name; an unknown name is a miss (miss.h). Depends on: batch, resources, audio,
// helpers, input, miss. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/helpers.h"

typedef void (*ihandler)();

struct ielement {
  bool ihasparent = true;
  std::string iname;
  int parent = 0;
  bool visible = false;
  bool active = false;  // window: not yet announced; button: under the mouse; bar: being dragged
  float left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  bool popup = false;
  bool disabled = false;
  std::string image;
  std::string image_pos;
  std::string image_check;
  int dark = 0;
  float pos = 0;
  uint32_t color = 0xFFFFFF;
  std::string font = "ui_font";
  float scale = 1;
  bool checked = false;
  TF_list list;
  int selected = 0;
  std::string sndclick = "ui_click", sndover = "ui_over", sndwnd = "ui_window";
  bool filter = false;
  ihandler onclick = nullptr;
  ihandler onproc = nullptr;

  // Sets the common fields (name, rectangle, caption, visibility, parent := ui_parent).
  ielement(const std::string& name, float x1, float y1, float w1, float h1, const std::string& c1, bool v1);
  virtual ~ielement() = default;
  // One tick: input and drawing.
  virtual void cycle() = 0;
};

struct iwindow : ielement {
  iwindow(const std::string& name, float x1, float y1, float w1, float h1, const std::string& c1, bool v1);
  void cycle() override;
};
struct ibutton : ielement {
  using ielement::ielement;
  void cycle() override;
};
struct itext : ielement {
  using ielement::ielement;
  void cycle() override;
};
struct imemo : ielement {
  using ielement::ielement;
  void cycle() override;
};
struct ibar : ielement {
  using ielement::ielement;
  void cycle() override;
};
struct icheck : ielement {
  using ielement::ielement;
  void cycle() override;
};
struct ilist : ielement {
  using ielement::ielement;
  void cycle() override;
};
struct iedit : ielement {
  // Also starts keyboard text input with the caption and no length limit.
  iedit(const std::string& name, float x1, float y1, float w1, float h1, const std::string& c1, bool v1);
  void cycle() override;
};

extern std::vector<std::unique_ptr<ielement>> ui;  // every element in creation order
extern int ui_parent;                              // window that new controls attach to
extern int ui_popup;                               // topmost visible modal window this pass, -1 none
extern bool ui_mover;                              // some button is under the mouse this pass
extern std::string ui_except;                      // one button let through a modal window this pass
extern float ui_caret;                             // caret blink phase shared by every edit box

// Appends an element to ui and returns it.
template <typename T>
T* ui_add(std::unique_ptr<T> e) {
  T* p = e.get();
  ui.push_back(std::move(e));
  return p;
}
// Makes the last element the parent of the controls created next.
void ui_setparent();
// Index of the element with this name (the highest if several); 0 when none (a noted miss).
int ui_find(const std::string& name);
// The element with this name (element 0 when none, a noted miss; null only while ui is empty).
ielement* ui_el(const std::string& name);
// The element with this name, or null (a noted miss): the form for writing to an element, so a
// misspelt name never writes to element 0.
ielement* ui_named(const std::string& name);
// Whether an element has this name (a probe: nothing is noted).
bool ui_exists(const std::string& name);
// Shows or hides the element with this name (unknown: a noted miss, nothing written).
void ui_show(const std::string& name, bool visible);
// Whether the element with this name is visible (unknown: a noted miss, false).
bool ui_shown(const std::string& name);
// Index of the topmost visible modal window now, -1 when none.
int ui_topmost();
// One pass over every element: windows always, controls while their window is visible.
void ui_proc();
// Whether a control may take input in this pass (not disabled, and no modal window above it).
bool ui_takesinput(const ielement& e);
// Deletes every element (tests).
void ui_clear();
