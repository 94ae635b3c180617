// The scales puzzle "q_scales" (the sulfur trader's balance on the volcanic rock): a main beam
// pivots at the top, a beam hangs from each of its ends and a cup on two chains from each end of
// those; nine cubes of four sizes lie on the floor. The player drags cubes into the cups; the
// puzzle is solved when every cube is off the floor and all three beams hang level. The balance is
// a rigid-body simulation (Chipmunk 7) stepped once per tick with a fixed step, so the same moves
// give the same swing on every run. Coordinates here are screen coordinates.
#include <chipmunk/chipmunk.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/helpers.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

// Cubes: edge (px) and mass; box index = first_cube + cube index.
const float sz[9] = {18, 18, 28, 28, 28, 38, 38, 48, 48};
const float we[9] = {0.1f, 0.1f, 0.2f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.4f};
const int first_cube = 7;
const float e = 0, u = 1;  // cups and cubes: no bounce, full friction
const float step = 0.02f;  // seconds of simulation per tick
// Collision layers: the beams, a cube in the hand (passes the beams and the cubes already placed),
// a cube let go (passes the beams).
const cpBitmask layer_beam = 8, layer_held = 4, layer_dropped = 18;

// Module state: the space and its boxes in creation order (0 main beam, 1-2 beams, 3-6 cups,
// 7-15 cubes), their constraints, and the cube in the hand.
cpSpace* space = nullptr;
std::vector<cpBody*> bodies;
std::vector<cpShape*> shapes;
std::vector<cpConstraint*> joints;
int sel = -1;

void set_layers(cpShape* s, cpBitmask l) { cpShapeSetFilter(s, cpShapeFilterNew(CP_NO_GROUP, l, l)); }

// A box with its top-left corner at (x, y).
void cpaddbox(float x, float y, float w, float h, float mass, float el, float fr) {
  cpBody* b = cpSpaceAddBody(space, cpBodyNew(mass, cpMomentForBox(mass, w, h)));
  cpBodySetPosition(b, cpv(x + w / 2, y + h / 2));
  cpShape* s = cpSpaceAddShape(space, cpBoxShapeNew(b, w, h, 0));
  cpShapeSetElasticity(s, el);
  cpShapeSetFriction(s, fr);
  bodies.push_back(b);
  shapes.push_back(s);
}

void join(cpConstraint* c) { joints.push_back(cpSpaceAddConstraint(space, c)); }

// The four walls of the puzzle area.
void addborder(const tpuzzle_ctx& p) {
  cpBody* st = cpSpaceGetStaticBody(space);
  const cpVect a = cpv(p.x, p.y), b = cpv(p.x + p.w, p.y), c = cpv(p.x + p.w, p.y + p.h), d = cpv(p.x, p.y + p.h);
  const cpVect ends[4][2] = {{a, b}, {d, c}, {b, c}, {a, d}};
  for (const auto& s : ends) {
    cpShape* seg = cpSpaceAddShape(space, cpSegmentShapeNew(st, s[0], s[1], 1));
    cpShapeSetElasticity(seg, 0.1);
    cpShapeSetFriction(seg, 1);
    shapes.push_back(seg);
  }
}

// The library greets every first space on standard output; the game's output stays its own.
cpSpace* quiet_space() {
  static bool greeted = false;
  if (greeted) return cpSpaceNew();
  greeted = true;
  std::fflush(stdout);
  const int keep = dup(STDOUT_FILENO), null = open("/dev/null", O_WRONLY);
  if (keep >= 0 && null >= 0) dup2(null, STDOUT_FILENO);
  cpSpace* s = cpSpaceNew();
  std::fflush(stdout);
  if (keep >= 0 && null >= 0) dup2(keep, STDOUT_FILENO);
  if (keep >= 0) close(keep);
  if (null >= 0) close(null);
  return s;
}

void teardown() {
  if (!space) return;
  for (cpConstraint* c : joints) {
    cpSpaceRemoveConstraint(space, c);
    cpConstraintFree(c);
  }
  for (cpShape* s : shapes) {
    cpSpaceRemoveShape(space, s);
    cpShapeFree(s);
  }
  for (cpBody* b : bodies) {
    cpSpaceRemoveBody(space, b);
    cpBodyFree(b);
  }
  cpSpaceFree(space);
  space = nullptr;
  joints.clear();
  shapes.clear();
  bodies.clear();
}

