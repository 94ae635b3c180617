// timer: the millisecond clock and the timer service on which all game logic runs.
// A due timer catches up missed periods one call per period (fixed step) unless one call outlasts
// its interval. Timers deleted from inside a callback are freed at the end of the pass.
// Depends on: platform (clock). Main thread only.
#pragma once
#include <cstdint>

struct zglTTimer {
  bool active = false;
  uint32_t interval = 0;
  double lasttick = 0;
  void (*ontimer)() = nullptr;
  zglTTimer* prev = nullptr;
  zglTTimer* next = nullptr;
};

struct zglTTimerManager {
  uint32_t count = 0;
  zglTTimer first;  // list head; never active, never fires
};

extern zglTTimerManager managerTimer;

// Milliseconds since engine start, from the high-resolution counter.
double timer_getticks();
// Appends an active timer calling ontimer every interval ms, counting from now.
zglTTimer* timer_add(void (*ontimer)(), uint32_t interval);
// Deletes a timer (deferred while timers run) and nulls the caller's pointer.
void timer_del(zglTTimer*& timer);
// Runs every due timer once per missed period.
void timer_mainloop();
// Restarts every timer's count from now, so nothing catches up (after a pause).
void timer_reset();
// Deletes every timer (shut-down).
void timer_freeall();
// Re-reads the clock's frequency and start (the platform clock was switched).
void timer_init_clock();
