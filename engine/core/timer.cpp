// Timer service and clock. See timer.h.
#include "engine/core/timer.h"

#include "engine/core/app.h"
#include "engine/platform/platform.h"

// Module state.
zglTTimerManager managerTimer;
static zglTTimer* atimerstokill[1024];
static uint16_t timerstokill = 0;
static bool cankilltimers = true;
static uint64_t t_frequency = 0;
static uint64_t t_start = 0;  // counter value at clock start
static bool clock_ready = false;

void timer_init_clock() {
  t_frequency = plat_frequency();
  if (t_frequency == 0) t_frequency = 1000;
  t_start = plat_counter();
  clock_ready = true;
}

double timer_getticks() {
  if (!clock_ready) timer_init_clock();
  // Elapsed counts since start, scaled in double precision: exact for the manual clock and free of
  // the overflow that multiplying a nanosecond counter by 1000 would hit after months of uptime.
  return (double)(plat_counter() - t_start) * 1000.0 / (double)t_frequency;
}

zglTTimer* timer_add(void (*ontimer)(), uint32_t interval) {
  zglTTimer* last = &managerTimer.first;
  while (last->next) last = last->next;
  zglTTimer* t = new zglTTimer;
  t->active = true;
  t->interval = interval;
  t->ontimer = ontimer;
  t->lasttick = timer_getticks();
  t->prev = last;
  last->next = t;
  managerTimer.count++;
  return t;
}

void timer_del(zglTTimer*& timer) {
  if (!timer) return;
  if (!cankilltimers) {
    // The list is being walked: free it at the end of the pass. Queue each timer once.
    for (uint16_t i = 1; i <= timerstokill; i++)
      if (atimerstokill[i] == timer) {
        timer = nullptr;
        return;
      }
    if (timerstokill < 1023) atimerstokill[++timerstokill] = timer;
    timer->active = false;
    timer = nullptr;
    return;
  }
  if (timer->prev) timer->prev->next = timer->next;
  if (timer->next) timer->next->prev = timer->prev;
  delete timer;
  timer = nullptr;
  managerTimer.count--;
}

void timer_mainloop() {
  cankilltimers = false;
  zglTTimer* t = &managerTimer.first;
  uint32_t nodes = managerTimer.count + 1;
  for (uint32_t i = 0; i < nodes && t; i++) {
    if (t->active) {
      double t0 = timer_getticks();
      while (t0 >= t->lasttick + t->interval) {
        t->lasttick += t->interval;
        if (t->ontimer) t->ontimer();
        if (!t->active) break;
        double now = timer_getticks();
        // One call that outlasts its interval leaves the rest of the backlog for the next pass.
        if (t0 < now - t->interval) break;
        t0 = now;
      }
    } else {
      t->lasttick = timer_getticks();
    }
    t = t->next;
  }
  cankilltimers = true;
  for (uint16_t i = 1; i <= timerstokill; i++) timer_del(atimerstokill[i]);
  timerstokill = 0;
}

void timer_reset() {
  double now = timer_getticks();
  app_dt = now;
  for (zglTTimer* t = &managerTimer.first; t; t = t->next) t->lasttick = now;
}

void timer_freeall() {
  while (managerTimer.first.next) {
    zglTTimer* t = managerTimer.first.next;
    timer_del(t);
  }
}