void build(const tpuzzle_ctx& p) {
  teardown();
  sel = -1;
  space = quiet_space();
  cpSpaceSetIterations(space, 10);
  cpSpaceSetGravity(space, cpv(0, 256));
  cpSpaceSetDamping(space, 0.5);
  cpBody* st = cpSpaceGetStaticBody(space);
  addborder(p);
  const float cx = p.x + p.w / 2;
  // The main beam on its pivot, the two beams on pins from its ends.
  cpaddbox(cx - 125, p.y + 100, 250, 10, 0.5f, 0, 0);
  join(cpPivotJointNew(bodies[0], st, cpv(cx, p.y + 100)));
  cpaddbox(cx - 200, p.y + 180, 150, 10, 10, 0, 0);
  cpaddbox(cx + 50, p.y + 180, 150, 10, 10, 0, 0);
  join(cpPinJointNew(bodies[0], bodies[1], cpv(-125, 0), cpv(0, -5)));
  join(cpPinJointNew(bodies[0], bodies[2], cpv(125, 0), cpv(0, -5)));
  // The cups, each on two chains from its beam's end.
  const struct {
    float dx, mass;
    int beam;
    float end;
  } cups[4] = {{-245, 0.4f, 1, -75}, {-95, 0.3f, 1, 75}, {5, 0.5f, 2, -75}, {155, 0.6f, 2, 75}};
  for (const auto& c : cups) {
    cpaddbox(cx + c.dx, p.y + 260, 90, 10, c.mass, e, u);
    cpBody* cup = bodies.back();
    join(cpPinJointNew(bodies[c.beam], cup, cpv(c.end, 5), cpv(-45, -5)));
    join(cpPinJointNew(bodies[c.beam], cup, cpv(c.end, 5), cpv(45, -5)));
  }
  join(cpRotaryLimitJointNew(bodies[0], st, -0.2618, 0.2618));  // the main beam tilts 15 degrees at most
  cpBodySetAngle(bodies[0], 0.01);
  for (int i = 0; i < 3; i++) set_layers(shapes[4 + i], layer_beam);  // shapes 0-3 are the walls
  for (int i = 0; i < 9; i++) cpaddbox(p.x + 20 + sz[i] * i, p.y + p.h - sz[i] - 30, sz[i], sz[i], we[i], e, u);
  for (int i = 0; i < 101; i++) cpSpaceStep(space, 0.01);  // settle
}

cpShape* box_shape(int box) { return shapes[4 + box]; }
cpVect pos(int box) { return cpBodyGetPosition(bodies[box]); }
float angle(int box) { return (float)cpBodyGetAngle(bodies[box]); }

// A chain of links along a segment, one every s pixels, each turned along it.
void texturedline(const std::string& name, float x1, float y1, float x2, float y2, float s) {
  const float len = dist(x1, y1, x2, y2);
  if (!(len > 0)) return;
  const float sx = s * std::fabs(x2 - x1) / len, sy = s * std::fabs(y2 - y1) / len;
  float x = x1, y = y1;
  for (int guard = 0; guard < 1000; guard++) {
    const float d = dist(x, y, x2, y2);
    const float r = ang(x, y, x2, y2) * 180 / (float)M_PI;
    uptoi(x, x2, sx);
    uptoi(y, y2, sy);
    bat.drawex(name, x, y, r, 1, 1);
    if (d < 2 * s) break;
  }
}

void draw(const tpuzzle_ctx& p) {
  bat.draw("p_w1", p.x + 213, p.y + 61);
  for (int b = 3; b <= 6; b++) bat.drawex("p_cup", (float)pos(b).x, (float)pos(b).y, angle(b) * 180 / (float)M_PI, 1, 1);
  // The chains: each cup from its beam's end, each beam from the main beam's end.
  for (int b = 3; b <= 6; b++) {
    const int beam = b <= 4 ? 1 : 2;
    const float side = b % 2 ? -75 : 75, a = angle(beam);
    const cpVect c = pos(beam);
    texturedline("p_chain", (float)pos(b).x, (float)pos(b).y, (float)c.x + side * std::cos(a), (float)c.y + side * std::sin(a), 5);
  }
  for (int beam = 1; beam <= 2; beam++) {
    const float side = beam == 1 ? -125 : 125, a = angle(0);
    const cpVect c = pos(beam), m = pos(0);
    texturedline("p_chain", (float)c.x, (float)c.y - 15, (float)m.x + side * std::cos(a), (float)m.y + side * std::sin(a), 5);
  }
  for (int b = 1; b <= 2; b++) bat.drawex("p_plank", (float)pos(b).x, (float)pos(b).y, angle(b) * 180 / (float)M_PI, 1, 1);
  bat.drawex("p_plank2", (float)pos(0).x, (float)pos(0).y, angle(0) * 180 / (float)M_PI, 1, 1);
  for (int i = 0; i < 9; i++) {
    const int b = first_cube + i;
    bat.drawex("p_b1", (float)pos(b).x, (float)pos(b).y, angle(b) * 180 / (float)M_PI, sz[i] / 42, sz[i] / 42);
  }
}

// The cube in the hand follows the mouse, kept inside the area and above the floor, however far
// outside the window the mouse goes; let go, it falls.
void drag(const tpuzzle_ctx& p) {
  if (sel < 0) return;
  const float s = sz[sel - first_cube];
  cpBody* b = bodies[sel];
  set_layers(box_shape(sel), layer_held);
  const float x = std::clamp((float)mouse_x(), p.x + s / 2, p.x + p.w - s / 2);
  const float y = std::clamp((float)mouse_y(), p.y + s / 2, p.y + p.h - s / 2 - 30);
  cpBodySetPosition(b, cpv(x, y));
  cpBodySetAngle(b, 0);
  cpBodySetVelocity(b, cpvzero);  // held still: no fall speed gathered in the hand
  cpBodySetAngularVelocity(b, 0);
  if (mouse_up(M_BLEFT) || !mouse_down(M_BLEFT)) {
    set_layers(box_shape(sel), layer_dropped);
    sel = -1;
    sfx.play("set");
  }
}

void pick(const tpuzzle_ctx& p) {
  if (sel >= 0 || p.t_post != 0 || ctrl_block) return;
  const float mx = (float)mouse_x(), my = (float)mouse_y();
  for (int i = 8; i >= 0; i--) {
    const int b = first_cube + i;
    const cpVect c = pos(b);
    const float h = sz[i] / 2;
    if (!(mx > c.x - h && mx < c.x + h && my > c.y - h && my < c.y + h)) continue;
    cstate = hand;
    if (mouse_click(M_BLEFT)) {
      sfx.play("set");
      sel = b;
    }
    return;
  }
}

// A body knocked through a wall (a fast fall between two steps) comes back onto the floor.
void keep_inside(const tpuzzle_ctx& p) {
  for (int i = 0; i < 9; i++) {
    cpBody* b = bodies[first_cube + i];
    const cpVect c = cpBodyGetPosition(b);
    if (std::isfinite(c.x) && std::isfinite(c.y) && c.x > p.x && c.x < p.x + p.w && c.y > p.y && c.y < p.y + p.h) continue;
    log_add("Scales: a cube left the area and is put back on the floor");
    cpBodySetPosition(b, cpv(p.x + p.w / 2, p.y + p.h - sz[i] / 2 - 2));
    cpBodySetVelocity(b, cpvzero);
    cpBodySetAngularVelocity(b, 0);
    cpBodySetAngle(b, 0);
  }
}

bool solved(const tpuzzle_ctx& p) {
  if (p.t_post > 0) return true;
  if (sel >= 0) return false;
  for (int i = 0; i < 9; i++)
    if (pos(first_cube + i).y > p.y + p.h - 40) return false;  // still on the floor
  return scales_level(angle(0), angle(1), angle(2));
}

void run(tpuzzle_ctx& p) {
  if (p.started || !space) build(p);
  if (p.t_post < 1) {
    cpSpaceStep(space, step);  // solved, the balance stands still
    keep_inside(p);
  }
  draw(p);
  drag(p);
  pick(p);
  if (solved(p)) p.celebrate();
}

void reset() {
  teardown();
  sel = -1;
}

}  // namespace

bool scales_level(float main_beam, float left_beam, float right_beam) {
  return std::lround(main_beam * 100) == 0 && std::lround(left_beam * 50) == 0 && std::lround(right_beam * 50) == 0;
}

tscales_view scales_view() {
  tscales_view v;
  if (!space) return v;
  v.built = true;
  for (int i = 0; i < 3; i++) v.beam[i] = angle(i);
  for (int i = 0; i < 4; i++) {
    v.cup_x[i] = (float)pos(3 + i).x;
    v.cup_y[i] = (float)pos(3 + i).y;
  }
  for (int i = 0; i < 9; i++) {
    v.cube_x[i] = (float)pos(first_cube + i).x;
    v.cube_y[i] = (float)pos(first_cube + i).y;
  }
  v.held = sel >= 0 ? sel - first_cube : -1;
  return v;
}

const tpuzzle_script puzzle_q_scales = {"q_scales", run, reset, {}};
